/*
 * Checks a routine that draws a model four times, a quarter turn apart, and up to stage 5 repeats
 * this with a second model. Each copy takes two calls: resident_800318A0 with a table vector and
 * the current heading, then resident_80027768 with the model. The stage selects the table entries,
 * and heading itself is advanced in the record from copy to copy.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address draw_four_ways = 0x8011253C, entry = 0x80112660, resident_800318A0 = 0x800318A0,
                  resident_80027768 = 0x80027768;
constexpr Address first_model = 0x8011DF94;
constexpr Place stage = self.u8(7), heading = self.u16(0x4A), bias = self.s16(0x32),
                drawing_word_90 = mem.s32(0x1F800090);

/// Vector i has i in its low byte and 0x10 + i in its top byte, the first model's draw parameter.
u32 vector(u32 i) { return (0x10 + i) << 24 | 0x00AB00 | i; }
u32 second_model(u32 i) { return 0x80120000 + 0x100 * i; }

// The tables lie back to back: nine vectors for stages 0 to 8, one vector shared by the second
// models, and six model addresses for stages 0 to 5.
Values tables() {
    Values values;
    for (u32 i = 0; i < 9; ++i) values = values + Values{{mem.u32(0x801091D0 + 4 * i), vector(i)}};
    values = values + Values{{mem.u32(0x801091F4), 0x55667788}};
    for (u32 i = 0; i < 6; ++i) values = values + Values{{mem.u32(0x801091F8 + 4 * i), second_model(i)}};
    return values;
}

// heading lies inside the block passed as self + 0x48, so each turn must be stored before the
// copy's first call.
Calls first_pass(u32 index, u32 start) {
    Calls calls;
    for (u32 copy = 0; copy < 4; ++copy) {
        calls = calls
                + Calls{{resident_800318A0, self + 0x2C, words({vector(index)}), self + 0x48,
                         with({heading, start + 0x400 * copy})}};
        calls = calls + Calls{{resident_80027768, first_model, 0x10 + index, -9, 0}};
    }
    return calls;
}

// The draw parameter is 0 here, not the 0x55 in the top byte of the shared vector.
Calls second_pass(u32 index, u32 start) {
    Calls calls;
    for (u32 copy = 0; copy < 4; ++copy) {
        calls = calls
                + Calls{{resident_800318A0, self + 0x2C, words({0x55667788}), self + 0x48,
                         with({heading, start + 0x400 * copy})}};
        calls = calls + Calls{{resident_80027768, second_model(index), 0, -9, 0}};
    }
    return calls;
}

TEST(FourWayModel, DrawsEachModelAtFourQuarterTurns) {
    const Values scene =
        tables() + Values{{bias, -9}, {heading, 0x0123}, {drawing_word_90, 77}, {gte::control(21), {5, 6, 7}}};
    // A pass adds 4 * 0x400 = 0x1000 and heading is not put back, so the second pass starts at
    // 0x1123 and the routine leaves 0x2123. The sum wraps at 16 bits: 0xF123 ends as 0x0123.
    play({"stage-j-01", draw_four_ways, {self}, scene},
         {
             {"stage 0: both models",
              {stage, 0},
              {},
              first_pass(0, 0x0123) + second_pass(0, 0x1123),
              {{heading, 0x2123}, {drawing_word_90, 0}, {gte::control(21), {0, 0, 0}}}},
             {"stage 5, the last with a second model", {stage, 5}, {}, first_pass(5, 0x0123) + second_pass(5, 0x1123)},
             {"from stage 6 on the first model alone",
              {stage, 6},
              {},
              first_pass(6, 0x0123),
              {{heading, 0x1123}, {drawing_word_90, 0}}},
             {"stage 8", {{stage, 8}, {heading, 0xF123}}, {}, first_pass(8, 0xF123), {{heading, 0x0123}}},
         });
}

TEST(FourWayModel, TheSecondaryEntryDrawsWithTheRegistersAsTheyStand) {
    // Entered on the last copy of the first pass, with a model, a stage and a bias of the caller's own.
    const Values registers{
        {s0, self}, {s1, 3}, {s2, stack + 16}, {a0, 0x80130000}, {v0, 1}, {a2, -4}, {stack.u32(16 + 4), 0x33000000}};
    // With s1 at 3 just one copy is drawn. Its parameter 0x33 is the top byte of the word at s2 +
    // 4, and stage 7 has no second pass to follow.
    play({"stage-j-01", entry, {}, registers + Values{{stage, 7}, {heading, 0x0400}}},
         {{"the copy is drawn and the pass ends",
           {},
           {},
           {{resident_80027768, 0x80130000, 0x33, -4, 0}},
           only({{heading, 0x0800}})}});
}

}  // namespace
}  // namespace test
