/*
 * Takes a record through a table of 14 word pairs, one pair per call. State 0 installs pair 0,
 * state 1 lets the counter at +7 pick the following ones, and past pair 13 the record goes to
 * state 2. After an install the routine calls resident_8002B278, and a zero answer leads on to
 * resident_80031780, whose answer is then returned.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), table = Record{0x8010A11C};
constexpr Address resident_rand = 0x8009A450, resident_8002B278 = 0x8002B278, resident_80031780 = 0x80031780,
                  resident_8007A624 = 0x8007A624;
constexpr Place state = self.u8(4), step_counter = self.u8(7);

// Fills in the first and last pairs; at 8 bytes a pair, pair 13 starts 104 bytes in.
const Values step_pairs = {
    {table.u32(0), {0x80150000, 0x101010}}, {table.u32(8 * 13), {0x801500D0, 0x131313}}, {self.u32(0x38), 0x80160000}};

TEST(SteppedTableEffect, InstallsFourteenEntriesAndEnds) {
    const Values entry_0_installed = {
        {self.u32(0x34), 0x80160000}, {self.u32(0x3C), 0x80150000}, {self.u32(0x50), 0x101010}};
    // The counter goes up before it is used: 12 installs pair 13, 13 becomes 14 and ends with
    // nothing installed, and 255 wraps to 0 and installs pair 0 again. The random answer is cut to
    // its low half, so 0x12345 is stored as 0x2345.
    play(
        {"stage-z-01",
         0x80139F44,
         {self},
         step_pairs,
         {{resident_rand, 0x12345}, {resident_8002B278, 0}, {resident_80031780, 7}}},
        {
            {.name = "starts",
             .given = {state, 0},
             .calls = {resident_rand, {resident_8002B278, self}, {resident_80031780, self}},
             .holds = only(entry_0_installed + Values{{self.u16(0x4E), 0x2345}, {state, 1}, {step_counter, 0}}),
             .result = 7},
            {.name = "last pair",
             .given = {{state, 1}, {step_counter, 12}},
             .answers = {resident_8002B278, 1},
             .calls = {resident_8002B278},
             .holds = only({{step_counter, 13},
                            {self.u32(0x34), 0x80160000},
                            {self.u32(0x3C), 0x801500D0},
                            {self.u32(0x50), 0x131313}}),
             .result = 1},
            {"ends", {{state, 1}, {step_counter, 13}}, {}, {}, only({{step_counter, 14}, {state, 2}}), 2},
            {"wraps",
             {{state, 1}, {step_counter, 255}},
             {},
             {etc},
             only(entry_0_installed + Values{{step_counter, 0}})},
            {"handed to resident_8007A624", {state, 3}, {resident_8007A624, 5}, {{resident_8007A624, self}}, only(), 5},
            {"does nothing in state 4", {state, 4}, {}, {}, only(), 0},
        });
}

}  // namespace
}  // namespace test
