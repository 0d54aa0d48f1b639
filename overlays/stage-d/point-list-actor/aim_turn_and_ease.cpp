// The point-list actor's aim, turn and ease: it sets out along a chosen heading, turns to it, eases its +0x58 value to
// zero while it moves, and when its time is up closes or hands itself to the sway's return.
#include "overlays/stage-d/point-list-actor/point_list_actor.h"

namespace stage_d::point_list_actor {
namespace {

// Sets the actor out in one run, then turns and moves it until a countdown ends. Setting out picks
// the target heading, speed and time by step, and derives from them the direction and the sign of
// the easing. The turning part falls through into the easing part, so easing, movement and
// countdown already run during the turn. When time is up, a nonzero step closes the actor and a
// zero step passes it to state 2.
enum : u8 { setting_out, turning, easing };
constexpr int countdown_30 = 30, countdown_60 = 60, speed_2048 = 2048, speed_8192 = 8192, ease_step = 256,
              set_out_dir_y = -256;
constexpr int entry_2 = 2, setting_out_a3 = 8, sub_state_4 = 4, step_1 = 1, step_3 = 3;

struct EasingActor : PointListActor {
    // Counts runs after the setting-out run. The run that takes it below 0 is the last, so 30
    // lasts 31 runs.
    FIELD(u16, countdown, 0x40)
    FIELD(s16, eased, 0x42)  // 1 once eased_value is 0
    FIELD(s16, ease_step, 0x52)
    FIELD(s16, eased_value, 0x58)
};

constexpr Ref<EasingActor> self{s0};

Answer aim_turn_and_ease() {
    constexpr Frame frame{24, 16, s0, ra};
    // These names share two registers: sub_state, step, speed and n are v1, while v, left and
    // masked are v0, which also receives call answers. Each value must be used before the next
    // name is written.
    constexpr Int sub_state{v1}, step{v1}, speed{v1}, v{v0}, n{v1}, left{v0}, masked{v0};
    // Entry points for continue_at. At set_speed the speed register must already be loaded; common
    // skips that store, so a step other than 0 or 1 keeps its speed, countdown and target heading.
    constexpr Address finish_now = 0x8011FC68, ease = 0x8011FB60, set_speed = 0x8011FA98, common = 0x8011FA9C;

    ROUTINE(0x8011F998, 7) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        if (sub_state == turning) return continue_at(0x8011FB30);
        BLOCK(0x8011F9B4, 2);
        if (sub_state < turning) {
            BLOCK(0x8011F9BC, 2);
            if (sub_state == setting_out) return continue_at(0x8011F9E0);
            BLOCK(0x8011F9C4, 2);
            return continue_at(finish_now);
        }
        BLOCK(0x8011F9CC, 3);
        if (sub_state == easing) return continue_at(ease);
        BLOCK(0x8011F9D8, 2);
        return continue_at(finish_now);

        BLOCK(0x8011F9E0, 5);
        self->heading() = self->heading() & angle_mask;
        step = self->step();
        if (step == 0) return continue_at(0x8011FA08);
        BLOCK(0x8011F9F4, 3);
        if (step == 1) return continue_at(0x8011FA50);
        BLOCK(0x8011FA00, 2);
        return continue_at(common);

        BLOCK(0x8011FA08, 3);
        CALL(run_choose_heading(self, 3), 0x8011FA14, 5);
        // The chosen heading is only compared here and not stored. A nonzero answer turns the
        // existing target heading round by half a turn.
        CALL(resident_turn_direction(s16(v0), self->target_heading(), 0), 0x8011FA28, 2);
        if (v0) {
            BLOCK(0x8011FA30, 4);
            self->target_heading() = (self->target_heading() + half_turn) & angle_mask;
        }
        JOIN(0x8011FA40, 4);
        self->countdown() = countdown_30;
        speed = speed_2048;
        return continue_at(set_speed);

        BLOCK(0x8011FA50, 3);
        if (self->variant() == 3) {
            BLOCK(0x8011FA5C, 7);
            CALL(resident_80077CFC(self, param_table_d, entry_2, setting_out_a3), 0x8011FA78, 2);
            // Variant 3 takes a fixed heading: 256 is left in v0, where the other variants have
            // the chosen heading, and the shared store below uses it.
            v0 = 256;
            return continue_at(0x8011FA88);
        }
        BLOCK(0x8011FA80, 2);
        CALL(run_choose_heading(self, 3), 0x8011FA88, 4);
        self->target_heading() = v0;
        self->countdown() = countdown_60;
        speed = speed_8192;
        JOIN(set_speed, 1);
        self->speed() = speed;
        JOIN(common, 3);
        CALL(run_prepare_turn(self, 2), 0x8011FAA8, 3);
        self->turn_rate() = v0;
        CALL(resident_cos(self->target_heading()), 0x8011FAB4, 4);
        self->dir_x() = v0 >> 4;
        CALL(resident_sin(self->target_heading()), 0x8011FAC4, 13);
        self->dir_z() = -v0 >> 4;  // along the target heading, not the current one
        self->dir_y() = set_out_dir_y;
        // The mask brings the value into one turn, so the tests below can pick the shorter way to
        // zero.
        v = self->eased_value() & angle_mask;
        self->eased_value() = v;
        // Advanced before the easing cases split, so each of them starts turning on the next run.
        ++self->sub_state();
        if (v == 0) {
            BLOCK(0x8011FAF8, 3);
            self->eased() = 1;
            return continue_at(finish_now);
        }
        BLOCK(0x8011FB04, 3);
        if (v < half_turn) {
            BLOCK(0x8011FB10, 4);
            self->ease_step() = ease_step;
            self->eased() = 0;
            return continue_at(finish_now);
        }
        BLOCK(0x8011FB20, 4);
        // With a turn of 4096 units, 3000 becomes -1096 and the negative step raises it toward
        // zero.
        self->eased_value() = v - full_turn;
        self->ease_step() = -ease_step;
        self->eased() = 0;
        return continue_at(finish_now);

        BLOCK(0x8011FB30, 2);
        CALL(run_turn_step(self), 0x8011FB38, 3);
        // A nonzero answer ends the turn; the heading is then set to exactly the masked target.
        if (u16(v0)) {
            BLOCK(0x8011FB44, 7);
            masked = self->target_heading() & angle_mask;
            self->target_heading() = masked;
            self->heading() = masked;
            ++self->sub_state();
        }
        JOIN(ease, 3);
        if (self->eased() == 0) {
            BLOCK(0x8011FB6C, 6);
            n = s16(self->eased_value() - self->ease_step());
            if (self->step()) {
                BLOCK(0x8011FB84, 2);
                self->kind_active_byte() = 2;
            }
            JOIN(0x8011FB8C, 5);
            // The product is positive only while old and new values have the same sign. From 600
            // the values run 344, 88, and then -168 makes it negative, so 0 is stored; landing
            // exactly on 0 ends the easing as well.
            if (mul(self->eased_value(), n) > 0) {
                BLOCK(0x8011FBA0, 2);
                self->eased_value() = n;
            } else {
                BLOCK(0x8011FBA8, 3);  // it reached or would cross zero
                self->eased_value() = 0;
                self->eased() = 1;
            }
        }
        JOIN(0x8011FBB4, 5);
        CALL(run_move_step(self, 2), 0x8011FBC8, 6);
        left = s16(self->countdown() - 1);
        self->countdown() = left;
        // The end of the countdown does not wait for the turn or the easing to finish.
        if (left >= 0) return continue_at(finish_now);
        BLOCK(0x8011FBE0, 3);
        // Tested before the code below gives step its new meaning for state 2.
        if (self->step()) {
            BLOCK(0x8011FBEC, 2);
            self->main_state() = closing;
            return continue_at(finish_now);
        }
        BLOCK(0x8011FBF4, 11);
        self->state() = 2;
        self->sub_state() = sub_state_4;
        self->countdown() = countdown_30;
        CALL(run_choose_heading(self, 2), 0x8011FC20, 5);
        // An actor already on the chosen heading goes to step 3 with a new speed; otherwise it
        // goes to step 1 and keeps its speed.
        if (s16(v0) == self->heading()) {
            BLOCK(0x8011FC34, 6);
            self->step() = step_3;
            CALL(run_range_to_point(self, 3, 0), 0x8011FC4C, 3);
            self->speed() = speed_2048;
            return continue_at(finish_now);
        }
        BLOCK(0x8011FC58, 4);
        self->step() = step_1;
        self->eased_value() = 1;
        self->ease_step() = 0;
        JOIN(0x8011FC68, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::point_list_actor

BODY(stage_d, func_8011F998, point_list_actor::aim_turn_and_ease());
