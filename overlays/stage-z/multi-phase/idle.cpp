// The multi-phase object's idle phase: it stands and pauses, now and then turns around or changes its pose, until
// something comes into range.
#include "game/compare_tree.h"
#include "overlays/stage-z/multi-phase/multi_phase.h"

namespace stage_z::multi_phase {
namespace {

// Each step looks for a reason to leave the phase, then moves the object and advances one of three
// sub-states. Pausing is the hub: when its timer runs out, one random number sets the next pause
// and picks a turn, a pose or more waiting, and both side states come back to it. The timer is
// decremented before it is tested, so it must be set to at least 1.
enum Idle : u8 { pausing, pose_pausing, turning_around };

// The masked random part is 0 to 63, so a pause lasts 30 to 93 steps and the timer is never set to
// 0.
constexpr int least_pause = 30, pause_spread = 0x3F, next_pause = 60, value_30 = 30;

/// (actor): one step of the idle phase.
Answer idle_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<MultiPhase> self{s0};
    constexpr Int sub_state{v1}, r{v0};

    ROUTINE(0x8011ACC4, 8) {
        frame.open();
        self = a0;
        // A busy object skips both the range test and fall_start but still moves and runs its
        // sub-state.
        if (self->busy_flag() == 0) {
            BLOCK(0x8011ACE4, 2);
            CALL(range_test(a0), 0x8011ACEC, 3);
            if (u16(v0) != 0) {
                BLOCK(0x8011ACF8, 4);
                self->return_mode() = not_returning;
                self->phase() = facing;
                // The facing phase uses the same sub-state byte and must begin at its first step.
                self->sub_state() = 0;
                goto out;
            }
            BLOCK(0x8011AD08, 3);
            CALL(fall_start(self, 0), 0x8011AD14, 2);
            if (v0 != 0) goto out;
        }
        BLOCK(0x8011AD1C, 3);
        CALL(move_step(self, 0), 0x8011AD28, 4);
        sub_state = self->sub_state();
        if (sub_state == pose_pausing) {
            BLOCK(0x8011ADE4, 7);
            if (--self->phase_timer() != 0) goto out;
            BLOCK(0x8011AE00, 5);
            CALL(resident_80077CFC(self, family_table_80141E14, 0, 4), 0x8011AE14, 4);
            self->phase_timer() = next_pause;
            self->sub_state() = pausing;
            goto out;
        }
        RUN(0x8011AD38, 0x8011AD5C, section::pass_tree_of_three(sub_state));
        SELECT(sub_state)
        WHEN(pausing) {
            BLOCK(0x8011AD64, 7);
            if (--self->phase_timer() != 0) goto out;
            BLOCK(0x8011AD80, 2);
            CALL(resident_rand(), 0x8011AD88, 7);
            self->phase_timer() = (r & pause_spread) + least_pause;
            // The same random value decides the action: low bits 00 turn (1 in 4), otherwise bit 4
            // selects the pose (3 in 8). For 37 the timer is 67 and the pose is chosen; for 40 it
            // is 70 and a turn starts.
            if ((r & 3) == 0) {
                BLOCK(0x8011ADA4, 4);
                self->sub_state() = turning_around;
                self->turn_state() = 0;
                goto out;
            }
            BLOCK(0x8011ADB4, 2);
            if ((r & 4) == 0) goto out;
            BLOCK(0x8011ADBC, 5);
            CALL(resident_80077CFC(self, family_table_80141E14, value_30, 2), 0x8011ADD0, 5);
            ++self->sub_state();
        }
        WHEN(turning_around) {
            BLOCK(0x8011AE24, 2);
            CALL(turn_around(self), 0x8011AE2C, 3);
            // Zero means the turn is still going on, so the sub-state stays and turn_around runs
            // again next step.
            if (u16(v0) == 0) goto out;
            BLOCK(0x8011AE38, 5);
            self->phase_timer() = next_pause;
            self->sub_state() = pausing;
            self->turn_sense() = self->turn_sense() ^ 1;
        }
    out:
        JOIN(0x8011AE4C, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::multi_phase

BODY(stage_z, func_8011ACC4, stage_z::multi_phase::idle_body());
