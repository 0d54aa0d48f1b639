// Routines of the stage's tables that have nothing to do.
#include "game/game.h"

namespace stage_h::empty_routines {
namespace {

/// Returns at once, with every register as it found it.
Answer return_at_once() {
    ROUTINE(0x8010C098, 2) {
        return ret();
    }
}

}  // namespace
}  // namespace stage_h::empty_routines

BODY(stage_h, func_8010C098, stage_h::empty_routines::return_at_once());
BODY(stage_h, func_8010C0A0, stage_h::empty_routines::return_at_once());
BODY(stage_j, func_8010B824, stage_h::empty_routines::return_at_once());
BODY(stage_j, func_8010B82C, stage_h::empty_routines::return_at_once());
BODY(stage_k, func_8010A7D0, stage_h::empty_routines::return_at_once());
BODY(stage_k, func_8010A7D8, stage_h::empty_routines::return_at_once());
BODY(stage_j, func_801136F8, stage_h::empty_routines::return_at_once());
BODY(stage_j, func_80113700, stage_h::empty_routines::return_at_once());
BODY(stage_l, func_8010BCB8, stage_h::empty_routines::return_at_once());
BODY(stage_l, func_8010BCC0, stage_h::empty_routines::return_at_once());
