// What worker sets 2 and 3 share of their states: of the waiting state, the wait for the child, the ramp's rise and
// its lowering, and of the replacing state, its compare tree and its last sub-state.
#pragma once

#include "overlays/stage-g/five-variant-object/five_variant_object.h"

namespace stage_g::five_variant_object {

/// Sub-states of the waiting state.
struct Waiting {
    enum : u8 { for_child, raise, for_key, lower };
};

/// What the child shows in its byte +0x2B when the wait for it ends.
inline constexpr u8 awaited_child_value = 2;

/// Where the waiting state goes on from the shared part: its epilogue, the set's own sub-states, or the clearing of
/// the sub-state.
enum WaitingWay : u8 { waiting_done, to_key_wait, to_lowering, to_cleared_sub_state, to_cycle_end };

/// Dispatches on the sub-state; waits for the child, or raises the ramp, after which the sub-state goes on while the
/// move mode is set and the state turns to moving while it is clear. `one` holds 1. The test for the rise ends the
/// caller's block. Blocks 2, 2, 2, 3, 2, 2 of the compare tree, then 6, 3, 3, 3, 4, 1, 4, 2; last at 0x94. The tree is
/// written out: the compare-tree sections assume a byte on resume, where this one tests the whole register.
inline Answer wait_for_child_or_raise(Ref<FiveVariantObject> record, Int sub_state, Int one) {
    SECTION(0) {
        if (sub_state == Waiting::raise) goto raise;
        BLOCK(0x00, 2);
        if (s32(sub_state) >= 2) goto later_sub_states;
        BLOCK(0x08, 2);
        if (sub_state == Waiting::for_child) goto for_child;
        BLOCK(0x10, 2);
        return done(waiting_done);
    later_sub_states:
        BLOCK(0x18, 3);
        if (sub_state == Waiting::for_key) return done(to_key_wait);
        BLOCK(0x24, 2);
        if (sub_state == Waiting::lower) return done(to_lowering);
        BLOCK(0x2C, 2);
        return done(waiting_done);

    for_child:
        BLOCK(0x34, 6);
        if (record->child_record()->byte_2B() != awaited_child_value) return done(waiting_done);
        BLOCK(0x4C, 3);
        record->move_mode() = s16(one);
        goto next_sub_state;

    raise:
        BLOCK(0x58, 3);
        CALL(ramp_step(record, 0), 0x64, 3);
        if (u16(v0) == 0) return done(waiting_done);
        BLOCK(0x70, 4);
        if (record->move_mode() == 0) goto to_moving;
        BLOCK(0x80, 1);
    next_sub_state:
        JOIN(0x84, 4);
        record->sub_state() = record->sub_state() + 1;
        return done(waiting_done);
    to_moving:
        BLOCK(0x94, 2);
        record->state() = WorkerState::moving;
        return done(to_cleared_sub_state);
    }
}

/// The ramp's lowering: once ramp_step answers, the state turns to replacing while the move mode is set; a clear move
/// mode ends the cycle, in the set's own block. RUN(first, first + 0x24, ...), then `verdict()`: waiting_done,
/// to_cycle_end or to_cleared_sub_state.
inline Answer lower_ramp(Ref<FiveVariantObject> record) {
    SECTION(0) {
        BLOCK(0x00, 2);
        CALL(ramp_step(record, 1), 0x08, 3);
        if (u16(v0) == 0) return done(waiting_done);
        BLOCK(0x14, 4);
        if (record->move_mode() == 0) return done(to_cycle_end);
        BLOCK(0x24, 2);
        record->state() = WorkerState::replacing;
        return done(to_cleared_sub_state);
    }
}

// Sub-states of the replacement.
struct Replacement {
    enum : u8 { replace, wait_sequence, counting_80076D68, wait_second_sequence };
};

/// Where the replacing state goes on from its compare tree: its epilogue or one of its sub-states.
enum ReplacingWay : u8 { replacing_done, to_replace, to_counting, to_second_sequence };

/// The replacing state's compare tree, after the caller's block has set wait_sequence apart. Written out for the same
/// reason as the waiting state's: it tests the whole register. Blocks 3, 2, 2, 3, 2, 2: RUN(first, first + 0x30,
/// ...), then `verdict()`.
inline Answer replacing_tree(Int sub_state) {
    SECTION(0) {
        BLOCK(0x00, 3);
        if (s32(sub_state) >= 2) goto later_sub_states;
        BLOCK(0x0C, 2);
        if (sub_state == Replacement::replace) return done(to_replace);
        BLOCK(0x14, 2);
        return done(replacing_done);
    later_sub_states:
        BLOCK(0x1C, 3);
        if (sub_state == Replacement::counting_80076D68) return done(to_counting);
        BLOCK(0x28, 2);
        if (sub_state == Replacement::wait_second_sequence) return done(to_second_sequence);
        BLOCK(0x30, 2);
        return done(replacing_done);
    }
}

/// The last sub-state of the replacing state: once resident_8006CDCC answers for the sequence, the state turns to
/// waiting at the ramp's rise. RUN(first, first + 0x10, ...); the caller's epilogue follows either way.
inline Answer second_sequence_wait(Ref<FiveVariantObject> record, Ref<Record800E8008> sequence) {
    SECTION(0) {
        BLOCK(0x00, 2);
        CALL(resident_8006CDCC(sequence), 0x08, 2);
        if (v0 == 0) return done(false);
        BLOCK(0x10, 2);
        record->state() = WorkerState::waiting;
        record->sub_state() = Waiting::raise;
        return done(true);
    }
}

}  // namespace stage_g::five_variant_object
