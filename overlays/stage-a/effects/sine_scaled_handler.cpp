// A handler that sets its record's word +0x38 through resident_800328BC, with words scaled by the sine of +0x50.
#include "game/effects.h"

namespace {

namespace sine_scaled_handler {

struct SineScaledRecord : EffectActor {
    FIELD(u32, word_34, 0x34)
    FIELD(u32, word_38, 0x38)
    FIELD(u32, angle, 0x50)    // a0 of resident_sin
    FIELD(u32, word_58, 0x58)  // W
};

constexpr Ref<SineScaledRecord> self{s0};

/// The three parameter words for resident_800328BC: W to drawing_word_90, twice S times the sine to drawing_word_88,
/// and S times (4096 - W) to drawing_word_84. The sine is in v0, and the call finds the terms where they were worked.
void prepare_parameter_words() {
    constexpr Int sine{v0}, scale{a0}, w{v1}, sine_term{a1}, product{a3};
    scale = drawing_word_84;
    sine_term = mul(scale, sine);
    w = self->word_58();
    v0 = fixed_one - w;
    product = mul(scale, v0);
    v0 = scratchpad;
    drawing_word_90 = w;
    v0 = s32(u32(sine_term) * 2) >> 12;
    v1 = scratchpad;
    drawing_word_88 = v0;
    v0 = u32(product) >> 12;
    drawing_word_84 = v0;
}

/// When resident_800317CC answers nonzero, word_38 takes word_34 unchanged.
Answer run() {
    constexpr Frame frame{48, 24, s0, s2, ra, s3, s1};
    constexpr Int stored{s1}, answer{v0};  // s1: word_34, later the result that word_38 receives

    STORES(0x8011B514, 0x8011B51C, 0x8011B524, 0x8011B528, 0x8011B52C, 0x8011B5A0, 0x8011B5B4, 0x8011B5C4, 0x8011B5CC);
    ROUTINE(0x8011B510, 12) {
        frame.open();
        s2 = self = a0, s3 = scratchpad;
        if ((v0 = self->word_34()) != 0) {
            BLOCK(0x8011B540, 2);
            CALL(resident_800329E0(6), 0x8011B548, 7);
            v0 = word(self->position());
            stored = self->word_34();
            load_point(self->position());
            CALL(resident_800317CC(self->half_32()), 0x8011B564, 2);
            if (!answer) {
                BLOCK(0x8011B56C, 3);
                CALL(resident_sin(self->angle()), 0x8011B578, 20);
                prepare_parameter_words();
                CALL(resident_800328BC(self, stored), 0x8011B5C8, 1);
                stored = v0;
            }
            JOIN(0x8011B5CC, 1);
            self->word_38() = stored;
        }
        JOIN(0x8011B5D0, 7);
        return frame.ret();
    }
}

}  // namespace sine_scaled_handler

}  // namespace

BODY(stage_a, func_8011B510, sine_scaled_handler::run());
