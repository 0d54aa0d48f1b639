/*
 * Runs the routine at 0x80114650, which moves a signed offset 64 closer to zero on each call and
 * writes the base less that offset into a second record. The result is 1 on the call that has to
 * clamp the offset, otherwise 0.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// Direction 0 subtracts and direction 1 adds; 2 leaves the offset alone but still writes the
// target. From 100 the step gives 36, so the target gets 1000 - 36 = 964. Landing exactly on zero
// returns 0, and the next call, which overshoots and is clamped, returns 1.
TEST(StageGOffsetSettle, StepsTheOffsetTowardZero) {
    constexpr Record settling = record(0), target = record(1);
    constexpr Place direction = settling.u8(0x46), offset = settling.s16(0x50), base = settling.u16(0x5A),
                    base_less_offset = target.u16(0x0A);
    // The third list of a clamping row shows the overshoot reaching memory first: 10 is stored as
    // -54, then as 0. The target is written after that, so it sees the clamped offset. It keeps 16
    // bits: 1000 - 2000 becomes 64536.
    play({"stage-g-01 stage-g-08 stage-g-16", 0x80114650, {settling, target}, {{base, 1000}}},
         {
             {"falling from 64: arrives next time",
              {offset, 64},
              {},
              {},
              only({{offset, 0}, {base_less_offset, 1000}}),
              0},
             {"falling past zero",
              {offset, 10},
              {},
              {},
              only({{offset, 0}, {base_less_offset, 1000}}),
              1,
              {{offset, -54}, {offset, 0}, {base_less_offset, 1000}}},
             {"falling at zero",
              {offset, 0},
              {},
              {},
              only({base_less_offset, 1000}),
              1,
              {{offset, -64}, {offset, 0}, {base_less_offset, 1000}}},
             {"falling from 100", {offset, 100}, {}, {}, only({{offset, 36}, {base_less_offset, 964}}), 0},
             {"rising from -64",
              {{direction, 1}, {offset, -64}},
              {},
              {},
              only({{offset, 0}, {base_less_offset, 1000}}),
              0},
             {"rising past zero",
              {{direction, 1}, {offset, -10}},
              {},
              {},
              {},
              1,
              {{offset, 54}, {offset, 0}, {base_less_offset, 1000}}},
             {"rising at zero", {direction, 1}, {}, {}, {}, 1, {{offset, 64}, {offset, 0}, {base_less_offset, 1000}}},
             {"rising from -100",
              {{direction, 1}, {offset, -100}},
              {},
              {},
              only({{offset, -36}, {base_less_offset, 1036}}),
              0},
             {"another direction stays",
              {{direction, 2}, {offset, 5}},
              {},
              {},
              only({base_less_offset, 995}),
              0,
              {{base_less_offset, 995}}},
             {"the base_less_offset value wraps",
              {{direction, 2}, {offset, 2000}},
              {},
              {},
              {base_less_offset, 0xFFFF & (1000 - 2000)},
              0},
         });
}

}  // namespace
}  // namespace test
