/*
 * Checks three small helpers: one creates a record and ties it to the caller, one returns the
 * heading from a spot to the pivot, and one counts a byte down and makes a call when it runs out.
 * Each is entered directly and shares no state with the others here.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), sub_record_0 = record(1), made = record(2), pivot = record(3), spot = record(4);
constexpr Address resident_8003116C = 0x8003116C, resident_atan2 = 0x80085690, resident_80074590 = 0x80074590;

TEST(SpawnHeadingCountdown, RecordWithTheCallerAsParent) {
    // The planted 61 must come back as the first argument of resident_8003116C. A 0 answer is
    // passed on and nothing is written through it.
    play({"stage-d-03", 0x8012CE30, {self, spot, 2}, {{mem.s16(0x8014A244), 61}, {made.u8(0x28), 3}}},
         {
             {"makes the caller the parent and sets bit 7 of +0x28",
              {},
              {resident_8003116C, made},
              {{resident_8003116C, 61, spot, -100}},
              only({{made.u32(0x10), self}, {made.u8(0x28), 0x83}}),
              made},
             {"no record", {}, {resident_8003116C, 0}, {resident_8003116C}, only(), 0},
         });
}

// The pivot is found through the word that kind 4 stores for itself during set-up.
TEST(SpawnHeadingCountdown, HeadingToPivot) {
    // The arguments are 300 - 100 = 200 and 500 - 200 = 300. Differences and result are cut to
    // signed 16 bits: 40000 becomes -25536, 0x12345 becomes 0x2345.
    play({"stage-d-01", 0x8012CE8C, {spot}, {{mem.u32(0x1F800218), pivot}}},
         {
             {"toward the pivot",
              {{pivot.s16(0x2E), 500}, {pivot.s16(0x36), 100}, {spot.s16(2), 200}, {spot.s16(10), 300}},
              {resident_atan2, 0x12345},
              {{resident_atan2, 200, 300}},
              only(),
              0x2345},
             {"a wide gap wraps first",
              {{pivot.u16(0x2E), 40000}, {pivot.s16(0x36), 0}},
              {resident_atan2, 0xF000},
              {{resident_atan2, 0, -25536}},
              only(),
              -4096},
         });
}

TEST(SpawnHeadingCountdown, Countdown) {
    // The call comes when the byte is already 0, not when it reaches 0, so a reload of 12 puts
    // thirteen calls between two firings.
    play({"stage-d-03",
          0x8012CEE0,
          {self},
          {{self.u32(0xC0), sub_record_0}, {mem.u8(0x8014A258), {11, 12, 13, 14, 15, 16, 17, 18}}}},
         {
             {"counts down", {self.u8(0x5F), 1}, {}, {}, only({self.u8(0x5F), 0}), 0},
             {"at 0 calls resident_80074590 and reloads",
              {sub_record_0.u16(0x16), 0x240},
              {},
              {{resident_80074590, 6, 4, 30}},
              only({self.u8(0x5F), 12}),
              12},
         });
}

}  // namespace
}  // namespace test
