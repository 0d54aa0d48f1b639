// The mover of stage I's steered actors: one call's move along a heading at the actor's speed, then out of the grid's
// walls, or, in mode 1, kept inside a fixed square of the stage.
#include "overlays/stage-i/actor-support/steered_actor.h"

namespace stage_i::actor_support {
namespace {

enum Mode { along_heading = 0 };

/// The square of whole units that the travel keeps to, each bound inclusive; the game forms the z bounds from 200.
constexpr s32 square_low = 6000, square_high = 26000;
constexpr s32 z_bound_step = 200;

/// The speed's share of a frame along one axis of the heading.
s32 share(Ptr<SteeredActor> actor, s32 unit) { return mul(unit, actor->speed()) >> 4; }

Answer move_on_stage_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<SteeredActor> self{s0};
    constexpr Int along_x{s1}, bound_step{a2}, z{v1};

    ROUTINE(0x8010C674, 6) {
        frame.open();
        self = a0;
        if (a1 != along_heading) goto clamped_to_square;

        BLOCK(0x8010C68C, 3);
        CALL(resident_cos(self->heading()), 0x8010C698, 7);
        along_x = share(self, v0);
        CALL(resident_sin(self->heading()), 0x8010C6B4, 19);
        {
            const s32 along_z = share(self, v0);
            self->fine_x() += along_x;
            self->fine_z() -= along_z;
        }
        probe_vector->x() = 0;
        probe_vector->y() = u16(self->probe_point_offset());
        probe_vector->z() = 0;
        // stage I: "the wall push of the stage grid"
        CALL(stage_i_collision_push_out(word(self->position()), probe_vector), 0x8010C700, 2);
        goto leave;

    clamped_to_square:
        BLOCK(0x8010C708, 3);
        CALL(resident_cos(self->travel_heading()), 0x8010C714, 7);
        along_x = share(self, v0);
        CALL(resident_sin(self->travel_heading()), 0x8010C730, 17);
        {
            const s32 along_z = share(self, v0);
            self->fine_x() += along_x;
            self->fine_z() -= along_z;
        }
        v0 = self->x() < square_low;
        if (v0 == 0) goto x_not_low;
        BLOCK(0x8010C774, 3);
        v0 = square_low;
        self->x() = v0;
        goto clamp_z;
    x_not_low:
        BLOCK(0x8010C780, 4);
        v0 = self->x() < square_high + 1;
        if (v0 != 0) goto clamp_z;
        v0 = square_high;
        BLOCK(0x8010C790, 1);
        self->x() = v0;
    clamp_z:
        JOIN(0x8010C794, 5);
        z = self->z();
        bound_step = z_bound_step;
        v0 = square_low - z_bound_step + bound_step;
        if (s32(z) < square_low) goto store_z;
        BLOCK(0x8010C7A8, 4);
        v0 = s32(z) < square_high + 1;
        if (v0 != 0) goto leave;
        v0 = square_high + z_bound_step;
        BLOCK(0x8010C7B8, 1);
        v0 = v0 - bound_step;
    store_z:
        JOIN(0x8010C7BC, 1);
        self->z() = v0;
    leave:
        JOIN(0x8010C7C0, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_i::actor_support

BODY(stage_i, func_8010C674, stage_i::actor_support::move_on_stage_body());
