/*
 * Follows one flying object from set-up through flight and burst to release, and tests the routine
 * that draws it. The flight routine advances a lifecycle byte at +4 from 0 to 3, one stage at a
 * time, and set-up flies its first frame in the same call. The path is a straight line to a fixed
 * target at (4832, -669, 4512) with a sine arc added to its height. Flight and drawer share the
 * frame words at +0x34 and +0x38: the drawer leaves the next frame in the second, and the flight
 * copies it to the first.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), spawned = record(1);
constexpr Address fly = 0x80111D3C, draw = 0x8011212C;
constexpr Address resident_80031220 = 0x80031220, spawn_falling_object = 0x80118C8C, resident_rand = 0x8009A450,
                  resident_80074590 = 0x80074590, resident_8007A624 = 0x8007A624;
constexpr Place lifecycle = self.u8(4), run_flag = self.u8(1), burst_countdown = self.u8(7);
constexpr Place arc_start = self.s16(0x50), arc_height = self.s16(0x56), arc_progress = self.u16(0x58),
                arc_step = self.u16(0x5A), frame_phase = self.u16(0x5C);

// The position is three adjacent 16-bit values from +0x2C, with no fractions between them.
Values placed_at(s32 x, s32 y, s32 z) { return {{self.s16(0x2C), {x, y, z}}}; }

TEST(ArcFlight, SetUpAimsTheArcAtTheTargetAndFliesTheFirstFrame) {
    // Heading and pitch come from the same arctangent that the machine runs, so the expected
    // angles agree with it to the last unit. The arguments are the distances to the target: 4512 -
    // 1512 = 3000 and 4832 - 832 = 4000.
    const s32 heading = *math::compute(math::atan2, 3000, 4000);
    const s32 pitch = *math::compute(math::atan2, 4096, 4096);
    // The position is still the start because a frame places the object first and advances
    // afterwards: progress goes from 0 to 102, and the step has already dropped to 96. If the
    // spawner answers 0 there is no record to turn, and nothing may be written through it.
    play({"stage-j-01", fly, {self}, placed_at(832, 0, 1512), {resident_80031220, spawned}, {math::sin, math::cos}},
         {
             {.name = "the spawned effect takes the flight's heading",
              .calls =
                  {
                      {math::atan2, 3000, 4000},
                      {resident_80031220, 0xB02, self + 0x2C, 0},
                      {math::atan2, 4096, 4096},
                  },
              .holds = {{arc_start, {832, 0, 1512}},
                        {arc_height, -2634},
                        {self.s16(0x48), {0, s16(-heading), s16(-pitch)}},
                        {spawned.s16(0x48), {512, s16(-heading), 0}},
                        {self.s16(0x2C), {832, 0, 1512}},
                        {self.u32(0x34), {0x8011C198, 0x8011C198}},
                        {arc_progress, {102, 96}},
                        {frame_phase, 8},
                        {lifecycle, 1},
                        {run_flag, 1}}},
             {.name = "no record answered: the flight starts all the same",
              .answers = {resident_80031220, 0},
              .holds = {{lifecycle, 1}, {run_flag, 1}, {spawned.s16(0x48), {0, 0, 0}}}},
             {.name = "a frame word from the drawer is kept",
              .given = {self.u32(0x38), 0x80120000},
              .holds = {{self.u32(0x34), {0x80120000, 0x80120000}}}},
         });
}

// The height is -2300 less half of y + 669. From y = 0 that is -2300 - 334 = -2634, and from -670
// the half of -1 rounds to 0, which leaves -2300. At -4471 it would be -2300 + 1901 = -399, so the
// limit of -400 takes over.
TEST(ArcFlight, TheArcsHeightFollowsTheStartAndIsAtMostMinusFourHundred) {
    struct Case {
        s32 y, height;
    };
    // Halving rounds toward zero; from -4471 down the computed height is -399 or above and is replaced.
    for (const Case c : std::vector<Case>{
             {0, -2634}, {-669, -2300}, {-670, -2300}, {1, -2635}, {-4469, -400}, {-4471, -400}, {-9000, -400}}) {
        SCOPED_TRACE(c.y);
        play({"stage-j-01", fly, {self}, placed_at(0, c.y, 0), {}, {math::sin, math::cos, math::atan2}},
             {{.name = "set-up", .holds = {{arc_height, c.height}}}});
    }
}

// Progress 2048 is the whole flight and also a half turn of the sine. At 1024 the sine is 1, which
// adds the full height, and the cosine is 0, which levels the pitch.
TEST(ArcFlight, AFlightFrameFollowsTheArc) {
    // Halfway: the straight line's middle, offset by the whole height; the pitch is -atan2(0, 4096).
    const s32 pitch = *math::compute(math::atan2, 0, 4096);
    const Values halfway =
        Values{{lifecycle, 1}, {arc_start, {32, 0, 512}}, {arc_height, -2634}, {arc_progress, {1024, 58}}};
    // The middle of the line is 4800 / 2 = 2400 and 4000 / 2 = 2000 from the start, and half of
    // -669 rounds down to -335. The frame phase gains 8 and has 40 taken off at the end of its
    // cycle, so 32 goes to 0 and 37 to 5.
    play({"stage-j-01", fly, {self}, halfway, {}, {math::sin, math::cos, math::atan2}},
         {
             {"halfway",
              {frame_phase, 32},
              {},
              {},
              {{self.s16(0x2C), {32 + 2400, -335 - 2634, 512 + 2000}},
               {self.s16(0x4C), s16(-pitch)},
               {frame_phase, 0},
               {arc_progress, {1082, 58}},
               {run_flag, 1}}},
             {"a phase off the cycle still wraps by forty", {frame_phase, 37}, {}, {}, {{frame_phase, 5}}},
             {"a step below 51 climbs back toward it", {arc_step, 50}, {}, {}, {{arc_step, 51}}},
         });
}

TEST(ArcFlight, ArrivesOnTheThirtyFirstFrameAndBursts) {
    Machine machine("stage-j-01");
    machine.given(placed_at(-1000, 200, 300)).ignore({math::sin, math::cos, math::atan2, resident_80031220});
    int frames = 0;
    // The limit of 40 frames ends the loop even if the flight never arrives; the count below then
    // fails instead of the test hanging.
    while (machine[lifecycle] != 2 && frames < 40) {
        machine.call(fly, self);
        ++frames;
    }
    EXPECT_EQ(frames, 31);
    EXPECT_EQ(machine[arc_progress], 2080u);
    EXPECT_EQ(machine[arc_step], 58u);
    EXPECT_EQ(machine[burst_countdown], 4u);

    // The arrival frame itself, from where the flight stood before it.
    const Values before{{lifecycle, 1}, {arc_progress, 2022}, {arc_step, 58}, {run_flag, 0}};
    const auto at_target = [](s32 x, s32 z) { return halves({x, -669, z}); };
    // The step of 58 takes progress from 2022 past 2048 to 2080. The scatter keeps the low 9 bits
    // of each random number and subtracts 256, so it ranges from -256 to 255: 0x7FF gives 511 -
    // 256 = 255 for x, and 0 gives -256 for z. The x number must be drawn first.
    play({"stage-j-01", fly, {self}, before, {resident_rand, {0x7FF, 0}}, {math::sin, math::cos, math::atan2}},
         {{.name = "arrival",
           .calls = {{resident_80031220, 0xB03, at_target(4832, 4512), 0},
                     {resident_80031220, 0xB04, at_target(4832, 4512), 0},
                     resident_rand,
                     resident_rand,
                     {resident_80031220, 0xB07, at_target(4832 + 255, 4512 - 256), 0},
                     {spawn_falling_object, 0},
                     {spawn_falling_object, 1},
                     {spawn_falling_object, 2}},
           .holds = {{lifecycle, 2}, {burst_countdown, 4}, {run_flag, 0}}}});
}

TEST(ArcFlight, BurstsForFourFramesThenReleases) {
    const auto at_target = [](s32 x, s32 z) { return halves({x, -669, z}); };
    // The countdown is tested before it is lowered, so the frame that finds 0 spawns nothing,
    // moves on to state 3 and leaves the byte wrapped at 255. A burst frame passes -30 with the
    // scattered effect, where the arrival passed 0.
    play({"stage-j-01", fly, {self}, {lifecycle, 2}, {resident_rand, {0x100, 0x3FF}}},
         {
             {"a burst frame",
              {burst_countdown, 4},
              {},
              {{resident_80031220, 0xB04, at_target(4832, 4512), 0},
               resident_rand,
               resident_rand,
               {resident_80031220, 0xB07, at_target(4832, 4512 + 255), -30}},
              only({{burst_countdown, 3}})},
             {"the burst ends",
              {burst_countdown, 0},
              {},
              {{resident_80074590, 139, 0, 0}},
              only({{burst_countdown, 255}, {lifecycle, 3}})},
             {"the release state calls resident_8007A624", {lifecycle, 3}, {}, {{resident_8007A624, self}}, only()},
             {"state 4", {lifecycle, 4}, {}, {}, only()},
             {"state 255", {lifecycle, 255}, {}, {}, only()},
         });
}

TEST(ArcFlightDrawer, DrawsTheModelWhileItHasAFrameInView) {
    constexpr Address resident_800329E0 = 0x800329E0, resident_800317CC = 0x800317CC, resident_80031780 = 0x80031780,
                      resident_80027A4C = 0x80027A4C, resident_800318A0 = 0x800318A0, resident_80027768 = 0x80027768;
    // The odd value -101 shows how the halving rounds: down to -51, where rounding toward zero
    // would give -50.
    const Values scene{
        {self.u32(0x34), 0x80120010},      {self.s16(0x2C), {10, 20, 30, -7}}, {frame_phase, 24},
        {mem.u32(0x8011C194), 0x8011C500}, {mem.u32(0x801091CC), 0x44332211},  {mem.s32(0x1F800084), -101}};
    // A nonzero answer from resident_800317CC skips the drawing. The word at 0x1F800090 is checked
    // during the call to resident_80027A4C, because the second random number overwrites it before
    // the routine ends. That call's answer is stored at +0x38 and becomes the flight's next frame.
    play({"stage-j-01", draw, {self}, scene, {{resident_rand, {0x1234, 0x5678}}, {resident_80027A4C, 0x80120020}}},
         {
             {"no frame", {self.u32(0x34), 0}, {}, {}, only()},
             {"not to be drawn",
              {},
              {resident_800317CC, 1},
              {{resident_800329E0, 6},
               {resident_800317CC, -7, with({{gte::vxy0, xy(10, 20)}, {gte::vz0, 30}})},
               {resident_80031780, self}},
              only()},
             {.name = "drawn",
              .calls = {{resident_800329E0, 6},
                        resident_800317CC,
                        resident_rand,
                        {resident_80027A4C, 0x80120010, 0x8011C500, with({mem.s32(0x1F800090), -0x34})},
                        resident_rand,
                        {resident_800318A0, self + 0x2C, words({0x44332211}), self + 0x48},
                        {resident_80027768, 0x8011D724, 0, -7, 24}},
              .holds = only(
                  {{mem.s32(0x1F800084), {-51, -51}}, {mem.s32(0x1F800090), 0x278}, {self.u32(0x38), 0x80120020}})},
         });
}

}  // namespace
}  // namespace test
