// The sway of a record set up at the reference point: it swings along z about its home point, its y goes to 16 less
// than its home y and back twice a turn, and its home y grows by 4 to 7 each run.
#include "game/stage-k/objects.h"

namespace stage_k::actor_motion {
namespace {

constexpr s16 bob_height = 16, turn_step = 48, least_drift = 4;
constexpr u32 drift_random_mask = 3;

Answer sway() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SetUpAndMotionRecord> self{s0};
    constexpr Int bob{v1};

    ROUTINE(0x8011208C, 10) {
        frame.open();
        self = a0;
        self->byte_01() = 1;
        self->x() = self->home_x();
        CALL(resident_sin(self->sway_angle()), 0x801120B4, 4);
        bob = s32(u32(v0) * bob_height) >> 12;  // a shift in the game's code
        if (s32(bob) < 0) {
            BLOCK(0x801120C4, 1);
            bob = -s32(bob);
        }
        JOIN(0x801120C8, 5);
        self->y() = s16(self->home_y() - bob);
        CALL(resident_cos(self->sway_angle()), 0x801120DC, 9);
        {
            const s32 radius = self->sway_radius();
            const s32 swing = mul(v0, radius) >> 12;
            self->z() = s16(self->home_z() + swing);
        }
        CALL(resident_rand(), 0x80112100, 12);
        self->home_y() = s16(self->home_y() + least_drift + (v0 & drift_random_mask));
        self->sway_angle() = s16(self->sway_angle() + turn_step);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_k::actor_motion

BODY(stage_k, func_8011208C, stage_k::actor_motion::sway());
