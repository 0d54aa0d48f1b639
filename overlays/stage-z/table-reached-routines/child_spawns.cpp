// Routines that each spawn one child record, whose byte +0x03 is 13 to 16, of the record in a0, and go on whether or
// not a record was free.
#include "game/stage-z/routines.h"

namespace {

Answer spawn_child(s32 number) {
    constexpr Frame frame{24, 16, ra};

    ROUTINE(0x80115478, 4) {
        frame.open();
        CALL(spawn_prop_by_offset(a0, number), 0x80115488, 4);
        v0 = 1;
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_80115478, spawn_child(0));
BODY(stage_z, func_80115498, spawn_child(1));
BODY(stage_z, func_801154B8, spawn_child(2));
BODY(stage_z, func_801154D8, spawn_child(3));
