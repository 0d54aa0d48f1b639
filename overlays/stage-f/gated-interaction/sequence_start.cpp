// The waiting state of the gated interaction actors: on its event the actor asks the gate query and plays one of two
// sequences; only the one for a nonzero answer leads on.
#include "overlays/stage-f/gated-interaction/gated_actor.h"

namespace stage_f_gated_interaction {
namespace {

Answer start_on_event(StartSequences sequences) {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<GatedActor> self{s0};

    ROUTINE(0x80120EC8, 8) {
        frame.open();
        self = a0;
        if (self->event() != event_code_3) goto finish;
        BLOCK(0x80120EE8, 2);
        CALL(wide_test(), 0x80120EF0, 2);  // the gate query
        a0 = self;
        if (v0 != 0) goto answered_nonzero;
        BLOCK(0x80120EF8, 3);
        CALL(resident_80040D68(self, sequences.answer_0), 0x80120F04, 3);
        self->sequence_status() = SequenceStatus::started;
        goto finish;
    answered_nonzero:
        BLOCK(0x80120F10, 3);
        CALL(resident_80040D68(self, sequences.answer_nonzero), 0x80120F1C, 3);
        self->sequence_status() = SequenceStatus::started;
        self->active_sub_state() = SubState::first_sequence;
    finish:
        JOIN(0x80120F28, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_gated_interaction

BODY(stage_f, func_80120EC8, stage_f_gated_interaction::start_on_event({0x80133FB8, 0x80133EF8}));
BODY(stage_f, func_801224E8, stage_f_gated_interaction::start_on_event({0x80134664, 0x8013439C}));
