// The scripted actor's behaviour: its set-up by variant, the run that hands each frame to the script or to the phase
// that its phase byte names, and the hand-over that puts variant 1 into phase 2.
#include "game/compare_tree.h"
#include "game/stage_objects.h"
#include "overlays/stage-d/scripted-actor/scripted_actor.h"

namespace stage_d::scripted_actor {
namespace {

enum Variant : u8 { variant_0, variant_1 };

// These are the addresses under which script.cpp and phases.cpp register run_steps() and
// select_phase(), so a change of either address there has to be made here too.
constexpr Routine run_steps{0x80116F64}, select_phase{0x80116E3C};
constexpr s32 set_up_a1 = 1, set_up_a2 = 2;
constexpr s32 hand_over_test_a0 = 6, value_7 = 7, value_41 = 41;

/// Answers whether the hand-over may go on.
Call hand_over_test() { return resident_80040C00(hand_over_test_a0); }

Answer behave() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<ScriptedActor> self{s1};
    // The first three sit in saved registers because they are read again after calls; variant_v0
    // is the result register, which the next call overwrites.
    constexpr Int main_state{s0}, one{s3}, variant{s2}, variant_v0{v0};

    ROUTINE(0x80117228, 11) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        one = 1;
        if (main_state == Life::running) goto run;
        RUN(0x80117254, 0x80117280, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x80117288, 4);
            variant_v0 = self->variant();
            if (variant_v0 == variant_0) {
                BLOCK(0x801172A8, 2);
                CALL(resident_8004BEF4(self), 0x801172B0, 2);
                goto set_up_done;
            }
            BLOCK(0x80117298, 2);
            if (variant_v0 == variant_1) {
                BLOCK(0x801172B8, 3);
                CALL(resident_80051B70(self, set_up_a1, set_up_a2), 0x801172C4, 2);
                // The answer does not hold the actor back: a nonzero one skips the field set-up
                // below, yet main_state still moves on.
                if (v0 != 0) goto set_up_done;
                BLOCK(0x801172CC, 16);
                set_halves_80_to_86(self, 40, 80, 75, 115);
                actor_presets::clear_halves_54_to_58(self);
                self->flag_29() = 0;
                // A value of 4 at set-up says that the arc was already started, so the actor
                // begins in phase 1, the drop, and does not follow its parent and arc again.
                if (progress_800BF9E5 == arc_started) {
                    BLOCK(0x8011730C, 1);
                    self->phase_5E() = one;
                }
                goto set_up_done;
            }
            BLOCK(0x801172A0, 2);
        set_up_done:
            JOIN(0x80117310, 5);
            // A variant other than 0 and 1 gets here too, with no set-up done, so main_state moves
            // on for every value.
            ++self->main_state();
        }
        WHEN(Life::handing_over) {
            BLOCK(0x80117374, 4);
            variant = self->variant();
            if (variant != variant_1) {
                BLOCK(0x80117384, 2);
                goto out;
            }
            BLOCK(0x8011738C, 4);
            if (self->byte_05() != 0) goto out;
            BLOCK(0x8011739C, 2);
            CALL(hand_over_test(), 0x801173A4, 2);
            // This exit and the byte_05 one above write nothing, so this routine leaves the actor
            // in handing_over and tests it again at its next call.
            if (v0 < 0) goto out;
            BLOCK(0x801173AC, 2);
            CALL(resident_80040B48(value_7), 0x801173B4, 3);
            CALL(resident_8004D4C4(value_41, 1), 0x801173C0, 2);
            CALL(resident_8004B0D8(self), 0x801173C8, 8);
            // The registers double as constants: main_state still holds handing_over, the number
            // of phase 2, and variant is 1 on this path, the number of Life::running. hand_over()
            // writes the same two values by name.
            self->phase_5E() = main_state;
            self->main_state() = variant;
            self->byte_05() = 0;
            self->sub_state() = 0;
            progress_800BF9E5 = phase_two_given;
        }
        WHEN(Life::state_3) {
            BLOCK(0x801173E8, 2);
            CALL(resident_8007A624(self), 0x801173F0);
        }
        goto out;

    run:
        BLOCK(0x80117324, 4);
        variant_v0 = self->variant();
        if (variant_v0 == variant_0) {
            BLOCK(0x80117344, 4);
            // A nonzero phase byte suspends the script without touching step_number, so it would
            // go on from the same step once the byte is 0 again.
            if (self->phase_5E() != 0) goto out;
            BLOCK(0x80117354, 2);
            CALL(run_steps(self), 0x8011735C, 2);
            goto out;
        }
        BLOCK(0x80117334, 2);
        if (variant_v0 == variant_1) {
            BLOCK(0x80117364, 2);
            CALL(select_phase(self), 0x8011736C, 2);
            goto out;
        }
        BLOCK(0x8011733C, 2);
    out:
        BLOCK(0x801173F0, 7);
        return frame.ret();
    }
}

/// The hand-over alone, for an actor whose byte +5 is 0.
Answer hand_over() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<ScriptedActor> self{s0};

    // Neither the main state nor the variant is tested here, unlike in behave(), so the caller
    // must already have picked a variant 1 actor.
    ROUTINE(0x801175A8, 8) {
        frame.open();
        self = a0;
        if (self->byte_05() != 0) goto out;
        BLOCK(0x801175C8, 2);
        CALL(hand_over_test(), 0x801175D0, 2);
        if (v0 < 0) goto out;
        BLOCK(0x801175D8, 2);
        CALL(resident_80040B48(value_7), 0x801175E0, 3);
        CALL(resident_8004D4C4(value_41, 1), 0x801175EC, 2);
        CALL(resident_8004B0D8(self), 0x801175F4, 9);
        // The fields change after the three calls, so the callees still find the old phase and
        // main state in the record. From the next frame select_phase() runs its phase 2 step.
        self->phase_5E() = phase_2;
        self->main_state() = Life::running;
        self->byte_05() = 0;
        self->sub_state() = 0;
        progress_800BF9E5 = phase_two_given;
    out:
        JOIN(0x80117618, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::scripted_actor

BODY(stage_d, func_80117228, scripted_actor::behave());
BODY(stage_d, func_801175A8, scripted_actor::hand_over());
