// An object record linked through +0x158 to another record and hanging through +0x10 on a parent: a state machine of
// timers, random draws and state changes that the control_bits steer, and after each call its place by the parent.
#include "overlays/stage-h/linked-object/linked_object.h"

#include "game/maths.h"
#include "game/mode.h"
#include "game/services.h"

namespace stage_h::linked_object {
namespace {

/// The parent record (the word at +0x10): its halves +0x2C, +0x30 and +0x34 are read as its x, y and z.
struct ParentRecord : Record {
    FIELD(u16, x, 0x2C)
    FIELD(u16, y, 0x30)
    FIELD(u16, z, 0x34)
};

constexpr Table<u32> linked_state_table{0x80108FC0};
constexpr int call_74590_a0 = 39, bit_10_call_a1 = -5, bit_40_call_a1 = -3, call_74590_a2 = -70;

/// 90, 120, 150 or 180 frames, from a random value.
s32 random_wait(u32 value) { return 30 * ((value & 3) + 3); }

/// The full timer and the next state; the state is read before the timer is stored.
void full_timer_and_state(Ref<MainActor> self, u8 next_state) {
    self->timer() = full_timer;
    self->state_byte_07() = next_state;
}

/// a0: the object, a1: its linked record, a2: nonzero to skip the states. Answers 1 when its link word is 0 at the
/// placement, else 0 after a full placement.
Answer run_linked_state() {
    constexpr Frame frame{32, 16, s1, s0, ra, s2};
    constexpr Ref<MainActor> self{s1};  // the object record: an actor_record extended beyond +0x160
    constexpr Ref<Actor> link{s0};
    constexpr Var<s16> angle{s0};  // from the placement on
    constexpr Ref<ParentRecord> parent{s2};
    constexpr Int state{v1};
    constexpr Var<u16> bits{v1};
    constexpr Var<u16> height{v1};  // at the placement

    STORES(0x8010B4EC, 0x8010B4F4, 0x8010B4FC, 0x8010B500, 0x8010B508, 0x8010B568, 0x8010B570, 0x8010B57C, 0x8010B584,
           0x8010B594, 0x8010B5AC, 0x8010B5B8, 0x8010B5F0, 0x8010B610, 0x8010B634, 0x8010B63C, 0x8010B734, 0x8010B740,
           0x8010B758, 0x8010B7D8, 0x8010B7DC, 0x8010B7E0, 0x8010B7EC, 0x8010B810, 0x8010B840, 0x8010B884, 0x8010B88C,
           0x8010B898, 0x8010B910, 0x8010B934, 0x8010B944);
    ROUTINE(0x8010B4E8, 9) {
        frame.open();
        self = a0;
        link = a1;
        self->byte_160() = 0;
        if (!a2) goto states;
        BLOCK(0x8010B50C, 5);
        a0 = self, a1 = link, a2 = mode_3;
        goto call_80062A30;
    states:
        BLOCK(0x8010B520, 7);
        state = self->state_byte_07();
        if (u32(state) >= linked_states) goto placement;
        JUMP(linked_state_table[state])
        CASE(0x8010B53C, 2) {
            CALL(resident_80063098(self), 0x8010B544, 2);
            goto call_80076D68;
        }
        CASE(0x8010B54C, 2) {
            CALL(resident_80063158(self), 0x8010B554, 2);
            goto call_80076D68;
        }
        CASE(0x8010B55C, 6) {
            self->byte_5E() = 0;
            self->counter() = 0;
            CALL(resident_object_change_state(self, change_41, change_a2), 0x8010B574, 12);
            full_timer_and_state(self, self->state_byte_07() + 1);
            ENTRY(0x8010B588, 7);
            if (--self->timer() != 0) goto decisions;
            BLOCK(0x8010B5A4, 6);
            full_timer_and_state(self, self->state_byte_07() + 1);
            CALL(resident_rand(), 0x8010B5BC, 3);
            if (v0 & 1) goto odd_draw;
            BLOCK(0x8010B5C8, 3);
            a1 = change_40, a2 = 0;
            goto change_state;
        odd_draw:
            BLOCK(0x8010B5D4, 2);
            a1 = change_39;
            JOIN(0x8010B5DC, 2);
            a2 = 0;
            goto change_state;
        }
        ALSO(0x8010B588);
        CASE(0x8010B5E4, 7) {
            if (--self->timer() != 0) goto decisions;
            BLOCK(0x8010B600, 5);
            --self->state_byte_07();
            CALL(resident_rand(), 0x8010B614, 9);
            {
                // The count is tested before the timer is stored, which goes in the branch's delay slot.
                const bool at_least_floor = self->counter() >= counter_floor;
                self->timer() = random_wait(v0);
                if (at_least_floor) goto counted;
            }
            BLOCK(0x8010B638, 2);
            self->counter() = counter_floor;
        counted:
            JOIN(0x8010B640, 3);
            a1 = change_41, a2 = change_a2;
        change_state:
            JOIN(0x8010B64C, 2);
            CALL(resident_object_change_state(self, a1, a2), 0x8010B654, 1);
        decisions:
            JOIN(0x8010B658, 2);
            CALL(moved(decide)(self, link), 0x8010B660);
        call_80076D68:
            BLOCK(0x8010B660, 2);
            CALL(resident_80076D68(self), 0x8010B668, 2);
            goto placement;
        }
        CASE(0x8010B670, 2) {
            CALL(resident_80076D68(self), 0x8010B678, 6);
            bits = control_bits;
            if (!(bits & button_bit_10)) goto bit_40_test;
            BLOCK(0x8010B690, 5);
            if (scratch_tick & 3) goto bit_10_change;
            BLOCK(0x8010B6A4, 4);
            CALL(resident_80074590(call_74590_a0, bit_10_call_a1, call_74590_a2), 0x8010B6B4, 1);
        bit_10_change:
            JOIN(0x8010B6B8, 3);
            CALL(resident_object_change_state(self, change_52, 0), 0x8010B6C4, 4);
            a0 = self, a1 = link, a2 = mode_0;
            goto call_80062A30;
        bit_40_test:
            BLOCK(0x8010B6D4, 3);
            if (!(bits & button_bit_40)) goto neither_bit;
            BLOCK(0x8010B6E0, 5);
            if (scratch_tick & 3) goto bit_40_change;
            BLOCK(0x8010B6F4, 4);
            CALL(resident_80074590(call_74590_a0, bit_40_call_a1, call_74590_a2), 0x8010B704, 1);
        bit_40_change:
            JOIN(0x8010B708, 3);
            CALL(resident_object_change_state(self, change_61, 0), 0x8010B714, 4);
            a0 = self, a1 = link, a2 = mode_1;
            goto call_80062A30;
        neither_bit:
            BLOCK(0x8010B724, 8);
            self->state_byte_07() = state_3;
            self->counter() = counter_floor;
            CALL(resident_object_change_state(self, change_41, change_a2), 0x8010B744, 6);
            self->timer() = full_timer;
            a0 = self, a1 = link, a2 = mode_3;
            goto call_80062A30;
        }
        CASE(0x8010B75C, 6) {
            bits = control_bits;
            if (!(bits & button_bits_F0)) goto no_bit_of_F0;
            IF (AT(0x8010B774, 6, matches(bits, control_mask_a)), AND(0x8010B78C, 4, self->side() == 0),
                OR(0x8010B79C, 7, matches(bits, control_mask_b)), AND(0x8010B7B8, 4, self->side() == 1)) {
                BLOCK(0x8010B7C8, 10);
                reset_object(self);
                CALL(resident_object_change_state(self, reset_object_state, 0), 0x8010B7F0, 2);
                goto placement;
            }
            BLOCK(0x8010B7F8, 1);
            JOIN(0x8010B7FC, 5);
            bits = control_bits;
            if (!(bits & button_bit_10)) goto chosen_bit_40;
            BLOCK(0x8010B810, 5);
            self->state_byte_07() = state_5;
            CALL(resident_object_change_state(self, change_52, 0), 0x8010B824, 4);
            a0 = self, a1 = link, a2 = mode_0;
            goto call_80062A30;
        chosen_bit_40:
            BLOCK(0x8010B834, 3);
            if (!(bits & button_bit_40)) goto chosen_neither;
            BLOCK(0x8010B840, 5);
            self->state_byte_07() = state_5;
            CALL(resident_object_change_state(self, change_61, 0), 0x8010B854, 4);
            a0 = self, a1 = link, a2 = mode_1;
            goto call_80062A30;
        chosen_neither:
            BLOCK(0x8010B864, 2);
            CALL(resident_80076D68(self), 0x8010B86C, 2);
            a2 = mode_3;
            goto link_arguments;
        no_bit_of_F0:
            BLOCK(0x8010B874, 10);
            self->timer() = full_timer;
            self->counter() = counter_floor;
            self->state_byte_07() = state_3;
            CALL(resident_object_change_state(self, change_169, 0), 0x8010B89C, 1);
            a2 = mode_3;
        link_arguments:
            JOIN(0x8010B8A0, 2);
            a0 = self, a1 = link;
        }
        END_JUMP
    call_80062A30:
        JOIN(0x8010B8A8, 2);
        CALL(resident_80062A30(), 0x8010B8B0);
    placement:
        BLOCK(0x8010B8B0, 4);
        v0 = self->linked_record();
        parent = self->parent_record();
        {
            const bool linked = v0 != 0;
            v0 = 1;
            if (linked) goto horizontal_placement;
        }
        BLOCK(0x8010B8C0, 4);
        height = u16(parent->y()) + u16(self->height_above_parent());
        goto store_height;
    horizontal_placement:
        BLOCK(0x8010B8D0, 7);
        angle = self->heading() + half_turn;
        CALL(resident_cos(angle), 0x8010B8EC, 10);
        {
            const s32 x_offset = mul(self->parent_distance(), v0) >> 12;
            self->x() = u16(parent->x()) + x_offset;
        }
        CALL(resident_sin(angle), 0x8010B914, 12);
        {
            const s32 z_offset = mul(self->parent_distance(), v0) >> 12;
            self->z() = u16(parent->z()) - z_offset;
        }
        height = u16(parent->y()) + u16(self->height_above_parent());
        v0 = 0;
    store_height:
        JOIN(0x8010B944, 7);
        self->y() = height;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::linked_object

BODY(stage_h, func_8010B4E8, stage_h::linked_object::run_linked_state());
BODY(stage_j, func_8010AC84, stage_h::linked_object::run_linked_state());
