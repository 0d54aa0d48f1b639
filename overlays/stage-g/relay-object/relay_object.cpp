// An object class of six variants and a relay byte: in state 0 an object waits for the value 3 in its flag byte or
// for the relay byte, which the state-0 handler both writes and reacts to, so that one object that is set off can set
// off the others of the class that wait in state 0. States 1 and 2 wait for the condition byte to read 255; state 2
// moves the variant on and returns to state 0.
#include "game/progress.h"
#include "game/resident.h"
#include "game/resources.h"
#include "game/services.h"
#include "game/stage-g/objects.h"

namespace stage_g::relay_object {
namespace {

struct RelayObject : ClassObject {
    FIELD(u8, type, 0x03)  // type_1 or any other
};

/// Values of the variant byte, Actor::variant_byte: type 1 takes 3 or 5, any other type the rest. State 2
/// moves 0 to 1, 2 to 4 and 3 to 5.
struct Variant {
    enum : u8 { variant_0, variant_1, variant_2, variant_3, variant_4, variant_5, count };
};
enum State : u8 { state_0, state_1, state_2 };

enum Relay : u8 { relay_0, relay_1, relay_2 };

constexpr u8 type_1 = 1;
constexpr u8 value_3 = 3;       // of the flag byte +0x2B
constexpr u8 value_255 = 0xFF;  // of a progress byte, and of the condition byte +0x71

constexpr s32 value_15 = 15;
constexpr Cell<u32> resource_word_800ECFB8 = resource_ptr_table[24];
constexpr Cell<u32> resource_word_800ECFC0 = resource_ptr_table[26], resource_word_800ECFBC = resource_ptr_table[25];
constexpr Cell<u32> resource_word_800ECF90 = resource_ptr_table[14];
constexpr Address table_801292D0 = 0x801292D0, table_801293C8 = 0x801293C8;
constexpr s32 call_80041718_a1_type_1 = 0, call_80041718_a1 = 35;
constexpr s16 type_1_heading = 1536;

constexpr Address sequence_8012BFC8 = 0x8012BFC8;
constexpr Table<u32> variant_sequences{0x8012C248};
constexpr Table<u32> variant_jump_table{0x801097D0};  // block addresses of the state-0 handler by the variant

constexpr u8 set_up_00 = 9, set_up_0B = 64;
constexpr s16 set_up_80 = 120, set_up_82 = 240, set_up_84 = 120, set_up_86 = 240;

inline constexpr Routine set_up_routine{0x801217A0}, state_0_handler{0x80121948}, state_1_handler{0x80121BB4},
    state_2_handler{0x80121C10};

/// The class driver: the set-up until it succeeds, and then on every run the per-run calls around the state's
/// handler.
Answer run() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<RelayObject> self{s1};
    constexpr Int life{s0}, state{v1}, one{v1};

    ROUTINE(0x80121AA4, 9) {
        frame.open();
        self = a0;
        life = self->lifecycle_byte();
        one = 1;
        if (life == one) goto running;
        v0 = u32(life) < 2;
        BLOCK(0x80121AC8, 2);
        if (v0 == 0) goto life_2_and_above;
        BLOCK(0x80121AD0, 2);
        if (life == class_setting_up) goto set_up;
        BLOCK(0x80121AD8, 2);
        goto leave;
    life_2_and_above:
        BLOCK(0x80121AE0, 3);
        if (life == Life::state_3) goto call_8007A624;
        BLOCK(0x80121AEC, 2);
        goto leave;

    set_up:
        BLOCK(0x80121AF4, 4);
        CALL(set_up_routine(self), 0x80121B04, 2);
        goto leave;

    running:
        BLOCK(0x80121B0C, 3);
        self->byte_01() = u8(life);
        CALL(resident_80077E7C(self), 0x80121B18, 2);
        CALL(resident_80041098(self), 0x80121B20, 2);
        CALL(resident_8004190C(self), 0x80121B28, 4);
        state = self->state();
        if (state == state_1) goto call_state_1_handler;
        BLOCK(0x80121B38, 3);
        if (s32(state) >= 2) goto state_2_and_above;
        BLOCK(0x80121B44, 2);
        if (state == state_0) goto call_state_0_handler;
        BLOCK(0x80121B4C, 2);
        goto call_800518FC;
    state_2_and_above:
        BLOCK(0x80121B54, 3);
        if (state != state_2) goto call_800518FC;
        BLOCK(0x80121B60, 2);
        CALL(state_2_handler(self), 0x80121B68, 2);
        goto call_800518FC;
    call_state_0_handler:
        BLOCK(0x80121B70, 2);
        CALL(state_0_handler(self), 0x80121B78, 2);
        goto call_800518FC;
    call_state_1_handler:
        BLOCK(0x80121B80, 2);
        CALL(state_1_handler(self), 0x80121B88);
    call_800518FC:
        BLOCK(0x80121B88, 2);
        CALL(resident_800518FC(self), 0x80121B90, 2);
        self->flag_byte() = 0;
        goto leave;

    call_8007A624:
        BLOCK(0x80121B98, 2);
        CALL(resident_8007A624(self), 0x80121BA0);
    leave:
        BLOCK(0x80121BA0, 5);
        return frame.ret();
    }
}

/// The set-up: the variant from the type and the progress bytes, the resident_800519E0 call, the state table and the
/// resident_80041718 call, and the record's first values. It is run again on every run until resident_800519E0 answers
/// 0.
Answer set_up_routine_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<RelayObject> self{s0};
    constexpr Int variant{v0}, type_1_variant{v1}, byte_90E{v1}, value_255_a1{a1};

