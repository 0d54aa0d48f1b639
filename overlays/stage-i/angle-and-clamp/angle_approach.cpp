// An angle turned one step toward a target on the circle: the step grows with the gap, in bands, and a caller's step
// scale multiplies it. The gap is formed at the first entry; the second picks the way and the band, and a step wider
// than the gap carries the angle past the target.
#include "game/maths.h"
#include "game/stage-i/routines.h"
#include "runtime/blocks.h"

namespace stage_i_angles {
namespace {

/// The lower bounds of the gap's bands, from the greatest down.
constexpr s32 gap_0x100 = 0x100, gap_0x30 = 0x30, gap_0x20 = 0x20, gap_0x10 = 0x10;

/// One band's step into v0: the step scale shifted, or the band's own step without a step scale. Both ways leave for
/// the add or subtract that the caller names.
Answer band_step(Int step_scale, int shift, s32 default_step) {
    SECTION(0) {
        BLOCK(0x00, 2);
        if (step_scale == 0) goto at_0x10;
        BLOCK(0x08, 2);
        v0 = step_scale << shift;
        return done();
        BLOCK(0x10, 3);
        v0 = default_step;
        return done();
    }
}

Answer approach_angle_body() {
    constexpr Int target{a0}, current{a1}, step_scale{a2};
    constexpr Int gap{a0}, way{v0};

    ROUTINE(0x8010A828, 4) {
        way = (target - current) & angle_mask;
        gap = way;
        if (way != 0) goto banded;
        BLOCK(0x8010A838, 2);
        v0 = current & angle_mask;
        return ret();

    banded:
        // The host enters here with v0 and a0 both holding the gap: v0 chooses the way, a0 the band.
        BLOCK(0x8010A840, 3);
        if (u32(way) >= u32(half_turn)) goto mirrored_bands;
        BLOCK(0x8010A84C, 2);
        if (gap < gap_0x100) goto at_0x8010A870;
        RUN(0x8010A854, 0x8010A864, band_step(step_scale, 5, 0x10));
        goto add;
        BLOCK(0x8010A870, 3);
        if (gap < gap_0x30) goto at_0x8010A898;
        RUN(0x8010A87C, 0x8010A88C, band_step(step_scale, 3, 8));
        goto add;
        BLOCK(0x8010A898, 3);
        if (gap < gap_0x20) goto at_0x8010A8C0;
        RUN(0x8010A8A4, 0x8010A8B4, band_step(step_scale, 2, 4));
        goto add;
        BLOCK(0x8010A8C0, 3);
        v0 = 1;
        if (gap < gap_0x10) goto add;
        RUN(0x8010A8CC, 0x8010A8DC, band_step(step_scale, 1, 2));
    add:
        BLOCK(0x8010A8E8, 2);
        current = current + v0;
        goto finish;

        // The same bands, mirrored, for a turn the other way round.
    mirrored_bands:
        BLOCK(0x8010A8F0, 3);
        if (gap >= full_turn - gap_0x100 + 1) goto at_0x8010A918;
        RUN(0x8010A8FC, 0x8010A90C, band_step(step_scale, 5, 0x10));
        goto subtract;
        BLOCK(0x8010A918, 3);
        if (gap >= full_turn - gap_0x30 + 1) goto at_0x8010A940;
        RUN(0x8010A924, 0x8010A934, band_step(step_scale, 3, 8));
        goto subtract;
        BLOCK(0x8010A940, 3);
        if (gap >= full_turn - gap_0x20 + 1) goto at_0x8010A968;
        RUN(0x8010A94C, 0x8010A95C, band_step(step_scale, 2, 4));
        goto subtract;
        BLOCK(0x8010A968, 3);
        v0 = 1;
        if (gap >= full_turn - gap_0x10 + 1) goto subtract;
        RUN(0x8010A974, 0x8010A984, band_step(step_scale, 1, 2));
    subtract:
        BLOCK(0x8010A990, 1);
        current = current - v0;
    finish:
        JOIN(0x8010A994, 2);
        v0 = current & angle_mask;
        return ret();
    }
}

}  // namespace
}  // namespace stage_i_angles

BODY(stage_i, func_8010A828, stage_i_angles::approach_angle_body());
