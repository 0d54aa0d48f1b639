// An object that writes 0 to +0x29 in its set-up and after every resident_8007778C call.
#include "game/compare_tree.h"
#include "game/game.h"

namespace {

// The main state picks one action per run: set-up fills the fields and adds 1 to the state, state
// 1 makes the per-frame call, state 3 calls resident_8007A624, and state 2 goes straight to the
// exit.
Answer byte_29_clearing_object() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> self{s0};
    constexpr Int main_state{v1}, one{a0};

    ROUTINE(0x80129730, 8) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        // Register a0 brings in the object's address and is then reused for this 1, so self has to
        // be taken from it first.
        one = 1;
        if (main_state == one) {
            BLOCK(0x801297C4, 2);
            CALL(resident_8007778C(self), 0x801297CC, 2);
            // Cleared after the call, so a value stored in +0x29 before this run is still there
            // when resident_8007778C starts.
            self->flag_29() = 0;
            goto exit;
        }
        RUN(0x80129750, 0x80129774, section::pass_tree_of_three(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x80129784, 16);
            // The extents 64, 128, 500 and 700, the last of them written after the other set-up stores.
            self->extents(0) = 64;
            self->extents(1) = 128;
            self->extents(2) = 500;
            const u8 was = self->main_state();
            self->byte_08() = 0;
            self->byte_09() = 0;
            self->kind_active_byte() = one;
            self->byte_0B() = 0;
            self->flag_29() = 0;
            self->extents(3) = 700;
            self->main_state() = was + 1;
        }
        WHEN(Life::state_3) {
            BLOCK(0x8012977C, 2);
            BLOCK(0x801297D4, 2);
            CALL(resident_8007A624(self), 0x801297DC);
        }
    exit:
        BLOCK(0x801297DC, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_80129730, byte_29_clearing_object());
