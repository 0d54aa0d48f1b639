// The multi-phase object's aimed-shots phase: it picks a firing range, aims from the ground or from a jump, fires one
// to three shots by how far the reference point is, and goes back to watching; with its jump start and the vertical
// speed step.
#include "game/compare_tree.h"
#include "overlays/stage-z/multi-phase/multi_phase.h"

namespace stage_z::multi_phase {
namespace {

// Runs the aimed-shots phase as a state machine, with sub_state naming the step and inner_step the
// stage within it. Choosing sets the shot count and speed from the distance and takes the ground
// or the jump route by the height difference. Each route alternates between aiming and firing
// until shots_left is zero, and a jump that lands early goes on along the ground route. The phase
// then returns to watching, after landing if the object is still in the air. The jump start and
// the vertical speed step share motion_mode with it, where zero means not jumping.
enum AimedShotsCase : u8 {
    choosing,
    aiming_on_the_ground,
    firing_on_the_ground,
    jumping,
    firing_from_a_jump,
    case_count
};

constexpr Table<Address> phase_3_step_table{0x80109A20};
constexpr s32 fire = -1;
constexpr int height_limit_120 = 120, height_limit_320 = 320, timer_30 = 30, watch_pause = 60;
constexpr s32 three_shots_up_to = 160000, two_shots_up_to = 490000;  // 400 and 700 squared
constexpr int shot_speed_47 = 47, shot_speed_43 = 43, shot_speed_39 = 39, timer_after_speed_47 = 8,
              timer_after_others = 16;
constexpr s32 horizontal_0x500 = 0x500, horizontal_0x780 = 0x780, vertical_minus_0x2000 = -0x2000,
              vertical_minus_0x2800 = -0x2800;
constexpr s32 jump_gravity = 0x180;
constexpr s16 speed_cap = 0x2800;

/// (actor): one step of the aimed-shots phase.
Answer aimed_shots_phase_body() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<MultiPhase> self{s0};
    // These are register names that overlap: R, d2 and step are all v1, next and timer are v0, and
    // abs_height_difference shares s1 with one. The saved registers s1 and s2 keep their values
    // across calls, while v0 and v1 do not.
    constexpr Int abs_height_difference{s1}, one{s1}, two{s2}, R{v1}, next{v0}, d2{v1}, step{v1}, timer{v0};

