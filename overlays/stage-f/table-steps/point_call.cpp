// While an actor is on its band of z, resident_8002AE0C is handed a point at y -2560 and the actor's z, at the actor's
// x or a fixed one.
#include "game/actor.h"
#include "game/services.h"
#include "game/vector.h"

namespace stage_f::table_steps {
namespace {

constexpr s32 band_start = 9568, band_length = 2175;
constexpr s16 fixed_x = 9650, point_y = -2560;
constexpr s32 resident_8002AE0C_a1 = 96;

constexpr LocalRecord<ShortVector> point{16};

/// (actor, x selector): the resident program's answer on the band, 0 off it.
Answer hand_on_band_point() {
    constexpr Frame frame{32, 24, ra};
    constexpr Ref<Actor> self{a0};
    constexpr Int along{v0}, x{v0}, x_selector{a1};

    ROUTINE(0x80125DD8, 8) {
        frame.open();
        along = u16(self->z()) - band_start;
        if (u32(along) >= u32(band_length)) {
            v0 = 0;
            goto finish;
        }
        BLOCK(0x80125DF8, 2);
        x = fixed_x;
        if (x_selector != 0) {
            BLOCK(0x80125E00, 1);
            x = self->x();
        }
        JOIN(0x80125E04, 11);
        point->x() = x;
        point->y() = point_y;
        point->z() = self->z();
        CALL(resident_8002AE0C(point, resident_8002AE0C_a1, 1), 0x80125E30);
    finish:
        BLOCK(0x80125E30, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f::table_steps

BODY(stage_f, func_80125DD8, stage_f::table_steps::hand_on_band_point());
