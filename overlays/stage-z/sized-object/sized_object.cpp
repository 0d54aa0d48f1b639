// A simple object: its set-up writes four size halves, and in state 1 it calls resident_8007778C on every
// run; other code moves it on to states 2 and 3.
#include "game/compare_tree.h"
#include "game/game.h"

namespace stage_z_sized_object {
namespace {

/// Values of the state byte +0x04; 2, and 4 and up, do nothing.
struct State {
    enum : u8 { set_up, running, state_2, ended };
};

constexpr s16 size_80 = 290, size_82 = 580, size_84 = 300, size_86 = 600;  // the four size halves

Answer behave() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Actor> self{a0};
    constexpr Int state{v1};

    ROUTINE(0x8012E024, 6) {
        frame.open();
        state = self->main_state();
        a1 = 1;  // from the first block on
        v0 = state < 2;
        if (state == State::running) goto running;
        RUN(0x8012E03C, 0x8012E060, section::pass_tree_of_three(state));
        v0 = 3;  // what states 2 and 4 and up leave
        SELECT(state)
        WHEN(State::set_up) {
            BLOCK(0x8012E070, 10);
            self->size_value_80() = size_80;
            self->size_value_82() = size_82;
            self->size_value_84() = size_84;
            self->main_state() = State::running;
            self->kind_active_byte() = 1;
            self->size_value_86() = size_86;
            CALL(resident_800517F8(self), 0x8012E098, 2);
        }
        WHEN(State::ended) {
            BLOCK(0x8012E0B0, 2);
            CALL(resident_8007A624(self), 0x8012E0B8);
        }
        else {
            BLOCK(0x8012E068, 2);
        }
        goto finish;

    running:
        BLOCK(0x8012E0A0, 2);
        CALL(resident_8007778C(self), 0x8012E0A8, 2);
    finish:
        BLOCK(0x8012E0B8, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z_sized_object

BODY(stage_z, func_8012E024, stage_z_sized_object::behave());