    ROUTINE(0x801217A0, 11) {
        frame.open();
        self = a0;
        {
            const u32 resource = resource_word_800ECF90;
            v1 = self->type();
            self->resource() = resource;
        }
        v0 = type_1;
        if (v1 != v0) goto other_type;

        BLOCK(0x801217CC, 5);
        type_1_variant = Variant::variant_3;
        if (progress_800BF90E != value_255) goto type_1_variant_chosen;
        BLOCK(0x801217E0, 1);
        type_1_variant = Variant::variant_5;
    type_1_variant_chosen:
        JOIN(0x801217E4, 8);
        self->variant_byte() = u8(type_1_variant);
        CALL(resident_800519E0(self, value_15, resource_word_800ECFB8, table_801292D0), 0x80121804, 2);
        if (v0 != 0) goto leave;
        BLOCK(0x8012180C, 5);
        CALL(resident_object_set_state_table(self, stage_g_class_table, resident_800A3CD0), 0x80121820, 4);
        CALL(resident_80041718(self, call_80041718_a1_type_1, 0), 0x80121830, 3);
        self->heading() = type_1_heading;
        goto common_values;

    other_type:
        BLOCK(0x8012183C, 6);
        byte_90E = progress_800BF90E;
        value_255_a1 = value_255;
        if (byte_90E != value_255_a1) goto test_800BF90F;
        BLOCK(0x80121854, 2);
        variant = Variant::variant_4;
        goto variant_chosen;
    test_800BF90F:
        BLOCK(0x8012185C, 5);
        variant = Variant::variant_2;
        if (progress_800BF90F == value_255) goto variant_chosen;
        BLOCK(0x80121870, 2);
        variant = Variant::variant_1;
        if (byte_90E == 0) goto variant_0_chosen;
        BLOCK(0x80121878, 2);
        goto variant_chosen;
    variant_0_chosen:
        BLOCK(0x80121880, 1);
        variant = Variant::variant_0;
    variant_chosen:
        JOIN(0x80121884, 6);
        self->variant_byte() = u8(variant);
        if (self->variant_byte() >= Variant::variant_2) goto variant_2_and_above;
        BLOCK(0x8012189C, 2);
        a2 = resource_word_800ECFC0;
        goto resource_word_chosen;
    variant_2_and_above:
        BLOCK(0x801218A4, 1);
        a2 = resource_word_800ECFBC;
    resource_word_chosen:
        JOIN(0x801218A8, 7);
        CALL(resident_800519E0(self, value_15, a2, table_801293C8), 0x801218C4, 2);
        if (v0 != 0) goto leave;
        BLOCK(0x801218CC, 5);
        CALL(resident_object_set_state_table(self, stage_g_class_table, resident_800A3CD0), 0x801218E0, 4);
        CALL(resident_80041718(self, call_80041718_a1, 0), 0x801218F0, 1);
        self->heading() = 0;

    common_values:
        JOIN(0x801218F4, 17);
        self->byte_0B() = set_up_0B;
        self->kind_active_byte() = set_up_00;
        {
            const u8 lifecycle = self->lifecycle_byte();
            self->half_54() = 0;
            self->half_58() = 0;
            self->half_80() = set_up_80;
            self->half_82() = set_up_82;
            self->half_84() = set_up_84;
            self->half_86() = set_up_86;
            self->flag_byte() = 0;
            self->flag_29() = 0;
            self->lifecycle_byte() = u8(lifecycle + 1);
        }
    leave:
        JOIN(0x80121938, 4);
        return frame.ret();
    }
}

