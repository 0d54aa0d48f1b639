// A link wrapper: while the actor's bound object has 4 in its +0x0C and is of kind 22, the step of an actor bound to
// an object of kind 22 runs on the actor and the object.
#include "game/main_actor.h"

namespace stage_j::bound_objects {
namespace {

/// What the bound object must show for the step to run.
constexpr u8 required_byte_0C = 4, kind_22 = 22;

constexpr Routine attached_actor_step{0x8010B0FC};  // the step of an actor bound to an object of kind 22

/// a0: the actor; a2 goes on to the step untouched. Answers what the step answered, else 0.
Answer step_on_kind_22_object() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<MainActor> self{
        a0};  // the actor: an actor record that reaches at least to +0x160, as main_actor does
    constexpr Ref<Actor> bound{a1};

    STORES(0x8010B430);
    ROUTINE(0x8010B42C, 8) {
        frame.open();
        bound = self->bound_object_ptr();
        v0 = 0;
        if (bound->byte_0C() != required_byte_0C) goto finish;
        BLOCK(0x8010B44C, 4);
        if (bound->kind() != kind_22) goto finish;
        BLOCK(0x8010B45C, 2);
        CALL(attached_actor_step(self, bound), 0x8010B464);
    finish:
        BLOCK(0x8010B464, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_j::bound_objects

BODY(stage_j, func_8010B42C, stage_j::bound_objects::step_on_kind_22_object());
