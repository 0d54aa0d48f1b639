// Steps by which the camera record follows a leading actor: its angle turns toward the leader's heading, by the
// leader's pace or through the stage's angle approach, and the view's height closes on a target that the sine of the
// record's elevation sets. The stage's tables reach them; no routine calls them.
#include "game/actor_set.h"
#include "game/camera.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/stage-i/routines.h"
#include "game/transform.h"

namespace stage_i::follow_steps {
namespace {

/// The camera record as these steps see it.
struct FollowingCamera : Camera {
    FIELD(u16, last_height_target, 0x0E)
};

/// FollowingCamera::mode: its own distance, not the view's, sets the height.
constexpr u8 own_distance_mode = 1;

/// The actor that the camera follows.
struct Leader : Actor {
    FIELD(s16, turn_divisor, 0x15E)  // the larger, the slower the camera turns after it
    FIELD(u8, holds_camera, 0x17A)   // while set, the unhurried turn waits
};

/// A height this near the target snaps to it.
constexpr s32 height_snap = 10;

constexpr s32 quick_turn = 2, unhurried_turn = 1;

/// Turns the angle toward the leader's heading by the angle gap, times the leader's speed, over its turn divisor. The
/// two divisions are not guarded: their traps only take time.
Answer turn_by_leader_pace() {
    constexpr Ref<FollowingCamera> self{a0};
    constexpr Ref<Leader> leader{a1};
    constexpr Int start{a3}, gap{a2}, pace{v1}, rate{v0};

    ROUTINE(0x8010B54C, 8) {
        start = self->follow_angle();
        gap = s32(u32(u16(leader->heading()) - start) << 20) >> 8;  // the gap, -2048..2047, times 4096
        pace = leader->speed();
        if (u16(pace) == 0) goto leave;
        BLOCK(0x8010B56C, 6);
        pace = s32(leader->speed()) >> 3;  // read again, signed this time
        rate = s32(u32(leader->turn_divisor()) << 12);
        RUN(0x8010B584, 0x8010B59C, checked_divide(rate, pace));
        JOIN(0x8010B5A0, 6);
        rate = quotient();
        RUN(0x8010B5B8, 0x8010B5D0, checked_divide(gap, rate));
        JOIN(0x8010B5D4, 4);
        self->follow_angle() = start + quotient();
    leave:
        JOIN(0x8010B5E4, 2);
        return ret();
    }
}

/// Moves the view's height an eighth of the way a call toward base + the rise that the sine of the elevation gives,
/// and snaps it there, marking the camera arrived in height, once within 10.
Answer close_on_height() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<FollowingCamera> self{s0};
    constexpr Int base{s1}, rise{v0}, target{a0}, gap{v1};

    ROUTINE(0x8010B5EC, 9) {
        frame.open();
        self = a0, base = a1;
        if (self->mode() != own_distance_mode) goto by_view_distance;
        BLOCK(0x8010B610, 3);
        CALL(resident_sin(self->elevation()), 0x8010B61C, 7);
        rise = u32(0 - mul(v0, self->distance())) >> 12;
        goto settle;
    by_view_distance:
        BLOCK(0x8010B638, 3);
        CALL(resident_sin(self->elevation()), 0x8010B644, 8);
        {
            const s32 sine = v0;
            const s32 view_distance = camera_distance;
            rise = u32(mul(sine, view_distance + self->distance_term())) >> 12;
        }
    settle:
        JOIN(0x8010B664, 12);
        target = rise + base;
        self->last_height_target() = target;
        gap = u16(view_origin->y()) - target;
        if (u32((gap + height_snap) & 0xFFFF) > 2 * height_snap) goto move;
        BLOCK(0x8010B694, 5);
        view_origin->y() = target;
        self->arrived() |= CameraArrived::vertically;
        goto finish;
    move:
        BLOCK(0x8010B6A8, 5);
        view_origin->fine_y() -= s32(u32(gap) << 16) >> 3;
    finish:
        JOIN(0x8010B6BC, 5);
        return frame.ret();
    }
}

/// Turns the angle toward the leader's heading through the stage's angle approach: twice as fast while the scene half
/// is set, else unhurried unless the screen is changing or the leader holds the camera.
Answer turn_by_approach() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<FollowingCamera> self{s0};
    constexpr Ref<Leader> leader{a1};

    ROUTINE(0x8010B6D0, 7) {
        frame.open();
        self = a0;
        if (start_cleared_half == 0) goto unless_held;
        BLOCK(0x8010B6EC, 4);
        a0 = leader->heading();
        a1 = s16(self->follow_angle());
        a2 = quick_turn;
        goto turn;
    unless_held:
        BLOCK(0x8010B6FC, 5);
        if (transition_state != 0) goto leave;
        BLOCK(0x8010B710, 4);
        if (leader->holds_camera() != 0) goto leave;
        BLOCK(0x8010B720, 2);
        a0 = leader->heading();
        a1 = s16(self->follow_angle());
        a2 = unhurried_turn;
    turn:
        JOIN(0x8010B728, 2);
        CALL(approach_angle(a0, a1, a2), 0x8010B730, 1);
        self->follow_angle() = v0;
    leave:
        JOIN(0x8010B734, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_i::follow_steps

BODY(stage_i, func_8010B54C, stage_i::follow_steps::turn_by_leader_pace());
BODY(stage_i, func_8010B5EC, stage_i::follow_steps::close_on_height());
BODY(stage_i, func_8010B6D0, stage_i::follow_steps::turn_by_approach());
