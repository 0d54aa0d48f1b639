// The ribbon through its fixed point list.
#include "game/effects.h"
#include "game/stage-l/routines.h"

namespace stage_l::small_routines {
namespace {

/// The ribbon's points, a shade word for each and a width byte for each, in overlay data.
constexpr s32 ribbon_point_count = 62;

/// Draws the ribbon; answers what the resident drawer answers.
Answer draw_fixed_ribbon() {
    constexpr Frame frame{24, 16, ra};

    ROUTINE(0x801139B4, 10) {
        frame.open();
        CALL(effects::draw_ribbon(trail_history, ribbon_point_count, trail_colours, trail_sizes), 0x801139DC, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_l::small_routines

BODY(stage_l, func_801139B4, stage_l::small_routines::draw_fixed_ribbon());
