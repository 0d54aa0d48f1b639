/*
 * Drives one actor routine, run_second, through a wait, a leap, a pause and a glide, which byte +5
 * numbers 0 to 3. A row sets memory, makes a call and compares the calls made and the memory
 * changed; its own values replace the shared ones listed before the rows. The step byte carries
 * the route from one call to the next, so a row can enter any step by writing it. The glide ends
 * by writing 3 to byte +4 and leaves the step byte at 3.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), companion = record(1);
constexpr Address run_second = 0x80118BB4, resident_8007778C = 0x8007778C, resident_80074590 = 0x80074590,
                  resident_8003116C = 0x8003116C, resident_8006CBA8 = 0x8006CBA8, resident_80041718 = 0x80041718;
// x, y and z are the upper halves of the 32-bit words at +0x2C, +0x30 and +0x34, so adding 0x10000
// to such a word moves the actor by one unit.
constexpr Place route_step = self.u8(5), story_step = mem.u8(0x800BF9D6), frame_pacing = mem.u16(0x1F80017C),
                x = self.s16(0x2E), y = self.s16(0x32), z = self.s16(0x36), leap_speed = self.s16(0x50),
                frame_counter = self.s16(0x40);

// With the story byte at 7 the step stays 0, so the next call asks again; at 8 a single call sets
// z and the speed and moves on to step 1. Step 4 still makes the resident_8007778C call, but
// changes nothing.
TEST(SecondRoute, WaitsForTheStoryThenLeaps) {
    play({"stage-f-01", run_second, {self}, {{route_step, 0}}},
         {
             {"story 7", {story_step, 7}, {}, {{resident_8007778C, self}}, only()},
             {"story 8",
              {story_step, 8},
              {},
              {resident_8007778C, {resident_80074590, 130, 15, 0}, {resident_8003116C, 1, self + 0x2C, -20}},
              only({{z, 11960}, {self.u16(0x58), 1024}, {leap_speed, -6144}, {route_step, 1}})},
             {"step 4 and on", {{route_step, 4}, {story_step, 8}}, {}, {resident_8007778C}, only()},
         });
}

TEST(SecondRoute, TheLeapLandsOnItsSpot) {
    // The companion pointer at +0x14 may be null: the landing writes 1 to the companion's byte +5
    // only when there is one, and is otherwise the same.
    const Values leaping{{route_step, 1}, {self.u32(0x14), companion}, {self.u16(0x56), 0x100}, {y, -4000}};
    // Each call adds 896 to the speed, caps it at 6144 and then moves y by speed / 256. From 5504
    // the sum 6400 becomes 6144, so y goes from -4000 to -3976, 24 units. In the landing rows
    // -3290 + 24 = -3266 is past the spot, so y is put back to exactly -3280 and x to 5952,
    // whatever x was. The position and step 2 are already stored when resident_8006CBA8 is called.
    play({"stage-f-01", run_second, {self}, leaping},
         {
             {"capped after the add, x steps by 2",
              {{leap_speed, 5504}, {x, 5952}},
              {},
              {resident_8007778C, {resident_8006CBA8, self + 0x2C}},
              only({{leap_speed, 6144}, {x, 5954}, {y, -3976}, {self.u16(0x56), 0x180}})},
             {.name = "x stops short", .given = {{leap_speed, 0}, {x, 5953}}, .holds = {{x, 5953}, {leap_speed, 896}}},
             {"lands once y reaches the spot",
              {{leap_speed, 5248}, {y, -3290}, {x, 5000}, {self.u16(0x58), 1024}, {frame_counter, 3}},
              {},
              {resident_8007778C, {resident_8006CBA8, self + 0x2C, with({{y, -3280}, {route_step, 2}})}},
              {{companion.u8(5), 1},
               {x, 5952},
               {y, -3280},
               {self.u16(0x56), 1200},
               {self.u16(0x58), 0},
               {frame_counter, 0},
               {route_step, 2}}},
             {"lands without a companion",
              {{leap_speed, 5248}, {y, -3290}, {self.u32(0x14), 0}},
              {},
              {resident_8007778C, resident_8006CBA8},
              only({{leap_speed, 6144}, {x, 5952}, {y, -3280}, {self.u16(0x56), 1200}, {route_step, 2}})},
         });
}

TEST(SecondRoute, PausesThenGlidesToPoint3) {
    // The point lies 48, 280 and 500 units from the actor in x, y and z, which are the numbers the
    // math calls below must receive.
    const Values pausing{
        {route_step, 2}, {mem.s16(0x8013306A), {6000, -3000, 12500}}, {x, 5952}, {y, -3280}, {z, 12000}};
    // The math results are fixed so that each output can be traced: cosine 4096 / 16 gives 256 at
    // +0x48, while the sines 2048 and -1024 are negated and divided by 16 to give -128 at +0x4C
    // and 64 at +0x4A. The first angle, 0x100, is stored negated as 0xFF00. The aim also reloads
    // frame_counter with 60, which the glide counts down.
    play({"stage-f-01",
          run_second,
          {self},
          pausing,
          {{math::atan2, {0x100, 0x40}}, {math::cos, 4096}, {math::sin, {2048, -1024}}, {math::isqrt, 500}}},
         {
             {"the 29th frame", {frame_counter, 28}, {}, {resident_8007778C}, only({frame_counter, 29})},
             {"the 30th aims",
              {frame_counter, 29},
              {},
              {resident_8007778C,
               {math::atan2, 500, 48},
               {math::cos, -256},
               {math::sin, -256},
               {math::isqrt, 500 * 500 + 48 * 48, with({{s2, 0x8013306A}})},
               {math::atan2, 280, 500},
               {math::sin, -0x40},
               {resident_80041718, self, 1, 4, with({{self.s16(0x44), 6144}})}},
              only({{frame_counter, 60},
                    {self.u16(0x56), 0xFF00},
                    {self.s16(0x48), 256},
                    {self.s16(0x4C), -128},
                    {self.s16(0x4A), 64},
                    {self.s16(0x44), 6144},
                    {route_step, 3}})},
             // Each difference is the point's half minus the actor's, z before x.
             {.name = "the aim's reads",
              .given = {frame_counter, 29},
              .accesses = {etc, load(mem.s16(0x8013306E)), load(z), load(mem.s16(0x8013306A)), load(x), math::atan2,
                           etc, math::isqrt, load(mem.s16(0x8013306C)), load(y), math::atan2, etc}},
         });
    const Values gliding{
        {route_step, 3}, {self.s16(0x44), 6144}, {self.s16(0x48), {256, 64, -128}}, {self.s32(0x2C), {0, 0, 0}}};
    // Direction times speed is added to the 32-bit position words: 256 * 6144 is 0x180000, so x
    // advances 24 units a call, y 6 and z -12.
    const Values moved{{self.s32(0x2C), 256 * 6144}, {self.s32(0x30), 64 * 6144}, {self.s32(0x34), -128 * 6144}};
    // The cue needs the low bits of frame_pacing clear, so 8 gives it and 9 does not. The last
    // step makes no cue even with frame_pacing at 0: the count reaching 0 writes byte +4 instead,
    // after the actor has moved once more.
    play({"stage-f-01", run_second, {self}, gliding}, {
                                                          {"gliding, with its cue",
                                                           {{frame_counter, 2}, {frame_pacing, 8}},
                                                           {},
                                                           {resident_8007778C, {resident_80074590, 45, 20, -80}},
                                                           only(moved + Values{{frame_counter, 1}})},
                                                          {"low bits of frame_pacing set: no cue",
                                                           {{frame_counter, 2}, {frame_pacing, 9}},
                                                           {},
                                                           {resident_8007778C},
                                                           {{frame_counter, 1}}},
                                                          {"the 60th step hands it over",
                                                           {{frame_counter, 1}, {frame_pacing, 0}},
                                                           {},
                                                           {resident_8007778C},
                                                           only(moved + Values{{frame_counter, 0}, {self.u8(4), 3}})},
                                                      });
}

}  // namespace
}  // namespace test
