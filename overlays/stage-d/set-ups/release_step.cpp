// The step that hands an actor's id to resident_8004D4C4 and lets the actor go.
#include "game/game.h"

namespace {

constexpr int release_id = 58;

constexpr Ref<Actor> self{s0};

/// Hands the actor's id on and lets it go.
Answer release() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x80117E5C, 7) {
        frame.open();
        self = a0;
        CALL(resident_8004D4C4(release_id, 1), 0x80117E78, 2);
        CALL(resident_8004B0D8(self), 0x80117E80, 6);
        self->main_state() = v0 = Life::ending;
        return frame.ret();
    }
}

}  // namespace

BODY(stage_d, func_80117E5C, release());
