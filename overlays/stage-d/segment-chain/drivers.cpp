// The segment chain's behaviour routines: the full behaviour routine, with the lifecycle, and the running work of each
// variant alone. Each lets the linked actor go when the link is empty or the linked actor's byte_5E holds 2.
#include "overlays/stage-d/segment-chain/segment_chain.h"

namespace stage_d::segment_chain {
namespace {

// Chooses one call's work for the chain from three nested states: the life in main_state, then the
// variant, then the phase. Set-up advances the life to running; from then on phase linked_on tests
// the linked actor on each call, and a release moves the phase on to released. Both variants share
// straight_motion, and swing follows it only in variant 1 while the phase on entry is linked_on.
// The two shorter routines repeat the running branches without reading the life or the variant, so
// a change to a branch here has to be made there too.
enum Phase : u8 { linked_on, released };
enum Variant : u8 { straight, swinging };

constexpr u8 release_value = 2;  // in the linked actor's byte_5E
constexpr u8 gate_limit = 6;     // scratch_1F800207 below this lets variant 1 run its motion in phase 0

constexpr Routine set_up{0x80128308}, straight_motion{0x801281B8}, swing{0x801285EC};

Answer full_behaviour() {
    // s0 is saved because self has to outlive the calls, while a0 may be overwritten by them.
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SegmentChain> self{s0};
    constexpr Int value{v1};
    constexpr Ref<Actor> linked{v0};

    // The addresses and counts fit together as four-byte words: 8 words from 0x80128760 reach the
    // next block at 0x80128780. An added or moved step has to keep that chain unbroken.
    ROUTINE(0x80128760, 8) {
        frame.open();
        self = a0;
        value = self->main_state();
        v0 = s32(value) < 2;
        if (value == Life::running) goto running;
        BLOCK(0x80128780, 2);
        if (v0 == 0) goto higher;
        BLOCK(0x80128788, 2);
        if (value == Life::set_up) goto set_up;
        BLOCK(0x80128790, 2);
        goto back;
    higher:
        BLOCK(0x80128798, 3);
        // State 2 does no work at all, not even motion, so the chain holds its last pose in it.
        if (value == Life::state_2) goto back;
        BLOCK(0x801287A4, 2);
        if (value == Life::final) goto final_state;
        BLOCK(0x801287AC, 2);
        goto back;
    set_up:
        BLOCK(0x801287B4, 2);
        CALL(set_up(self), 0x801287BC, 2);
        goto back;

    running:
        BLOCK(0x801287C4, 3);
        value = self->variant();
        if (value == straight) goto straight_variant;
        BLOCK(0x801287D0, 2);
        if (value == swinging) goto swinging_variant;
        BLOCK(0x801287D8, 2);
        goto back;

    straight_variant:
        BLOCK(0x801287E0, 3);
        value = self->phase();
        if (value == linked_on) goto straight_linked;
        BLOCK(0x801287EC, 2);
        if (value == released) goto straight_move;
        BLOCK(0x801287F4, 2);
        // A phase other than linked_on or released skips the motion as well as the link test.
        goto back;
    straight_linked:
        BLOCK(0x801287FC, 3);
        linked = self->linked();
        // The null test has to come before byte_5E is read through the pointer. Both reasons for
        // letting go then share one release path.
        if (linked == 0) goto straight_release;
        BLOCK(0x80128808, 4);
        if (linked->byte_5E() != release_value) goto straight_move;
    straight_release:
        BLOCK(0x80128818, 6);
        // The release clears byte_0B, which set-up made nonzero for a linked chain, and drops the
        // pointer without writing to the linked actor. Phase 0 becomes 1, so this path is not
        // taken again unless the phase is reset. Motion still runs in the same call.
        value = self->phase();
        self->byte_0B() = 0;
        self->linked() = 0;
        self->phase() = value + 1;
        goto straight_move;

    swinging_variant:
        BLOCK(0x80128830, 3);
        value = self->phase();
        if (value == linked_on) goto swinging_linked;
        BLOCK(0x8012883C, 2);
        // Once released, variant 1 uses the plain motion: no gate and no swing. The placed point
        // then sits straight below the anchor, whatever swing_angle still holds.
        if (value == released) goto straight_move;
        BLOCK(0x80128844, 2);
        goto back;
    swinging_linked:
        BLOCK(0x8012884C, 3);
        linked = self->linked();
        if (linked == 0) goto swinging_release;
        BLOCK(0x80128858, 4);
        if (linked->byte_5E() != release_value) goto gate;
    swinging_release:
        BLOCK(0x80128868, 5);
        value = self->phase();
        self->byte_0B() = 0;
        self->linked() = 0;
        self->phase() = value + 1;
    gate:
        // A release falls through to here, so its own call still obeys the gate and may swing once
        // more; only the next call sees phase 1. With scratch_1F800207 at 5 the motion runs, at 6
        // it does not, but the release itself has happened either way.
        JOIN(0x8012887C, 5);
        if (scratch_1F800207 >= gate_limit) goto back;
        BLOCK(0x80128890, 4);
        // The order matters: straight_motion refreshes the anchor and places the point below it,
        // then swing overwrites that placement with the turned one.
        CALL(straight_motion(self), 0x801288A0, 2);
        CALL(swing(self), 0x801288A8, 2);
        goto back;

    straight_move:
        BLOCK(0x801288B0, 2);
        CALL(straight_motion(self), 0x801288B8, 2);
        goto back;
    final_state:
        // Set-up sends the actor here on the following call when too few objects are free for the
        // subrecords.
        BLOCK(0x801288C0, 2);
        CALL(resident_8007A624(self), 0x801288C8);
    back:
        BLOCK(0x801288C8, 4);
        return frame.ret();
    }
}

/// Variant 0's running work, whatever the life and the variant hold.
Answer run_straight() {
    // Only ra is saved: self can stay in a0 because nothing is called before straight_motion and
    // self is not used after it.
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<SegmentChain> self{a0};
    constexpr Int value{v1};
    constexpr Ref<Actor> linked{v0};

    ROUTINE(0x801288D8, 5) {
        frame.open();
        value = self->phase();
        if (value == linked_on) goto linked_on_it;
        BLOCK(0x801288EC, 2);
        if (value == released) goto straight_move;
        BLOCK(0x801288F4, 2);
        goto back;
    linked_on_it:
        BLOCK(0x801288FC, 3);
        linked = self->linked();
        if (linked == 0) goto release;
        BLOCK(0x80128908, 4);
        if (linked->byte_5E() != release_value) goto straight_move;
    release:
        BLOCK(0x80128918, 5);
        value = self->phase();
        self->byte_0B() = 0;
        self->linked() = 0;
        self->phase() = value + 1;
    straight_move:
        // Reached from phase 1, from a link that still holds, and from a release, so the motion
        // runs once in each of these cases.
        JOIN(0x8012892C, 4);
        CALL(straight_motion(self), 0x8012893C);
    back:
        BLOCK(0x8012893C, 4);
        return frame.ret();
    }
}

/// Variant 1's running work, whatever the life and the variant hold.
Answer run_swinging() {
    // Unlike the straight routine, this one keeps self in s0, since swing needs it after
    // straight_motion returns.
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SegmentChain> self{s0};
    constexpr Int value{v1};
    constexpr Ref<Actor> linked{v0};

    ROUTINE(0x8012894C, 7) {
        frame.open();
        self = a0;
        value = self->phase();
        if (value == linked_on) goto linked_on_it;
        BLOCK(0x80128968, 2);
        if (value == released) goto straight_move;
        BLOCK(0x80128970, 2);
        goto back;
    linked_on_it:
        BLOCK(0x80128978, 3);
        linked = self->linked();
        if (linked == 0) goto release;
        BLOCK(0x80128984, 4);
        if (linked->byte_5E() != release_value) goto gate;
    release:
        BLOCK(0x80128994, 5);
        value = self->phase();
        self->byte_0B() = 0;
        self->linked() = 0;
        self->phase() = value + 1;
    gate:
        JOIN(0x801289A8, 5);
        // The gate applies in phase 0 only; the released branch below moves the chain whatever
        // this byte holds.
        if (scratch_1F800207 >= gate_limit) goto back;
        BLOCK(0x801289BC, 5);
        CALL(straight_motion(self), 0x801289D0, 2);
        CALL(swing(self), 0x801289D8, 2);
        goto back;
    straight_move:
        BLOCK(0x801289E0, 2);
        CALL(straight_motion(self), 0x801289E8);
    back:
        BLOCK(0x801289E8, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::segment_chain

BODY(stage_d, func_80128760, stage_d::segment_chain::full_behaviour());
BODY(stage_d, func_801288D8, stage_d::segment_chain::run_straight());
BODY(stage_d, func_8012894C, stage_d::segment_chain::run_swinging());
