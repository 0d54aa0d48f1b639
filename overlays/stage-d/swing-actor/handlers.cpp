// The swing actor's handlers: its behaviour routine, whose run state swings it behind two gates, and
// the lighter set-up that a second handler makes on every call.
#include "overlays/stage-d/swing-actor/swing_actor.h"

namespace stage_d::swing_actor {
namespace {

constexpr Routine swing_behaviour{0x80132020};
constexpr s32 set_up_a1 = 12, set_up_a2 = 37;
constexpr u16 raise = 128;
constexpr u8 run_gate_open = 2;  // of progress_800BF89C: the run gate opens whatever the main actor's +0x2A holds
// The main actor's byte +0x2A value that closes the gate is 1, the constant that s1 keeps.

void set_height_limits_and_vertical_step(Ptr<SwingActor> self) {
    self->lower_limit() = height_lower_limit;
    self->upper_limit() = height_upper_limit;
    self->vertical_step() = swing_vertical_step;
}

// Takes one action per call, chosen by main_state. The value 1 is tested first as the run state,
// and a value with no case leaves the actor untouched.
Answer behave() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<SwingActor> self{s0};
    constexpr Int state{a0}, one{s1};

    ROUTINE(0x80132400, 9) {
        frame.open();
        self = a0;
        state = self->main_state();
        one = 1;
        if (state == one) goto run;
        BLOCK(0x80132424, 2);
        if (s32(state) >= 2) goto later_states;
        BLOCK(0x8013242C, 2);
        if (state == Life::set_up) goto set_up;
        BLOCK(0x80132434, 2);
        goto back;
    later_states:
        BLOCK(0x8013243C, 3);
        if (state == Life::idle) goto back;
        BLOCK(0x80132448, 2);
        if (state == Life::common_step) goto common_step;
        BLOCK(0x80132450, 2);
        goto back;

    set_up:
        BLOCK(0x80132458, 3);
        CALL(resident_80051B70(self, set_up_a1, set_up_a2), 0x80132464, 2);
        // A nonzero answer leaves main_state as it is, so the next call tries the set-up again.
        // The fields below are written only after an answer of 0.
        if (v0 != 0) goto back;
        BLOCK(0x8013246C, 27);
        set_halves_80_to_86(self, 30, 60, 50, 100);
        set_height_limits_and_vertical_step(self);
        v0 = self->main_state();
        v1 = u16(self->y());
        self->kind_active_byte() = 1;
        self->attach_flag() = 0;
        self->vertical_motion() = 0;
        // Moves from set-up to the next state, so this block is not repeated on the next call.
        self->main_state() = v0 + 1;
        // The sum wraps in 16 bits, which gives the right result for a negative height: -2000 is
        // read as 63536, becomes 63664 and is stored as -1872.
        self->y() = v1 + raise;
        self->byte_03() = 0;
        CALL(make_companion_record(self), 0x801324D8, 2);
        self->companion_record() = v0;
        goto back;

    run:
        BLOCK(0x801324E0, 5);
        if (progress_800BF89C == run_gate_open) goto step;
        BLOCK(0x801324F4, 4);
        if (main_actor->mode_byte_2A() == one) goto done;  // 1 closes the run gate
    step:
        BLOCK(0x80132504, 2);
        CALL(resident_8007778C(self), 0x8013250C, 2);
        // An answer of 0 skips both the swing and resident_800517F8 for this call.
        if (v0 == 0) goto done;
        BLOCK(0x80132514, 2);
        CALL(swing_behaviour(self), 0x8013251C, 2);
        CALL(resident_800517F8(self), 0x80132524);
    done:
        BLOCK(0x80132524, 2);
        // Cleared on the way out of the run state, even when a gate was closed, so a push request
        // lasts for one run call at most. It must stay after swing_behaviour, which reads it.
        self->push_request() = 0;
        goto back;

    common_step:
        BLOCK(0x8013252C, 2);
        CALL(resident_8007A624(self), 0x80132534);
    back:
        BLOCK(0x80132534, 5);
        return frame.ret();
    }
}

// Unlike the set-up in behave, this leaves main_state, y and attach_flag alone and does not wait
// on resident_80051B70. The new companion replaces the pointer held before.
Answer lighter_set_up() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SwingActor> self{s0};

    ROUTINE(0x80132548, 16) {
        frame.open();
        self = a0;
        set_height_limits_and_vertical_step(self);
        self->vertical_motion() = 0;
        self->byte_03() = 0;
        CALL(make_companion_record(self), 0x80132588, 5);
        self->companion_record() = v0;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::swing_actor

BODY(stage_d, func_80132400, stage_d::swing_actor::behave());
BODY(stage_d, func_80132548, stage_d::swing_actor::lighter_set_up());
