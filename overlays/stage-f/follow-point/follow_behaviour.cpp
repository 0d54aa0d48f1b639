// The behaviour that keeps the follow point trailing the main actor: its first frame fixes the angle at which the point
// trails, and every later frame eases the point toward its place at that angle and toward the actor's height.
#include "overlays/stage-f/follow-point/follow_point.h"

namespace stage_f_follow {
namespace {

/// The first frame's angle: 5120 less view_yaw, left unreduced.
constexpr s32 first_angle = 0x1400;

/// Values of the actor's state byte +4; any other value does nothing.
struct FollowState {
    enum : u8 { first_frame, running };
};

struct FollowTwin {
    s32 angle_at;        // the actor's half that keeps the trailing angle
    s32 height_offset;   // what is taken off main_actor's y half
    Routine horizontal;  // the x/z routine called
    Routine height;      // the height routine called
};

Answer follow_behaviour(FollowTwin twin) {
    constexpr Frame frame{48, 32, s0, ra, s1};
    constexpr Ref<Actor> self{s0};
    constexpr Ref<Actor> main{s1};
    constexpr LocalRecord<Position> position{16};
    constexpr Int state{v1};

    STORES(0x80113664, 0x80113670, 0x80113674, 0x801136B4, 0x801136BC, 0x801136C8, 0x801136D8, 0x801136E0);
    ROUTINE(0x80113660, 10) {
        frame.open();
        self = a0;
        main = main_actor;
        state = self->main_state();
        if (state == FollowState::first_frame) goto first_frame;
        BLOCK(0x80113688, 3);
        if (state != FollowState::running) goto finish;
        BLOCK(0x80113694, 2);
        goto follow;

    first_frame:
        BLOCK(0x8011369C, 9);
        self->cell_at<u16>(twin.angle_at) = first_angle - u16(view_yaw);
        ++self->main_state();
        goto finish;

    follow:
        BLOCK(0x801136C0, 9);
        position->x() = main->x();
        {
            const u16 y = main->y();
            const u16 z = main->z();
            position->y() = y - twin.height_offset;
            position->z() = z;
        }
        CALL(resident_8006E3F4(self, position), 0x801136E4, 4);
        CALL(twin.horizontal(self, main, self->cell_at<s16>(twin.angle_at)), 0x801136F4, 6);
        CALL(twin.height(self, s16(u16(main->y()) - twin.height_offset)), 0x8011370C);

    finish:
        BLOCK(0x8011370C, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_follow

BODY(stage_f, func_80113660, stage_f_follow::follow_behaviour({0x52, 128, {0x80112B1C}, {0x80112CE8}}));
BODY(stage_g, func_80116918, stage_f_follow::follow_behaviour({0x70, 32, {0x80115794}, {0x80115994}}));
