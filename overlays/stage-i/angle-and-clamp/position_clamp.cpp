// Keeps a position inside a square of the ground plane: the x and z integer halves of a 16.16 position are held between
// two bounds that a margin narrows. The bounds are tested with the margin's low half as signed, and stored from the
// whole register. The low bound is tested first, so a margin that crosses the bounds still gives the low bound to a
// value below it.
#include "game/game.h"
#include "game/stage-i/routines.h"

namespace stage_i_position_clamp {
namespace {

constexpr s32 square_low = 0x16A8, square_high = 0x6658;

/// The integer halves of a 16.16 vector that the clamp reads and writes.
struct PositionVector : Record {
    FIELD(s16, x, 0x02)
    FIELD(s16, z, 0x0A)
};

Answer position_clamp_body() {
    constexpr Ref<PositionVector> vector{a0};
    constexpr Int margin{t0}, signed_margin{v1}, value{v0};
    // What crosses into the second half: z and the high bound, kept in the argument registers.
    constexpr Int z{a1}, high{a2};

    ROUTINE(0x8010F7B0, 7) {
        margin = a1;
        signed_margin = s16(a1);
        value = vector->x();
        if (value >= signed_margin + square_low) goto x_not_low;
        BLOCK(0x8010F7CC, 2);
        value = margin + square_low;
        goto store_x;
    x_not_low:
        BLOCK(0x8010F7D4, 5);
        if (square_high - signed_margin >= value) goto x_done;
        value = square_high - margin;
    store_x:
        BLOCK(0x8010F7E8, 1);
        vector->x() = value;
    x_done:
        JOIN(0x8010F7EC, 7);
        z = vector->z();
        high = square_high;
        if (z >= signed_margin + square_low) goto z_not_low;
        BLOCK(0x8010F808, 3);
        vector->z() = margin + square_low;
        return ret();
    z_not_low:
        BLOCK(0x8010F814, 4);
        value = high - margin;
        if (high - signed_margin >= z) goto z_done;
        BLOCK(0x8010F824, 1);
        vector->z() = value;
    z_done:
        JOIN(0x8010F828, 2);
        return ret();
    }
}

}  // namespace
}  // namespace stage_i_position_clamp

BODY(stage_i, func_8010F7B0, stage_i_position_clamp::position_clamp_body());