    ROUTINE(0x8011B3E8, 8) {
        frame.open();
        self = a0;
        // The fall test runs before any step, and a nonzero answer ends the call with the step
        // unchanged.
        CALL(fall_start(self, 2), 0x8011B408, 2);
        if (v0 != 0) goto out;
        BLOCK(0x8011B410, 5);
        step = self->sub_state();
        if (u32(step) >= case_count) goto out;
        BLOCK(0x8011B424, 7);
        JUMP(phase_3_step_table[step])
        CASE(0x8011B440, 3) {
            self->motion_mode() = 0;
            CALL(range_test(self), 0x8011B44C, 4);
            R = v0;
            // Without bit 2 of the range answer the object stays in this step and tests again on
            // the next call.
            if ((R & 2) == 0) goto out;
            BLOCK(0x8011B45C, 4);
            abs_height_difference = self->height_difference();
            if (s16(abs_height_difference) < 0) {
                BLOCK(0x8011B46C, 1);
                abs_height_difference = s16(0 - abs_height_difference);
            }
            JOIN(0x8011B470, 5);
            abs_height_difference = s16(abs_height_difference);
            // The height difference picks the route: below 120 it aims from the ground, from 120
            // to 319 it makes the lower jump, and from 320 the higher one. For example, -150
            // becomes 150 and starts a jump at 0x500 and -0x2000.
            if (s16(abs_height_difference) >= height_limit_120) goto jump_up;
            BLOCK(0x8011B484, 3);
            CALL(aim_pose(self, 2), 0x8011B490, 5);
            self->phase_timer() = timer_30;
            next = self->sub_state() + 1;
            goto count_the_shots;
        jump_up:
            BLOCK(0x8011B4A4, 3);
            if (s16(abs_height_difference) >= height_limit_320) goto height_320_or_more;
            BLOCK(0x8011B4B0, 3);
            a1 = horizontal_0x500;
            a2 = vertical_minus_0x2000;
            goto start_the_jump;
        height_320_or_more:
            BLOCK(0x8011B4BC, 3);
            a2 = vertical_minus_0x2800;
            // The high jump travels horizontally only if the range answer has bit 0x80 or bit 1;
            // otherwise it goes straight up.
            if ((R & 0x81) == 0) goto jump_in_place;
            BLOCK(0x8011B4C8, 2);
            a1 = horizontal_0x780;
            goto start_the_jump;
        jump_in_place:
            BLOCK(0x8011B4D0, 1);
            a1 = 0;
        start_the_jump:
            JOIN(0x8011B4D4, 1);
            JOIN(0x8011B4D8, 2);
            CALL(start_jump(self, a1, a2, jump_gravity), 0x8011B4E0, 1);
            // This must follow the call, because next is v0 and start_jump leaves its own answer
            // there.
            next = jumping;
        count_the_shots:
            JOIN(0x8011B4E4, 31);
            self->sub_state() = next;
            self->inner_step() = 0;
            {
                const s16 dx = s16(u16(ref_position->x()) - u16(self->x()));
                const s16 dz = s16(u16(ref_position->z()) - u16(self->z()));
                const s32 dx_squared = mul(dx, dx);
                const s32 abs_height_difference_squared = mul(s16(abs_height_difference), s16(abs_height_difference));
                // The distance takes in height. With dx = 300, dz = 200 and a height difference of
                // 100, it is 90000 + 10000 + 40000 = 140000, within 160000, so three shots at
                // speed 47 follow. Exactly 160000 still counts as near.
                d2 = dx_squared + abs_height_difference_squared + mul(dz, dz);
            }
            if (s32(d2) > three_shots_up_to) goto farther;
            BLOCK(0x8011B560, 5);
            self->shots_left() = 3;
            self->shot_speed() = shot_speed_47;
            goto out;
        farther:
            BLOCK(0x8011B574, 4);
            if (s32(d2) > two_shots_up_to) goto farthest;
            BLOCK(0x8011B584, 5);
            self->shots_left() = 2;
            self->shot_speed() = shot_speed_43;
            goto out;
        farthest:
            BLOCK(0x8011B598, 4);
            self->shots_left() = 1;
            self->shot_speed() = shot_speed_39;
            goto out;
        }
        CASE(0x8011B5A8, 3) {
            CALL(move_step(self, 0), 0x8011B5B4, 4);
            step = self->inner_step();
            if (step == 1) {
                BLOCK(0x8011B604, 3);
                CALL(aim_pose(self, 3), 0x8011B610, 7);
                // The timer runs only in this inner step, so the 30 calls set when choosing, or
                // the 8 or 16 set between shots, start after the step event has arrived.
                if (--self->phase_timer() != 0) goto ground_tail;
                BLOCK(0x8011B62C, 5);
                ++self->inner_step();
                goto ground_tail;
            }
            RUN(0x8011B5C4, 0x8011B5E4, section::pass_short_tree_of_three(step));
            SELECT(step)
            WHEN(0) {
                BLOCK(0x8011B5EC, 4);
                if (self->step_event() != 1) goto ground_tail;
                BLOCK(0x8011B5FC, 2);
                self->inner_step() = 1;
            }
            WHEN(2) {
                BLOCK(0x8011B640, 4);
                // A turn in progress holds back the firing pose; the step stays here until
                // turn_around reports the end.
                if (self->turn_state() != turn_idle) goto turn;
                BLOCK(0x8011B650, 2);
                CALL(aim_pose(self, 4), 0x8011B658, 4);
                self->inner_step() = 0;
                ++self->sub_state();
            }
        ground_tail:
            JOIN(0x8011B668, 4);
            if (self->turn_state() == turn_idle) goto check;
            BLOCK(0x8011B678, 2);
            goto turn;
        }
        CASE(0x8011B680, 3) {
            CALL(move_step(self, 0), 0x8011B68C, 4);
            if (self->inner_step() != 0) goto out;
            BLOCK(0x8011B69C, 4);
            if (self->step_event() != 1) goto out;
            BLOCK(0x8011B6AC, 2);
            CALL(aim_pose(self, fire), 0x8011B6B4, 7);
            // The count drops whether or not aim_pose spawned a shot, as its answer is 0 in both
            // cases, so the phase can't stall on a shot that was not made.
            if (--self->shots_left() == 0) goto hand_over;
            BLOCK(0x8011B6D0, 2);
            CALL(aim_pose(self, 2), 0x8011B6D8, 4);
            timer = timer_after_others;
            // The shot speed also tells which distance was chosen: only the three-shot case uses
            // 47, and it waits 8 calls between shots instead of 16.
            if (self->shot_speed() == shot_speed_47) {
                BLOCK(0x8011B6E8, 1);
                timer = timer_after_speed_47;
            }
            JOIN(0x8011B6EC, 2);
            self->phase_timer() = timer;
            goto aim_again_on_the_ground;
        }
        CASE(0x8011B6F4, 4) {
            if (self->motion_mode() != 0) {
                BLOCK(0x8011B704, 2);
                // Gravity is applied before the move, so the move uses this call's speed. A
                // nonzero answer from the move ends the jump by clearing motion_mode, and the
                // aiming below carries on regardless.
                CALL(vertical_speed_step(self), 0x8011B70C, 3);
                CALL(move_step(self, 0), 0x8011B718, 2);
                if (v0 != 0) {
                    BLOCK(0x8011B720, 2);
                    self->horizontal_speed() = 0;
                    self->motion_mode() = 0;
                }
            }
            JOIN(0x8011B728, 4);
            one = 1;
            two = 2;
            step = self->inner_step();
            if (step == one) {
                BLOCK(0x8011B794, 4);
                if (self->step_event() != one) goto jump_tail;
                BLOCK(0x8011B7A4, 2);
                self->inner_step() = two;
                goto jump_tail;
            }
            RUN(0x8011B738, 0x8011B760, section::pass_short_tree_of_four(step));
            SELECT(step)
            WHEN(0) {
                BLOCK(0x8011B768, 4);
                if (self->step_event() != one) goto jump_tail;
                BLOCK(0x8011B778, 2);
                CALL(aim_pose(self, 5), 0x8011B780, 5);
                ++self->inner_step();
            }
            WHEN(2) {
                BLOCK(0x8011B7AC, 3);
                CALL(aim_pose(self, 6), 0x8011B7B8, 4);
                // Nothing is fired while the object is rising. Both falling and having landed let
                // it go on to the firing pose.
                if (self->motion_mode() == one) goto jump_tail;
                BLOCK(0x8011B7C8, 4);
                if (self->turn_state() != turn_idle) goto turn;
                BLOCK(0x8011B7D8, 2);
                CALL(aim_pose(self, 7), 0x8011B7E0, 5);
                self->inner_step() = 0;
                ++self->sub_state();
            }
            // Entered only between shots of a jump, after the firing step has set phase_timer; a
            // first shot goes through inner steps 0, 1 and 2 and doesn't use the timer.
            WHEN(3) {
                BLOCK(0x8011B7F4, 2);
                CALL(aim_pose(self, 6), 0x8011B7FC, 7);
                if (--self->phase_timer() != 0) goto jump_tail;
                BLOCK(0x8011B818, 1);
                self->inner_step() = two;
            }
        jump_tail:
            JOIN(0x8011B81C, 4);
            if (self->turn_state() != turn_idle) goto turn;
        check:
            BLOCK(0x8011B82C, 2);
            CALL(test_facing(self), 0x8011B834, 2);
            if (v0 == 0) goto out;
            BLOCK(0x8011B83C, 2);
            // Zero is the request value and not the idle one: it makes turn_around begin on a
            // later call.
            self->turn_state() = 0;
            goto out;
        turn:
            BLOCK(0x8011B844, 2);
            CALL(turn_around(self), 0x8011B84C, 3);
            if (u16(v0) == 0) goto out;
            BLOCK(0x8011B858, 5);
            // The sense flips only after the turn has finished, because turn_around reads it on
            // every call to choose its comparison. Flipping it earlier would end the turn at once.
            // start_jump takes its direction from the same field.
            self->turn_sense() = self->turn_sense() ^ 1;
            goto out;
        }
        CASE(0x8011B86C, 4) {
            step = self->inner_step();
            if (step == 0) goto fire_from_a_jump;
            BLOCK(0x8011B87C, 2);
            if (step == 1) goto inner_step_1;
            BLOCK(0x8011B884, 2);
            goto out;
        fire_from_a_jump:
            // This inner step calls neither the vertical speed step nor move_step, so the jump's
            // speeds stay as they are until the shot is out.
            BLOCK(0x8011B88C, 2);
            CALL(resident_8004766C(self), 0x8011B894, 4);
            CALL(resident_8004954C(self, self->half_80(), 0), 0x8011B8A4, 4);
            if (self->step_event() != 1) goto out;
            BLOCK(0x8011B8B4, 2);
            CALL(aim_pose(self, fire), 0x8011B8BC, 7);
            if (--self->shots_left() != 0) goto shots_left;
            BLOCK(0x8011B8D8, 4);
            // After the last shot, an object that has landed hands over at once; one still in the
            // air goes to inner step 1 and falls until it lands.
            if (self->motion_mode() == 0) goto hand_over_9A4;
            BLOCK(0x8011B8E8, 2);
            CALL(aim_pose(self, 1), 0x8011B8F0, 5);
            ++self->inner_step();
            goto out;
        shots_left:
            BLOCK(0x8011B904, 2);
            CALL(aim_pose(self, 5), 0x8011B90C, 4);
            timer = timer_after_others;
            if (self->shot_speed() == shot_speed_47) {
                BLOCK(0x8011B91C, 1);
                timer = timer_after_speed_47;
            }
            JOIN(0x8011B920, 5);
            self->phase_timer() = timer;
            // With shots left, motion_mode decides where to aim again: in the air it returns to
            // jumping at the timed inner step 3, and after landing it joins the ground route with
            // the same timer.
            if (self->motion_mode() != 0) {
                BLOCK(0x8011B934, 3);
                self->sub_state() = jumping;
                self->inner_step() = 3;
                goto out;
            }
        aim_again_on_the_ground:
            BLOCK(0x8011B940, 4);
            self->sub_state() = aiming_on_the_ground;
            self->inner_step() = 0;
            goto out;
        inner_step_1:
            BLOCK(0x8011B950, 4);
            if (self->motion_mode() == 0) goto hand_over;
            BLOCK(0x8011B960, 2);
            CALL(vertical_speed_step(self), 0x8011B968, 4);
            // Contact already recorded counts as landing without another move; otherwise the
            // answer of move_step decides.
            if (self->contact_flags() != 0) goto landed;
            BLOCK(0x8011B978, 2);
            CALL(move_step(self, 0), 0x8011B980, 2);
            if (v0 == 0) goto still_in_the_air;
        landed:
            BLOCK(0x8011B988, 2);
            self->horizontal_speed() = 0;
            self->motion_mode() = 0;
        still_in_the_air:
            JOIN(0x8011B990, 4);
            if (self->motion_mode() != 0) goto keep_aiming;
        hand_over:
            BLOCK(0x8011B9A0, 1);
        hand_over_9A4:
            JOIN(0x8011B9A4, 2);
            // The pose is set before aim_source is cleared, since aim_pose reads that field to
            // choose between keeping the elevation and aiming afresh.
            CALL(aim_pose(self, 0), 0x8011B9AC, 8);
            self->phase() = watching;
            self->sub_state() = 3;
            self->aim_source() = 0;
            self->phase_timer() = watch_pause;
            goto out;
        keep_aiming:
            BLOCK(0x8011B9CC, 2);
            CALL(aim_pose(self, 1), 0x8011B9D4);
        }
        END_JUMP
    out:
        BLOCK(0x8011B9D4, 6);
        return frame.ret();
    }
}

/// (actor, horizontal speed, vertical speed, gravity): starts pose 6 and motion mode 1 and stores the two speeds and
/// the gravity.
Answer start_jump_body() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<MultiPhase> self{s0};
    constexpr Int horizontal{s1}, vertical{s2}, gravity{s3};

