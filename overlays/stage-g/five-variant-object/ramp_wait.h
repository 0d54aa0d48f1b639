// The waiting state of worker sets 2 and 3, as far as the two agree: the wait for the child and the
// ramp's rise.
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
enum WaitingWay : u8 { waiting_done, to_key_wait, to_lowering, to_cleared_sub_state };

/// Dispatches on the sub-state; waits for the child, or raises the ramp, after which the sub-state goes on while the
/// move mode is set and the state turns to moving while it is clear. `one` holds 1. The test for the rise ends the
/// caller's block. Blocks 2, 2, 2, 3, 2, 2 of the compare tree, then 6, 3, 3, 3, 4, 1, 4, 2; last at 0x94. The tree is
/// written out: the compare-tree sections assume a byte on resume, where this one tests the whole register.
inline Answer wait_for_child_or_raise(Ref<FiveVariantObject> self, Int sub_state, Int one) {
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
        if (self->child_record()->byte_2B() != awaited_child_value) return done(waiting_done);
        BLOCK(0x4C, 3);
        self->move_mode() = s16(one);
        goto next_sub_state;

    raise:
        BLOCK(0x58, 3);
        CALL(ramp_step(self, 0), 0x64, 3);
        if (u16(v0) == 0) return done(waiting_done);
        BLOCK(0x70, 4);
        if (self->move_mode() == 0) goto to_moving;
        BLOCK(0x80, 1);
    next_sub_state:
        JOIN(0x84, 4);
        self->sub_state() = self->sub_state() + 1;
        return done(waiting_done);
    to_moving:
        BLOCK(0x94, 2);
        self->state() = WorkerState::moving;
        return done(to_cleared_sub_state);
    }
}

}  // namespace stage_g::five_variant_object
