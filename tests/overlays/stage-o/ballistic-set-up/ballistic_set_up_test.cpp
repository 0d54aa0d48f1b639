/*
 * Checks how the set-up fills a ballistic object's record and picks its two launch speeds. Fixed
 * fields come first, then a resident call whose answer decides the state, then the speeds. Variant
 * 0 draws a pair from a six-entry table with a random number; variants 1 and 2 start at -469
 * vertically and take a horizontal speed from the distance to a reference point. A nonzero facing
 * flag turns the horizontal speed around in both ways.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address set_up_ballistic_object = 0x80117BF4, resident_rand = 0x8009A450, resident_8004766C = 0x8004766C,
                  resident_isqrt = 0x80084080;
constexpr Place variant = self.u8(3), lifecycle_state = self.u8(4), facing_flag = self.u8(0xBE),
                horizontal_speed = self.s16(0x4E), vertical_speed_50 = self.s16(0x50), ref_x = mem.s16(0x1F800160),
                ref_z = mem.s16(0x1F800164);
// Each entry is two signed halves, the horizontal speed and then the vertical one, so entry k
// starts 4 * k bytes in.
constexpr Address speed_pairs = 0x801268B0;

// The distance runs from (40, -20) to (100, 60): 60 and 80 give 60 * 60 + 80 * 80 = 10000, which
// is handed to the square root. Its root 100 gives a speed of 60. The random routine is called
// here too, although the speeds do not come from it. The record is already in state 1 when the
// speeds are stored, and +0x5E is 1, which keeps the flight from spawning a flyer.
TEST(BallisticSetUp, StoresItsFieldsInOrderThenItsSpeedFromTheReferenceDistance) {
    play({"stage-o-06", set_up_ballistic_object, {self}, {{variant, 1}, {self.s16(0x2E), 40}, {self.s16(0x36), -20}}},
         {{.name = "every store, in order",
           .given = {{ref_x, 100}, {ref_z, 60}},
           .answers = {resident_rand, 1000},
           .calls = {resident_rand, {resident_8004766C, self, 60, 1}, {resident_isqrt, 100 * 100}},
           .stores = {{self.u8(0x0B), 22},   {self.u32(0x7C), 0x8011353C}, {self.u32(0x78), 0x8011C6F4},
                      {self.u16(0x82), 120}, {self.u16(0x86), 120},        {self.u8(0x0D), 1},
                      {self.u8(0x00), 1},    {self.u8(0x29), 0},           {self.u8(0x5F), 0},
                      {self.u8(0x2B), 0},    {self.u8(0xBF), 0},           {self.u16(0x54), 0},
                      {self.u16(0x56), 0},   {self.u16(0x58), 0},          {self.u16(0x80), 60},
                      {self.u16(0x84), 60},  {self.u16(0x50), 0},          {self.u16(0x60), 0},
                      {self.u8(0x5E), 1},    {self.u16(0x64), 300},        {self.u16(0x62), 0},
                      {lifecycle_state, 1},  {vertical_speed_50, -469},    {horizontal_speed, 60}}}});
}

// The speed is 18 * distance / 30, with the distance first cut to a signed 16-bit value. 101 gives
// 60.6 and so 60; with the facing flag set it gives -60, not -61, as a rounding down would. Any
// nonzero flag counts, as the 7 shows. An answer of -1 from resident_8004766C sets state 3 instead
// of 1, but does not skip the speeds.
TEST(BallisticSetUp, HorizontalSpeedIsThreeFifthsOfTheDistanceTruncatedTowardZero) {
    play({"stage-o-06", set_up_ballistic_object, {self}, {{variant, 2}}, {resident_rand, 0x7FFF}},
         {
             {.name = "distance 0",
              .answers = {resident_isqrt, 0},
              .holds = {{horizontal_speed, 0}, {vertical_speed_50, -469}, {lifecycle_state, 1}}},
             {.name = "distance 100", .answers = {resident_isqrt, 100}, .holds = {{horizontal_speed, 60}}},
             {.name = "distance 100 with the facing flag set",
              .given = {facing_flag, 1},
              .answers = {resident_isqrt, 100},
              .holds = {{horizontal_speed, -60}, {vertical_speed_50, -469}}},
             {.name = "distance 101", .answers = {resident_isqrt, 101}, .holds = {{horizontal_speed, 60}}},
             {.name = "distance 101 with the facing flag set",
              .given = {facing_flag, 7},
              .answers = {resident_isqrt, 101},
              .holds = {{horizontal_speed, -60}}},
             // 40000 is read as -25536: 18 * -25536 / 30 = -15321.6.
             {.name = "a distance past 32767 wraps",
              .answers = {resident_isqrt, 40000},
              .holds = {{horizontal_speed, -15321}}},
             // -32768 negated is 32768, not a 16-bit -32768: 18 * 32768 / 30 = 19660.8.
             {.name = "the wrapped -32768 with the facing flag set",
              .given = {facing_flag, 1},
              .answers = {resident_isqrt, 0x8000},
              .holds = {{horizontal_speed, 19660}}},
             {.name = "resident_8004766C answers -1: the speeds are still set",
              .answers = {{resident_isqrt, 100}, {resident_8004766C, -1}},
              .holds = {{lifecycle_state, 3}, {horizontal_speed, 60}, {vertical_speed_50, -469}}},
         });
}

// The entry is answer * 6 / 32768, rounded down, so the largest answer, 0x7FFF, still stays inside
// the table at entry 5. The limits follow: 5461 * 6 = 32766 is entry 0, 5462 * 6 = 32772 is entry
// 1, and 13000 * 6 = 78000 is entry 2. No square root is called on this path.
TEST(BallisticSetUp, VariantZeroTakesARandomPairAndNegatesOnlyItsHorizontalSpeed) {
    // Each of the twelve halves differs from the others, so a wrong entry or swapped halves would
    // show in the stored speeds.
    const Values table{{mem.s16(speed_pairs), {11, -21, 12, -22, 13, -23, 14, -24, 15, -25, 16, -26}}, {variant, 0}};
    play({"stage-o-06", set_up_ballistic_object, {self}, table},
         {
             {"answer 0 picks entry 0",
              {},
              {resident_rand, 0},
              {resident_rand, {resident_8004766C, self, 60, 0}},
              {{horizontal_speed, 11}, {vertical_speed_50, -21}, {lifecycle_state, 1}}},
             {.name = "answer 5461 still entry 0",
              .answers = {resident_rand, 5461},
              .holds = {{horizontal_speed, 11}, {vertical_speed_50, -21}}},
             {.name = "answer 5462 entry 1",
              .answers = {resident_rand, 5462},
              .holds = {{horizontal_speed, 12}, {vertical_speed_50, -22}}},
             {.name = "answer 27307 entry 5",
              .answers = {resident_rand, 27307},
              .holds = {{horizontal_speed, 16}, {vertical_speed_50, -26}}},
             {.name = "the facing flag set",
              .given = {facing_flag, 1},
              .answers = {resident_rand, 0x7FFF},
              .holds = {{horizontal_speed, -16}, {vertical_speed_50, -26}}},
             {.name = "resident_8004766C answers -1",
              .answers = {{resident_rand, 13000}, {resident_8004766C, -1}},
              .holds = {{lifecycle_state, 3}, {horizontal_speed, 13}, {vertical_speed_50, -23}}},
         });
}

}  // namespace
}  // namespace test
