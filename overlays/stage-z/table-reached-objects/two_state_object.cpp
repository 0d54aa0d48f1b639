// An object of two states: it marks itself active once, then makes its two resident per-object calls on every call.
#include "game/game.h"

namespace {

struct TwoStateObject : Actor {
    FIELD(u8, routine_state_05, 0x05)
};

constexpr u8 state_0 = 0, state_1 = 1;  // of the routine state

constexpr Ref<TwoStateObject> self{s0};

Answer behave() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int state{v1}, one{v0};

    ROUTINE(0x801132F0, 8) {
        frame.open();
        self = a0;
        one = state_1;
        if ((state = self->routine_state_05()) == state_0) {
            BLOCK(0x80113310, 2);
            self->routine_state_05() = one;
            self->kind_active_byte() = one;
        } else {
            BLOCK(0x80113318, 2);
            if (state != state_1) goto finish;
        }
        BLOCK(0x80113320, 4);
        CALL(resident_8007778C(self), 0x80113330, 2);
        CALL(resident_80077B5C(self), 0x80113338);
    finish:
        BLOCK(0x80113338, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_801132F0, behave());
