// The state step: resident_8004D4C4 with 58 and 1, resident_8004B0D8 with the actor, then main state 3.
#include "game/game.h"

namespace {

constexpr int value_58 = 58;

constexpr Ref<Actor> self{s0};

/// Takes the actor.
Answer step_to_state_3() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x80117E5C, 7) {
        frame.open();
        self = a0;
        CALL(resident_8004D4C4(value_58, 1), 0x80117E78, 2);
        CALL(resident_8004B0D8(self), 0x80117E80, 6);
        self->main_state() = v0 = Life::state_3;
        return frame.ret();
    }
}

}  // namespace

BODY(stage_d, func_80117E5C, step_to_state_3());
