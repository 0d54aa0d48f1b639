// The multi-phase object's facing phase: it faces the reference point, pauses and hops about at random, and once
// nothing is in range goes home, until the home point falls behind it.
#include "game/compare_tree.h"
#include "overlays/stage-z/multi-phase/multi_phase.h"

namespace stage_z::multi_phase {
namespace {

// Each call first decides whether to stay in this phase, using range_test, and then runs one
// sub-state through a jump table. The usual round is face, turn if needed, pause, make a random
// choice, hop, check that the hop moved the object, pause and begin again. Losing the target sends
// the round through homing_check instead, where return_mode and return_count steer hops toward
// home and limit how long range tests stay off. A hop is a nested sequence kept in inner_step, and
// busy_flag protects it from being cut short. Several steps advance by incrementing sub_state, so
// the order of these values matters.
enum Facing : u8 {
    face,
    turning_around,
    pause_and_choice,
    pose_pause,
    hopping,
    moved_check,
    pause_after_hop,
    homing_check,
    facing_steps
};
// Kept in inner_step. The hop leaves waiting when step_event is 1 and leaves airborne when
// vertical_speed_step answers nonzero; landing goes on moving without that vertical step.
enum Hop : u8 { starting, waiting, airborne, landing };

constexpr Table<Address> phase_1_step_table{0x80109A00};
// The random value is 0 to 15, so 0 to 9 start a hop (10 in 16), 10 to 12 change the pose (3 in
// 16) and 13 to 15 merely pause for another 30 steps (3 in 16).
constexpr int pause_length = 30, hop_below = 10, pose_below = 13, returning_pauses = 3, value_30 = 30;
// The mask gives multiples of 128 from 0 to 1920, and anything under 640 is raised to 640. A
// masked value of 384 therefore becomes 640, while 1152 is kept.
constexpr int slowest_hop = 640, hop_speeds = 0x780, gravity = 384;
/// The take-off vertical speeds, by bit 0 of the random value.
constexpr s16 take_off_bit_set = -10240, take_off_bit_clear = -8192;

/// (actor): one step of the facing phase.
Answer face_and_hop_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<MultiPhase> self{s0};
    constexpr Int k{v1}, next{v0}, step{v1}, r{v1};

