// The path follower's update of one frame: its steering or coasting, its move along the path with the speed bounds of
// the worker that moved it, the one-shot lean and lane test, its placement, the halfword +0xC of four parts advanced by
// a quarter of the speed, and at last its camera.
#include "game/game.h"
#include "game/stage-n/path_actor.h"
#include "game/stage-n/routines.h"
#include "game/stage_objects.h"

namespace stage_n::path_follower {
namespace {

constexpr Address node_2 = path_node_table.address + 2 * PathNode::size;  // nodes 0 to 2 (or none) reset it
constexpr s32 coasting_speed = 960;                                       // the decay: speed + ((960 - speed) >> 6)
constexpr s32 move_follower_second_bound = 13584, move_follower_bound = 6784;

constexpr Ref<PathFollower> self{s1};
constexpr Int path_block{s0}, progress{s2};
constexpr Ref<PathNode> node{v0};
constexpr Int speed{v1}, bound{v0};
constexpr Int flags{v0};  // the flags byte as the run's start left it, for the reset
constexpr LocalRecord<PathPoint> test_point{48};
constexpr LocalRecord<Matrix> test_transform{16};

/// Halves the lean and its rate, draws the speed toward the coasting speed, and steps the steering one unit toward 0.
Answer coast() {
    constexpr Int steering{v0};

    SECTION(0x8010E1EC) {
        BLOCK(0x8010E1EC, 19);
        self->lean() = self->lean() >> 1;
        self->lean_rate() = self->lean_rate() >> 1;
        {
            const s16 old_speed = self->path_speed();
            self->path_speed() = old_speed + ((coasting_speed - old_speed) >> 6);
        }
        steering = self->steering();
        if (steering < 0) {
            BLOCK(0x8010E238, 2);
            steering = steering + 1;
            goto store;
        }
        BLOCK(0x8010E240, 2);
        if (steering == 0) goto stored;
        steering = steering - 1;
    store:
        BLOCK(0x8010E248, 1);
        self->steering() = steering;
    stored:
        JOIN(0x8010E24C, 1);
        return done();
    }
}

/// Runs the motion worker that the progress bytes 0x800BF907 and 0x800BF908 pick, then holds the speed within that
/// worker's bounds.
Answer run_motion_worker() {
    SECTION(0x8010E250) {
        JOIN(0x8010E250, 5);
        if (progress_800BF908 != 255) goto run_move_follower;
        BLOCK(0x8010E264, 4);
        if (progress_800BF907 != 255) goto run_move_follower;
        BLOCK(0x8010E274, 2);
        CALL(move_follower_second(self), 0x8010E27C, 6);
        speed = self->path_speed();
        if (speed < reset_speed) goto raise;
        BLOCK(0x8010E294, 3);
        bound = move_follower_second_bound;
        if (speed <= move_follower_second_bound) goto held;
        BLOCK(0x8010E2A0, 2);
        goto store;

    run_move_follower:
        BLOCK(0x8010E2A8, 2);
        CALL(move_follower(self), 0x8010E2B0, 6);
        speed = self->path_speed();
        if (speed < reset_speed) goto raise;
        BLOCK(0x8010E2C8, 3);
        if (speed <= move_follower_bound) goto held;
        BLOCK(0x8010E2D4, 1);
        bound = move_follower_bound;
        goto store;
    raise:
        bound = reset_speed;
    store:
        JOIN(0x8010E2D8, 2);
        self->path_speed() = bound;
    held:
        return done();
    }
}

/// Until it is decided: a lean beyond a sixth of a turn decides 0; on lane A, a marked current node and a marked node
/// for the lane A point 1000 units behind decide 1. Either way the outcome byte +7 keeps the decision and one_shot_test
/// marks it made, and the test is not made again.
Answer test_lean_and_lane() {
    SECTION(0x8010E2E0) {
        JOIN(0x8010E2E0, 5);
        if (one_shot_test != 0) return done();
        BLOCK(0x8010E2F4, 7);
        if (u16(u16(self->lean()) + lean_test_limit) >= 2 * lean_test_limit + 1) {
            BLOCK(0x8010E310, 2);
            self->outcome() = 0;
            goto decided;
        }
        BLOCK(0x8010E318, 5);
        if (!(self->path_flags() & PathFlag::on_lane_a)) return done();
        BLOCK(0x8010E32C, 7);
        a0 = self->current_node();
        if (!(a0.as<PathNode>()->flags() & node_mark)) return done();
        BLOCK(0x8010E348, 4);
        CALL(query_path_first_timing(a0, self->segment_distance() + lean_test_lookback, test_point, test_transform),
             0x8010E358, 5);
        if (!(node->flags() & node_mark)) return done();
        BLOCK(0x8010E36C, 1);
        self->outcome() = 1;
    decided:
        JOIN(0x8010E370, 1);
        one_shot_test = 1;
        return done();
    }
}

/// One frame of the path follower. On the first three nodes its speed, lean and steering start afresh.
Answer update_follower() {
    constexpr Frame frame{72, 56, s1, s0, ra, s2};

    STORES(0x8010E248, 0x8010E310, 0x8010E36C, 0x8010E370);
    ROUTINE(0x8010E160, 20) {
        frame.open();
        self = a0;
        path_block = word(self) + 0x60;
        progress = progress_flags;
        flags = self->path_flags() & u8(~PathFlag::frame_bits);
        self->path_flags() = flags;
        ++self->frame_count();
        if (u32(self->current_node()) > node_2) goto reset_done;
        BLOCK(0x8010E1B0, 7);
        self->path_speed() = reset_speed;
        self->lean() = 0;
        self->lean_rate() = 0;
        self->steering() = 0;
        self->path_flags() = flags | PathFlag::on_lane_a;
    reset_done:
        JOIN(0x8010E1CC, 4);
        if (self->main_state() != main_state_1) {
            RUN(0x8010E1EC, 0x8010E24C, coast());
        } else {
            BLOCK(0x8010E1DC, 2);
            CALL(steer_follower(self), 0x8010E1E4, 2);
        }
        RUN(0x8010E250, 0x8010E2D8, run_motion_worker());
        RUN(0x8010E2E0, 0x8010E370, test_lean_and_lane());

        JOIN(0x8010E374, 35);
        self->x() = self->translation_x();
        self->y() = self->translation_y();
        self->z() = self->translation_z();
        {
            const s32 quarter_speed = self->path_speed() >> 2;
            for (int i = 1; i <= 4; ++i) {
                const Ptr<Part> part = self->part(i);
                part->half_0C() = u16(part->half_0C()) + quarter_speed;
            }
        }
        if (self->main_state() == main_state_1) {
            BLOCK(0x8010E400, 3);
            self->byte_01() = 1;
            CALL(resident_80077EBC(self), 0x8010E40C);
        }
        BLOCK(0x8010E40C, 2);
        CALL(resident_80051300(self), 0x8010E414, 2);
        CALL(place_follower_camera(self), 0x8010E41C, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_n::path_follower

BODY(stage_n, func_8010E160, stage_n::path_follower::update_follower());
