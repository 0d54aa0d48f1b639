// The point-list actor that turns along the reference heading or against it, then moves with the vertical part of its
// direction swinging between -144 and 144 until a progress byte reaches 14, counts down, then goes to state 3 and
// writes its controller's variant code and countdown.
#include "game/stage_objects.h"
#include "overlays/stage-d/point-list-actor/point_list_actor.h"

namespace stage_d::point_list_actor {
namespace {

// Works through four sub-states in order, one per run at most, each handing on by adding 1 to
// sub_state. The first two fix a target heading and turn to it. The end of the turn also loads the
// direction, the swing step and the speed that the third needs, so the swing can't be entered
// without it. The swing is ended by a progress byte outside the actor, and the last sub-state
// waits before it hands over to another state.
struct TurnAndBobView : PointListActor {
    FIELD(s16, countdown, 0x40)  // its countdown, not main state 1's at +0x2B
};

enum : u8 { aiming, turning, swinging, counting_down };
constexpr int progress_wait_end = 14, swing_limit = 128, swing_step = 16, swing_speed = 3072, countdown_start = 90,
              reselect_time = 1350;
constexpr int entry_4 = 4, aim_mark = 17, variant_code_1 = 1;

Answer turn_and_bob() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<TurnAndBobView> self{s0};
    constexpr Int sub_state{v1}, swing{v0}, masked{v0};

    ROUTINE(0x8011F088, 6) {
        frame.open();
        self = a0;
        CALL(resident_80076D68(self), 0x8011F0A0, 4);
        sub_state = self->sub_state();
        a0 = 1;
        RUN(0x8011F0B0, 0x8011F0D8, section::pass_short_tree_of_four(sub_state));
        SELECT(sub_state)
        WHEN(aiming) {
            BLOCK(0x8011F0E0, 4);
            self->mark_value() = aim_mark;
            CALL(resident_80048750(self), 0x8011F0F0, 3);
            CALL(run_choose_heading(self, 1), 0x8011F0FC, 7);
            self->target_heading() = v0;
            s1 = 0x1F800000;
            // The heading just chosen serves to pick a side: a non-zero answer takes the reference
            // heading, zero the one half a turn away. The result replaces the chosen heading
            // before run_prepare_turn is called with the actor.
            CALL(resident_turn_direction(ref_heading, s16(v0), 1), 0x8011F118, 2);
            if (v0) {
                BLOCK(0x8011F120, 3);
                v0 = u16(ref_heading);
            } else {
                BLOCK(0x8011F12C, 3);
                v0 = (ref_heading + half_turn) & angle_mask;  // against it
            }
            JOIN(0x8011F138, 5);
            self->target_heading() = v0;
            CALL(run_prepare_turn(self, 4), 0x8011F14C, 5);
            self->turn_rate() = v0;
            ++self->sub_state();
        }
        WHEN(turning) {
            BLOCK(0x8011F160, 2);
            CALL(run_turn_step(self), 0x8011F168, 3);
            if (u16(v0) == 0) goto finish;
            BLOCK(0x8011F174, 16);
            // The step is subtracted on each run, so a step of -16 makes dir_y rise from -128: the
            // first swinging run gives -112.
            self->dir_y() = -swing_limit;
            self->vertical_swing_step() = -swing_step;
            self->dir_x() = 0;
            self->dir_z() = 0;
            self->speed() = swing_speed;
            masked = self->target_heading() & angle_mask;
            self->target_heading() = masked;
            self->heading() = masked;
            CALL(resident_80077C40(self, param_table_d, entry_4), 0x8011F1B4, 4);
            ++self->sub_state();
        }
        WHEN(swinging) {
            BLOCK(0x8011F1C4, 8);
            swing = self->dir_y() - self->vertical_swing_step();
            self->dir_y() = swing;
            // One unsigned test covers both ends. At 144 the sum is 272, and at -144 it is -16,
            // which reads as 65520; both are at least 257, so the step changes sign. From -128 the
            // upper end is reached on the 17th run, and the next run is back at 128.
            if (u16(swing + swing_limit) >= 2 * swing_limit + 1) {  // it swings one step past the limit before it turns
                BLOCK(0x8011F1E4, 3);
                self->vertical_swing_step() = -self->vertical_swing_step();
            }
            JOIN(0x8011F1F0, 3);
            CALL(run_move_step(self, 4), 0x8011F1FC, 6);
            // The test follows the move step, so the run that sees 14 still moves; the runs of the
            // countdown don't.
            if (progress_800BF9DD < progress_wait_end) goto finish;
            BLOCK(0x8011F214, 5);
            self->countdown() = countdown_start;
            ++self->sub_state();
        }
        WHEN(counting_down) {
            BLOCK(0x8011F228, 5);
            v0 = u16(self->countdown() - 1);
            self->countdown() = v0;
            // The countdown is first lowered on the run after it was set, so the 90th run of this
            // sub-state brings it to zero.
            if (v0) goto finish;
            BLOCK(0x8011F23C, 10);
            // The register still holds the sub-state read at the start of the run, 3 here, and
            // that number is reused as the new state. Renumbering the sub-states would change the
            // state that follows.
            self->state() = sub_state;
            self->sub_state() = 0;
            // Travel's set-up takes step 1 to mean the leg to point 0.
            self->step() = 1;
            self->controller()->variant_code() = variant_code_1;
            self->controller()->reselection_countdown() = reselect_time;
        }
    finish:
        JOIN(0x8011F264, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::point_list_actor

BODY(stage_d, func_8011F088, point_list_actor::turn_and_bob());
