// The point-list actor at a station point: it sets a timer and a heading, turns, waits, moves vertically between
// three height levels (the point's y plus 100, 250 or 400), tries now and then to aim at the reference position, and
// goes back to the point's height when its stay is over.
#include "game/stage_objects.h"
#include "overlays/stage-d/point-list-actor/point_list_actor.h"

namespace stage_d::point_list_actor {
namespace {

// The index is the actor's sub_state, so keep_station turns away values of station_states and
// above before it jumps through the table.
constexpr Table<u32> station_branch_table{0x80109A28};
constexpr int station_states = 7, sub_state_5 = 5, state_2 = 2, stay_radius_squared = 1500 * 1500;
// Vertical speeds count 256 to one unit of y, since the handlers shift them right by 8: 2048 moves
// y by 8 a pass, and return_speed by 12.
constexpr int climb_speed = 2048, climb_change = 64, return_speed = 3072, level_spacing = 150, level_base = -50;
constexpr Routine run_choose_level{0x801205EC};

// Both halfwords change meaning with the sub-state. wait_or_distance is a flag during the turn, a
// countdown during the wait, the height left during the climb and a turn-finished flag in the
// return sequence, so a path into a sub-state has to set it first.
struct StationActor : PointListActor {
    FIELD(s16, stay_timer, 0x40)  // in the return sequence, the remaining height offset
    FIELD(s16, wait_or_distance, 0x42)
};

constexpr Ref<StationActor> self{s0};
// a0 also carries the first argument of calls and is scratch in the watch, so the answer lasts
// only until a0 is next written. The climb can read it because it makes no call before that.
constexpr Int entry_answer{a0};  // what resident_80076D68 answered on entry

/// The current point, read afresh from the table.
inline Ptr<Point> station_point() { return point_list(self)[self->point_index()]; }

// Each pass runs one sub-state. The setup leads to the turn, the turn to choose_level, whose
// answer selects the wait or the climb, and both of those lead back to the watch. The watch starts
// another turn, picks a new level, hands over to state 2 or ends the stay. The timer runs down in
// the watch, turn, wait and climb, but only the watch tests it, so it may already be below zero
// there.
Answer keep_station() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int sub_state{v1}, left{v0}, masked{v0}, byte_2A{v1}, range{a1}, dx{a2}, dz{a3}, vy{v1}, r{a1}, step{s1};
    constexpr Address end_of_stay = 0x8011EC70;

