// One kind of actor: its spawner, which gives it a variant byte, and its set-up, unless resident_80051B70 answers
// nonzero.
#include "game/game.h"

namespace {

constexpr Routine behave{0x80117228};
constexpr int alloc_a1 = 129, alloc_a2 = 5, alloc_a3 = 1;
constexpr int set_up_a1 = 1, set_up_a2 = 2;
constexpr u8 variant_1_progress = 4;  // the value of progress_800BF9E5 at which the variant byte becomes 1

constexpr Ref<Actor> made{v0};
constexpr Ref<Actor> self{s0};

Answer spawn() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int variant{s0};

    ROUTINE(0x8011740C, 8) {
        frame.open();
        variant = a1;
        CALL(resident_actor_alloc(a0, alloc_a1, alloc_a2, alloc_a3), 0x8011742C, 2);
        if (v0 != 0) {
            BLOCK(0x80117434, 6);
            made->byte_03() = 1;
            made->variant_byte() = variant;
            made->behaviour() = behave;
        } else {
            BLOCK(0x8011744C, 1);
            v0 = 0;
        }
        JOIN(0x80117450, 4);
        return frame.ret();
    }
}

/// Answers 40, and writes nothing, when resident_80051B70 answers nonzero; 1 otherwise.
Answer set_up() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x80117460, 7) {
        frame.open();
        self = a0;
        CALL(resident_80051B70(self, set_up_a1, set_up_a2), 0x8011747C, 2);
        {
            const bool nonzero = v0 != 0;
            v0 = 40;
            if (nonzero) goto back;
        }
        BLOCK(0x80117484, 16);
        set_halves_80_to_86(self, 40, 80, 75, 115);
        self->half_54() = 0;
        self->heading() = 0;
        self->half_58() = 0;
        self->flag_29() = 0;
        v0 = 1;
        if (progress_800BF9E5 == variant_1_progress) {
            BLOCK(0x801174C4, 1);
            self->variant_byte() = v0;
        }
    back:
        JOIN(0x801174C8, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_d, func_8011740C, spawn());
BODY(stage_d, func_80117460, set_up());
