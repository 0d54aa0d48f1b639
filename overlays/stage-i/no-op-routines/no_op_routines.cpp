// Routines of stage I's tables that have nothing to do.
#include "game/game.h"

namespace stage_i::no_op_routines {
namespace {

/// Returns at once, with every register as it found it.
Answer return_at_once() {
    ROUTINE(0x8010A498, 2) {
        return ret();
    }
}

}  // namespace
}  // namespace stage_i::no_op_routines

BODY(stage_i, func_8010A498, stage_i::no_op_routines::return_at_once());
BODY(stage_i, func_8010B460, stage_i::no_op_routines::return_at_once());
BODY(stage_i, func_8010B468, stage_i::no_op_routines::return_at_once());
BODY(stage_i, func_80112F70, stage_i::no_op_routines::return_at_once());
