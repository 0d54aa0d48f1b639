// The three-variant actor's behaviour routine: it picks the variant at set-up and runs it on every active frame.
#include "overlays/stage-f/three-variant-actor/three_variant_actor.h"

namespace stage_f_three_variant {
namespace {

// Values of main_state. The set-up runs once and adds 1, which makes the actor active. Idle, like
// a value above 3, does nothing in a frame.
struct State {
    enum : u8 { set_up, active, idle, resident_step };
};

/// What the set-up writes to byte +0 for variants 0 and 2.
constexpr u8 kind_byte_3 = 3;

constexpr Routine roaming_variant{0x801225EC}, waiting_variant{0x80122874}, roaming_without_change_variant{0x80122ABC};

Answer three_variant_actor() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<ThreeVariantActor> self{s0};
    // The names share registers: state and variant are both v1, test and kind_byte are both v0, so
    // each value holds only until the next write. self and one sit in s0 and s1, which are
    // preserved across calls.
    constexpr Int one{s1}, state{v1}, variant{v1}, test{v0}, kind_byte{v0};

    ROUTINE(0x80122D04, 9) {
        frame.open();
        self = a0;
        state = self->main_state();
        one = 1;
        // Computed before the branch on 1 and read after it. State 3 gives 0 and goes to
        // later_states, while state 0 gives 1 and reaches the set-up.
        test = state < 2;
        if (word(state) == word(one)) goto active;
        BLOCK(0x80122D28, 2);
        if (test == 0) goto later_states;
        BLOCK(0x80122D30, 2);
        if (state == State::set_up) goto set_up;
        BLOCK(0x80122D38, 2);
        goto finish;

    later_states:
        BLOCK(0x80122D40, 3);
        if (state == State::idle) goto finish;
        BLOCK(0x80122D4C, 2);
        if (state == State::resident_step) goto call_8007A624;
        BLOCK(0x80122D54, 2);
        goto finish;

    set_up:
        BLOCK(0x80122D5C, 5);
        CALL(resident_object_set_state_table(self, stage_f_state_table, resident_800A3D18), 0x80122D70, 6);
        self->byte_7B() = value_23;
        CALL(resident_80041718(self, value_23, 0), 0x80122D88, 9);
        self->half_58() = 0;
        self->heading() = 0;
        self->half_54() = 0;
        kind_byte = kind_byte_3;
        // This bit outranks progress_800BF8D8: with both set, the variant is 2 and not 1.
        if ((progress_800BFE56 & progress_800BFE56_bit_80) == 0) goto bit_80_clear;
        BLOCK(0x80122DAC, 4);
        self->kind_active_byte() = kind_byte;
        self->variant_byte() = Variant::roaming_without_change;
        goto next_state;

    bit_80_clear:
        BLOCK(0x80122DBC, 5);
        if (progress_800BF8D8 != 0) goto waits;
        BLOCK(0x80122DD0, 3);
        self->kind_active_byte() = kind_byte;
        self->variant_byte() = Variant::roaming;
        goto next_state;

    waits:
        BLOCK(0x80122DDC, 1);
        // one equals Variant::waiting. This path leaves kind_active_byte as it was, unlike the two
        // roaming paths.
        self->variant_byte() = one;
    next_state:
        JOIN(0x80122DE0, 5);
        // Moves 0 to 1. The frame ends here, so the chosen variant first runs on the next active
        // frame.
        self->main_state() = self->main_state() + 1;
        goto finish;

    active:
        BLOCK(0x80122DF4, 3);
        // Read afresh in each active frame, so when roaming_variant changes this byte to waiting,
        // the waiting variant starts one frame later.
        variant = self->variant_byte();
        test = variant < 2;
        if (word(variant) == word(one)) goto waiting_frame;
        BLOCK(0x80122E00, 2);
        if (test == 0) goto later_variants;
        BLOCK(0x80122E08, 2);
        if (variant == Variant::roaming) goto roaming_frame;
        BLOCK(0x80122E10, 2);
        goto after_variant;

    later_variants:
        BLOCK(0x80122E18, 3);
        if (variant == Variant::roaming_without_change) goto roaming_without_change_frame;
        BLOCK(0x80122E24, 2);
        goto after_variant;

    roaming_frame:
        BLOCK(0x80122E2C, 2);
        CALL(roaming_variant(self), 0x80122E34, 2);
        goto after_variant;

    waiting_frame:
        BLOCK(0x80122E3C, 2);
        CALL(waiting_variant(self), 0x80122E44, 2);
        goto after_variant;

    roaming_without_change_frame:
        BLOCK(0x80122E4C, 2);
        CALL(roaming_without_change_variant(self), 0x80122E54);
    after_variant:
        BLOCK(0x80122E54, 4);
        // Tested after the variant has run, because the waiting variant sets this byte during its
        // gated sequences.
        if (self->request_byte() != 0) {
            BLOCK(0x80122E64, 2);
            CALL(resident_800518FC(self), 0x80122E6C);
        }
        BLOCK(0x80122E6C, 2);
        // Cleared only once the variant has had its chance to read it, so an event lasts for one
        // active frame. Clearing it earlier would hide the trigger from the waiting variant.
        self->event_code() = 0;
        goto finish;

    call_8007A624:
        BLOCK(0x80122E74, 2);
        CALL(resident_8007A624(self), 0x80122E7C);
    finish:
        BLOCK(0x80122E7C, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_three_variant

BODY(stage_f, func_80122D04, stage_f_three_variant::three_variant_actor());
