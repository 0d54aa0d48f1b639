/*
 * Runs four small-object routines of one overlay module on a test machine and compares their calls
 * and stores with tables of rows. Each row starts from the scene of its test and adds its own
 * given values, so it can enter a state directly by setting the state byte at +4. In these
 * routines state 0 sets up and goes on into the work of state 1 within the same call, and the end
 * of that work leads to state 2.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_8002B278 = 0x8002B278, resident_80031780 = 0x80031780, resident_8007A624 = 0x8007A624;
constexpr Place state = self.u8(4);

// The step comes off the half at +0x2E with no floor at zero: from 2, a step of 4 leaves 65534,
// hence the cast to u16. With +0x38 at 0 one more step is still taken before state 2.
const Rows slide_rows(s32 step) {
    return {
        {"sets up and slides",
         {{self.u16(0x2E), 2}, {self.u32(0x38), 77}},
         {resident_8002B278, 0},
         {{resident_8002B278, self}, {resident_80031780, self}},
         only({{state, 1}, {self.u16(0x2E), u16(2 - step)}, {self.u32(0x34), 77}})},
        {"resident_8002B278 answers nonzero",
         {{state, 1}, {self.u32(0x38), 77}},
         {resident_8002B278, 1},
         {{resident_8002B278, self}},
         {}},
        {"+0x38 at 0",
         {{state, 1}, {self.u16(0x2E), 100}, {self.u32(0x34), 5}},
         {},
         {},
         only({{self.u16(0x2E), 100 - step}, {self.u32(0x34), 0}, {state, 2}})},
        {"state 3", {state, 3}, {}, {{resident_8007A624, self}}, only()},
        {"state 4", {state, 4}, {}, {}, only()},
    };
}

TEST(SmallObjects, SlidesByFour) { play({"stage-e-20", 0x8012E6A0, {self}}, slide_rows(4)); }
TEST(SmallObjects, SlidesByEighteen) { play({"stage-e-20", 0x8012EA70, {self}}, slide_rows(18)); }

TEST(SmallObjects, ColourWordBrightens) {
    constexpr Place colour = self.u32(0x54), colour_step = self.u32(0x58), top_byte_source = self.s32(0x5C);
    // A step adds colour_step, puts top_byte_source in the top byte, then takes 1 from each low
    // byte of the step and 5 from the source. So 0x487E7E7E + 0x00040404 = 0x48828282, and source
    // 67 (0x43) makes it 0x43828282. The limit is tested before the step, so only the next call
    // ends it. Byte +0x29 starts at 3 to make its clearing visible.
    play({"stage-e-20", 0x8012E74C, {self}, {{self.u8(0x29), 3}}},
         {
             {"sets up and brightens",
              {},
              {},
              {},
              only({{self.u32(0x50), 0x80138184},
                    {top_byte_source, 122},
                    {self.u32(0x3C), self + 0x54},
                    {colour, 0x7F101010},
                    {colour_step, 0x000F0F0F},
                    {self.s16(0x48), {0, 0, 0}},
                    {self.u8(0x29), 0},
                    {self.s16(0x32), -140},
                    {state, 1},
                    {self.u8(1), 1}})},
             {"last step",
              {{state, 1}, {colour, 0x487E7E7E}, {colour_step, 0x00040404}, {top_byte_source, 67}},
              {},
              {},
              only({{colour, 0x43828282}, {colour_step, 0x00030303}, {top_byte_source, 62}, {self.u8(1), 1}})},
             {"above the limit", {{state, 1}, {colour, 0x43828282}}, {}, {}, only({state, 2})},
             {"state 2", {state, 2}, {}, {{resident_8007A624, self}}, only()},
             {.name = "the colour is read once for the test and the step",
              .given = {{state, 1}, {colour, 0x487E7E7E}},
              .accesses = {etc, load(state), load(colour), store(self.u8(1), 1), load(colour_step), store(colour),
                           load(top_byte_source), store(colour), etc}},
         });
}

TEST(SmallObjects, WalksItsTable) {
    Values table;
    // The words carry k, so a wrong index shows in the result. The index at +7 is raised before it
    // is tested: 12 becomes 13 and yields 0x100D, while 13 becomes 14 and ends the walk.
    for (u32 k = 0; k < 14; ++k) table = table + Values{{mem.u32(0x80109E00 + 8 * k), {0x1000 + k, 0x2000 + k}}};
    play({"stage-e-20", 0x8012EC78, {self}, table},
         {
             {"sets up and takes entry 0",
              {},
              {},
              {{resident_8002B278, self}},
              only({{self.s16(0x48), {0, 0, 1024, 0}},
                    {state, 1},
                    {self.u8(7), 0},
                    {self.u32(0x3C), 0x1000},
                    {self.u32(0x50), 0x2000}})},
             {"entry 13",
              {{state, 1}, {self.u8(7), 12}},
              {},
              {{resident_8002B278, self}},
              only({{self.u8(7), 13}, {self.u32(0x3C), 0x100D}, {self.u32(0x50), 0x200D}})},
             {"past the table", {{state, 1}, {self.u8(7), 13}}, {}, {}, only({{self.u8(7), 14}, {state, 2}})},
             {"state 3", {state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"state 4", {state, 4}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
