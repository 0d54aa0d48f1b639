/*
 * Checks actions that work in two steps: step 0 prepares the halfword at +0x42 and moves the step
 * byte to 1, and step 1 uses that halfword on later calls.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), partner = record(1);
constexpr Place step = self.u8(0x78), prepared = self.u16(0x42);

TEST(TwoStepActions, HandsThePartnerItsHeading) {
    // The heading keeps its low 12 bits, so 0x1234 is stored as 0x234. The second step returns
    // whatever 0x80041438 answers, here 9.
    play(
        {"stage-d-01", 0x8011AB00, {self}, {{mem.u32(0x1F800214), partner}, {self.s16(0x2E), -5}, {self.s16(0x36), 7}}},
        {
            {.name = "finds the heading",
             .answers = {0x800782B0, 0x1234},
             .calls = {{0x800782B0, partner + 0x2C, -5, 7}},
             .holds = only({{prepared, 0x234}, {step, 1}}),
             .result = 0,
             // x before z; the step is read before the heading is stored
             .accesses = {etc, load(self.u16(0x2E)), load(self.u16(0x36)), 0x800782B0, load(step), store(prepared),
                          store(step, 1), etc}},
            {"hands it on",
             {{step, 1}, {prepared, 0x234}},
             {0x80041438, 9},
             {{0x80041438, partner, 0x234, 256}},
             only(),
             9},
            {"no such step", {step, 2}, {}, {}, only(), 0},
        });
}

TEST(TwoStepActions, CountedWaits) {
    // The result is 1 just on the call that brings the count to 0: 2 to 1 gives 0, 1 to 0 gives 1,
    // and a further call wraps to 0xFFFF and gives 0.
    play({"stage-d-11", 0x8011AB84, {self}},
         {
             {"starts", {}, {}, {}, only({{prepared, 15}, {step, 1}, {mem.u8(0x800BF818), 8}}), 0},
             {"counts", {{step, 1}, {prepared, 2}}, {}, {}, only({prepared, 1}), 0},
             {"runs out", {{step, 1}, {prepared, 1}}, {}, {}, only({prepared, 0}), 1},
             {"wraps after", {step, 1}, {}, {}, only({prepared, 0xFFFF}), 0},
         });
    play({"stage-d-11", 0x8011ABF0, {self}},
         {{"starts", {}, {}, {}, only({{prepared, 18}, {step, 1}, {mem.u8(0x800BF818), 9}}), 0}});
}

}  // namespace
}  // namespace test