    ROUTINE(0x8011AE5C, 8) {
        frame.open();
        self = a0;
        // While the object is returning or in a hop, the range test is skipped, so nothing can
        // change the phase until that mode or flag is lifted.
        if (self->return_mode() == returning) goto steps;
        BLOCK(0x8011AE7C, 4);
        if (self->busy_flag() != 0) goto steps;
        BLOCK(0x8011AE8C, 2);
        CALL(range_test(a0), 0x8011AE94, 4);
        k = u16(v0);
        if (k == 0) {
            BLOCK(0x8011AEA4, 4);
            // An empty range starts the trip home just once: after the return has been given up,
            // the mode is no longer not_returning and the current step simply carries on.
            if (self->return_mode() != not_returning) goto steps;
            BLOCK(0x8011AEB4, 5);
            CALL(resident_80077CFC(self, family_table_80141E14, 0, 4), 0x8011AEC8, 5);
            self->return_count() = returning_pauses;
            self->sub_state() = homing_check;
            goto steps;
        }
        BLOCK(0x8011AEDC, 2);
        // Bit 0x80 is tested before bit 2, so an answer of 0x82 selects watching rather than the
        // aimed shots.
        if (k & 0x80) {
            BLOCK(0x8011AEE4, 3);
            next = watching;
            goto hand_over;
        }
        BLOCK(0x8011AEF0, 1);
        if ((k & 2) == 0) goto class_one;
        next = aimed_shots;
    hand_over:
        JOIN(0x8011AEF4, 2);
        // The new phase begins on the next call. Its sub-state is cleared too, because the phases
        // share that byte and a leftover value would start the new one midway.
        self->phase() = next;
        goto clear_sub_state;
    class_one:
        BLOCK(0x8011AEFC, 3);
        CALL(fall_start(self, 0), 0x8011AF08, 2);
        if (v0 != 0) goto out;

    steps:
        BLOCK(0x8011AF10, 5);
        step = self->sub_state();
        if (u32(step) >= facing_steps) goto out;
        BLOCK(0x8011AF24, 7);
        JUMP(phase_1_step_table[step])
        CASE(0x8011AF40, 2) {
            CALL(test_facing(self), 0x8011AF48, 2);
            // Zero means the heading is already right, so the turn is skipped.
            if (v0 == 0) goto pause_then_choose;
            BLOCK(0x8011AF50, 3);
            self->turn_state() = 0;
            goto next_sub_state;
        }
        CASE(0x8011AF5C, 3) {
            CALL(move_step(self, 0), 0x8011AF68, 2);
            CALL(turn_around(self), 0x8011AF70, 3);
            if (u16(v0) == 0) goto out;
            BLOCK(0x8011AF7C, 8);
            // A timer of 1 makes the next pause_and_choice step choose immediately. The turn sense
            // flips with each finished turn, and the hop uses it to sign its speed.
            self->phase_timer() = 1;
            self->turn_sense() = self->turn_sense() ^ 1;
            ++self->sub_state();
            goto out;
        }
        CASE(0x8011AF9C, 3) {
            CALL(move_step(self, 0), 0x8011AFA8, 7);
            if (--self->phase_timer() != 0) goto out;
            BLOCK(0x8011AFC4, 4);
            if (self->return_mode() == returning) {
                BLOCK(0x8011AFD4, 7);
                // With a count of 3, the third finished pause brings it to 0 and the mode to given
                // up. Range tests then resume, and this branch is no longer taken, so the count
                // does not pass below 0.
                if (--self->return_count() == 0) {
                    BLOCK(0x8011AFF0, 1);
                    self->return_mode() = return_given_up;
                }
            }
            JOIN(0x8011AFF4, 2);
            CALL(resident_rand(), 0x8011AFFC, 4);
            r = v0 & 0xF;
            if (r < hop_below) {
                BLOCK(0x8011B00C, 12);
                // Set until the hop ends, so that the range test above cannot hand over to another
                // phase in mid-air.
                self->busy_flag() = 1;
                self->motion_mode() = 0;
                self->sub_state() = hopping;
                self->inner_step() = starting;
                const s16 x = self->x(), y = self->y(), z = self->z();
                // The starting point is kept so that moved_check can tell whether the hop got
                // anywhere.
                self->mark_x() = x;
                self->mark_y() = y;
                self->mark_z() = z;
                goto out;
            }
            BLOCK(0x8011B03C, 3);
            if (r >= pose_below) goto pause_again;
            BLOCK(0x8011B048, 5);
            CALL(resident_80077CFC(self, family_table_80141E14, value_30, 2), 0x8011B05C, 4);
            ++self->sub_state();
        pause_again:
            JOIN(0x8011B06C, 2);
            self->phase_timer() = pause_length;
            goto out;
        }
        CASE(0x8011B074, 3) {
            CALL(move_step(self, 0), 0x8011B080, 7);
            if (--self->phase_timer() != 0) goto out;
            BLOCK(0x8011B09C, 5);
            CALL(resident_80077CFC(self, family_table_80141E14, 0, 4), 0x8011B0B0, 2);
            goto home_or_face;
        }
        CASE(0x8011B0B8, 2) {
            CALL(hop(self), 0x8011B0C0, 2);
            if (v0 == 0) goto out;
            BLOCK(0x8011B0C8, 6);
            self->busy_flag() = 0;
            CALL(resident_80077CFC(self, family_table_80141E14, 0, 4), 0x8011B0E0, 3);
            self->phase_timer() = pause_length;
        // Shared by two cases: it leads from face to turning_around and from hopping to
        // moved_check.
        next_sub_state:
            JOIN(0x8011B0EC, 3);
            ++self->sub_state();
            goto out;
        }
        CASE(0x8011B0F8, 5) {
            // Only x and z are compared with the mark; y is not.
            if (self->x() != self->mark_x()) goto moved;
            BLOCK(0x8011B10C, 5);
            if (self->z() != self->mark_z()) goto moved;
            BLOCK(0x8011B120, 4);
            // The hop ended where it began. An object already on its way home gives up and idles;
            // otherwise it starts the homing check with a fresh count.
            if (self->return_mode() != not_returning) goto back_to_idle;
            BLOCK(0x8011B130, 3);
            self->return_count() = returning_pauses;
            goto to_homing_check;
        moved:
            BLOCK(0x8011B13C, 7);
            // Control runs on into the pause, so this call already uses one of the 30 steps set
            // when the hop ended.
            ++self->sub_state();
            LANDING(0x8011B14C, 3);
            CALL(move_step(self, 0), 0x8011B158, 7);
            if (--self->phase_timer() != 0) goto out;
        home_or_face:
            BLOCK(0x8011B174, 4);
            if (self->return_mode() == not_returning) goto clear_sub_state;
        to_homing_check:
            BLOCK(0x8011B184, 3);
            self->sub_state() = homing_check;
            goto out;
        }
        ALSO(0x8011B14C);
        CASE(0x8011B190, 3) {
            CALL(move_step(self, 0), 0x8011B19C, 2);
            CALL(test_home_facing(self), 0x8011B1A4, 2);
            // Nonzero means home is not ahead. On the first check that calls for a turn; once a
            // return is under way it means the home point has been passed, and the phase ends.
            if (v0 == 0) goto home_ahead;
            BLOCK(0x8011B1AC, 4);
            if (self->return_mode() == not_returning) goto turn_for_home;
        back_to_idle:
            BLOCK(0x8011B1BC, 4);
            // Idle finds its sub-state 0, which is its pausing step, and a timer of 1, so it makes
            // its first choice on the next call.
            self->phase_timer() = 1;
            self->phase() = idling;
            goto clear_sub_state;
        turn_for_home:
            BLOCK(0x8011B1CC, 3);
            self->return_mode() = returning;
            self->sub_state() = turning_around;
            self->turn_state() = 0;
            goto out;
        home_ahead:
            BLOCK(0x8011B1D8, 4);
            if (self->return_mode() == not_returning) {
                BLOCK(0x8011B1E8, 3);
                self->return_mode() = returning;
            }
        pause_then_choose:
            JOIN(0x8011B1F4, 2);
            self->sub_state() = pause_and_choice;
            self->phase_timer() = 1;
            goto out;
        }
        END_JUMP
    clear_sub_state:
        BLOCK(0x8011B1FC, 1);
        self->sub_state() = face;
    out:
        JOIN(0x8011B200, 4);
        return frame.ret();
    }
}

/// (actor): one step of a hop; 1 on the step on which it ends.
Answer hop_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<MultiPhase> self{s1};
    constexpr Int step{s0}, speed{v0};

