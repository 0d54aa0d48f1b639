// The trampolines that call the three large sub-state routines; overlay data or the resident program enter them.
#include "overlays/stage-a/main-actor-layout-routines/moved_record.h"

namespace stage_a_large_routines {
namespace {

constexpr Routine sub_state_routine{0x801100F4}, fifteen_state_routine{0x80110AA0}, fourteen_state_routine{0x801114B8};

Answer forward_to(Routine routine) {
    ROUTINE(0x801135C8, 4) {
        small_frame.open();
        CALL(routine(), 0x801135D8, 4);
        return small_frame.ret();
    }
}

}  // namespace
}  // namespace stage_a_large_routines

using namespace stage_a_large_routines;

BODY(stage_a, func_801135C8, forward_to(sub_state_routine));
BODY(stage_a, func_801135E8, forward_to(fifteen_state_routine));
BODY(stage_a, func_80113608, forward_to(fourteen_state_routine));
