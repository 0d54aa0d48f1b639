// An object that calls resident_80031220 twice when it is set up, with 3845 and then 3846 and the address of its
// +0x2C, and then sets its byte +1 on every run for thirty runs.
#include "game/effects.h"

namespace stage_l::state_byte_objects {
namespace {

struct TwoCallObject : Actor {
    FIELD(u8, run_counter, 0x07)
    FIELD(u32, word_2C, 0x2C)  // not a position for this kind: its address is what both calls pass
    // Cleared at set-up, as two words.
    FIELD(u32, word_48, 0x48)
    FIELD(u32, word_4C, 0x4C)
};

constexpr s32 value_3845 = 3845, value_3846 = 3846, call_a2 = 0;
constexpr s32 lasting_runs = 30;

/// a0: the object. No result.
Answer run_two_call_object() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<TwoCallObject> self{s1};
    constexpr Int address_2C{s0}, one{s2}, state{v1}, runs{v0};

    ROUTINE(0x80113754, 11) {
        frame.open();
        self = a0;
        address_2C = self->word_2C().address;
        state = self->main_state();
        one = 1;
        if (state == one) goto run;
        BLOCK(0x80113780, 2);
        if (state < Life::state_2) goto set_up;
        BLOCK(0x80113788, 3);
        if (state <= Life::state_3) goto call_8007A624;
        BLOCK(0x80113794, 2);
        goto back;

    set_up:
        BLOCK(0x8011379C, 9);
        self->word_48() = 0;
        self->word_4C() = 0;
        CALL(resident_80031220(value_3845, word(address_2C), call_a2), 0x801137C0, 4);
        CALL(resident_80031220(value_3846, word(address_2C), call_a2), 0x801137D0, 2);
        self->main_state() = one;
        self->run_counter() = 0;
    run:
        JOIN(0x801137D8, 8);
        runs = u8(self->run_counter() + 1);
        self->run_counter() = runs;
        if (runs < lasting_runs) goto counted;
        BLOCK(0x801137F8, 2);
        self->main_state() = Life::state_2;
    counted:
        JOIN(0x80113800, 2);
        self->byte_01() = one;
        goto back;

    call_8007A624:
        BLOCK(0x80113808, 3);
        CALL(resident_8007A624(self), 0x80113814);
    back:
        BLOCK(0x80113814, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_l::state_byte_objects

BODY(stage_l, func_80113754, stage_l::state_byte_objects::run_two_call_object());
