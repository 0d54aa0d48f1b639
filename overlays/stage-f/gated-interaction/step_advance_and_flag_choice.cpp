// Two leaf routines beside the scripted gated actor that code outside reaches by address: one answers 2 or 3 by the
// same flag byte 0x800BFB48 that the actor's set-up reads, the other advances a record's step byte and answers 1.
#include "overlays/stage-f/gated-interaction/gated_actor.h"

namespace stage_f_gated_interaction {
namespace {

constexpr s32 answer_when_nonzero = 2, answer_when_zero = 3;

Answer choose_by_flag() {
    constexpr Int flag_byte{v1}, answer{v0};

    ROUTINE(0x801225B4, 5) {
        flag_byte = progress_800BFB48;
        answer = answer_when_nonzero;
        if (flag_byte != 0) goto done;
        BLOCK(0x801225C8, 1);
        answer = answer_when_zero;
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

BODY(stage_f, func_801225B4, stage_f_gated_interaction::choose_by_flag());
BODY(stage_f, func_801225D4, stage_f_gated_interaction::advance_step());
