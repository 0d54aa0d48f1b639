// The four-variant scripted actor's behaviour routine: it picks the variant by progress bytes 0x800BF9D7 and
// 0x800BF8DB and runs it.
#include "overlays/stage-f/four-variant-actor/four_variant_actor.h"

namespace stage_f_four_variant {
namespace {

// Values of the main state. Set-up adds 1 and so lands on active; idle and any value above 3 do
// nothing at all.
struct State {
    enum : u8 { set_up, active, idle, handed_to_8007A624 };
};

constexpr u8 set_up_code = 23;

constexpr Routine variant_0{0x80120FD4}, variant_1{0x801211B0}, variant_2{0x8012168C}, variant_3{0x801218B0};

Answer four_variant_actor() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<ScriptedActor> self{s0};
    // All three names are register v1, so writing one destroys the others: each must be finished
    // with before the next is loaded.
    constexpr Int state{v1}, progress{v1}, variant{v1};

    // The numbers chain: 8 words of 4 bytes from 0x80121AB4 end at 0x80121AD4, where the next
    // BLOCK starts.
    ROUTINE(0x80121AB4, 8) {
        frame.open();
        self = a0;
        state = self->main_state();
        if (state == State::active) goto active;
        BLOCK(0x80121AD4, 2);
        if (state >= 2) goto later_states;
        BLOCK(0x80121ADC, 2);
        if (state == State::set_up) goto set_up;
        BLOCK(0x80121AE4, 2);
        goto finish;

    later_states:
        BLOCK(0x80121AEC, 3);
        if (state == State::idle) goto finish;
        BLOCK(0x80121AF8, 2);
        if (state == State::handed_to_8007A624) goto call_8007A624;
        BLOCK(0x80121B00, 2);
        goto finish;

    set_up:
        BLOCK(0x80121B08, 5);
        CALL(resident_object_set_state_table(self, stage_f_state_table, resident_800A3D18), 0x80121B1C, 6);
        self->set_up_code() = set_up_code;
        CALL(resident_80041718(self, set_up_code, 0), 0x80121B34, 8);
        self->half_58() = 0;
        self->heading() = 0;
        self->half_54() = 0;
        progress = progress_800BF9D7;
        // Progress 0 or 1 gives variant 0 and 3 gives variant 2. For 2, or 4 and up, byte
        // 0x800BF8DB decides: progress_255 gives variant 3, anything else variant 1.
        if (progress < 2) goto variant_0_chosen;
        BLOCK(0x80121B54, 2);
        if (progress == 3) goto variant_2_chosen;
        BLOCK(0x80121B5C, 5);
        if (progress_800BF8DB != progress_255) goto variant_1_chosen;
        BLOCK(0x80121B70, 4);
        self->variant_byte() = Variant::variant_3;
        goto next_state;

    variant_1_chosen:
        BLOCK(0x80121B80, 3);
        self->variant_byte() = Variant::variant_1;
        goto next_state;

    variant_2_chosen:
        BLOCK(0x80121B8C, 3);
        self->variant_byte() = Variant::variant_2;
        goto next_state;

    variant_0_chosen:
        BLOCK(0x80121B98, 1);
        self->variant_byte() = Variant::variant_0;
    next_state:
        JOIN(0x80121B9C, 7);
        // Goes from 0 to 1, so the chosen variant first runs on the next call, not in this one.
        self->main_state() = self->main_state() + 1;
        goto finish;

    variants_2_and_3:
        BLOCK(0x80121BB8, 3);
        if (variant == Variant::variant_2) goto variant_2_frame;
        BLOCK(0x80121BC4, 2);
        if (variant == Variant::variant_3) goto variant_3_frame;
        BLOCK(0x80121BCC, 2);
        goto after_variant;

    active:
        BLOCK(0x80121BD4, 4);
        // Read afresh on each active run, so a variant that rewrites this byte hands over on the
        // following run. A value above 3 runs no variant but still reaches the closing work below.
        variant = self->variant_byte();
        if (variant == Variant::variant_1) goto variant_1_frame;
        BLOCK(0x80121BE4, 2);
        if (variant >= 2) goto variants_2_and_3;
        BLOCK(0x80121BEC, 2);
        if (variant != Variant::variant_0) goto after_variant;
        BLOCK(0x80121BF4, 2);
        CALL(variant_0(self), 0x80121BFC, 2);
        goto after_variant;

    variant_1_frame:
        BLOCK(0x80121C04, 2);
        CALL(variant_1(self), 0x80121C0C, 2);
        goto after_variant;

    variant_2_frame:
        BLOCK(0x80121C14, 2);
        CALL(variant_2(self), 0x80121C1C, 2);
        goto after_variant;

    variant_3_frame:
        BLOCK(0x80121C24, 2);
        CALL(variant_3(self), 0x80121C2C);
    after_variant:
        BLOCK(0x80121C2C, 4);
        // Tested after the variant has returned, so a request it leaves here is acted on in the
        // same run.
        if (self->request_byte() != 0) {
            BLOCK(0x80121C3C, 2);
            CALL(resident_800518FC(self), 0x80121C44);
        }
        BLOCK(0x80121C44, 2);
        // Cleared after the variant has had its chance to read it, even if the variant left early.
        // An event therefore lasts for one active run; clearing it before the variant call would
        // lose every trigger.
        self->event() = 0;
        goto finish;

    call_8007A624:
        BLOCK(0x80121C4C, 2);
        CALL(resident_8007A624(self), 0x80121C54);
    finish:
        BLOCK(0x80121C54, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_four_variant

BODY(stage_f, func_80121AB4, stage_f_four_variant::four_variant_actor());
