// The camera that follows the path follower. It looks at a point ahead on the follower's lane and starts each frame
// where the follower was eight frames before, shifted in y by the camera height offset; from there it is drawn part of
// the way toward a goal: on lane A a point from the follower's first column and the direction away from the target, on
// lane B the target itself.
#include "game/game.h"
#include "game/stage-n/path_actor.h"
#include "game/stage-n/routines.h"
#include "game/transform.h"

namespace stage_n::path_follower {
namespace {

constexpr s32 look_ahead = 1000;           // path units past the follower where the target lies
constexpr s32 second_walk_offset = -1500;  // of the second lane A walk, whose results go unread
constexpr s32 goal_reach = -200;           // the factor of the follower's first column in the goal
constexpr s32 away_reach = -1000;          // the point B that the goal is averaged with, away from the target
constexpr u32 ring_mask = 7;               // the ring holds the last eight positions

// Slow stretches of lane A, by node address (both ends held): the camera blend is 1/16 instead of 1/8, and the
// target is pulled toward the goal.
constexpr u32 slow_stretch_1_from = 0x80114F98, slow_stretch_1_to = 0x80115568;
constexpr u32 slow_stretch_2_from = 0x80117548, slow_stretch_2_to = 0x80117908;
// Nodes 253 to 263, the shift stretch, shift the goal's y by goal_reach.
constexpr s32 shift_stretch_from = 253, shift_stretch_count = 11;

constexpr Ref<PathFollower> self{s5};
constexpr Int path_block{s7}, base{fp}, reach{s2}, slot{s0};
constexpr Ref<Record800E8008> target_base{s1};
constexpr Int goal_x{s4}, goal_y{s3}, goal_z{s6};
constexpr Int speed_step{t3}, node{v1}, length{v1}, dividend{v0}, away_x{t0}, away_y{t1}, away_z{t2};
constexpr LocalRecord<ShortVector> ahead{56}, second_walk_point{16};
constexpr LocalRecord<Matrix> ahead_transform{64}, second_walk_transform{24};
constexpr Local<s32> lift_goal{96};

/// c + (goal - c) >> shift, from the value of c just read back.
s32 drawn_toward(s32 current, s32 goal, int shift) { return current + ((goal - current) >> shift); }

s32 squared_distance_to_ahead() {
    s32 sum = 0;
    {
        const s32 p = ahead->x();
        const s32 d = p - self->x();
        sum += mul(d, d);
    }
    {
        const s32 p = ahead->y();
        const s32 d = p - self->y();
        sum += mul(d, d);
    }
    {
        const s32 p = ahead->z();
        const s32 d = p - self->z();
        sum += mul(d, d);
    }
    return sum;
}

/// The node's index in the path table: (N - node 0) x 0xAAAAAAAB, shifted right by 4, the game's exact division by 48.
s32 node_index(u32 address) { return s32((address - path_node_table.address) * 0xAAAAAAABu) >> 4; }

/// Lane A: the target lies on the path ahead; the goal is built from the follower's first column and, outside the slow
/// stretches, averaged with the point away from the target.
Answer follow_on_lane_a() {
    SECTION(0x8010C9A8) {
        BLOCK(0x8010C9A8, 7);
        lift_goal = -speed_step;
        CALL(query_path_first_timing(self->current_node(), base + speed_step + look_ahead, ahead, ahead_transform),
             0x8010C9C4, 31);
        target_base->camera_target()->x() = ahead->x();
        {
            const s32 y = ahead->y();
            target_base->camera_target()->y() = y + s16(target_lift);
        }
        target_base->camera_target()->z() = ahead->z();
        reach = goal_reach;
        {
            const s32 x = self->x();
            goal_x = x + (mul(self->transform()->element(0, 0), reach) >> 12);
        }
        {
            const s32 z = self->z();
            goal_z = z + (mul(self->transform()->element(2, 0), reach) >> 12);
        }
        goal_y = self->y();
        node = self->current_node();
        if (u32(node) < slow_stretch_1_from) goto test_stretch_2;
        BLOCK(0x8010CA40, 4);
        if (u32(node) <= slow_stretch_1_to) goto pull_target;
    test_stretch_2:
        BLOCK(0x8010CA50, 3);
        if (u32(node) < slow_stretch_2_from) goto average_with_away_point;
        BLOCK(0x8010CA5C, 3);
        if (u32(node) > slow_stretch_2_to) goto average_with_away_point;

    pull_target:
        BLOCK(0x8010CA68, 20);
        target_base->camera_target()->x() = drawn_toward(target_base->camera_target()->x(), goal_x, 2);
        target_base->camera_target()->z() = drawn_toward(target_base->camera_target()->z(), goal_z, 2);
        {
            const s32 current = target_base->camera_target()->y();
            target_base->camera_target()->y() = drawn_toward(current, self->y(), 1);
        }
        goto second_walk;

    average_with_away_point:
        BLOCK(0x8010CAB8, 27);
        {
            const s32 y = self->y();
            goal_y = y + (mul(self->transform()->element(1, 0), reach) >> 9);
        }
        CALL(resident_80077FB0(squared_distance_to_ahead()), 0x8010CB24, 10);
        length = v0 & 0xFFFF;
        {
            const s32 p = ahead->x();
            dividend = away_reach * (p - self->x());
        }
        RUN(0x8010CB4C, 0x8010CB64, checked_divide(dividend, length));
        JOIN(0x8010CB68, 10);
        away_x = quotient();
        {
            const s32 p = ahead->y();
            dividend = away_reach * (p - self->y());
        }
        RUN(0x8010CB90, 0x8010CBA8, checked_divide(dividend, length));
        JOIN(0x8010CBAC, 10);
        away_y = quotient();
        {
            const s32 p = ahead->z();
            dividend = away_reach * (p - self->z());
        }
        RUN(0x8010CBD4, 0x8010CBEC, checked_divide(dividend, length));
        JOIN(0x8010CBF0, 14);
        away_z = quotient();
        {
            const s32 x = self->x();
            goal_x = (goal_x + x + away_x) >> 1;
        }
        {
            const s32 y = self->y();
            goal_y = (goal_y + y + away_y) >> 1;
        }
        {
            const s32 z = self->z();
            goal_z = (goal_z + z + away_z) >> 1;
        }

    second_walk:
        JOIN(0x8010CC28, 5);
        // Nothing that this walk leaves is read; it is still made.
        CALL(query_path_first_timing(self->current_node(), base + second_walk_offset, second_walk_point,
                                     second_walk_transform),
             0x8010CC3C, 37);
        slot = follow_history_index;
        {
            const Ptr<FollowSlot> earlier = follow_history[slot];
            camera_block->x() = earlier->x();
            const s32 y = earlier->y();
            camera_block->y() = y + s16(camera_height_offset);
            camera_block->z() = earlier->z();
        }
        node = self->current_node();
        if (u32(node_index(node) - shift_stretch_from) < u32(shift_stretch_count)) {
            BLOCK(0x8010CCD0, 1);
            goal_y = goal_y + reach;
        }
        JOIN(0x8010CCD4, 3);
        if (u32(node) < slow_stretch_1_from) goto test_stretch_2_again;
        BLOCK(0x8010CCE0, 4);
        if (u32(node) <= slow_stretch_1_to) goto slow_follow;
    test_stretch_2_again:
        BLOCK(0x8010CCF0, 3);
        if (u32(node) < slow_stretch_2_from) goto follow;
        BLOCK(0x8010CCFC, 3);
        if (u32(node) > slow_stretch_2_to) goto beyond_stretch_2;

    slow_follow:
        BLOCK(0x8010CD08, 19);
        camera_block->x() = drawn_toward(camera_block->x(), goal_x, 4);
        camera_block->y() = drawn_toward(camera_block->y(), goal_y, 4);
        camera_block->z() = drawn_toward(camera_block->z(), goal_z, 4);
        goto followed;

    beyond_stretch_2:
        BLOCK(0x8010CD54, 1);
    follow:
        JOIN(0x8010CD58, 17);
        camera_block->x() = drawn_toward(camera_block->x(), goal_x, 3);
        camera_block->y() = drawn_toward(camera_block->y(), goal_y, 3);
        camera_block->z() = drawn_toward(camera_block->z(), goal_z, 3);
    followed:
        JOIN(0x8010CD9C, 3);
        return done();
    }
}

/// Lane B: the target closes on the path point ahead by a quarter a frame, and the camera on the target by an
/// eighth from the ring's position.
Answer follow_on_lane_b() {
    SECTION(0x8010CDA8) {
        BLOCK(0x8010CDA8, 5);
        CALL(query_path_second_timing(self->current_node(), base + look_ahead, ahead, ahead_transform), 0x8010CDBC, 71);
        {
            const s32 x = target_base->camera_target()->x();
            target_base->camera_target()->x() = drawn_toward(x, ahead->x(), 2);
        }
        {
            const s32 z = target_base->camera_target()->z();
            target_base->camera_target()->z() = drawn_toward(z, ahead->z(), 2);
        }
        {
            const s32 y = target_base->camera_target()->y();
            const s32 follower_y = self->y();
            target_base->camera_target()->y() = drawn_toward(y, follower_y + target_lift, 2);
        }
        lift_goal = 3 * (self->vertical_step() >> 4);
        slot = follow_history_index;
        {
            // Each half is written plain first, then blended. The ring's x and z enter the blend unsigned, as the
            // game reads them, so a negative one lands 8192 short.
            const Ptr<FollowSlot> earlier = follow_history[slot];
            const s32 x = earlier->x();
            camera_block->x() = x;
            camera_block->x() = drawn_toward(x, target_base->camera_target()->x(), 3);
            const s32 raw_y = earlier->y();
            const s32 y = s16(raw_y + camera_height_offset);
            camera_block->y() = y;
            camera_block->y() = drawn_toward(y, target_base->camera_target()->y(), 3);
            const s32 z = earlier->z();
            camera_block->z() = z;
            camera_block->z() = drawn_toward(z, target_base->camera_target()->z(), 3);
        }
        return done();
    }
}

Answer place_follower_camera() {
    constexpr Frame frame{144, 104, s0, s1, s2, s3, s4, s5, s6, s7, fp, ra};

    ROUTINE(0x8010C948, 24) {
        frame.open();
        self = a0;
        path_block = word(self) + path_block_offset;
        target_base = record_800E8008;
        speed_step = self->path_speed() >> 4;
        base = speed_step + self->segment_distance();
        if (self->path_flags() & PathFlag::on_lane_a) {
            RUN(0x8010C9A8, 0x8010CD9C, follow_on_lane_a());
        } else {
            RUN(0x8010CDA8, 0x8010CDBC, follow_on_lane_b());
        }

        // Both lanes: the ring takes the follower's position, and the lift eases halfway to its goal.
        JOIN(0x8010CED8, 37);
        {
            const Ptr<FollowSlot> entry = follow_history[slot];
            entry->x() = self->x();
            entry->y() = self->y();
            entry->z() = self->z();
            const s32 lift = target_lift;
            const s32 goal = lift_goal;
            follow_history_index = (slot + 1) & ring_mask;
            target_lift = lift + (goal - lift) / 2;
        }
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_n::path_follower

BODY(stage_n, func_8010C948, stage_n::path_follower::place_follower_camera());