    ROUTINE(0x8011CB9C, 15) {
        frame.open();
        self = a0;
        // The arguments go to saved registers because the pose call may overwrite a1 to a3.
        horizontal = a1;
        vertical = a2;
        gravity = a3;
        CALL(resident_80077CFC(self, family_table_80141E14, 6, 6), 0x8011CBD8, 4);
        self->motion_mode() = MotionMode::rising;
        // Callers pass the horizontal speed without a direction, and turn_sense gives the sign:
        // 0x500 becomes -0x500 when it is set.
        if (self->turn_sense() != 0) {
            BLOCK(0x8011CBE8, 3);
            self->horizontal_speed() = 0 - horizontal;
        } else {
            BLOCK(0x8011CBF4, 1);
            self->horizontal_speed() = horizontal;
        }
        JOIN(0x8011CBF8, 9);
        self->vertical_speed() = vertical;
        self->gravity() = gravity;
        v0 = 1;
        return frame.ret();
    }
}

/// (actor): gravity on the vertical speed in motion modes 1 and 2; 1 when the speed was capped.
Answer vertical_speed_step_body() {
    constexpr Ref<MultiPhase> self{a0};
    constexpr Int mode{v1}, sum{v0};

    ROUTINE(0x8011CCBC, 4) {
        mode = self->motion_mode();
        JOIN(0x8011CCCC, 2);
        v0 = 0;
        if (mode != MotionMode::rising && mode != MotionMode::falling) return leave(0x8011CD28);
        BLOCK(0x8011CCD4, 2);
        if (mode != MotionMode::rising) goto add_gravity;
        BLOCK(0x8011CCDC, 4);
        // The sign is tested before gravity is added, so the mode changes one call after the speed
        // does. From -0x2000 with gravity 0x180, call 22 stores 256 and call 23 switches to
        // falling.
        if (self->vertical_speed() < 0) goto add_gravity;
        BLOCK(0x8011CCEC, 1);
        self->motion_mode() = MotionMode::falling;
    add_gravity:
        JOIN(0x8011CCF0, 10);
        // The sum is made on 16-bit patterns and read back as signed: 0xE000 + 0x180 = 0xE180,
        // which is -7808.
        sum = u16(self->vertical_speed()) + u16(self->gravity());
        self->vertical_speed() = sum;
        // Reaching the cap exactly doesn't count as capped. From -0x2000, call 48 gives 10240 and
        // passes; call 49 gives 10624, is cut back to 10240 and answers 1.
        if (s16(sum) <= speed_cap) return leave(0x8011CD24);
        BLOCK(0x8011CD18, 3);
        self->vertical_speed() = speed_cap;
        return ret(1);
    }
}

}  // namespace
}  // namespace stage_z::multi_phase

BODY(stage_z, func_8011B3E8, stage_z::multi_phase::aimed_shots_phase_body());
BODY(stage_z, func_8011CB9C, stage_z::multi_phase::start_jump_body());
BODY(stage_z, func_8011CCBC, stage_z::multi_phase::vertical_speed_step_body());
