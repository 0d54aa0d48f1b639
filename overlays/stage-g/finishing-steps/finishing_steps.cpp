// Two step routines of stage G. Each runs one step of a short sequence per call on the record's step byte
// and answers 1 while the sequence stands at its end condition: one sets the partner record's lifecycle byte to 2
// and waits for bit 0 of byte 0x800BF822 to clear, the other creates the partner record and waits on byte
// 0x800BF80E.
#include "game/game.h"
#include "game/progress.h"

namespace stage_g::finishing_steps {
namespace {

constexpr s32 number_147 = 147;  // the number that both sequences hand to the resident calls
constexpr s32 call_8004ED0C_a1 = 4, call_8004D650_a1 = 1;
constexpr s32 call_80041768_a1_32 = 32, call_80041768_a1_0 = 0, call_80041768_a2 = 4;
constexpr s32 call_800440E4_a1 = 2, call_800440E4_a2 = 4, making_call_800440E4_a1 = 207, making_call_800440E4_a2 = 2;
constexpr s16 partner_half_60 = -16;

constexpr Table<u32> step_jump_table{0x8010973C};
constexpr u32 step_count = 5;

/// The record that these steps run on. +0x38 names the record whose lifecycle byte the first routine waits on.
struct StepRecord : Actor {
    FIELD(Ptr<Actor>, awaited, 0x38)
};

/// The partner record, published in the partner word: the first routine sets its lifecycle byte, the second creates it.
struct Partner : Actor {
    FIELD(s16, half_60, 0x60)
};

/// a0: the record. Hands the number 147 to resident_8004ED0C and resident_8004D650, waits for byte 0x800BF80E, sets the
/// partner's lifecycle byte to 2 once the awaited record's is nonzero, waits for the record's byte +0x79 to read 1, and
/// answers 1 while bit 0 of byte 0x800BF822 is clear.
Answer partner_lifecycle_steps() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<StepRecord> self{s0};
    constexpr Ref<Actor> awaited{v0}, partner{v0};
    constexpr Int step{v1}, word{v0}, call_a1{a1};

    ROUTINE(0x8011F120, 9) {
        frame.open();
        self = a0;
        step = self->step_byte();
        if (u32(step) >= step_count) goto answer_0;
        BLOCK(0x8011F144, 7);
        word = step_jump_table[step];
        JUMP(word)
        CASE(0x8011F160, 3) {
            CALL(resident_8004ED0C(number_147, call_8004ED0C_a1), 0x8011F16C, 3);
            CALL(resident_8004D650(number_147, call_8004D650_a1), 0x8011F178, 2);
            goto advance;
        }
        CASE(0x8011F180, 7) {
            if (progress_800BF80E == 0) goto answer_0;
            call_a1 = call_80041768_a1_32;
            goto call_80041768;
        }
        CASE(0x8011F19C, 6) {
            awaited = self->awaited();
            // A missing record counts as one whose lifecycle byte is 0.
            if (awaited == 0 || awaited->lifecycle_byte() == Life::state_0) goto answer_0;
            BLOCK(0x8011F1B4, 8);
            partner = partner_ptr;
            // With no partner published nothing is written; the guest's low memory is left alone.
            if (partner != 0) partner->lifecycle_byte() = Life::state_2;
            CALL(resident_800440E4(main_actor, call_800440E4_a1, call_800440E4_a2), 0x8011F1D4, 2);
            goto advance;
        }
        CASE(0x8011F1DC, 4) {
            call_a1 = call_80041768_a1_0;
            if (self->byte_79() != 1) goto answer_0;
        call_80041768:
            BLOCK(0x8011F1EC, 4);
            CALL(resident_80041768(self, call_a1, call_80041768_a2), 0x8011F1FC);
        advance:
            BLOCK(0x8011F1FC, 5);
            self->step_byte() = self->step_byte() + 1;
            goto answer_0;
        }
        CASE(0x8011F210, 6) {
            v0 = (progress_800BF822 & 1) ^ 1;
            goto leave;
        }
        END_JUMP
    answer_0:
        BLOCK(0x8011F228, 1);
        v0 = 0;
    leave:
        JOIN(0x8011F22C, 4);
        return frame.ret();
    }
}

/// a0: the record. Creates the partner record and publishes it, then answers 1 whenever byte 0x800BF80E is nonzero.
Answer partner_making_steps() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<StepRecord> self{s0};
    constexpr Ref<Partner> partner{s1};
    constexpr Int step{v1};

    ROUTINE(0x8011F640, 7) {
        frame.open();
        self = a0;
        step = self->step_byte();
        if (step == 0) goto make_partner;
        BLOCK(0x8011F65C, 2);
        if (step == 1) goto await_800BF80E;
        BLOCK(0x8011F664, 3);
        goto answer_0;

    make_partner:
        BLOCK(0x8011F670, 4);
        CALL(resident_8006FB0C(self, number_147), 0x8011F680, 2);
        partner = v0;
        if (v0 == 0) goto answer_0;
        BLOCK(0x8011F688, 5);
        CALL(resident_800440E4(main_actor, making_call_800440E4_a1, making_call_800440E4_a2), 0x8011F69C, 10);
        partner_ptr = partner;
        partner->half_60() = partner_half_60;
        partner->byte_5E() = 0;
        self->step_byte() = self->step_byte() + 1;
        goto answer_0;

    await_800BF80E:
        BLOCK(0x8011F6C4, 4);
        v0 = progress_800BF80E != 0;
        goto leave;

    answer_0:
        BLOCK(0x8011F6D4, 1);
        v0 = 0;
    leave:
        JOIN(0x8011F6D8, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::finishing_steps

BODY(stage_g, func_8011F120, stage_g::finishing_steps::partner_lifecycle_steps());
BODY(stage_g, func_8011F640, stage_g::finishing_steps::partner_making_steps());