    ROUTINE(0x8011BE44, 9) {
        frame.open();
        self = a0;
        step = self->inner_step();
        if (step == waiting) goto wait_for_take_off;
        RUN(0x8011BE68, 0x8011BE90, section::pass_short_tree_of_four(step));
        SELECT(step)
        WHEN(starting) {
            BLOCK(0x8011BE98, 6);
            CALL(resident_80077CFC(self, family_table_80141E14, 6, 6), 0x8011BEB0, 2);
            ++self->inner_step();
            goto not_ended;
        }
        WHEN(airborne) goto in_the_air;
        WHEN(landing) goto come_down;
        else goto not_ended;

    wait_for_take_off:
        BLOCK(0x8011BEB8, 3);
        CALL(move_step(self, 0), 0x8011BEC4, 4);
        // The dispatcher stores step_event before it runs the phase, so the take-off answers to
        // this step's event.
        if (self->step_event() != 1) goto not_ended;
        BLOCK(0x8011BED4, 2);
        self->motion_mode() = 1;
        CALL(resident_rand(), 0x8011BEDC, 5);
        speed = v0 & hop_speeds;
        self->horizontal_speed() = speed;
        if (speed < slowest_hop) {
            BLOCK(0x8011BEF0, 1);
            self->horizontal_speed() = slowest_hop;
        }
        JOIN(0x8011BEF4, 4);
        // A nonzero turn sense negates the speed, so 640 becomes -640 and the hop goes the
        // opposite way.
        if (self->turn_sense() != 0) {
            BLOCK(0x8011BF04, 4);
            self->horizontal_speed() = 0 - self->horizontal_speed();
        }
        JOIN(0x8011BF14, 2);
        CALL(resident_rand(), 0x8011BF1C, 3);
        if (v0 & 1) {
            BLOCK(0x8011BF28, 1);
            v0 = u16(take_off_bit_set);
        } else {
            v0 = u16(take_off_bit_clear);
        }
        BLOCK(0x8011BF2C, 3);
        self->vertical_speed() = v0;
        self->gravity() = gravity;
        JOIN(0x8011BF38, 5);
        ++self->inner_step();
        goto not_ended;

    in_the_air:
        BLOCK(0x8011BF4C, 2);
        CALL(vertical_speed_step(self), 0x8011BF54, 2);
        // Both outcomes go on to move in this same step; a nonzero answer also advances to
        // landing.
        if (v0 == 0) goto move_and_test;
        BLOCK(0x8011BF5C, 4);
        ++self->inner_step();
    come_down:
        JOIN(0x8011BF6C, 1);
    move_and_test:
        JOIN(0x8011BF70, 2);
        CALL(move_step(self, 0), 0x8011BF78, 2);
        // The answer of move_step ends the hop, whether airborne or landing. Clearing the speed
        // and motion mode here stops the later pause steps from carrying on the hop.
        if (v0 == 0) goto not_ended;
        BLOCK(0x8011BF80, 3);
        self->motion_mode() = 0;
        self->horizontal_speed() = 0;
        v0 = 1;
        goto out;
    not_ended:
        BLOCK(0x8011BF8C, 1);
        v0 = 0;
    out:
        JOIN(0x8011BF90, 5);
        return frame.ret();
    }
}

/// (actor): 1 when the object's heading does not point at its home point.
Answer test_home_facing_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<MultiPhase> self{s0};

    ROUTINE(0x8011CAA0, 15) {
        frame.open();
        self = a0;
        // The differences wrap in 16 bits and are then read as signed: a home z of -100 and a z of
        // 50 give 65436 - 50 = 65386, which is -150.
        a0 = s16(u16(self->home_z()) - u16(self->z()));
        a1 = s16(u16(self->home_x()) - u16(self->x()));
        CALL(resident_atan2(a0, a1), 0x8011CADC, 6);
        CALL(resident_turn_direction(s16(0 - v0), self->heading(), 0), 0x8011CAF4, 5);
        // Either turning direction is folded to 1, so callers learn whether a turn is needed but
        // not which way.
        v0 = v0 != 0;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::multi_phase

BODY(stage_z, func_8011AE5C, stage_z::multi_phase::face_and_hop_body());
BODY(stage_z, func_8011BE44, stage_z::multi_phase::hop_body());
BODY(stage_z, func_8011CAA0, stage_z::multi_phase::test_home_facing_body());
