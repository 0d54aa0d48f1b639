// An angle turned one step toward a target: the step grows with the distance left, in bands, and a caller's factor
// scales it. func_801129A8 forms the difference; func_801129C0, where it goes on, picks the band.
#include "game/maths.h"
#include "runtime/blocks.h"

namespace stage_f_angles {
namespace {

/// The step for what remains in the direction of the turn. The top band's default is half what a factor of 1 gives.
s32 banded_step(s32 remaining, s32 factor) {
    if (remaining < 0x10) return 1;
    if (remaining < 0x20) return factor != 0 ? factor << 1 : 2;
    if (remaining < 0x30) return factor != 0 ? factor << 2 : 4;
    if (remaining < 0x100) return factor != 0 ? factor << 3 : 8;
    return factor != 0 ? factor << 5 : 16;
}

Answer turn_toward() {
    constexpr Int target{a0}, current{a1}, factor{a2};
    constexpr Int difference{v0}, band_difference{a0};  // a0, once it holds the difference, picks the band

    ROUTINE(0x801129A8, 4) {
        difference = (target - current) & angle_mask;
        band_difference = difference;
        if (difference != 0) goto banded;
        BLOCK(0x801129B8, 2);
        v0 = current & angle_mask;
        return ret();
    banded:
        // The host enters here with v0 and a0 both holding the difference: v0 chooses the way, a0 the band.
        BLOCK(0x801129C0, 3);
        if (u32(difference) >= half_turn) goto negative_way;
        BLOCK(0x801129CC, 41);
        v0 = current + banded_step(band_difference, factor);
        goto finish;
    negative_way:
        BLOCK(0x80112A70, 41);
        v0 = current - banded_step(full_turn - band_difference, factor);
    finish:
        JOIN(0x80112B14, 2);
        v0 = v0 & angle_mask;
        return ret();
    }
}

}  // namespace
}  // namespace stage_f_angles

BODY(stage_f, func_801129A8, stage_f_angles::turn_toward());
