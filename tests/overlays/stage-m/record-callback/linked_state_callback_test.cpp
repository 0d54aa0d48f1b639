/*
 * Plays one routine that puts 2 into byte 4 of the record linked at +0x38, calls 0x80074590 and
 * gives 1; the values checked at the call show that the store comes first.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), target = record(1);
constexpr Address end_step_effect = 0x80116B1C, resident_80074590 = 0x80074590;

TEST(LinkedStateCallback, SetsTheTargetStateTo2BeforeTheResidentCall) {
    // The second row enters at the call's ra with 77 in v0, so the result 1 must be set after the
    // call.
    play({"stage-m-01", end_step_effect, {self}, {self.u32(0x38), target}},
         {
             {"any state becomes 2",
              {target.u8(4), 7},
              {resident_80074590, 0x55},
              {{resident_80074590, 55, 22, 0, with({{target.u8(4), 2}, {v0, 2}, {v1, target}, {ra, 0x80116B40}})}},
              only({target.u8(4), 2}),
              1},
             {.name = "resumed at the return",
              .given = {v0, 77},
              .calls = {},
              .holds = only(),
              .result = 1,
              .start = 0x80116B40},
         });
}

}  // namespace
}  // namespace test
