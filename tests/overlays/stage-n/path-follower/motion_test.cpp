/*
 * Checks two workers that move a follower for one frame, with the same rows wherever they agree.
 * On lane A (bit 0 of path_flags) a worker walks the path, turns the transform by the lean, takes
 * the heading from the result, and then updates lean, rate and speed. On lane B it falls under a
 * growing vertical_step until the path point's y is less than its own, then lands and sets bit 0.
 * A steep enough drop on lane A clears that bit. The walk, the sines and the heading are answered
 * by the test, so every expected number follows from chosen inputs.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), start = record(1), reached = record(2);
constexpr Address query_path_first_timing = 0x8010C060, query_path_second_timing = 0x8010C36C,
                  apply_pivot_offset = 0x8010BBB8, spawn_beside = 0x8010C678, resident_80051794 = 0x80051794,
                  resident_80084D10 = 0x80084D10, resident_80084250 = 0x80084250, resident_80084EB0 = 0x80084EB0,
                  resident_800521F4 = 0x800521F4, resident_80074590 = 0x80074590;
// The second worker uses stronger factors for turn, pull and damping and spawns twice where the
// first spawns once. Rows that depend on these need separate expectations; leaving lane A, falling
// and landing are common to both.
constexpr Address move_follower = 0x8010D1F4, move_follower_second = 0x8010D988;
const Record sp = frame(152);
// The matrix built at sp + 16 is laid out like the one at self + 0x98, whose y translation is 0x18
// further on, at 0xB0. That puts work_y at sp + 40, and a test sets it to choose the height the
// path has reached.
constexpr Place path_flags = self.u8(0x72), lean = self.s16(0x6E), lean_rate = self.s16(0x70),
                path_speed = self.s16(0x6C), vertical_step = self.s16(0x4A), work_y = frame(152).s32(40);

// On lane A in state 1: speed 2000, 50 into the segment, lean 300 rising by 160, heading 100, steering 2; the
// rotation has m00 4000, m10 -800 (a slope), m20 900; translation (100, 5000, 300).
const Values riding{{self.u8(4), 1},
                    {path_flags, 1},
                    {self.u32(0x60), start},
                    {self.s16(0x6A), 50},
                    {path_speed, 2000},
                    {lean, 300},
                    {lean_rate, 160},
                    {self.u16(0x74), 100},
                    {self.s16(0x76), 2},
                    {self.s16(0x78), 2200},
                    {self.s16(0x7A), 1200},
                    {vertical_step, 10},
                    {self.s16(0x98), {4000, 0, 0, -800, 4096, 0, 900, 0, 4096}},
                    {self.s32(0xAC), {100, 5000, 300}}};
// The shaping sine of 450 (a lean of 300) gives 2000, so the shaped lean is 333; the slope sine -1000 costs 11.
const Answers path{{query_path_first_timing, reached}, {math::sin, {2000, -1000}}, {math::atan2, 300}};

Calls ride(const Calls& sides) {
    // The walk goes to 50 + 2000 / 16 = 175. The lean is stretched before the sine, as 300 * 1024
    // / 682 = 450, and the answer shrunk again, 2000 * 682 / 4096 = 333. That shaped lean, not the
    // stored 300, turns the matrix and goes to the pivot offset.
    const Calls calls{{query_path_first_timing, start, 175, self + 0x64, sp + 16},
                      {math::sin, 450},
                      {resident_80051794, sp + 48},
                      {resident_80084D10, 333, sp + 48},
                      {resident_80084250, sp + 16, sp + 48},
                      {apply_pivot_offset, self, sp + 16, 333},
                      {math::atan2, 900, 4000},
                      {math::sin, -200}};
    // The spawns of the sides come after the slope's sine and before the two closing calls.
    return calls + sides + Calls{{resident_80074590, 130, 0, -65}, {resident_80074590, 128, 0, -20}};
}

// Turn 200: the rate gains 488 and 24 (the other worker 585 and 28), loses 56 (68) to the pull, 3 to friction and
// a quarter (3/8) to damping. An excessive lean of 197 costs 8 (13) of speed and spawns to the negative side; both
// distance counts roll over.
TEST(Motion, RidesLeansAndSlowsOnLaneA) {
    // The lean moves by the rate from before this frame: 300 + 160 / 16 = 310. Bit 1 of path_flags
    // records the spawn at -160.
    const Values common{{self.u32(0x60), reached}, {self.s16(0x6A), 175}, {lean, 310},          {self.u16(0x74), 300},
                        {path_flags, 0x03},        {self.s16(0x78), 73},  {self.s16(0x7A), 73}, {vertical_step, 0}};
    // The rate is 160 + 488 + 24 - 56 - 3 = 613, less a quarter of it, 153, which leaves 460. The
    // speed is 2000 - 11 - 8 = 1981, where -1000 * 41 / 4096 is rounded down to -11.
    play({"stage-n", move_follower, {self}, riding, path}, {{"func_8010D1F4",
                                                             {},
                                                             {},
                                                             ride({{{spawn_beside, self, -160}}}),
                                                             common + Values{{lean_rate, 460}, {path_speed, 1981}}}});
    // Here 160 + 585 + 28 - 68 - 3 = 702 loses three eighths, 263, and becomes 439. The slope
    // costs the same 11 as for the first worker because m10 is negative, so the speed is 2000 - 11
    // - 13 = 1976.
    play({"stage-n", move_follower_second, {self}, riding, path},
         {{"func_8010D988",
           {},
           {},
           ride({{spawn_beside, self, -160}, {spawn_beside, self, -160}}),
           common + Values{{lean_rate, 439}, {path_speed, 1976}}}});
}

// A lean of 10 with a rate of -600 and no turn crosses to -28: the rate is cut to -225 (-300) and resident_800521F4 is
// called.
TEST(Motion, ALeanCrossingCutsTheRate) {
    const Values crossing{
        riding + Values{{lean, 10}, {lean_rate, -600}, {self.s16(0x76), 0}, {self.s16(0x78), 0}, {self.s16(0x7A), 0}}};
    const Answers level{{query_path_first_timing, reached}, {math::sin, {0, 0}}, {math::atan2, 100}};
    const Calls crossing_call{etc, {resident_800521F4, 0, 0, 144, 1}, etc};
    const Calls plain{query_path_first_timing, math::sin,          resident_80051794, resident_80084D10,
                      resident_80084250,       apply_pivot_offset, math::atan2,       math::sin};
    // -600 / 16 rounds down to -38, which takes the lean from 10 to -28. A rate of -400 also
    // crosses zero, 10 - 25 = -15, but without the call, so both the size of the rate and state 1
    // are conditions for it.
    play({"stage-n", move_follower, {self}, crossing, level},
         {{"func_8010D1F4", {}, {}, crossing_call, {{lean, -28}, {lean_rate, -124}, {path_flags, 1}}},
          {"a small rate makes no resident_800521F4 call", {lean_rate, -400}, {}, plain, {}},
          {"nor outside state 1", {self.u8(4), 2}, {}, plain, {{lean, -28}}}});
    // The first worker keeps three eighths of the rate, the second half of it; the other terms
    // then bring the two to -124 and -143.
    play({"stage-n", move_follower_second, {self}, crossing, level},
         {{"func_8010D988", {}, {}, crossing_call, {{lean, -28}, {lean_rate, -143}}}});
}

TEST(Motion, LeanOutsideTheShapingRangeIsUsedAsItIs) {
    const Answers level{{query_path_first_timing, reached}, {math::sin, 0}, {math::atan2, 100}};
    // 682 is the last lean that is shaped, and it maps to exactly 1024, a quarter turn. From 683
    // on the sine call for shaping drops out and the raw lean goes to the transform. The limit of
    // 4096 applies only to the lean that is stored, so the transform and the pivot offset still
    // get 5000.
    play({"stage-n", move_follower, {self}, riding + Values{{lean_rate, 0}, {self.s16(0x76), 0}}, level},
         {{"5000 turns the transform as 5000, then is held to 4096",
           {lean, 5000},
           {},
           {{query_path_first_timing},
            {resident_80051794},
            {resident_80084D10, 5000},
            {resident_80084250},
            {apply_pivot_offset, self, sp + 16, 5000},
            etc},
           {{lean, 4096}}},
          {"683 too",
           {lean, 683},
           {},
           {{query_path_first_timing}, {resident_80051794}, {resident_80084D10, 683}, etc},
           {}},
          {"682 is shaped from 1024", {lean, 682}, {}, {{query_path_first_timing}, {math::sin, 1024}, etc}, {}},
          {"-682 from -1024", {lean, -682}, {}, {{query_path_first_timing}, {math::sin, -1024}, etc}, {}}});
}

// Level, with lean and rate 0, at speed 64, so that the turn alone drives the rate: a turn past a half turn either way
// wraps, and func_8010D1F4 rounds a negative term toward zero.
TEST(Motion, TurnDrivesTheRate) {
    const Values turning{
        riding + Values{{lean, 0}, {lean_rate, 0}, {self.s16(0x76), 0}, {path_speed, 64}, {self.s16(0x9E), 0}}};
    // The heading comes from the atan2 answer, and the turn is that heading less the one stored
    // before. The new heading is stored without wrapping.
    const auto turn = [](const char* name, s32 heading, s32 before, s32 result_rate) {
        return Row{name,
                   {self.u16(0x74), before},
                   {math::atan2, heading},
                   {etc},
                   {{lean_rate, result_rate}, {self.u16(0x74), heading}}};
    };
    const Answers level{{query_path_first_timing, reached}, {math::sin, {0, 1000}}};
    // 2049 - 4096 = -2047 and -2049 + 4096 = 2047, but a turn of exactly 2048 either way keeps its
    // sign. The slope row adds 1000 * 41 / 4096 = 10 to the speed of 64.
    play({"stage-n", move_follower, {self}, turning, level, {resident_80074590}},
         {turn("turn 2048", 2048, 0, 160),
          turn("turn 2049 is -2047", 2049, 0, -101),
          turn("turn -2049 is 2047", 0, 2049, 159),
          turn("turn -2048", 0, 2048, -101),
          {"the slope adds 41/4096 of its sine", {}, {math::atan2, 0}, {etc}, {{path_speed, 74}}}});
    // With m10 at 0 this worker takes 53 in place of 41: 1000 * 53 / 4096 = 12, so 64 becomes 76.
    play({"stage-n", move_follower_second, {self}, turning, level, {resident_80074590}},
         {turn("turn 2048", 2048, 0, 161),
          turn("turn 2049 is -2047, unrounded", 2049, 0, -121),
          {"m10 not negative: the slope adds 53/4096", {}, {math::atan2, 0}, {etc}, {{path_speed, 76}}}});
}

TEST(Motion, ActionSpawnsToBothSidesAndSlows) {
    // Bit 3 of path_flags is the action. Lean and slope sine are 0, so whatever speed is lost is
    // the price of the action.
    const Values acting{
        riding + Values{{lean, 0}, {lean_rate, 0}, {self.s16(0x76), 0}, {self.s16(0x78), 0}, {path_flags, 0x09}}};
    const Answers level{{query_path_first_timing, reached}, {math::sin, 0}, {math::atan2, 100}};
    const Calls before{query_path_first_timing, math::sin,          resident_80051794, resident_80084D10,
                       resident_80084250,       apply_pivot_offset, math::atan2,       math::sin};
    const Calls both{{spawn_beside, self, 160}, {spawn_beside, self, -160}};
    const Calls call_130{{resident_80074590, 130, 0, -65}};
    // The spawns to 160 and -160 set bits 2 and 1, taking the flags from 0x09 to 0x0F. The action
    // costs 32 of speed whether or not the frame count allows the extra call.
    play({"stage-n", move_follower, {self}, acting + Values{self.u16(0x40), 8}, level},
         {{"a frame count that is a multiple of 4: with the resident_80074590 call",
           {},
           {},
           before + both + call_130,
           {{path_flags, 0x0F}, {path_speed, 1968}}},
          {"on the others without", {self.u16(0x40), 9}, {}, before + both, {{path_flags, 0x0F}, {path_speed, 1968}}}});
    // Both pairs are spawned in turn, not two to one side first, and the speed falls by 48.
    play({"stage-n", move_follower_second, {self}, acting + Values{self.u16(0x40), 8}, level},
         {{"func_8010D988 spawns twice each way",
           {},
           {},
           before + both + both + call_130,
           {{path_flags, 0x0F}, {path_speed, 1952}}}});
}

TEST(Motion, LeavesLaneAWhereThePathDrops) {
    const Answers level{{math::sin, 0}, {math::atan2, 100}};
    // The drop is the new y less the old 5000, and y grows downward. The margin over the previous
    // step is 141: 151 - 10 equals it and stays, 200 - 10 exceeds it and leaves. Leaving also
    // needs a negative m10. It clears lean and rate before the pivot offset is applied, which is
    // why that call gets 0, and keeps the drop as the vertical_step with which lane B goes on
    // falling.
    const Rows rows{
        {"dropping 200 against a step of 10: off to lane B",
         {},
         {query_path_first_timing, sets({work_y, 5200}, reached)},
         {etc, {apply_pivot_offset, self, sp + 16, 0}, etc},
         {{path_flags, 0x00}, {lean, 0}, {lean_rate, 0}, {vertical_step, 200}, {self.s32(0xB0), 5200}}},
        {"dropping exactly the margin more: stays",
         {},
         {query_path_first_timing, sets({work_y, 5151}, reached)},
         {etc},
         {{path_flags, 0x01}, {vertical_step, 151}, {self.s32(0xB0), 5151}}},
        {"m10 not negative: stays",
         {self.s16(0x9E), 0},
         {query_path_first_timing, sets({work_y, 5200}, reached)},
         {etc},
         {{path_flags, 0x01}, {vertical_step, 200}}},
    };
    const Values no_lean{riding + Values{{lean, 0}, {lean_rate, 0}, {self.s16(0x76), 0}, {self.s16(0x78), 0}}};
    for (Address worker : {move_follower, move_follower_second})
        play({"stage-n", worker, {self}, no_lean, level, {resident_80074590}}, rows);
}

// Lane B: speed 1600, 20 into the segment, falling at 160 from y 4000; the walk gives the point (700, y, 900) with
// 33 left and a current node whose lane B angle is 1524.
TEST(Motion, FallsAlongLaneBAndLands) {
    const Values falling{{self.u8(4), 1},
                         {path_flags, 0x10},
                         {self.u32(0x60), start},
                         {self.s16(0x6A), 20},
                         {path_speed, 1600},
                         {vertical_step, 160},
                         {lean, 5},
                         {lean_rate, 6},
                         {self.s16(0x8A), 10},
                         {mem.s16(0x8011BAFE), -7},
                         {reached.s16(10), 1524},
                         {self.s16(0x98), {1, 2, 3, 4, 5, 6, 7, 8, 9}},
                         {self.s32(0xAC), {-1, 4000, -1}}};
    const auto walked = [](s32 y) {
        // The fourth half is the distance left over in the reached node, which becomes
        // segment_distance in place of the 120 that was walked.
        return Answers{{query_path_second_timing, sets({(sp + 112).s16(0), {700, s16(y), 900, 33}}, reached)}};
    };
    const Values identity{self.s16(0x98), {4096, 0, 0, 0, 4096, 0, 0, 0, 4096}};
    // 120 is 20 + 1600 / 16. The angle passed is the reached node's 1524 less a quarter turn of
    // 1024. The rotation is reset to the identity before this call, so the old 1 to 9 must be
    // gone.
    const Calls walked_and_turned{{query_path_second_timing, start, 120, sp + 112, sp + 80},
                                  {resident_80084EB0, 500, self + 0x98}};
    // y moves by the step from before the frame, 4000 + 160 / 16 = 4010, and only then does the
    // step grow to 231.
    const Values fell{identity, {self.s32(0xAC), {700, 4010, 900}}, {self.s16(0x6A), 33}, {vertical_step, 231}};
    // Landing needs the point's y to be strictly less than 4010, and state 1. The shift back is
    // then 4010 - 40 = 3970, as the identity's second column points along y. The last row fixes
    // the order of loads around each sum, which the final values could not show.
    const Rows rows{
        {"the point's y less than the new y: lands, back 40 along the second column",
         {},
         walked(4009),
         walked_and_turned + Calls{{resident_800521F4, 0, 0, 144, 1}, {resident_80074590, 131, 0, 0}},
         {identity,
          {self.s32(0xAC), {700, 3970, 900}},
          {lean, 0},
          {lean_rate, 0},
          {vertical_step, 0},
          {path_flags, 0x11}}},
        {"the point's y equal to it: falls on",
         {},
         walked(4010),
         walked_and_turned,
         fell + Values{{path_flags, 0x10}, {lean, 5}}},
        {"outside state 1 it never lands", {self.u8(4), 2}, walked(0), walked_and_turned, fell},
        {.name = "the fall and the shift read each translation word before what is added to it",
         .answers = walked(4009),
         .accesses = {etc, load(self.s32(0xB0)), load(vertical_step), store(self.s32(0xB0)), etc, load(self.s32(0xAC)),
                      load(self.s16(0x9A)), store(self.s32(0xAC)), load(self.s32(0xB0)), load(self.s16(0xA0)),
                      store(self.s32(0xB0)), load(self.s32(0xB4)), load(self.s16(0xA6)), store(self.s32(0xB4)), etc}},
    };
    for (Address worker : {move_follower, move_follower_second}) play({"stage-n", worker, {self}, falling}, rows);
}

}  // namespace
}  // namespace test
