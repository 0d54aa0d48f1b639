// One call of resident_80029664 with the trail's three tables and the value 62.
#include "game/effects.h"
#include "game/stage-l/routines.h"

namespace stage_l::small_routines {
namespace {

/// The value (a1) that every call hands on beside the three tables.
constexpr s32 value_62 = 62;

/// Hands the trail's tables to resident_80029664; answers what it answers.
Answer hand_on_trail_tables() {
    constexpr Frame frame{24, 16, ra};

    ROUTINE(0x801139B4, 10) {
        frame.open();
        CALL(resident_80029664(trail_history, value_62, trail_colours, trail_sizes), 0x801139DC, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_l::small_routines

BODY(stage_l, func_801139B4, stage_l::small_routines::hand_on_trail_tables());
