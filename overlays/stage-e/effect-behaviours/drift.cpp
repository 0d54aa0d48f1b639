// The drifting effect: it moves its placement triple by a fixed step from a random start, with a little random drift
// on every call, until the middle halfword is below -6670, then waits for its frame sequence to end and ends. When
// resident_8002B278 answers nonzero it takes the negated view angles, else it calls resident_80031708.
#include "game/effects.h"
#include "overlays/stage-e/effect-behaviours/effect_behaviours.h"

namespace stage_e::effect_behaviours {
namespace {

enum DriftSubState : u8 { moving, waiting };

constexpr Address drift_frames = 0x801387C0, drift_appearance = 0x80138160;
// From -6000 in steps of 26, the 26th call reaches -6676, the first value below the limit; the
// 27th notices it and changes the sub-state.
constexpr s16 start_2C = 19978, start_30 = 8000, start_2E = -6000, limit_2E = -6670, drift_step = 26, drift_span = 16;
constexpr s16 drift_half_32 = 160;

// The record is kept in s0, which the routine saves, because it is needed again after several
// calls.
constexpr Ref<SequencedEffect> self{s0};

Answer drift() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int state{v1}, random{v0}, sub_state{v1};

    ROUTINE(0x8012E014, 7) {
        frame.open();
        self = a0;
        state = self->main_state();
        if (state == running) goto run;
        BLOCK(0x8012E030, 2);
        if (u32(state) >= running + 1) goto later;
        BLOCK(0x8012E038, 19);
        self->frame_sequence() = drift_frames;
        self->frame() = drift_frames;
        self->appearance() = drift_appearance;
        self->main_state() = running;
        self->sub_state_05() = moving;
        CALL(resident_rand(), 0x8012E084, 4);
        // Each draw must be used before the next call replaces v0. A draw of 20000 gives 625 here,
        // so 20603; the same draw would give 1250 and 9250 for placement_30().
        self->placement_2C() = (random >> 5) + start_2C;
        CALL(resident_rand(), 0x8012E094, 8);
        self->placement_30() = (random >> 4) + start_30;
        self->placement_2E() = start_2E;
        self->byte_29() = 0;
        self->half_32() = drift_half_32;
    // The first call falls through from the set-up, so it already makes a move.
    run:
        JOIN(0x8012E0B4, 3);
        sub_state = self->sub_state_05();
        if (sub_state == moving) goto move;
        BLOCK(0x8012E0C0, 2);
        if (sub_state == waiting) goto wait_for_sequence_end;
        BLOCK(0x8012E0C8, 2);
        goto call_8002B278;
    move:
        BLOCK(0x8012E0D0, 5);
        // The limit is tested before the step, so the call that finds it passed neither moves nor
        // draws a random number.
        if (self->placement_2E() < limit_2E) goto past_limit_2E;
        BLOCK(0x8012E0E4, 6);
        self->placement_2E() -= drift_step;
        CALL(resident_rand(), 0x8012E0FC, 6);
        // A draw of 20000 gives 9 after the shift, so the change is -7; one of 32767 gives 15 and
        // a change of -1.
        self->placement_2C() = u16(self->placement_2C()) - drift_span + (random >> 11);
        CALL(resident_rand(), 0x8012E114, 5);
        self->placement_30() = u16(self->placement_30()) - drift_span + (random >> 11);
        goto call_8002B278;
    past_limit_2E:
        BLOCK(0x8012E128, 2);
        self->sub_state_05() = waiting;
        goto call_8002B278;
    wait_for_sequence_end:
        BLOCK(0x8012E130, 3);
        // This is an assignment: the sequence pointer is copied to the frame on each waiting call,
        // and a 0 both clears the frame and ends the wait.
        if ((self->frame() = self->frame_sequence()) != 0) goto call_8002B278;
        BLOCK(0x8012E13C, 2);
        // The rest of the call still runs; the main state is acted on only at the next one.
        self->main_state() = state_2;
    call_8002B278:
        JOIN(0x8012E144, 2);
        CALL(resident_8002B278(self), 0x8012E14C, 2);
        if (v0 != 0) goto take_view_angles;
        BLOCK(0x8012E154, 2);
        CALL(resident_80031708(self), 0x8012E15C, 2);
        goto leave;
    take_view_angles:
        BLOCK(0x8012E164, 12);
        // The negation wraps within a halfword: an angle of 0x0100 becomes 0xFF00.
        self->negated_view_angles()->x() = -u16(tilt_angle);  // the view angles at view_record +0x20, +0x22, +0x24
        self->negated_view_angles()->y() = -u16(view_heading);
        self->negated_view_angles()->z() = -u16(scratch_1F8000F4);
        goto leave;
    later:
        BLOCK(0x8012E194, 2);
        // States 2 and 3 go to resident_8007A624, and anything higher is left alone.
        if (u32(state) >= state_3 + 1) goto leave;
        BLOCK(0x8012E19C, 2);
        CALL(resident_8007A624(self), 0x8012E1A4);
    leave:
        BLOCK(0x8012E1A4, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::effect_behaviours

BODY(stage_e, func_8012E014, stage_e::effect_behaviours::drift());
