// Routines that each spawn one prop of variant 13 to 16 with the actor as its parent, and go on whether or not a
// record was free.
#include "game/stage-z/routines.h"

namespace {

Answer spawn_prop(s32 offset) {
    constexpr Frame frame{24, 16, ra};

    ROUTINE(0x80115478, 4) {
        frame.open();
        CALL(spawn_prop_by_offset(a0, offset), 0x80115488, 4);
        v0 = 1;
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_80115478, spawn_prop(0));
BODY(stage_z, func_80115498, spawn_prop(1));
BODY(stage_z, func_801154B8, spawn_prop(2));
BODY(stage_z, func_801154D8, spawn_prop(3));
