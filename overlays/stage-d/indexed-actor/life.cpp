// The indexed actor's set-up and end: the set-up places it where its index says and writes its variant's values, or
// skips to state 3 when the index's progress bit is set; the end lowers it between two resident_80027144 calls
// and records the end in the progress flags.
#include "game/services.h"
#include "game/stage-d/indexed_actor.h"
#include "game/stage_objects.h"

namespace stage_d::indexed_actor {
namespace {

/// Where each index stands, as three u16 integer halves of a position.
struct Placement : Record {
    static constexpr u32 size = 6;
    FIELD(u16, x, 0)
    FIELD(u16, y, 2)
    FIELD(u16, z, 4)
};
constexpr Array<Placement> position_table{0x8014A6B4};

constexpr s32 resident_80051B70_a1 = 12, variant_1_a2 = 4, variant_0_a2 = 5;
/// Indices 0 and 5 take variant 1, 1 to 4 variant 0, and those from 6 keep what they have; 0 and 2 ask for
/// a companion record.
constexpr u8 companion_index = 2, last_variant_1_index = 5;
constexpr u8 first_heading_only_index = 3;  // 3 and 4 take the heading but keep +0x58
constexpr s32 idle_start_delay = 20;
constexpr s32 low_12_bits = 0xFFF;

constexpr Frame frame{24, 16, s0, ra};
constexpr Ref<IndexedActor> self{s0};

void give_variant(s16 variant_value, s32 first, s32 second) {
    self->variant_62() = variant_value;
    self->linked_record()->first_value() = first;
    self->linked_record()->second_value() = second;
    self->first_target() = first;
    self->second_target() = second;
    self->crossing_marker() = variant_value == 0;
}

void common_set_up() {
    self->idle_value_2() = fixed_one;
    self->idle_value_1() = fixed_one;
    self->idle_value_0() = fixed_one;
    self->start_delay() = idle_start_delay;
    const u8 state = self->main_state();
    const Ptr<FirstPart> linked = self->linked_record();
    self->parent_78_set() = 0;
    self->started_oscillation() = 0;
    self->sway_sub_state() = sub_state_idle;
    self->push_direction() = no_push;
    self->idle_table_index() = 0;
    self->trigger_flag_29() = 0;
    self->sway_request() = 0;
    self->next_mode() = 0;
    self->byte_5F() = 0;
    self->main_state() = state + 1;
    linked->first_value_copy() = linked->first_value();
}

Answer set_up() {
    constexpr Int index{v1}, refused{v0}, answered{v0};

    ROUTINE(0x8013272C, 28) {
        frame.open();
        self = a0;
        index = self->index();
        self->x() = position_table[index]->x();
        self->y() = position_table[index]->y();
        self->z() = position_table[index]->z();
        if (index == 0) goto ask_companion;
        BLOCK(0x8013279C, 3);
        if (index != companion_index) goto check_ended;
    ask_companion:
        BLOCK(0x801327A8, 4);
        // the request for a companion record
        CALL(spawn_flag_gated_actor(self, 0, self->index()), 0x801327B8, 2);
        self->companion() = v0;
        index = self->index();
    check_ended:
        JOIN(0x801327C0, 7);
        if (((ended_index_bits >> (index & 31)) & 1) == 0) goto choose_variant;
        BLOCK(0x801327DC, 2);
        self->main_state() = Life::per_actor_step;
        goto back;

    choose_variant:
        BLOCK(0x801327E4, 3);
        if (s32(index) >= last_variant_1_index) goto from_last_variant_1;
        BLOCK(0x801327F0, 2);
        if (s32(index) > 0) goto variant_0;
        BLOCK(0x801327F8, 2);
        if (index == 0) goto variant_1;
        BLOCK(0x80132800, 2);
        goto no_80051B70_call;
    from_last_variant_1:
        BLOCK(0x80132808, 3);
        if (index != last_variant_1_index) goto no_80051B70_call;
        BLOCK(0x80132814, 1);
    variant_1:
        JOIN(0x80132818, 3);
        CALL(resident_80051B70(self, resident_80051B70_a1, variant_1_a2), 0x80132824, 2);
        if (refused) goto back;
        BLOCK(0x8013282C, 11);
        give_variant(1, form_1_first, form_1_second);
        goto set_kind_active;
    variant_0:
        BLOCK(0x80132858, 3);
        CALL(resident_80051B70(self, resident_80051B70_a1, variant_0_a2), 0x80132864, 2);
        if (refused) goto back;
        BLOCK(0x8013286C, 11);
        give_variant(0, form_0_first, form_0_second);
    no_80051B70_call:
        JOIN(0x80132898, 1);
    set_kind_active:
        JOIN(0x8013289C, 1);
        self->kind_active_byte() = 1;
        JOIN(0x801328A0, 23);
        common_set_up();
        CALL(derive_extents(self), 0x801328FC, 2);
        CALL(resident_80048750(self), 0x80132904, 2);
        if (!answered) goto call_800518FC;
        BLOCK(0x8013290C, 7);
        self->heading() = u16(scratch_1F8001A0);
        if (u32(self->index() - first_heading_only_index) < 2) goto call_800518FC;
        BLOCK(0x80132928, 5);
        self->half_58() = scratch_1F8001A2 & low_12_bits;
    call_800518FC:
        JOIN(0x8013293C, 2);
        CALL(resident_800518FC(self), 0x80132944);
    back:
        BLOCK(0x80132944, 4);
        return frame.ret();
    }
}

/// The two resident_80027144 calls of the end, by variant, and how far the actor is lowered between them.
struct EndCalls {
    s32 a2, first_a3, second_a3, lowering;
};
constexpr EndCalls variant_0_end_calls{0x700, 52, 60, 100}, variant_1_end_calls{0xA00, 36, 44, 150};
constexpr s32 resident_80074590_a0 = 12, resident_80040B48_a0 = 127, call_from_count = 10, resident_8004ED94_a0 = 110;

/// resident_80027144 with the linked record's word +0x40 and the actor's position.
Call end_call(Ptr<IndexedActor> self, Ptr<Record> position, s32 a2, s32 a3) {
    return resident_80027144(self->linked_record()->word_40(), position, a2, a3);
}

Answer end() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<IndexedActor> self{s1};
    constexpr Ref<Record> position{s0};
    constexpr Int answer{v0}, count{v0};