    ROUTINE(0x8011EAD0, 6) {
        frame.open();
        self = a0;
        CALL(resident_80076D68(self), 0x8011EAE8, 6);
        entry_answer = v0;
        sub_state = self->sub_state();
        if (sub_state >= station_states) goto finish;
        BLOCK(0x8011EB00, 6);
        JUMP(station_branch_table[sub_state])
        CASE(0x8011EB18, 2) {  // set up the stay
            CALL(run_random_delay(self), 0x8011EB20, 3);
            self->stay_timer() = v0;
            CALL(resident_80048750(self), 0x8011EB2C, 3);
            CALL(run_choose_heading(self, 1), 0x8011EB38, 7);
            self->target_heading() = v0;
            // Whatever the answer, the target becomes one of two headings: the reference heading
            // itself or its opposite.
            CALL(resident_turn_direction(ref_heading, s16(v0), 1), 0x8011EB54, 3);
            if (v0) {
                BLOCK(0x8011EB60, 2);
                self->target_heading() = u16(ref_heading);
            } else {
                BLOCK(0x8011EB68, 3);
                self->target_heading() = (ref_heading + half_turn) & angle_mask;
            }
            JOIN(0x8011EB74, 5);
            // prepare_turn reads the target heading, so the target has to be stored first. It may
            // shift the target by a full turn, which lets turn_step compare plain numbers; the
            // scale 4 gives a rate of 128 or -128.
            CALL(run_prepare_turn(self, 4), 0x8011EB88, 9);
            self->turn_rate() = v0;
            self->speed() = 2048;
            // Nonzero makes the turn go straight to the choice of a level when it finishes,
            // without trying to aim.
            self->wait_or_distance() = 1;
            // choose_level picks 1 to 3, so level 0 can't match and the first choice is a climb,
            // not a wait.
            self->level() = 0;
            self->sub_state() = 2;
            goto finish;
        }
        CASE(0x8011EBAC, 7) {  // watch
            left = s16(self->stay_timer() - 1);
            self->stay_timer() = left;
            if (left > 0) return continue_at(0x8011ECA8);
            BLOCK(0x8011EBC8, 10);
            range = self->stay_range();
            byte_2A = main_actor->byte_2A();
            // stay_range packs two inclusive bounds, the lower in the low byte and the upper in
            // the high byte: 0x0503 keeps the stay open while byte_2A is 3 to 5.
            if (byte_2A < (range & 0xFF) || (range >> 8) < byte_2A) return continue_at(end_of_stay);
            BLOCK(0x8011EBF0, 32);
            {
                const Ptr<Point> point = station_point();
                // The distance is taken from the station point, not from the actor, and leaves out
                // height. Squares are compared, so no root is needed; exactly 1500 still counts as
                // near.
                dx = s16(ref_position->x() - point->x());
                dz = s16(ref_position->z() - point->z());
            }
            a0 = mul(dx, dx);
            a0 = a0 + mul(dz, dz);
            if (a0 <= stay_radius_squared) return continue_at(0x8011EC80);
            BLOCK(0x8011EC70, 4);  // the stay is over
            self->sub_state() = sub_state_5;
            self->step() = 0;
            goto finish;

            BLOCK(0x8011EC80, 2);
            CALL(resident_rand(), 0x8011EC88, 4);
            // Four of the sixteen values give the stay a new timer; the other twelve end it.
            if ((v0 & 15) >= 4) return continue_at(end_of_stay);
            BLOCK(0x8011EC98, 2);
            CALL(run_random_delay(self), 0x8011ECA0, 2);
            self->stay_timer() = v0;
            goto finish;

            BLOCK(0x8011ECA8, 2);
            CALL(run_choose_heading(self, 1), 0x8011ECB0, 10);
            self->target_heading() = v0;
            // This holds when the heading just chosen lies within a quarter turn of the current
            // one. A difference of 0 gives 3072 after the mask and goes on to aim, while a
            // difference of 1024 gives 0 and starts a half-turn.
            if (((s16(v0) - self->heading() - quarter_turn) & angle_mask) >= half_turn) return continue_at(0x8011ED20);
            BLOCK(0x8011ECD8, 2);
            CALL(resident_rand(), 0x8011ECE0, 3);
            // A random side is taken, and the target stays unmasked so that it lies ahead in the
            // direction of the rate. At 128 a step, a half turn of 2048 takes 16 steps.
            if (v0 & 1) {
                BLOCK(0x8011ECEC, 4);
                self->turn_rate() = 128;
                v0 = u16(self->heading()) + half_turn;
            } else {
                BLOCK(0x8011ECFC, 3);
                self->turn_rate() = -128;
                v0 = u16(self->heading()) - half_turn;
            }
            JOIN(0x8011ED08, 6);
            self->target_heading() = v0;
            // Zero here, unlike in the setup, makes the turn try to aim once it is finished.
            self->wait_or_distance() = 0;
            ++self->sub_state();
            goto finish;

            BLOCK(0x8011ED20, 3);
            CALL(run_aim_at_reference(self), 0x8011ED2C, 2);
            // Without an aim, control joins the end of the turn case, where a new level is chosen.
            if (!v0) return continue_at(0x8011ED8C);
            BLOCK(0x8011ED34, 2);
            self->state() = state_2;
            self->sub_state() = 0;
            goto finish;
        }
        CASE(0x8011ED3C, 5) {  // turn
            self->stay_timer() = self->stay_timer() - 1;
            CALL(run_turn_step(self), 0x8011ED50, 3);
            if (u16(v0) == 0) goto finish;
            BLOCK(0x8011ED5C, 6);
            // turn_step may overshoot, and the target may lie outside one turn. Masking the target
            // and copying it to the heading removes both: a heading of 4256 with a target of 4196
            // ends with both at 100.
            masked = self->target_heading() & angle_mask;
            self->target_heading() = masked;
            self->heading() = masked;
            if (self->wait_or_distance()) return continue_at(0x8011ED8C);
            BLOCK(0x8011ED74, 2);
            CALL(run_aim_at_reference(self), 0x8011ED7C, 2);
            if (!v0) return continue_at(0x8011ED8C);
            BLOCK(0x8011ED84, 2);
            self->state() = state_2;
            self->sub_state() = 0;
            goto finish;

            BLOCK(0x8011ED8C, 3);
            CALL(run_choose_level(self), 0x8011ED98, 2);
            // The answer is itself the next sub-state, 3 for the wait or 4 for the climb.
            self->sub_state() = v0;
            goto finish;
        }
        CASE(0x8011EDA0, 9) {  // wait
            self->stay_timer() = self->stay_timer() - 1;
            left = s16(self->wait_or_distance() - 1);
            self->wait_or_distance() = left;
            // The count ends below zero, so a wait set to 5 lasts six passes and one set to 0
            // lasts one.
            if (left >= 0) goto finish;
            BLOCK(0x8011EDC4, 2);
            self->sub_state() = 1;
            goto finish;
        }
        CASE(0x8011EDCC, 6) {  // climb to the level
            self->stay_timer() = self->stay_timer() - 1;
            // A nonzero answer restores the full climb speed; otherwise the speed shrinks by 64
            // toward zero.
            if (u16(entry_answer)) {
                BLOCK(0x8011EDE4, 3);
                self->vertical_speed() = self->climb_speed();
            } else {
                BLOCK(0x8011EDF0, 5);
                self->vertical_speed() = self->vertical_speed() - self->vertical_speed_change();
            }
            JOIN(0x8011EE04, 12);
            vy = self->vertical_speed() >> 8;
            r = u16(self->wait_or_distance());
            // The product is negative when this step would pass the target. With 20 left and a
            // step of 8, y moves by 8 twice and then by the last 4. Landing exactly leaves 0, and
            // the next pass ends the climb without moving y. A speed that has changed sign ends it
            // too.
            if (mul(vy, s16(r - vy)) >= 0) {
                BLOCK(0x8011EE34, 6);
                self->y() = self->y() + vy;
                self->wait_or_distance() = r - vy;
            } else {
                BLOCK(0x8011EE4C, 7);  // it would pass the target height: y is set onto it
                self->y() = self->y() + r;
                self->wait_or_distance() = 0;
                self->sub_state() = 1;
            }
            goto finish;
        }
        CASE(0x8011EE68, 4) {  // back to the point's height, by step
            step = self->step();
            RUN(0x8011EE78, 0x8011EE9C, section::pass_tree_of_three(step));
            SELECT(step)
            WHEN(0) {
                BLOCK(0x8011EEA4, 16);
                {
                    const Ptr<Point> point = station_point();
                    // The sign of this offset selects the sign of the speed. Later passes subtract
                    // the same step from y and from the offset, so both close on the point
                    // together.
                    left = s16(self->y() - point->y());
                }
                self->stay_timer() = left;
                if (left >= 0) {
                    BLOCK(0x8011EEE4, 2);
                    v0 = return_speed;
                } else {
                    BLOCK(0x8011EEEC, 1);
                    v0 = -return_speed;
                }
                JOIN(0x8011EEF0, 6);
                self->vertical_speed() = v0;
                // Zero means that the turn is still running; step 1 sets it to 1 when the turn
                // ends.
                self->wait_or_distance() = 0;
                CALL(run_choose_heading(self, 0), 0x8011EF08, 4);
                if (self->variant() == 0) {
                    BLOCK(0x8011EF18, 2);
                    self->target_heading() = v0;
                } else {
                    BLOCK(0x8011EF20, 5);
                    // For a nonzero variant the fixed set has the answers 1536 and 2560, which
                    // become 512 and 3584.
                    self->target_heading() = s16(v0) == 1536 ? 512 : 3584;
                }
                JOIN(0x8011EF34, 3);
                CALL(run_prepare_turn(self, 4), 0x8011EF40, 5);
                self->turn_rate() = v0;
                ++self->step();
                goto finish;
            }
            WHEN(1, 2) {
                // Step 1 turns and moves in the same pass, while step 2 only moves.
                if (step == 1) {
                    BLOCK(0x8011EF54, 2);
                    CALL(run_turn_step(self), 0x8011EF5C, 3);
                    if (u16(v0)) {
                        BLOCK(0x8011EF68, 8);
                        self->wait_or_distance() = 1;
                        masked = self->target_heading() & angle_mask;
                        self->target_heading() = masked;
                        self->heading() = masked;
                        ++self->step();
                    }
                }
                JOIN(0x8011EF88, 12);
                vy = self->vertical_speed() >> 8;
                self->y() = self->y() - vy;
                self->stay_timer() = self->stay_timer() - vy;
                if (self->vertical_speed()) goto arrival;
                BLOCK(0x8011EFB8, 3);
                // The sequence is left only when the speed is zero and the turn is finished. If
                // the height is reached first, the passes keep y on the point until the turn ends.
                if (self->wait_or_distance() == 0) goto arrival;
                BLOCK(0x8011EFC4, 5);
                CALL(run_choose_heading(self, 4), 0x8011EFD8, 4);
                self->target_heading() = v0;
                CALL(run_prepare_turn(self, 1), 0x8011EFE8, 5);
                self->turn_rate() = v0;
                self->state() = 0;
                if (self->variant()) {  // the travel handler takes it from here to point 0
                    BLOCK(0x8011EFFC, 4);
                    self->sub_state() = 0;
                    self->step() = 1;
                } else {
                    BLOCK(0x8011F00C, 4);
                    self->sub_state() = 3;
                    self->step() = 0;
                }
                goto finish;
            arrival:
                BLOCK(0x8011F01C, 7);
                {
                    const s32 height_left = self->stay_timer(), speed = self->vertical_speed();
                    // A positive product means that height is still left. From 100 at 12 a pass
                    // the offset reaches 4, then -8, and y is set onto the point.
                    if (mul(height_left, speed) > 0) goto finish;
                }
                BLOCK(0x8011F038, 15);
                self->vertical_speed() = 0;
                self->y() = station_point()->y();
                self->stay_timer() = 1;
            }
            goto finish;
        }
        ALSO(0x8011F074);
        END_JUMP
    finish:
        JOIN(0x8011F074, 5);
        return frame.ret();
    }
}

/// Chooses the next of three height levels, the point's y plus 150 times the level less 50, and sets up the climb or
/// the wait. The closing block is a secondary entry too, and in one module the second half is.
Answer choose_level() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int point_y{s1}, r{a2}, n{a1}, result{a0}, distance{v0};

