// The hopper's life: set up once, then one frame of the phase that it is in, while progress byte 0x800BF816 is nonzero.
#include "game/compare_tree.h"
#include "game/stage-z/routines.h"
#include "overlays/stage-z/hopper/hopper.h"
#include "overlays/stage-z/hopper/phases.h"

namespace stage_z::hopper {
namespace {

/// Progress byte 0x800BF8CD at this value selects the set-up for phase 1.
constexpr u8 selects_phase_1 = progress_255;
// Equal to final_heading in route.cpp, so a first arrival and one after a finished route start
// facing the same way.
constexpr int arrival_heading = 3715;

constexpr Ref<Hopper> self{s0};

// Set-up leads to active, and active to resident_step_only once the progress byte is zero; no
// branch here leads back. The inert state matches no branch, so its frame does nothing. The set-up
// frame only picks the first phase, whose routine first runs on the next call.
Answer hopper_life_state_dispatcher_body() {
    constexpr Frame frame{32, 16, s0, ra, s2, s1};
    constexpr Int life{a0}, phase{v1}, set_up{v0}, one{s2}, resources{s1};

    ROUTINE(0x8011DDC0, 10) {
        frame.open();
        self = a0;
        life = self->main_state();
        one = 1;
        RUN(0x8011DDE8, 0x8011DE14, section::pass_tree_of_four(life));
        SELECT(life)
        WHEN(LifeState::set_up) {
            BLOCK(0x8011DE1C, 2);
            CALL(set_up_on_first_frame(self, 0), 0x8011DE24, 2);
            // On zero main_state is not advanced here, so the set-up is tried again on the next
            // frame.
            if (!set_up) goto leave;
            BLOCK(0x8011DE2C, 4);
            if (progress_800BF8CD == selects_phase_1) {
                RUN(0x8011DE3C, 0x8011DE90, set_up_for_phase_1(self, resources, 36));
                // Stores at_home, which is 1. The constant sits in s2, a register that calls
                // preserve, so it outlives those of the set-up.
                self->phase() = one;
            } else {
                BLOCK(0x8011DF20, 2);
                self->phase() = arriving;
                self->heading() = arrival_heading;
            }
            JOIN(0x8011DF28, 5);
            ++self->main_state();
        }
        WHEN(LifeState::active) {
            BLOCK(0x8011DF3C, 5);
            if (!progress_800BF816) {
                BLOCK(0x8011DF50, 2);
                self->main_state() = LifeState::resident_step_only;
                goto leave;
            }
            BLOCK(0x8011DF58, 4);
            // Read once per frame, so a phase changed by the routine below takes effect on the
            // next one: when follow_route stores arriving, arrive runs a frame later.
            phase = self->phase();
            RUN(0x8011DF68, 0x8011DF88, section::pass_short_tree_of_three(phase));
            SELECT(phase)
            WHEN(arriving) {
                BLOCK(0x8011DF90, 2);
                CALL(arrive(self), 0x8011DF98, 2);
            }
            WHEN(at_home) {
                BLOCK(0x8011DFA0, 2);
                CALL(live_at_home(self), 0x8011DFA8, 2);
            }
            WHEN(on_route) {
                BLOCK(0x8011DFB0, 2);
                CALL(follow_route(self), 0x8011DFB8);
            }
            BLOCK(0x8011DFB8, 4);
            // Tested after the phase routine, so it sees the value that this frame's phase left.
            if (self->byte_01()) {
                BLOCK(0x8011DFC8, 2);
                CALL(resident_80076D68(self), 0x8011DFD0, 2);
                CALL(resident_800518FC(self), 0x8011DFD8, 2);
            }
        }
        WHEN(LifeState::resident_step_only) {
            BLOCK(0x8011DFE0, 2);
            CALL(resident_8007A624(self), 0x8011DFE8);
        }
    leave:
        BLOCK(0x8011DFE8, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::hopper

BODY(stage_z, func_8011DDC0, stage_z::hopper::hopper_life_state_dispatcher_body());
