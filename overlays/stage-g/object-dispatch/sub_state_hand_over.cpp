// The sub-state hand-over of stage G's object set: the hand-over that both dispatchers run for one type, as a routine
// of its own, which no body of the modules calls. Stage I holds it too.
#include "game/scratchpad.h"
#include "overlays/stage-g/object-dispatch/hand_over.h"

namespace stage_g::object_dispatch {
namespace {

Answer hand_over() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<ActorSetActor> self{s0};
    constexpr Ref<Actor> parent{a0};
    constexpr Int step{v1}, answer{v0};

    ROUTINE(0x8010F948, 8) {
        frame.open();
        self = a0;
        step = self->sub_state();
        parent = self->parent();
        answer = 1;
        if (step == marking_parent) goto mark_the_parent;
        BLOCK(0x8010F968, 2);
        if (step != waiting_on_gate) goto finish;
        BLOCK(0x8010F970, 2);
        goto resident_step;
    mark_the_parent:
        BLOCK(0x8010F978, 6);
        mark_parent(self, parent);
    resident_step:
        JOIN(0x8010F990, 2);
        CALL(resident_80076D68(self), 0x8010F998, 5);
        answer = object_gate_byte;
        a0 = self;
        if (answer != 0) goto finish;  // a nonzero object_gate_byte holds the change back
        BLOCK(0x8010F9AC, 10);
        reset_state_bytes(self);
        CALL(resident_object_change_state(self, state_2, change_a2_6), 0x8010F9D4);
    finish:
        BLOCK(0x8010F9D4, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::object_dispatch

BODY(stage_g, func_8010F948, stage_g::object_dispatch::hand_over());
BODY(stage_i, func_8010F830, stage_g::object_dispatch::hand_over());
