// The view follower of stage S: a record that sets the scratch point up at a fixed spot, then every frame hands the
// main actor's position to the resident camera routine and keeps the point a fixed height above the main actor,
// drawing it back as the main actor goes on past a line in z.
#include "game/main_actor.h"
#include "game/resident.h"
#include "game/view_follower.h"

namespace stage_s::view_follow {
namespace {

constexpr s16 start_distance = -1750;  // in camera_distance
constexpr s16 origin_x = 3433, origin_z = 3700;
/// The origin stays this far above the main actor.
constexpr s32 origin_rise = 220;
/// Past this z the origin goes back by half of what the main actor goes on.
constexpr s32 retreat_line = 3800;

Answer follow_main_actor() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<ViewFollower> self{a1};
    constexpr Ref<MainActor> actor{s0};
    constexpr Int state{v1};
    constexpr Var<s16> beyond{v0};

    ROUTINE(0x8010A1D0, 10) {
        frame.open();
        actor = main_actor;
        self = a0;
        state = self->state();
        if (state == Life::set_up) goto set_up_origin;
        BLOCK(0x8010A1F8, 2);
        if (state == Life::running) goto follow;
        BLOCK(0x8010A200, 2);  // any other state
        goto finish;

    set_up_origin:
        BLOCK(0x8010A208, 16);
        self->heading() = 0;
        camera_distance = start_distance;
        self->state() = state + 1;
        scratch_point->x() = origin_x;
        scratch_point->z() = origin_z;
        scratch_point->y() = u16(actor->y()) - origin_rise;

    follow:
        JOIN(0x8010A248, 3);
        CALL(resident_8006E3F4(self, actor->position()), 0x8010A254, 7);
        beyond = u16(actor->z()) - retreat_line;
        if (beyond < 0) {
            BLOCK(0x8010A270, 1);
            beyond = 0;
        }
        JOIN(0x8010A274, 12);
        scratch_point->z() = origin_z - (beyond >> 1);
        scratch_point->y() = u16(actor->y()) - origin_rise;

    finish:
        JOIN(0x8010A2A4, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_s::view_follow

BODY(stage_s, func_8010A1D0, stage_s::view_follow::follow_main_actor());
