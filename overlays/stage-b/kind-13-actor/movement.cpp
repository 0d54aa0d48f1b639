// The shared state step, the motion start and the travel step.
#include "game/stage_objects.h"
#include "overlays/stage-b/kind-13-actor/kind_13_actor.h"

namespace stage_b::kind_13_actor {
namespace {

// Carries out the movement work that the actor's states share. shared_state_step stops early if
// resident_8004766C answers 0; otherwise it tests for contact, runs this section while the landing
// latch is clear, and rebuilds the heading from scratch memory. Here an odd ground answer is a
// landing, another nonzero answer just stores the ground results, and zero falls back on
// resident_80049760. `result` is bound to the step's own register, so the landing bit reaches the
// caller. Motion starts and travel are separate routines, which states call as they need them.
Answer ground_routines_latch_clear(Ref<Kind13Actor> self, Int result) {
    constexpr int value_80 = 80;
    constexpr u16 second_mode_bit = 0x8000;  // in scratch_1F8001A6
    constexpr Int r{v0};

    SECTION(0x80124AA0) {
        BLOCK(0x80124AA0, 4);
        CALL(resident_80049250(self, 0, value_80), 0x80124AB0, 4);
        if (r & 1) {
            BLOCK(0x80124AC0, 9);
            // Both ground results are copied out before resident_80049674 is called, as later code
            // reads the same scratch area for new values.
            self->ground_result_68() = scratch_1F8001A6;
            self->ground_result_6A() = scratch_1F8001A4;
            self->landing_latch() = true;
            CALL(resident_80049674(self), 0x80124AE4, 14);
            self->reference_heading() = scratch_1F8001A0;
            result |= StepReport::landing;
            // The mask matters when a mirrored actor reads 0: the difference is then a full turn,
            // which has to wrap to 0.
            self->angle() = is_mirrored(self) ? (full_turn - scratch_1F8001A2) & angle_mask : +scratch_1F8001A2;
        } else if (r) {
            BLOCK(0x80124B24, 9);
            self->ground_result_68() = scratch_1F8001A6;
            self->ground_result_6A() = scratch_1F8001A4;
        } else {
            BLOCK(0x80124B48, 2);
            CALL(resident_80049760(self), 0x80124B50, 4);
            self->reference_heading() = scratch_1F8001A0;
        }
        JOIN(0x80124B60, 7);
        // Tests the scratch halfword rather than the stored ground result, which the zero branch
        // leaves unchanged.
        if (scratch_1F8001A6 & second_mode_bit) enter_second_mode(self);
        return done();
    }
}

/// The shared state step: the contact test, the ground routines and the heading. Answers the bits of StepReport.
Answer shared_state_step() {
    constexpr Frame frame{32, 16, s1, s2, s0, ra};
    constexpr int value_80 = 80, value_minus_30 = -30;
    constexpr Ref<Kind13Actor> self{s1};
    constexpr Int result{s2}, answer_766C{v0}, contact{v0};

    ROUTINE(0x80124A08, 9) {
        frame.open();
        self = a0;
        result = 0;
        s0 = own_fields(self);
        CALL(resident_8004766C(self), 0x80124A2C, 2);
        // The result was zeroed beforehand, so this exit answers 0 and leaves the heading as it
        // was.
        if (!answer_766C) goto finish;
        BLOCK(0x80124A34, 6);
        CALL(resident_80045CAC(self, value_80, value_minus_30, self->heading()), 0x80124A4C, 3);
        // Only an answer of exactly 1 counts as contact. The landing bit is OR-ed in later, so one
        // step can report both.
        if (contact == 1) {
            BLOCK(0x80124A58, 9);
            result = StepReport::contact;
            self->contact_side() = is_mirrored(self) ? ContactSide::side_2 : ContactSide::side_3;
        }
        JOIN(0x80124A7C, 4);
        // With the latch already set, the ground routines are skipped, so the landing is not
        // reported again and the stored ground results stay.
        if (self->landing_latch()) {
            BLOCK(0x80124A8C, 2);
            CALL(resident_80049760(self), 0x80124A94, 3);
            self->reference_heading() = scratch_1F8001A0;
        } else {
            RUN(0x80124AA0, 0x80124B60, ground_routines_latch_clear(self, result));
        }
        JOIN(0x80124B7C, 13);
        {
            const u16 value = scratch_1F8001A0;
            // A mirrored actor heads half a turn away from the scratch value; the mask wraps the
            // negative difference that a value below half_turn gives.
            self->heading() = is_mirrored(self) ? (value - half_turn) & angle_mask : value;
        }
    finish:
        JOIN(0x80124BB0, 8);
        return frame.ret(result);
    }
}

// Works straight from a0 without a frame, so nothing is saved: code added here must not change
// saved registers or make a call that loses ra.
Answer travel_step() {
    constexpr Ref<Kind13Actor> self{a0};

    ROUTINE(0x80127FE8, 5) {
        if (is_mirrored(self)) {
            BLOCK(0x80127FFC, 16);
            travel(self, true);
            return ret();
        }
        BLOCK(0x8012803C, 16);
        travel(self, false);
        return ret();
    }
}

/// The motion start: m into the motion number, and the extents for it.
Answer motion_start() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<Kind13Actor> self{s0};
    constexpr Int m{s2};
    constexpr Var<u8> b{a2};  // its low byte chooses the resident routine

    ROUTINE(0x80127EF0, 11) {
        frame.open();
        self = a0;
        m = a1;
        s1 = own_fields(self);
        // Asking for the current motion does nothing, so states may repeat the request without
        // restarting it or resetting its extents.
        if (self->motion_number() != m) {
            BLOCK(0x80127F1C, 8);
            // Only the low byte of a2 is tested, so 0x100 counts as 0.
            if (b) {
                CALL(switch_motion(self, m, b), 0x80127F3C, 2);
            } else {
                CALL(switch_motion(self, m, 0), 0x80127F58);
            }
            BLOCK(0x80127F58, 20);
            fit_to_motion(self, m);
        }
        BLOCK(0x80127FD0, 6);
        return frame.ret();
    }
}

// Passes a0 straight on as the actor. If motion 4 is already current, the call changes nothing.
Answer start_motion_4() {
    constexpr Frame frame{24, 16, ra};

    ROUTINE(0x80127E44, 5) {
        frame.open();
        CALL(routine::motion_start(a0, Motion::motion_4, 4), 0x80127E58, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::kind_13_actor

BODY(stage_b, func_80124A08, kind_13_actor::shared_state_step());
BODY(stage_b, func_80127E44, kind_13_actor::start_motion_4());
BODY(stage_b, func_80127EF0, kind_13_actor::motion_start());
BODY(stage_b, func_80127FE8, kind_13_actor::travel_step());
