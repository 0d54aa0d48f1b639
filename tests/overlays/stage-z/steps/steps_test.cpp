/*
 * Tests small routines that change angles and speeds. The first moves a 16-bit value toward a
 * target and returns 1 once it has arrived. The others share the direction byte at +0xBE, which
 * reverses what they write, and are entered at separate addresses: 0x8011EEBC for the speed,
 * 0x8011EEDC for the angles and 0x8011EF38 for the bare return.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Place value = self.u16(0x10), speed = self.s16(0x44), heading = self.u16(0x56),
                second_orientation_angle = self.u16(0x58), direction = self.u8(0xBE);
constexpr Place heading_source = mem.u16(0x1F8001A0), second_orientation_angle_source = mem.u16(0x1F8001A2);
constexpr Address resident_80076D68 = 0x80076D68;

// The difference is taken in 16 bits, so 0x10 to 0xFFF0 is -32 and not 65504. Small differences
// snap, middle ones take a fraction, and large ones call resident_80076D68 and end 192 short of
// the target.
TEST(ApproachStep, SnapsStepsAndJumps) {
    // The fourth argument selects the fast form, which snaps at 32 instead of 16 and moves a
    // quarter instead of an eighth. From 1000 to 1200 that is 200 / 8 = 25 or 200 / 4 = 50. Going
    // back to 900, -100 / 8 rounds down to -13, giving 987. A difference of 17 would move just 2,
    // so the least step of 12 applies. The jumps give 1300 - 192 = 1108 and 700 + 192 = 892.
    play({"stage-z-01", 0x8011EDCC, {7, 1016, self + 0x10, 0}, {value, 1000}},
         {{"snaps", {}, {}, {}, only({value, 1016}), 1},
          {"steps by the floor", {a1, 1017}, {}, {}, only({value, 1012}), 0},
          {"steps a fraction", {a1, 1200}, {}, {}, only({value, 1025}), 0},
          {"steps back", {a1, 900}, {}, {}, only({value, 987}), 0},
          {"steps fast", {{a1, 1200}, {a3, 1}}, {}, {}, only({value, 1050}), 0},
          {"snaps fast", {{a1, 1032}, {a3, 1}}, {}, {}, only({value, 1032}), 1},
          {"jumps", {{a1, 1300}, {a3, 1}}, {}, {{resident_80076D68, 7, 1300, self + 0x10, 1}}, only({value, 1108}), 0},
          {"jumps back", {a1, 700}, {}, {{resident_80076D68, 7, 700, self + 0x10, 0}}, only({value, 892}), 0},
          {"goes the short way round", {{value, 0x10}, {a1, 0xFFF0}}, {}, {}, only({value, 4}), 0},
          {"snaps the short way round", {{value, 0x10}, {a1, 0xFFF0}, {a3, 1}}, {}, {}, only({value, 0xFFF0}), 1}});
}

// Angles have 4096 units to a turn. Reversing moves the heading by half a turn, 3000 - 2048 = 952,
// and negates the second angle, 4096 - 100 = 3996; 0 stays 0 rather than becoming 4096.
TEST(DirectionSetters, SetTheSpeedAndAnglesByTheDirectionByte) {
    // The default second argument, 300, is the speed at the first entry. At 0x8011EEDC it is just
    // nonzero, which asks for the second angle too, and cases with 0 write the heading alone.
    play({"stage-z-01", 0x8011EEBC, {self, 300}, {{heading_source, 3000}, {second_orientation_angle_source, 100}}},
         {{"speed forward", {}, {}, {}, only({speed, 300})},
          {.name = "speed reversed", .given = {direction, 1}, .holds = only({speed, -300})},
          {.name = "heading", .given = {a1, 0}, .holds = only({heading, 3000}), .start = 0x8011EEDC},
          {.name = "heading and second orientation angle",
           .holds = only({{heading, 3000}, {second_orientation_angle, 100}}),
           .start = 0x8011EEDC},
          {.name = "reversed heading",
           .given = {{direction, 1}, {a1, 0}},
           .holds = only({heading, 952}),
           .start = 0x8011EEDC},
          {.name = "reversed heading and second orientation angle",
           .given = {direction, 1},
           .holds = only({{heading, 952}, {second_orientation_angle, 3996}}),
           .start = 0x8011EEDC},
          {.name = "reversed, a second orientation angle of 0",
           .given = {{direction, 1}, {second_orientation_angle_source, 0}},
           .holds = only({{heading, 952}, {second_orientation_angle, 0}}),
           .start = 0x8011EEDC},
          {.name = "at the return", .holds = only(), .start = 0x8011EF38}});
}

}  // namespace
}  // namespace test
