// The multi-kind actor of stage A: one actor kind whose variant picks a set-up case and a run case.
//
// Most cases also stand as callbacks of their own, so their steps are here and in set_up_steps.h and run_steps.h.
// A step that returns a number returns the last one that it stored, which is what such a callback answers.
#pragma once

#include "game/game.h"

namespace multi_actor {

using namespace actor_presets;

struct MultiActor : Actor {
    FIELD(u8, case_index_05, 0x05)   // of the sequences that go case by case
    FIELD(u8, step_index, 0x05)      // of the four-step approach
    FIELD(u8, ramp_direction, 0x05)  // 0 falling, 1 rising
    // a linked record: the caller's record for some spawners, one that a resident routine returned for some cases
    FIELD(Ptr<Actor>, linked_record, 0x10)
    FIELD(Routine, routine_18, 0x18)  // the routine that one preset stores, 0x8011973C
    FIELD(s16, palette_step, 0x42)
    FIELD(s16, jump_step_x, 0x48)  // the jump's per-call steps of x, y and z, each added shifted left by 8
    FIELD(s16, jump_step_y, 0x4A)
    FIELD(s16, jump_step_z, 0x4C)
    FIELD(s16, extra_vertical_step, 0x50)  // of the jump, added shifted left by 8 to y
    FIELD(s16, bit_number, 0x60)           // its bit in progress_800BFA32
    FIELD(s16, ramp_level, 0x80)           // the level that the ramp moves, 0 to 256
    FIELD(u8, level, 0x40)                 // the low byte of the countdown or grey level
};

/// The four u16 values +0x80, +0x82, +0x84 and +0x86, preset together in that order.
inline void preset_four_values(Ptr<Actor> actor, s32 half_80, s32 half_82, s32 half_84, s32 half_86) {
    set_halves_80_to_86(actor, half_80, half_82, half_84, half_86);
}

inline constexpr u32 variant_count = 28;
inline constexpr s32 set_up_argument = 12;
/// The a1 of resident_80051B04 when a part record is added (func_801268D8 takes it in a3 and hands it on).
inline constexpr s32 part_argument = 12;
inline constexpr int bit_0x04 = 4;     // of byte_0D, set beside the first part's +0x3F
inline constexpr int value_246 = 246;  // for the first part's +0x3F

// States that a set-up case leaves for a run case.
inline constexpr int state_10 = 10;
inline constexpr int state_0 = 0, state_1 = 1;
// The case index that the approach stores at the edge and the wait and jump at the end of its jump.
inline constexpr int case_index_10 = 10;
inline constexpr int passing_main_actors_records = 0, at_fixed_point = 1;

/// Values of progress_800BFA3B, through which the approach and lift sequences and the climb of y take turns with other
/// game code.
struct HandShake3B {
    enum : u8 {
        lift_start = 12,
        lift_stopped,
        second_lift_start,
        second_lift_end,
        approach_start,
        second_mark_passed,
        edge_reached,
        climb_start = second_lift_start,  // the climb of y waits for it,
        climb_end = second_lift_end,      // and writes it when it ends
    };
};

/// Values of progress_800BFA50.
struct HandShake50 {
    enum : u8 { bursts_done = 10, grey_rise = 20, grey_fall, grey_done, lowering_start = 30, lowering_done };
};

/// Bits of progress_800BFA3F. The wait and jump's record_bit, which gates its linked record, is the ramp's bit_0x80;
/// jump_end_bit is set at the end of the jump.
struct Flag3F {
    enum : u8 { bit_0 = 1, bit_1 = 2, jump_end_bit = 4, record_bit = 0x80, bit_0x80 = 0x80 };
};

// The second part record, whose +0x08 the lowering steps take down.
inline constexpr int lowered_part = 1, lowering_step = 64, lowest_half_08 = -1792;
// The lowering's sub-states in +5.
inline constexpr int not_lowered = 0, lowering = 1;

struct FixedPoint {
    s32 x, y, z;
};

inline s32 place(Ptr<Actor> actor, FixedPoint point) {
    actor->x() = point.x;
    actor->y() = point.y;
    return actor->z() = point.z;
}

/// The fixed point of the id-87 set-up, at which run case 0x8012884C and the callbacks 0x80129394 and 0x80129424
/// put a record too.
inline constexpr FixedPoint fixed_point_87{16585, -3768, 4333};

inline s32 set_main_state_3(Ptr<Actor> actor) { return actor->main_state() = Life::state_3; }

inline Call set_up_with_id(Ptr<Actor> actor, s32 set_up_id) {
    return resident_80051B70(actor, set_up_argument, set_up_id);
}

/// Sets bit 0x04 of +0x0D and the first part's +0x3F. Reads the flags and the first part's link, then stores both.
inline s32 set_first_part_3F(Ptr<Actor> actor, s32 value) {
    const u8 flags = actor->byte_0D();
    const Ptr<Part> first_part = actor->part(0);
    actor->byte_0D() = flags | bit_0x04;
    return first_part->byte_3F() = value;
}

inline Call notify(Ptr<Actor> actor) {
    actor->notify_byte() = true;
    return resident_800517F8(actor);
}

/// Reads the holder's two record words, then stores the fifth argument.
inline Call pass_records(Ptr<Actor> actor, Ptr<Actor> holder, int index_a2, int index_a3) {
    return resident_8004BD64(actor, 0, holder->words_C0(index_a2), holder->words_C0(index_a3), 0);
}
/// The same with the fifth argument stored before the record words are read.
inline Call pass_records_offset_first(Ptr<Actor> actor, Ptr<Actor> holder, int index_a2, int index_a3) {
    Local<u32>{16} = 0;
    a2 = holder->words_C0(index_a2);
    a3 = holder->words_C0(index_a3);
    return resident_8004BD64(actor, 0, a2, a3);
}

inline constexpr int index_DC = 7, index_D0 = 4;  // the words +0xDC and +0xD0, counted from +0xC0

inline Call pass_main_actors_records(Ptr<Actor> actor) { return pass_records(actor, main_actor, index_DC, index_D0); }
inline Call pass_main_actors_records_offset_first(Ptr<Actor> actor) {
    return pass_records_offset_first(actor, main_actor, index_DC, index_D0);
}

/// Lowers the second part's +0x08 by one step. True once it is at lowest_half_08.
inline bool lower_one_step(Ptr<Actor> record) {
    record->part(lowered_part)->half_08() -= lowering_step;
    return record->part(lowered_part)->half_08() <= lowest_half_08;
}

/// Presets a new record that runs a resident behaviour routine, at the source's place less half its +0x84.
inline void preset_resident_actor(Ptr<Actor> made, Ptr<Actor> source) {
    constexpr int byte_3_value = 39;
    made->behaviour() = resident_8004C930;
    made->x() = source->x();
    const s32 half_offset = source->half_84() / 2;
    made->y() = source->y() - half_offset;
    const s32 z = source->z();
    made->byte_03() = byte_3_value;
    made->z() = z;
}

inline Call allocate_resident_actor(Ptr<Actor> source) { return resident_actor_alloc(source, 0, 5, 4); }

/// How several workers end: resident_800517F8 where the notify flag is set. One block of 2, before their last block at
/// first + 8.
inline Answer notify_if_flag_set(Ref<MultiActor> self) {
    constexpr Int notify_flag{v0};

    SECTION(0) {
        if (!(notify_flag = self->notify_byte())) return done();
        BLOCK(0x00, 2);
        return leave_to_callee(resident_800517F8(self), 0x08);
    }
}

// The tails that the behaviour routine's cases share, for continue_at. A short one skips its tail's first instruction.
inline constexpr Address notify_tail = 0x80128B80, short_notify_tail = 0x80128B84, call_800517F8_tail = 0x80128B88,
                         main_state_3_tail = 0x80128BBC, short_main_state_3_tail = 0x80128BC0;

/// The behaviour routine's section for the first run.
Answer set_up_variant();

}  // namespace multi_actor
