// The ribbon through its fixed point list.
#include "game/effects.h"

namespace stage_l::small_routines {
namespace {

/// The ribbon's points, a shade word for each and a width byte for each, in overlay data.
constexpr Address ribbon_points = 0x80126C0C, ribbon_shades = 0x80126E0C, ribbon_widths = 0x80126F0C;
constexpr s32 ribbon_point_count = 62;

/// Draws the ribbon; answers what the resident drawer answers.
Answer draw_fixed_ribbon() {
    constexpr Frame frame{24, 16, ra};

    ROUTINE(0x801139B4, 10) {
        frame.open();
        CALL(effects::draw_ribbon(ribbon_points, ribbon_point_count, ribbon_shades, ribbon_widths), 0x801139DC, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_l::small_routines

BODY(stage_l, func_801139B4, stage_l::small_routines::draw_fixed_ribbon());
