/*
 * Checks the routine that colours one quad of the strip from its height and returns a depth bias.
 * The level picks a colour for the upper and the lower edge, and from -2327 on a slow pulse kept
 * in the actor is added to the green. Two global flags replace all this with neutral grey, but the
 * bias is still worked out. The strip drawer's tests expect this routine to be called before its
 * shaded quads.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record strip_actor = record(0), quad{0x1F800000};
// The counter and its direction live in the actor, so the pulse carries on from one call to the
// next. Direction 0 counts down and 1 counts up.
constexpr Place pulse_counter = strip_actor.s16(0x40), pulse_direction = strip_actor.u16(0x42),
                variant = strip_actor.u8(3), scratch_1F80017C = mem.u16(0x1F80017C);

// The packet's corners are 12 bytes apart, and the first two form the upper edge. Red, green and
// blue are compared alone, leaving out the code byte at offset 7.
Values colours(std::array<int, 3> upper, std::array<int, 3> lower) {
    return {{quad.u8(4), {upper[0], upper[1], upper[2]}},
            {quad.u8(0x10), {upper[0], upper[1], upper[2]}},
            {quad.u8(0x1C), {lower[0], lower[1], lower[2]}},
            {quad.u8(0x28), {lower[0], lower[1], lower[2]}}};
}

TEST(StripColours, GradeByHeight) {
    constexpr std::array<int, 3> grey{128, 128, 128}, rgb_160_96_80{160, 96, 80}, rgb_160_64_32{160, 64, 32},
        rgb_240_64_32{240, 64, 32};
    // The level belongs to the upper edge, and the lower edge is graded as if 80 further on, the
    // height of one segment. At -2808 the lower edge already has the colour that the upper one
    // reaches at -2728, so neighbouring segments meet in the same colour.
    const struct {
        int level;
        std::array<int, 3> upper, lower;
    } tiers[] = {{-3069, grey, grey},
                 {-3068, grey, rgb_160_96_80},
                 {-2808, rgb_160_96_80, rgb_160_64_32},
                 {-2728, rgb_160_64_32, rgb_160_64_32},
                 {-2409, rgb_160_64_32, rgb_160_64_32},
                 {-2408, rgb_160_64_32, rgb_240_64_32},
                 {-2328, rgb_240_64_32, rgb_240_64_32}};
    for (const auto& t : tiers) {
        SCOPED_TRACE(t.level);
        play({"stage-e-02", 0x80128864, {strip_actor, Word(t.level), 0x1F800000}},
             {{"tier", {}, {}, {}, only(colours(t.upper, t.lower)), 0}});
    }
    const std::array<int, 3> rgb_240_64_32_pulsed{240, 63, 32}, rgb_240_96_0_pulsed{240, 95, 0},
        rgb_240_160_0_pulsed{240, 159, 0};
    // One step past -2328 the pulse sets in. The counter goes from 0 to -1, and its quarter,
    // rounded down, is also -1, which turns the greens 64, 96 and 160 into 63, 95 and 159. Red and
    // blue stay as they are.
    const struct {
        int level;
        std::array<int, 3> upper, lower;
    } pulsed[] = {{-2327, rgb_240_64_32_pulsed, rgb_240_64_32_pulsed},
                  {-2088, rgb_240_64_32_pulsed, rgb_240_96_0_pulsed},
                  {-2008, rgb_240_96_0_pulsed, rgb_240_96_0_pulsed},
                  {-1768, rgb_240_96_0_pulsed, rgb_240_160_0_pulsed},
                  {-1688, rgb_240_160_0_pulsed, rgb_240_160_0_pulsed}};
    for (const auto& t : pulsed) {
        SCOPED_TRACE(t.level);
        play({"stage-e-02", 0x80128864, {strip_actor, Word(t.level), 0x1F800000}},
             {{"pulsed", {}, {}, {}, only({colours(t.upper, t.lower), {pulse_counter, -1}}), 0}});
    }
}

TEST(StripColours, ThePulseRunsBetweenMinus160And0) {
    // The step comes before the colouring: -400 becomes -401, whose quarter rounds down to -101,
    // so green is 160 - 101 = 59. The turning points are tested on the stepped value, which is why
    // -159 flips on reaching -160 and -158 does not. When the low bits of 0x1F80017C hold the
    // counter at -8, its quarter -2 still goes into the green, giving 158.
    play({"stage-e-02", 0x80128864, {strip_actor, Word(-1000), 0x1F800000}},
         {
             {"the pulse steps, and its quarter goes into the green",
              {pulse_counter, -400},
              {},
              {},
              {{pulse_counter, -401}, {pulse_direction, 1}, {quad.u8(5), 160 - 101}, {quad.u8(0x1D), 160 - 101}}},
             {"down to -160 and flips", {pulse_counter, -159}, {}, {}, {{pulse_counter, -160}, {pulse_direction, 1}}},
             {"between -159 and 0 it goes on",
              {pulse_counter, -158},
              {},
              {},
              {{pulse_counter, -159}, {pulse_direction, 0}}},
             {"up to 0 and flips",
              {{pulse_counter, -1}, {pulse_direction, 1}},
              {},
              {},
              {{pulse_counter, 0}, {pulse_direction, 0}}},
             {"and from 0 up it flips each step",
              {pulse_direction, 1},
              {},
              {},
              {{pulse_counter, 1}, {pulse_direction, 0}}},
             {"only while the low two bits of 0x1F80017C are 0",
              {{scratch_1F80017C, 5}, {pulse_counter, -8}},
              {},
              {},
              only({colours({240, 158, 0}, {240, 158, 0}), {pulse_counter, -8}})},
         });
}

TEST(StripColours, NeutralAndTheDepthBias) {
    const Values neutral = colours({128, 128, 128}, {128, 128, 128});
    // Level -2000 would pulse if nothing stopped it, so only(neutral) also shows that the counter
    // stands still under either flag. The bias does not depend on the flags: variant 4 below -6550
    // returns 92 in grey as well. Setting a1 replaces the level, the routine's second argument.
    play({"stage-e-02", 0x80128864, {strip_actor, Word(-2000), 0x1F800000}},
         {
             {"bit value 2 of 0x800BFE56 set", {mem.u16(0x800BFE56), 2}, {}, {}, only(neutral), 0},
             {"byte 0x800BF871 at 15", {mem.u8(0x800BF871), 15}, {}, {}, only(neutral), 0},
             {"variant 4, -6550 or above", {variant, 4}, {}, {}, {}, 0},
             {"variant 4, below -6550", {{variant, 4}, {a1, -6551}}, {}, {}, {}, 92},
             {"variant 4, below -6550 and neutral",
              {{variant, 4}, {a1, -7000}, {mem.u8(0x800BF871), 20}},
              {},
              {},
              only(neutral),
              92},
             {"variant 11", {variant, 11}, {}, {}, {}, -10},
         });
}

}  // namespace
}  // namespace test
