// The wobble effect: three accumulators that advance by cosines of the half at 0x1F80017C taken at three rates, and a
// data pointer for its drawer. Another routine starts its vanishing, in which one word falls to 0 and the other rises.
#include "game/mode.h"
#include "game/stage-h/effect_actors.h"
#include "game/stage-h/objects.h"

namespace stage_h::effect_actors {
namespace {

// The lifecycle byte picks the branch on each call, and a value above ending does nothing. The
// order matters: the dispatch compares against 2, and draw_flare_and_shell draws its flares only
// while the byte is 1, the value of wobbling.
struct WobbleState {
    enum : u8 { set_up, wobbling, vanishing, ending };
};

constexpr s32 start_word = 256, word_fall = 16, word_rise = 128;
constexpr u16 half_4E_value = 240;
constexpr s16 half_32_value = -80;
// Falling by 16 from 256, the word reaches 0 on the 16th vanishing step; the 17th is held at 0 and
// ends the state, with the rising word at 256 + 17 * 128 = 2432.
constexpr u8 gate_0 = 0, gate_1 = 1, vanish_calls = 17;

/// `default_data` lies in the overlay's data.
Answer wobble(Address default_data) {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Wobble> record{s1};
    constexpr Int lifecycle{v1}, gate{v1}, cosine{v0};

    ROUTINE(0x801140F4, 9) {
        frame.open();
        s0 = 0x1F800000;
        record = a0;
        lifecycle = record->lifecycle();
        if (lifecycle == WobbleState::wobbling) goto wobbling;
        BLOCK(0x80114118, 2);
        if (s32(lifecycle) >= 2) goto two_or_more;
        BLOCK(0x80114120, 2);
        if (lifecycle == WobbleState::set_up) goto set_up;
        BLOCK(0x80114128, 2);
        goto finish;

    two_or_more:
        BLOCK(0x80114130, 3);
        if (lifecycle == WobbleState::vanishing) goto vanishing;
        BLOCK(0x8011413C, 2);
        if (lifecycle == WobbleState::ending) goto ending;
        BLOCK(0x80114144, 2);
        goto finish;

    set_up:
        BLOCK(0x8011414C, 11);
        // Set-up runs on into wobbling, so the first call already advances the accumulators. It
        // leaves vanish_gate and vanish_counter as they are, so the count of 17 holds only if the
        // counter starts at 0.
        record->falling_word() = start_word;
        record->rising_word() = start_word;
        record->half_4E() = half_4E_value;
        record->byte_01() = 1;
        record->lifecycle() = WobbleState::wobbling;
        record->accumulator()[0] = 0;
        record->accumulator()[1] = 0;
        record->accumulator()[2] = 0;
        record->half_32() = half_32_value;

    wobbling:
        JOIN(0x80114178, 4);
        {
            // The drawer stores resident_800328BC's answer here, so a nonzero answer becomes the
            // data pointer on the next wobbling call; 0 brings back the default.
            const u32 replacing = record->replacing_pointer();
            record->data_pointer() = replacing;
            if (replacing != 0) goto cosines;
        }
        BLOCK(0x80114188, 3);
        record->data_pointer() = default_data;
    cosines:
        JOIN(0x80114194, 4);
        CALL(resident_cos(u32(scratch_1F80017C) >> 7), 0x801141A4, 7);
        // With 4096 standing for one, the shifts limit the steps to 128, 32 and 64 either way.
        // They round downward, so a cosine of -1 still subtracts 1.
        record->accumulator()[0] += s32(cosine) >> 5;
        CALL(resident_cos(u32(scratch_1F80017C) >> 4), 0x801141C0, 7);
        record->accumulator()[1] += s32(cosine) >> 7;
        CALL(resident_cos(u32(scratch_1F80017C) << 1), 0x801141DC, 7);
        record->byte_01() = 1;
        record->accumulator()[2] += s32(cosine) >> 6;
        goto finish;

    vanishing:
        BLOCK(0x801141F8, 4);
        // Gate 0 becomes 1 and steps in the same call; any value but 0 and 1 holds the vanishing
        // still.
        gate = record->vanish_gate();
        if (gate == gate_0) goto set_gate_1;
        BLOCK(0x80114208, 2);
        if (gate == gate_1) goto vanish_step;
        BLOCK(0x80114210, 2);
        goto finish;

    set_gate_1:
        BLOCK(0x80114218, 1);
        record->vanish_gate() = gate_1;
    vanish_step:
        JOIN(0x8011421C, 5);
        {
            const s32 word = record->falling_word() - word_fall;
            record->falling_word() = word;
            if (word >= 0) goto rise;
        }
        BLOCK(0x80114230, 1);
        record->falling_word() = 0;
    rise:
        JOIN(0x80114234, 9);
        record->rising_word() += word_rise;
        {
            const u8 calls = record->vanish_counter() + 1;
            record->vanish_counter() = calls;
            if (calls < vanish_calls) goto set_byte_01;
        }
        BLOCK(0x80114258, 2);
        // This call still finishes its step; the record goes to resident_8007A624 on the next one.
        record->lifecycle() = WobbleState::ending;
    set_byte_01:
        JOIN(0x80114260, 3);
        record->byte_01() = 1;
        goto finish;

    ending:
        BLOCK(0x8011426C, 2);
        CALL(resident_8007A624(record), 0x80114274);
    finish:
        BLOCK(0x80114274, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::effect_actors

// Each copy's default data lies 0x30 bytes before the address its stage gives
// draw_flare_and_shell.
BODY(stage_h, func_801140F4, stage_h::effect_actors::wobble(0x80120880));
BODY(stage_j, func_80112F0C, stage_h::effect_actors::wobble(0x8011EB40));
BODY(stage_l, func_80112DA8, stage_h::effect_actors::wobble(0x8011CEB8));
BODY(stage_m, func_80111F18, stage_h::effect_actors::wobble(0x8011C048));
BODY(stage_w, func_80112D50, stage_h::effect_actors::wobble(0x8011DC64));