/// State 0: waits for the value 3 in the flag byte or for the relay byte. With 3 in the flag byte, the variant jump
/// table chooses the block; otherwise relay byte 1 plays the variant's sequence and writes 2 to the relay byte, and
/// relay byte 2 plays the sequence 0x8012BFC8.
Answer state_0_handler_body() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<RelayObject> self{s0};
    constexpr Int one{s2}, variant{v1}, relay_value{v1};

    ROUTINE(0x80121948, 11) {
        frame.open();
        self = a0;
        one = 1;
        if (self->flag_byte() != value_3) goto by_relay;
        BLOCK(0x80121974, 5);
        variant = self->variant_byte();
        if (u32(variant) >= Variant::count) goto to_state_1;
        BLOCK(0x80121988, 6);
        JUMP(variant_jump_table[variant])
        CASE(0x801219A0, 3) {
            relay = relay_1;
            goto sequence_8012BFC8_case;
        }
        ALSO(0x801219AC);
        CASE(0x801219C4, 4) {
            CALL(resident_80040D68(self, resident_800A3CC0), 0x801219D4, 2);
            goto to_state_1;
        }
        CASE(0x801219DC, 8) {
            CALL(resident_80040D68(self, variant_sequences[self->variant_byte()]), 0x801219FC, 5);
            self->marker_byte() = u8(one);
            self->state() = state_2;
            relay = relay_2;
            goto leave;
        }
        END_JUMP

    sequence_8012BFC8_case:
        JOIN(0x801219AC, 4);
        CALL(resident_80040D68(self, sequence_8012BFC8), 0x801219BC, 2);
        goto to_state_1;

    to_state_1:
        BLOCK(0x80121A10, 3);
        self->marker_byte() = u8(one);
        self->state() = state_1;
        goto leave;

    by_relay:
        BLOCK(0x80121A1C, 4);
        relay_value = relay;
        if (relay_value == one) goto relay_1_case;
        BLOCK(0x80121A2C, 2);
        if (relay_value == relay_2) goto relay_2_case;
        BLOCK(0x80121A34, 2);
        goto leave;

    relay_1_case:
        BLOCK(0x80121A3C, 8);
        CALL(resident_80040D68(self, variant_sequences[self->variant_byte()]), 0x80121A5C, 5);
        self->marker_byte() = u8(one);
        self->state() = state_2;
        relay = relay_2;
        goto leave;

    relay_2_case:
        BLOCK(0x80121A70, 5);
        CALL(resident_80040D68(self, sequence_8012BFC8), 0x80121A84, 2);
        self->marker_byte() = u8(one);
        self->state() = state_1;
    leave:
        JOIN(0x80121A8C, 6);
        return frame.ret();
    }
}

/// State 1: once the condition byte reads 255, plays the variant's sequence and moves to state 2.
Answer state_1_handler_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<RelayObject> self{s0};

    ROUTINE(0x80121BB4, 8) {
        frame.open();
        self = a0;
        if (self->condition_byte() != value_255) goto leave;
        BLOCK(0x80121BD4, 7);
        CALL(resident_80040D68(self, variant_sequences[self->variant_byte()]), 0x80121BF0, 4);
        self->marker_byte() = 1;
        self->state() = state_2;
    leave:
        JOIN(0x80121C00, 4);
        return frame.ret();
    }
}

/// State 2: once the condition byte reads 255, moves the variant on and returns to state 0. Its tail is a body of its
/// own with three more entries, which it leaves to by jumps.
Answer state_2_handler_body() {
    constexpr Ref<RelayObject> self{a0};
    constexpr Int variant{v1};

    ROUTINE(0x80121C10, 4) {
        v1 = self->condition_byte();
        v0 = 2;
        if (v1 != value_255) goto tail_return;
        BLOCK(0x80121C20, 4);
        variant = self->variant_byte();
        v0 = 1;
        if (variant == Variant::variant_0) goto store_variant;
        BLOCK(0x80121C30, 2);
        {
            const bool not_variant_1 = variant != v0;
            v0 = 2;
            if (not_variant_1) goto past_variant_1;
        }
        BLOCK(0x80121C38, 2);
        self->state() = state_0;
        return ret();
    past_variant_1:
        BLOCK(0x80121C40, 2);
        if (variant == v0) goto add_two;

        // The tail: variant 3 clears the relay byte and moves on to variant 5.
        BLOCK(0x80121C48, 3);
        v0 = 3;
        if (variant != v0) goto back_to_state_0;
        BLOCK(0x80121C54, 5);
        relay = relay_0;
    add_two:
        ENTRY(0x80121C58, 4);
        v0 = self->variant_byte() + 2;
    store_variant:
        ENTRY(0x80121C64, 1);
        self->variant_byte() = u8(v0);
    back_to_state_0:
        JOIN(0x80121C68, 3);
        self->state() = state_0;
    tail_return:
        ENTRY(0x80121C6C, 2);
        return ret();
    }
}

}  // namespace
}  // namespace stage_g::relay_object

BODY(stage_g, func_80121AA4, stage_g::relay_object::run());
BODY(stage_g, func_801217A0, stage_g::relay_object::set_up_routine_body());
BODY(stage_g, func_80121948, stage_g::relay_object::state_0_handler_body());
BODY(stage_g, func_80121BB4, stage_g::relay_object::state_1_handler_body());
BODY(stage_g, func_80121C10, stage_g::relay_object::state_2_handler_body());
