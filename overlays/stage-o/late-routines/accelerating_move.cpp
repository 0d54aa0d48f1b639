// A move step of an actor's 16.16 position: along its travel angle at its horizontal speed, and down by its vertical
// speed, which each step raises by a constant amount.
#include "game/actor.h"
#include "game/resident.h"

namespace stage_o::late_routines {
namespace {

struct FallingMover : Actor {
    FIELD(s16, travel_speed, 0x4E)
    FIELD(s16, drop_speed, 0x50)    // 16 to a whole unit per step; grows downward
    FIELD(s16, travel_angle, 0x60)  // 4096 to the turn
};

constexpr u16 drop_gain = 45;

/// One step of the move; v0 is left with the new x word.
Answer move_with_vertical_acceleration() {
    constexpr Frame frame{32, 16, s0, ra, s2, s1};
    constexpr Ref<FallingMover> self{s0};
    constexpr Int angle{s1}, x_step{s2};

    ROUTINE(0x801181CC, 9) {
        frame.open();
        self = a0;
        angle = self->travel_angle();
        CALL(resident_cos(angle), 0x801181F0, 6);
        v1 = self->travel_speed();
        x_step = mul(v0, v1);
        CALL(resident_sin(angle), 0x80118208, 24);
        v1 = self->travel_speed();
        v0 = 0 - word(v0);
        v1 = mul(v0, v1);
        {
            const s32 drop = self->drop_speed();
            self->fine_y() += drop << 12;
        }
        self->drop_speed() = u16(u16(self->drop_speed()) + drop_gain);
        v0 = self->fine_x();
        v0 += x_step;
        self->fine_x() = v0;
        self->fine_z() += v1;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_o::late_routines

BODY(stage_o, func_801181CC, stage_o::late_routines::move_with_vertical_acceleration());