    ROUTINE(0x80133184, 9) {
        frame.open();
        self = a0;
        position = word(self) + 0x2C;
        if (self->variant_62() != 0) goto variant_1_end;
        BLOCK(0x801331A8, 6);
        CALL(end_call(self, position, variant_0_end_calls.a2, variant_0_end_calls.first_a3), 0x801331C0, 4);
        CALL(resident_80074590(resident_80074590_a0, 0, 0), 0x801331D0, 9);
        self->y() = u16(self->y()) - variant_0_end_calls.lowering;
        (void)end_call(self, position, variant_0_end_calls.a2, variant_0_end_calls.second_a3);
        goto second_call_made;
    variant_1_end:
        BLOCK(0x801331F4, 6);
        CALL(end_call(self, position, variant_1_end_calls.a2, variant_1_end_calls.first_a3), 0x8013320C, 4);
        CALL(resident_80074590(resident_80074590_a0, 0, 0), 0x8013321C, 8);
        self->y() = u16(self->y()) - variant_1_end_calls.lowering;
        (void)end_call(self, position, variant_1_end_calls.a2, variant_1_end_calls.second_a3);
    second_call_made:
        JOIN(0x8013323C, 2);
        CALL(resident_80027144(), 0x80133244, 4);  // its arguments set in the arm before
        CALL(resident_80074590(resident_80074590_a0, 0, 0), 0x80133254, 2);
        CALL(resident_80040B48(resident_80040B48_a0), 0x8013325C, 2);
        if (s32(answer) < 0) goto ended;
        BLOCK(0x80133264, 14);
        ended_index_bits = ended_index_bits | (1u << (self->index() & 31));
        count = u8(ended_indexed_actor_count + 1);
        ended_indexed_actor_count = count;
        if (count < call_from_count) goto ended;
        BLOCK(0x8013329C, 3);
        CALL(resident_8004ED94(resident_8004ED94_a0, 65), 0x801332A8, 1);
    ended:
        JOIN(0x801332AC, 6);
        self->main_state() = Life::per_actor_step;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::indexed_actor

BODY(stage_d, func_8013272C, stage_d::indexed_actor::set_up());
BODY(stage_d, func_80133184, stage_d::indexed_actor::end());
