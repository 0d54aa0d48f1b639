// The route actor's companion: a record that the route actor spawns at its set-up and signals when it lands.
#include "game/stage-f/support.h"
#include "overlays/stage-f/route-actor/route_actor.h"

namespace stage_f::route_actor {
namespace {

constexpr int companion_alloc_a2 = 5, companion_alloc_a3 = 3;

/// (parent): a companion record whose parent is the given actor, or 0.
Answer spawn_companion() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> parent{s0};
    constexpr Ref<Actor> companion{v0};

    ROUTINE(0x8012B3FC, 8) {
        frame.open();
        parent = a0;
        CALL(resident_actor_alloc(a0, 0, companion_alloc_a2, companion_alloc_a3), 0x8012B41C, 2);
        if (companion == 0) goto done;
        BLOCK(0x8012B424, 6);
        companion->byte_03() = 0;
        companion->behaviour() = stage_f::two_variant_scripted_behaviour;
        companion->parent() = parent;
    done:
        JOIN(0x8012B43C, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f::route_actor

BODY(stage_f, func_8012B3FC, stage_f::route_actor::spawn_companion());
