/*
 * Checks the sliding element at 0x8010D0C0, which looks up its current step in a table of code
 * addresses and starts, slides in, stays shown, fades or does nothing. It draws through
 * resident_8007E6DC, and the step byte carries the progress from frame to frame. The first test
 * takes single steps and odd table contents; the other two run the slide and the fade to their
 * end.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_8007E6DC = 0x8007E6DC;
constexpr Place step = self.u8(7), position = self.s16(0x60), level = self.s16(0x62);
constexpr u32 data_word = 0x80123450, resource_word = 0x80154320;

// The step table in the order of the blocks; the body accepts them in any order.
const Values overlay_data{{mem.u32(0x80109078), {0x8010D100, 0x8010D110, 0x8010D168, 0x8010D1B4, 0x8010D22C}},
                          {mem.u32(0x8011A6D4), data_word},
                          {mem.u32(0x800ECF80), resource_word}};

// Only the horizontal position and the level vary between draws; the other three halves stay 184,
// 0 and 0.
Call drawn(s32 at, s32 drawn_level) {
    return {resident_8007E6DC, halves({at, 184, 0, 0}), data_word, resource_word, words({drawn_level})};
}

// The shown step draws 127 whatever level holds. The fade draws first and subtracts 8 afterwards,
// so 23 is drawn, 15 is stored, and then level becomes 0 and the step 4. Steps of 5 and above are
// rejected before the lookup: the row for 0xFF plants a valid block address there and still
// expects nothing. The start block adds one to step instead of storing 1, as the reordered table
// shows by going from 4 to 5.
TEST(SlidingElement, RunsTheStepThatTheTableNames) {
    play({"stage-k", 0x8010D0C0, {self}, overlay_data, {resident_8007E6DC, 5}},
         {
             {"starts", {}, {}, {}, only({{position, 320}, {step, 1}})},
             {"shown", {{step, 2}, {position, 250}, {level, 3}}, {}, {drawn(250, 127)}, only(), 5, {}},
             {"fades", {{step, 3}, {position, 248}, {level, 40}}, {}, {drawn(248, 40)}, only({level, 32})},
             {"faded",
              {{step, 3}, {position, 248}, {level, 23}},
              {},
              {drawn(248, 23)},
              only({{level, 0}, {step, 4}}),
              any,
              {{level, 15}, {level, 0}, {step, 4}}},
             {"only the level's low byte is drawn",
              {{step, 3}, {level, 0x1FF}},
              {},
              {drawn(0, 0xFF)},
              only({level, 0x1F7})},
             {"the step that does nothing", {step, 4}, {}, {}, only()},
             {"beyond the table", {step, 5}, {}, {}, only()},
             {"far beyond", {{step, 0xFF}, {mem.u32(0x80109078 + 4 * 0xFF), 0x8010D100}}, {}, {}, only()},
             {"a position below 248",
              {{step, 1}, {position, 200}},
              {},
              {drawn(248, 127)},
              only({{position, 248}, {level, 127}, {step, 2}})},
             {.name = "a foreign word",
              .given = {{step, 1}, {mem.u32(0x8010907C), 0x80100000}},
              .holds = only(),
              .exit = 0x80100000},
             {"a word in another order",
              {{step, 4}, {mem.u32(0x80109088), 0x8010D100}},
              {},
              {},
              only({{position, 320}, {step, 5}})},
         });
}

TEST(SlidingElement, SlidesInOverThirteenFramesAndDrawsEachOne) {
    Machine machine("stage-k");
    machine.given(overlay_data).given({{step, 1}, {position, 320}});
    // Each move is a quarter of the distance to 248, rounded down but at least 2: 320 - 72 / 4 =
    // 302, and 255 goes to 253. From 249 that would pass the target, so the position stops at 248.
    const std::vector<s32> positions{302, 289, 279, 272, 266, 262, 259, 257, 255, 253, 251, 249, 248};
    for (const s32 at : positions) {
        machine.call(0x8010D0C0, self);
        EXPECT_THAT(machine, Called({drawn(at, 127)})) << at;
        EXPECT_EQ(machine[position], at);
        // The step changes in the same frame that reaches 248, so no extra sliding frame follows.
        EXPECT_EQ(machine[step], at == 248 ? 2 : 1) << at;
    }
    EXPECT_EQ(machine[level], 127);
}

TEST(SlidingElement, FadesOverFourteenFrames) {
    Machine machine("stage-k");
    machine.given(overlay_data).given({{step, 3}, {position, 248}, {level, 127}});
    // The levels drawn run from 127 down to 23 by 8, which makes 14 frames.
    for (s32 drawn_level = 127; drawn_level >= 23; drawn_level -= 8) {
        EXPECT_EQ(machine[step], 3);
        machine.call(0x8010D0C0, self);
        EXPECT_THAT(machine, Called({drawn(248, drawn_level)})) << drawn_level;
    }
    EXPECT_THAT(machine, Holds({{level, 0}, {step, 4}}));
    // One more call in step 4 must draw nothing.
    machine.call(0x8010D0C0, self);
    EXPECT_THAT(machine, Called({}));
}

}  // namespace
}  // namespace test
