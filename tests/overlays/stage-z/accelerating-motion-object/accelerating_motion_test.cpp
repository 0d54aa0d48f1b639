/*
 * Checks a routine that first has a record pushed or selected, then moves it along y at a growing
 * rate until an end test answers. Sub-state 0 sets up and makes a step in the same call, 1 makes
 * further steps, and the tested sub-state 2 goes straight to the closing calls. The result is 1
 * only in the case where the end test answers, which also puts the sub-state back to 0.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
// stage Z: contact_stack_push puts the record on "the overlay's record stack"; push_if_in_current_zone is
// "a selection routine".
constexpr Address accelerate = 0x801146E8, resident_8007778C = 0x8007778C, contact_stack_push = 0x8010E5C4,
                  push_if_in_current_zone = 0x8012B118, resident_8004766C = 0x8004766C, resident_80048750 = 0x80048750,
                  resident_800517F8 = 0x800517F8, resident_80049250 = 0x80049250;
// y moves by the rate shifted left by 8, so a rate of 2048 adds 0x80000 in a step.
constexpr Place sub_state = self.u8(6), rate = self.s16(0x4A), rate_step = self.u16(0x50), y = self.s32(0x30),
                heading = self.u16(0x56), area_bits = mem.u16(0x800BFE56), area_number = mem.u8(0x800BF870);

TEST(AcceleratingMotion, MovesUntilTheEndTestAnswers) {
    // The two scratchpad halves end up at +0x56 and +0x58, the second only when the end test
    // answers.
    const Values scratchpad_and_end_test_halves{{mem.u16(0x1F8001A0), {0x123, 0x456}}, {self.u16(0x84), {10, 40}}};
    // The last argument is the half at +0x86 less the one at +0x84: 40 - 10 = 30.
    const Calls tail{{resident_800517F8, self}, {resident_8004766C, self}, {resident_80049250, self, 0, 30}};
    // Area 3 has its bit set in 0x08 and is pushed directly; area 2 has not, so the selection
    // routine decides. Area 19 must not wrap round to bit 3. The step moves y by the old rate
    // before the increase counts: from 10240, y gains 10240 << 8 and the rate becomes 12288. At
    // the cap, 14336 is stored first and then cut back to 12288.
    play({"stage-z",
          accelerate,
          {self},
          {scratchpad_and_end_test_halves, {area_number, 3}, {area_bits, 0x08}},
          {{push_if_in_current_zone, 1}}},
         {{.name = "sets up and makes its first motion step",
           .calls = {{resident_8007778C, self},
                     {contact_stack_push, self},
                     {resident_8004766C, self, with({sub_state, 1})},
                     {resident_80048750, self},
                     tail},
           .holds = only({{sub_state, 1}, {rate, 2048}, {rate_step, 2048}, {heading, 0x123}}),
           .result = 0},
          {.name = "the selection lets the call go on",
           .given = {{area_number, 2}, {sub_state, 1}, {rate_step, 2048}, {rate, 2048}, {y, 0x10000}},
           .calls = {resident_8007778C, {push_if_in_current_zone, self}, tail},
           .holds = only({{rate, 4096}, {y, 0x10000 + (2048 << 8)}}),
           .result = 0},
          {.name = "a refused selection",
           .given = {area_number, 19},
           .answers = {push_if_in_current_zone, 0},
           .calls = {resident_8007778C, push_if_in_current_zone},
           .holds = only(),
           .result = 0},
          {.name = "at the cap",
           .given = {{sub_state, 1}, {rate_step, 2048}, {rate, 12288}},
           .stores = {{rate, 14336}, {y, 12288 << 8}, {rate, 12288}},
           .accesses = {etc, load(rate), load(y), load(rate_step), store(rate, 14336), store(y), store(rate, 12288),
                        resident_800517F8, resident_8004766C, load(self.u16(0x86)), load(self.u16(0x84)),
                        resident_80049250, etc}},
          {.name = "reaches the cap",
           .given = {{sub_state, 1}, {rate_step, 2048}, {rate, 10240}},
           .stores = {{rate, 12288}, {y, 10240 << 8}}},
          {.name = "the end test answers",
           .given = {{sub_state, 1}, {rate_step, 2048}},
           .answers = {resident_80049250, 1},
           .calls = {resident_8007778C, contact_stack_push, tail, {resident_80048750, self}},
           .holds = only({{rate, 2048}, {sub_state, 0}, {heading, 0x123}, {self.u16(0x58), 0x456}}),
           .result = 1},
          {"another sub-state runs only the tail",
           {sub_state, 2},
           {},
           {resident_8007778C, contact_stack_push, tail},
           only(),
           0}});
}

}  // namespace
}  // namespace test
