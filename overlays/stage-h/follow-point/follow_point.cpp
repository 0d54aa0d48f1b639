// Easing the follow point: a sixteenth of the way toward a goal from a target in the ground plane and an eighth of
// the way in height, with the arrival bits left in the record that asked. The follow point routine sets its goal at
// a range from the target along its heading turned by half a turn; the follow controller's step sets it 1400 from
// the target along the main actor's heading turned by 256.
#include "overlays/stage-h/follow-point/follow_point.h"

namespace stage_h::follow {
namespace {

/// Areas that disable the follow point routine.
constexpr u8 disabled_area_12 = 12, disabled_area_15 = 15;
/// Follow mode in which the routine runs only while the requester's +0x60 is at least this.
constexpr u8 near_mode = 2;
constexpr s32 near_mode_least_60 = 400;
/// The lead of the height goal over the goal height, and the goal's range, by mode.
constexpr s32 lead_400 = 400, near_range = 600, other_mode_range = 1000, other_mode_lead = 800;
/// The follow step's goal: this far from the target, along the main actor's heading turned by this, and the target's
/// height less this.
constexpr s32 step_distance = 1400, step_turn = 256, step_height_offset = 200;

constexpr Frame frame{48, 16, s5, s4, ra, s3, s2, s1, s0};
constexpr Ref<RequestingRecord> request{s5};
constexpr Ref<FollowTarget> target{s4};
constexpr Int dz{s0}, dx{s1}, direction{s1}, distance{s0};

/// From the differences to the goal, dx in s1 and dz in s0: moves the follow point a sixteenth of the distance
/// (the sine and cosine are 4.12 and the point 16.16) and marks it arrived when the distance was at most 400.
Answer close_on_goal() {
    SECTION(0x8010BBCC) {
        CALL(resident_atan2(0 - dz, dx), 0x8010BBCC, 9);
        {
            const s32 squares = sum_of_squares(dx, dz);
            direction = v0;
            a0 = squares;
        }
        CALL(resident_isqrt(a0), 0x8010BBF0, 5);
        direction = s16(direction);
        distance = v0;
        CALL(resident_cos(direction), 0x8010BC04, 9);
        distance = s16(distance);
        follow_point->fine_x() += mul(v0, distance);
        CALL(resident_sin(direction), 0x8010BC28, 7);
        follow_point->fine_z() -= mul(v0, distance);
        if (distance > near_enough) return done();
        BLOCK(0x8010BC44, 4);
        request->follow_flags() |= arrived_horizontally;
        return done();
    }
}

/// The follow point routine: eases the follow point toward the point at a range from the target along its heading
/// turned by half a turn and by a2 (with a2 = 0, the range of the follow point itself), and its height toward the goal
/// height.
Answer move_follow_point() {
    constexpr Int angle_offset{a2}, angle{s0}, range{s2}, lead{s3}, goal_x{s1};
    constexpr Int area{v0}, height{v0}, goal{v1}, height_difference{a3};

    STORES(0x8010BA58, 0x8010BA60, 0x8010BA74, 0x8010BA78, 0x8010BA7C, 0x8010BA80, 0x8010BA88, 0x8010BB38, 0x8010BB3C,
           0x8010BB4C, 0x8010BC24, 0x8010BC40, 0x8010BC50);
    ROUTINE(0x8010BA54, 14) {
        frame.open();
        request = a0, target = a1;
        area = area_number;
        if (area == disabled_area_12) goto finish;
        BLOCK(0x8010BA8C, 3);
        if (area == disabled_area_15) goto finish;
        BLOCK(0x8010BA98, 2);
        if (angle_offset == 0) goto own_range;
        BLOCK(0x8010BAA0, 4);
        if (follow_mode_byte != near_mode) goto other_mode;
        BLOCK(0x8010BAB0, 5);
        if (request->word_60() < near_mode_least_60) goto finish;
        BLOCK(0x8010BAC4, 2);
        range = near_range, lead = lead_400;
        goto turned;
    other_mode:
        BLOCK(0x8010BACC, 1);
        range = other_mode_range, lead = other_mode_lead;
    turned:
        JOIN(0x8010BAD0, 4);
        angle = angle_offset + half_turn + u16(target->heading());
        goto height_step;
    own_range:
        BLOCK(0x8010BAE0, 6);
        lead = lead_400;
        angle = u16(target->heading()) + half_turn;
        range = 0 - u16(follow_point_range);
    height_step:
        JOIN(0x8010BAF8, 11);
        height = u16(follow_point->y());
        goal = u16(follow_goal_height);
        height_difference = height + lead - goal;
        if (within_snap(height_difference)) goto snap;
        BLOCK(0x8010BB24, 6);
        follow_point->fine_y() -= (s32(height_difference) << 16) >> 3;
        goto ground_step;
    snap:
        BLOCK(0x8010BB3C, 5);
        follow_point->y() = goal - lead;
        request->follow_flags() |= arrived_in_height;
    ground_step:
        JOIN(0x8010BB50, 4);
        angle = s16(angle);
        CALL(resident_cos(angle), 0x8010BB60, 9);
        range = s16(range);
        goal_x = u16(target->x()) + (mul(v0, range) >> 12);
        CALL(resident_sin(angle), 0x8010BB84, 18);
        {
            const s32 goal_z = u16(target->z()) - (mul(v0, range) >> 12);
            dz = s16(goal_z - u16(follow_point->z()));
            dx = s16(goal_x - u16(follow_point->x()));
        }
        RUN(0x8010BBCC, 0x8010BC44, close_on_goal());
    finish:
        JOIN(0x8010BC54, 9);
        return frame.ret();
    }
}

/// The follow controller's follow step: eases the follow point toward the point 1400 from the target along the main
/// actor's heading turned by -256 when the target's x is below the main actor's, else by 256, and its height toward
/// the target's height less 200.
Answer run_follow_step() {
    constexpr Int heading{s0}, goal_x{s1};
    constexpr Int height{v0}, goal{a0}, height_difference{v1};

    STORES(0x8010BC7C, 0x8010BC84, 0x8010BC94, 0x8010BC98, 0x8010BC9C, 0x8010BCA0, 0x8010BCA4, 0x8010BD0C, 0x8010BD10,
           0x8010BD20, 0x8010BDF4, 0x8010BE10, 0x8010BE20);
    ROUTINE(0x8010BC78, 18) {
        frame.open();
        request = a0, target = a1;
        {
            const s16 main_x = main_actor->x();
            const s16 target_x = target->x();
            heading = u16(main_actor->heading());
            if (!(target_x < main_x)) goto target_x_not_below;
        }
        BLOCK(0x8010BCC0, 2);
        heading = heading - step_turn;
        goto height_step;
    target_x_not_below:
        BLOCK(0x8010BCC8, 1);
        heading = heading + step_turn;
    height_step:
        JOIN(0x8010BCCC, 11);
        height = u16(follow_point->y()) + step_height_offset;
        goal = u16(target->height_7C());
        height_difference = height - goal;
        if (within_snap(height_difference)) goto snap;
        BLOCK(0x8010BCF8, 6);
        follow_point->fine_y() -= (s32(height_difference) << 16) >> 3;
        goto ground_step;
    snap:
        BLOCK(0x8010BD10, 5);
        follow_point->y() = goal - step_height_offset;
        request->follow_flags() |= arrived_in_height;
    ground_step:
        JOIN(0x8010BD24, 4);
        heading = s16(heading);
        CALL(resident_cos(heading), 0x8010BD34, 8);
        {
            const s32 distance_x = mul(v0, step_distance) >> 12;
            goal_x = u16(target->x()) + distance_x;
        }
        CALL(resident_sin(heading), 0x8010BD54, 18);
        {
            const s32 distance_z = mul(v0, step_distance) >> 12;
            const u16 goal_z = target->z();
            const u16 point_z = follow_point->z();
            dz = s16(goal_z - distance_z - point_z);
            dx = s16(goal_x - u16(follow_point->x()));
        }
        RUN(0x8010BD9C, 0x8010BE14, close_on_goal());
        JOIN(0x8010BE24, 9);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::follow

BODY(stage_h, func_8010BA54, stage_h::follow::move_follow_point());
BODY(stage_h, func_8010E15C, stage_h::follow::move_follow_point());
BODY(stage_j, func_8010B474, stage_h::follow::move_follow_point());
BODY(stage_j, func_8010BBB4, stage_h::follow::move_follow_point());
BODY(stage_l, func_8010B568, stage_h::follow::move_follow_point());  // stage L: the follow routine
BODY(stage_l, func_8010C0B8, stage_h::follow::move_follow_point());
// Stage M: moves its `follow_record`, the follow point's cell at 0x1F8000D0.
BODY(stage_m, func_8010BE80, stage_h::follow::move_follow_point());
BODY(stage_m, func_8010C554, stage_h::follow::move_follow_point());
BODY(stage_o, func_8010CEE4, stage_h::follow::move_follow_point());
BODY(stage_o, func_8010D82C, stage_h::follow::move_follow_point());
BODY(stage_h, func_8010BC78, stage_h::follow::run_follow_step());
BODY(stage_o, func_8010D108, stage_h::follow::run_follow_step());
