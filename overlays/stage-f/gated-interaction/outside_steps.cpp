// Two step routines of the scripted gated actor's neighbourhood that other code reaches through tables: one answers
// by the same item byte that the actor's set-up reads, the other moves a record's step byte on.
#include "overlays/stage-f/gated-interaction/gated_actor.h"

namespace stage_f_gated_interaction {
namespace {

constexpr s32 with_item = 2, without_item = 3;

Answer choose_by_item() {
    constexpr Int held{v1}, answer{v0};

    ROUTINE(0x801225B4, 5) {
        held = progress_800BFB48;
        answer = with_item;
        if (held != 0) goto done;
        BLOCK(0x801225C8, 1);
        answer = without_item;
    done:
        JOIN(0x801225CC, 2);
        return ret();
    }
}

Answer advance_step() {
    constexpr Ref<GatedActor> record{a0};

    ROUTINE(0x801225D4, 6) {
        record->event_step() = record->event_step() + 1;
        return ret(1);
    }
}

}  // namespace
}  // namespace stage_f_gated_interaction

BODY(stage_f, func_801225B4, stage_f_gated_interaction::choose_by_item());
BODY(stage_f, func_801225D4, stage_f_gated_interaction::advance_step());
