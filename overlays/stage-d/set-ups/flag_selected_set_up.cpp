// The set-up that picks one of two parameter vectors and a mode value by two flag bytes of the main actor, and hands
// the actor to resident_80051614 with them unless progress_800BF9E5 holds 7.
#include "game/game.h"

namespace {

/// The three halfwords that go to 0x1F8000C0, 0x1F8000C2 and 0x1F8000C4, and the mode.
struct Choice {
    s16 half_C0, half_C2, half_C4;
    s32 mode;
};

/// Variant B while the first selector flag is nonzero and the second is 0, else variant A.
constexpr Choice variant_a{6, 10, 28, 3}, variant_b{60, 8, 72, 4};
constexpr u8 skip_value = 7;

constexpr Ref<Actor> self{s0};
constexpr Int mode{a2};

void write_choice(const Choice& choice) {
    parameter_vector->x() = choice.half_C0;
    parameter_vector->y() = choice.half_C2;
    parameter_vector->z() = choice.half_C4;
    mode = choice.mode;
}

Answer set_up_by_flags() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x801174D8, 12) {
        frame.open();
        self = a0;
        self->half_54() = 0x800;
        IF (main_actor->first_selector_flag() != 0, AND(0x80117508, 4, main_actor->second_selector_flag() == 0)) {
            BLOCK(0x80117538, 7);
            write_choice(variant_b);
        } else {
            BLOCK(0x80117518, 8);
            write_choice(variant_a);
        }
        JOIN(0x80117554, 6);
        if (progress_800BF9E5 == skip_value) {
            BLOCK(0x8011756C, 3);
            self->main_state() = v0 = Life::state_3;
        } else {
            BLOCK(0x80117578, 4);
            CALL(resident_80051614(self, parameter_vector, mode, 0), 0x80117588, 4);
            self->byte_01() = 1;
            CALL(resident_80077EFC(self), 0x80117598);
        }
        BLOCK(0x80117598, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_d, func_801174D8, set_up_by_flags());
