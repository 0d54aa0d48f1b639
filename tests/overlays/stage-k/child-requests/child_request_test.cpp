/*
 * Checks a four-step routine at 0x8011218C that asks resident_8007DEF8 for a child, waits until
 * the child's byte 4 is 2, answers by raising it to 3 and then returns 1. request_step carries the
 * progress between calls, and child_word holds the child until the last step clears it. Of the two
 * bytes it counts in, the camera scripts and the craft's hover wait on the second, 0x800BFA57.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), child = record(1);
constexpr Address resident_8007DEF8 = 0x8007DEF8;
constexpr Place request_step = self.u8(0x78), request_parameter = self.u8(0x7A), parameter_source = self.s16(0x74),
                request_code = self.u16(0x72), child_word = self.u32(0x10), child_byte_4 = child.u8(4),
                children_obtained = mem.u8(0x800BFA56), children_answered = mem.u8(0x800BFA57);

// The code is passed with bit 0x1000 set and as a signed halfword: 0x0205 goes out as 0x1205, and
// 0x9000 as -0x7000. Step 0 runs on into step 1 in the same call, so a fresh request that succeeds
// ends at step 2. An answer of 0 is still stored in child_word, and step 1 stays to ask again.
// Both counters are bytes and go from 255 to 0.
TEST(ChildRequest, RequestsWaitsAnswersAndReportsDone) {
    play({"stage-k", 0x8011218C, {self}, {{request_code, 0x0205}, {request_parameter, 9}}, {resident_8007DEF8, child}},
         {
             {"takes the parameter and asks at once",
              {parameter_source, 0x1234},
              {},
              {{resident_8007DEF8, 0x1205, 0x34, 3}},
              only({{request_parameter, 0x34}, {request_step, 2}, {child_word, child}, {children_obtained, 1}}),
              0},
             {"a negative source keeps the parameter",
              {parameter_source, -1},
              {},
              {{resident_8007DEF8, 0x1205, 9, 3}},
              {},
              0},
             {"none made: asks again next time",
              {request_step, 1},
              {resident_8007DEF8, 0},
              {{resident_8007DEF8, 0x1205, 9, 3}},
              only({child_word, 0}),
              0,
              {{child_word, 0}}},
             {"bit 0x1000 already set, and bit 15",
              {{request_step, 1}, {request_code, 0x9000}},
              {},
              {{resident_8007DEF8, -0x7000, 9, 3}}},
             {"the count wraps",
              {{request_step, 1}, {children_obtained, 255}},
              {},
              {resident_8007DEF8},
              {{children_obtained, 0}, {request_step, 2}}},
             {"child not ready", {{request_step, 2}, {child_word, child}, {child_byte_4, 1}}, {}, {}, only(), 0},
             {"child answered",
              {{request_step, 2}, {child_word, child}, {child_byte_4, 2}, {children_answered, 255}},
              {},
              {},
              only({{child_byte_4, 3}, {children_answered, 0}, {request_step, 3}}),
              0},
             {"done", {{request_step, 3}, {child_word, child}}, {}, {}, only({child_word, 0}), 1},
             {"beyond", {request_step, 4}, {}, {}, only(), 0},
             {"far beyond", {request_step, 255}, {}, {}, only(), 0},
         });
}

}  // namespace
}  // namespace test