    ROUTINE(0x801205EC, 18) {
        frame.open();
        self = a0;
        // This keeps the address of the point's y, not its value; the height is read through it
        // after the random call.
        point_y = station_point()->y().address;
        CALL(resident_rand(), 0x80120634, 5);
        r = v0 & 15;
        n = 1;
        // Values 0 to 5 give level 1, 6 to 10 level 2 and 11 to 15 level 3.
        if (r >= 6) {
            BLOCK(0x80120648, 3);
            n = r >= 11 ? 3 : 2;
        }
        JOIN(0x80120654, 5);
        v0 = n * 4;
        v1 = n;
        if (n == self->level()) {
            BLOCK(0x80120668, 5);
            // The random value doubles as the wait, so a repeat of level 3 waits longer than a
            // repeat of level 1.
            self->wait_or_distance() = r;
            result = 3;
            self->vertical_speed() = 0;
            return continue_at(0x801206D8);
        }
        BLOCK(0x8012067C, 14);
        // With the point at 1000, the actor at 1100 and level 3, the target is 1400 and the
        // distance 300.
        distance = s16(Cell<u16>{u32(point_y)} + level_spacing * n + level_base - u16(self->y()));
        self->wait_or_distance() = distance;
        if (distance > 0) {
            BLOCK(0x801206B4, 4);
            self->climb_speed() = climb_speed;
            self->vertical_speed() = climb_speed;
            v1 = climb_change;
        } else {
            BLOCK(0x801206C4, 4);
            self->climb_speed() = -climb_speed;
            self->vertical_speed() = -climb_speed;
            v1 = -climb_change;
        }
        JOIN(0x801206D4, 1);
        // The change has the sign of the speed, so subtracting it in the climb slows the motion in
        // either direction.
        self->vertical_speed_change() = v1;
        result = 4;
        JOIN(0x801206D8, 7);
        // Registers are named here because this block has more than one way in: each must arrive
        // with the level in a1 and the answer in a0.
        self->level() = a1;
        v0 = a0;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::point_list_actor

BODY(stage_d, func_8011EAD0, point_list_actor::keep_station());
BODY(stage_d, func_801205EC, point_list_actor::choose_level());
