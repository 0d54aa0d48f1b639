// The spawner of the effect that the reactive prop's height pulse starts: a record of the polygon renderer's that
// stays with its parent.
#include "game/game.h"

namespace stage_e::pulse_effect {
namespace {

constexpr Routine effect_behaviour{0x8013362C};
constexpr u8 effect_kind = 26;

/// (parent): the new record, or 0.
Answer spawn() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> parent{s0}, made{v0};

    ROUTINE(0x80133900, 8) {
        frame.open();
        parent = a0;
        CALL(resident_actor_alloc_alt(1, 2, 0), 0x80133920, 3);
        if (!made) goto leave;
        BLOCK(0x8013392C, 7);
        made->behaviour() = effect_behaviour;
        made->parent() = parent;
        made->kind() = effect_kind;
        made->variant() = 0;
    leave:
        JOIN(0x80133948, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::pulse_effect

BODY(stage_e, func_80133900, stage_e::pulse_effect::spawn());
