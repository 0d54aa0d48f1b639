// The lifecycle of the sprite chain effect: while it runs, three angle accumulators take cosines of the running
// counter, a periodic resident call with a random second argument comes on every 45th counter value and the data word
// takes what the draw routine left at +0x38; in state 2 its two scales fall for 17 calls before it ends.
#include "game/compare_tree.h"
#include "game/mode.h"
#include "game/services.h"
#include "game/stage-q/effect.h"

namespace stage_q::sprite_chain_life {
namespace {

/// The data word when the draw routine left 0 at +0x38: an address in overlay data.
constexpr Address fallback_data_word = 0x8010E548;
/// The a1 values of the periodic call, one signed byte at every second address; bits 9 and 10 of a random value
/// pick one.
constexpr Table<s8> periodic_a1_table{0x80109070};
constexpr s32 a1_pick_shift = 9, a1_pick_mask = 6;
constexpr Address a1_table_page = 0x80110000;  // set before the table's own address, as the compiled code has it
constexpr s32 periodic_a0 = 56, periodic_interval = 45;
/// The compiled code divides the counter by 45 with this multiplier, an add-back and a shift of 5.
constexpr u32 interval_reciprocal = 0x6C16C16D;

constexpr s32 scale_at_set_up = 256, fade_per_call = 16, fading_calls = 17;
constexpr s16 sphere_radius = 120;
constexpr u8 gate_unset = 0, gate_lets_fade = 1;
constexpr u8 fading = Life::state_2;

/// a0: the effect.
Answer run_sprite_chain_effect() {
    constexpr Frame frame{32, 16, s1, ra, s2, s0};
    constexpr Ref<SpriteChainEffect> self{s1};
    constexpr Int scratchpad_page{s2}, a1_table{s0}, lifecycle_state{v1}, one{a0}, remainder{a1}, gate{v0}, random{v0},
        cosine{v0};

    ROUTINE(0x8010D5D8, 10) {
        frame.open();
        self = a0;
        lifecycle_state = self->main_state();
        one = 1;
        if (lifecycle_state == Life::running) goto periodic_call;
        RUN(0x8010D600, 0x8010D62C, section::pass_tree_of_four(lifecycle_state));
        SELECT(lifecycle_state)
        WHEN(Life::set_up) goto set_up;
        WHEN(fading) goto fade;
        WHEN(Life::ending) goto call_8007A624;
        else goto leave;

    set_up:
        BLOCK(0x8010D634, 9);
        self->scale_s1() = scale_at_set_up;
        self->scale_s2() = scale_at_set_up;
        self->frame_flag() = one;
        self->main_state() = one;
        self->angle_accumulators()->x() = 0;
        self->angle_accumulators()->y() = 0;
        self->angle_accumulators()->z() = 0;
        self->sphere_radius() = sphere_radius;

    periodic_call:
        JOIN(0x8010D658, 18);
        scratchpad_page = 0x1F800000;
        remainder = running_counter;
        {
            const u32 counter = u32(remainder);
            const u32 high = mul_unsigned_high(counter, interval_reciprocal);
            const u32 quotient = (high + ((counter - high) >> 1)) >> 5;
            remainder = (counter - quotient * periodic_interval) & 0xFFFF;
        }
        a1_table = a1_table_page;
        if (remainder != 0) goto copy_data_word;
        BLOCK(0x8010D6A0, 2);
        a1_table = periodic_a1_table.address;
        CALL(resident_rand(), 0x8010D6A8, 7);
        CALL(resident_80074590(periodic_a0, a1_table.table<s8>()[(random >> a1_pick_shift) & a1_pick_mask], 0),
             0x8010D6C4);

    copy_data_word:
        BLOCK(0x8010D6C4, 4);
        v0 = self->word_38();
        self->data_word() = v0;
        if (v0 != 0) goto turn_angles;
        BLOCK(0x8010D6D4, 3);
        self->data_word() = fallback_data_word;

    turn_angles:
        JOIN(0x8010D6E0, 3);
        CALL(resident_cos(u32(running_counter) >> 7), 0x8010D6EC, 7);
        v1 = u16(self->angle_accumulators()->x()) + (cosine >> 5);
        a0 = u32(running_counter) >> 4;
        self->angle_accumulators()->x() = v1;
        CALL(resident_cos(a0), 0x8010D708, 7);
        v1 = u16(self->angle_accumulators()->y()) + (cosine >> 7);
        a0 = u32(running_counter) << 1;
        self->angle_accumulators()->y() = v1;
        CALL(resident_cos(a0), 0x8010D724, 7);
        self->frame_flag() = 1;
        self->angle_accumulators()->z() = u16(self->angle_accumulators()->z()) + (cosine >> 6);
        goto leave;

    fade:
        BLOCK(0x8010D740, 4);
        gate = self->fade_gate();
        if (gate != gate_unset) goto gate_set;
        BLOCK(0x8010D750, 2);
        self->fade_gate() = one;
        goto fade_scales;
    gate_set:
        BLOCK(0x8010D758, 2);
        if (gate != gate_lets_fade) goto leave;
    fade_scales:
        BLOCK(0x8010D760, 1);
        v0 = self->scale_s1();
        JOIN(0x8010D764, 5);
        v0 = v0 - fade_per_call;
        self->scale_s1() = v0;
        if (v0 >= 0) goto count_fading_call;
        BLOCK(0x8010D778, 1);
        self->scale_s1() = 0;  // the second scale is let fall below 0
    count_fading_call:
        JOIN(0x8010D77C, 9);
        v1 = self->scale_s2() - fade_per_call;
        v0 = self->fade_calls() + 1;
        self->fade_calls() = v0;
        self->scale_s2() = v1;
        if (u32(v0 & 0xFF) < fading_calls) goto faded;
        BLOCK(0x8010D7A0, 2);
        self->main_state() = Life::ending;
    faded:
        JOIN(0x8010D7A8, 3);
        self->frame_flag() = 1;
        goto leave;

    call_8007A624:
        BLOCK(0x8010D7B4, 2);
        CALL(resident_8007A624(self), 0x8010D7BC);
    leave:
        BLOCK(0x8010D7BC, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_q::sprite_chain_life

BODY(stage_q, func_8010D5D8, stage_q::sprite_chain_life::run_sprite_chain_effect());
