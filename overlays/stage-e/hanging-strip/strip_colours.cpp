// The strip's vertex colours: graded by height in ten tiers, with a slow pulse in the green from level -2327
// up. The answer is the depth bias that the quad is drawn with.
#include "overlays/stage-e/hanging-strip/hanging_strip.h"

namespace stage_e_hanging_strip {
namespace {

// The strip's pulse counter is added to the quad's height to give a level, which picks a tier with
// one colour for the upper vertices and one for the lower. For high enough levels the counter also
// shifts the green and may be stepped, so colouring a quad can change the strip's state and the
// level of the next quad. Two progress tests bypass all this with a flat grey. Both ways then
// choose the depth bias by variant, and variant 4 goes on to the second routine with the sum still
// in t4.
struct Colour {
    s32 r, g, b;
};
constexpr Colour grey{128, 128, 128}, rgb_160_96_80{160, 96, 80}, rgb_160_64_32{160, 64, 32},
    rgb_240_64_32{240, 64, 32}, rgb_240_96_0{240, 96, 0}, rgb_240_160_0{240, 160, 0};

/// From the top: a tier holds the levels below its bound and at or above the bound before it.
struct Tier {
    s32 below;
    Colour upper, lower;
};
// The bounds must rise, because the first one above the level wins: -2750 is not below -2808 but
// is below -2728, which gives the third tier. Each tier's lower colour is the next one's upper
// colour, so the strip shows no seam between tiers. The last bound is not compared, as colour_quad
// takes that tier when the others fail.
constexpr Tier tiers[] = {
    {-3068, grey, grey},
    {-2808, grey, rgb_160_96_80},
    {-2728, rgb_160_96_80, rgb_160_64_32},
    {-2408, rgb_160_64_32, rgb_160_64_32},
    {-2328, rgb_160_64_32, rgb_240_64_32},
    {-2088, rgb_240_64_32, rgb_240_64_32},
    {-2008, rgb_240_64_32, rgb_240_96_0},
    {-1768, rgb_240_96_0, rgb_240_96_0},
    {-1688, rgb_240_96_0, rgb_240_160_0},
    {0x7FFF, rgb_240_160_0, rgb_240_160_0},
};
// This is one above the bound -2328, so level -2328 itself has the sixth tier's colours but no
// pulse.
constexpr s32 pulsing_from = -2327;
// Counting down, -159 still passes and -160 turns the count round.
constexpr s16 pulse_floor = -159;
constexpr u8 neutral_from_value = 15, neutral_bit = 2;  // of progress_800BF871, progress_800BFE56
constexpr u8 neutral_level = 128;

constexpr Ref<HangingStrip> strip{a0};
constexpr Ref<QuadPacket> quad{a2};
// t4 must keep the sum until variant_4_bias has read it. P and D share t7, so P is gone once D is
// set.
constexpr Int level{v1}, sum{t4}, upper_r{t0}, upper_g{t1}, upper_b{t2}, lower_r{t3}, lower_g{t5}, lower_b{t6}, P{t7},
    D{t7};

void take(const Tier& tier) {
    upper_r = tier.upper.r;
    upper_g = tier.upper.g;
    upper_b = tier.upper.b;
    lower_r = tier.lower.r;
    lower_g = tier.lower.g;
    lower_b = tier.lower.b;
}

void store_colour(Ptr<TexturedVertex> vertex, s32 r, s32 g, s32 b) {
    vertex->red() = u8(r);
    vertex->green() = u8(g);
    vertex->blue() = u8(b);
}

/// (strip, height, quad).
Answer colour_quad() {
    ROUTINE(0x80128864, 7) {
        sum = a1;
        if (progress_800BFE56 & neutral_bit) goto neutral;
        BLOCK(0x80128880, 5);
        if (progress_800BF871 >= neutral_from_value) goto neutral;
        BLOCK(0x80128894, 9);
        // The counter shifts the tier as well as the green: a height of -2300 is in the sixth tier
        // with the counter at 0, but at -160 the level is -2460, in the fourth.
        sum = u16(strip->pulse_counter()) + a1;
        level = s16(sum);
        if (level < tiers[0].below) goto tier_0;
        BLOCK(0x801288B8, 6);
        if (level < tiers[1].below) goto tier_1;
        BLOCK(0x801288D0, 3);
        if (level < tiers[2].below) goto tier_2;
        BLOCK(0x801288DC, 5);
        if (level < tiers[3].below) goto tier_3;
        BLOCK(0x801288F0, 3);
        if (level < tiers[4].below) goto tier_4;
        BLOCK(0x801288FC, 3);
        if (level < tiers[5].below) goto tier_5;
        BLOCK(0x80128908, 3);
        if (level < tiers[6].below) goto tier_6;
        BLOCK(0x80128914, 2);
        if (level < tiers[7].below) goto tier_7;
        BLOCK(0x8012891C, 3);
        if (level < tiers[8].below) goto tier_8;
        BLOCK(0x80128928, 4);
        take(tiers[9]);
        goto graded;
    tier_0:
        BLOCK(0x80128938, 3);
        take(tiers[0]);
        goto graded;
    tier_1:
        BLOCK(0x80128944, 2);
        take(tiers[1]);
        goto graded;
    tier_2:
        BLOCK(0x8012894C, 4);
        take(tiers[2]);
        goto graded;
    tier_3:
        BLOCK(0x8012895C, 3);
        take(tiers[3]);
        goto graded;
    tier_4:
        BLOCK(0x80128968, 2);
        take(tiers[4]);
        goto graded;
    tier_5:
        BLOCK(0x80128970, 3);
        take(tiers[5]);
        goto graded;
    tier_6:
        BLOCK(0x8012897C, 2);
        take(tiers[6]);
        goto graded;
    tier_7:
        BLOCK(0x80128984, 4);
        take(tiers[7]);
        goto graded;
    tier_8:
        BLOCK(0x80128994, 3);
        take(tiers[8]);

    graded:
        JOIN(0x801289A0, 5);
        if (level < pulsing_from) goto store;
        BLOCK(0x801289B4, 3);
        // The counter steps only when the low two bits are 0, one value in four. On the other
        // values the green still gets the current offset.
        if (scratch_1F80017C & 3) goto quarter;
        BLOCK(0x801289C0, 1);
        JOIN(0x801289C4, 2);
        if (strip->pulse_direction() != 0) goto count_up;
        BLOCK(0x801289CC, 5);
        strip->pulse_counter() = s16(u16(strip->pulse_counter()) - 1);
        goto stepped;
    count_up:
        BLOCK(0x801289E0, 5);
        strip->pulse_counter() = s16(u16(strip->pulse_counter()) + 1);
    stepped:
        JOIN(0x801289F4, 4);
        P = strip->pulse_counter();
        // Reaching 0 on the way up turns the count round, just as passing the floor does on the
        // way down.
        if (P >= 0) goto flip;
        BLOCK(0x80128A04, 3);
        if (P < pulse_floor) goto flip;
        BLOCK(0x80128A10, 3);
        goto quarter;
    flip:
        BLOCK(0x80128A1C, 5);
        strip->pulse_direction() = u16(1 - strip->pulse_direction());
        JOIN(0x80128A30, 2);
    quarter:
        JOIN(0x80128A38, 4);
        // The shift gives offsets from 0 down to -40 for counters from 0 to -160. The lowest green
        // among the pulsing tiers is 64, so it stays at 24 or more and does not wrap when stored
        // as a byte.
        D = strip->pulse_counter() >> 2;
        JOIN(0x80128A48, 6);
        upper_g += D;
        lower_g += D;
    store:
        JOIN(0x80128A60, 13);
        // Vertices 0 and 1 form the upper edge and 2 and 3 the lower, so the GPU blends between
        // the two colours down the quad.
        store_colour(quad->vertex(0), upper_r, upper_g, upper_b);
        store_colour(quad->vertex(1), upper_r, upper_g, upper_b);
        store_colour(quad->vertex(2), lower_r, lower_g, lower_b);
        store_colour(quad->vertex(3), lower_r, lower_g, lower_b);
        goto answer;

    neutral:
        BLOCK(0x80128A94, 1);
        JOIN(0x80128A98, 12);
        // A level of 128 leaves the texture's own colours unchanged on this GPU.
        for (int k = 0; k < 4; ++k) store_colour(quad->vertex(k), neutral_level, neutral_level, neutral_level);

    answer:
        JOIN(0x80128AC8, 4);
        if (strip->variant() == 4) return leave(0x80128AE8);
        BLOCK(0x80128AD8, 2);
        if (strip->variant() >= 11) {
            v0 = -10;
            // This enters the second routine at its return, past the code that sets v0, so -10 is
            // the answer.
            return leave(0x80128B00);
        }
        BLOCK(0x80128AE0, 2);
        return ret(0);
    }
}

/// The answer for variant 4, from t4 (the pulse counter plus a1 on the graded path, a1 itself on the neutral ones): 92
/// below -6550, else 0.
Answer variant_4_bias() {
    constexpr s32 bias_below = -6550, bias_92 = 92;

    ROUTINE(0x80128AE8, 5) {
        v0 = 0;
        // The sum may hold an unsigned halfword, so it is cut to s16 first: a counter of -160 read
        // as 65376, plus -6500, is 58876, which is -6660 as s16 and gives 92. Exactly -6550 gives
        // 0.
        if (s16(sum) >= bias_below) goto answer;
        BLOCK(0x80128AFC, 1);
        v0 = bias_92;
    answer:
        JOIN(0x80128B00, 2);
        return ret();
    }
}

}  // namespace
}  // namespace stage_e_hanging_strip

BODY(stage_e, func_80128864, stage_e_hanging_strip::colour_quad());
BODY(stage_e, func_80128AE8, stage_e_hanging_strip::variant_4_bias());
