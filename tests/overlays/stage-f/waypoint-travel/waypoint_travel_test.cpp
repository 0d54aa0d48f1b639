/*
 * Checks two variants of a routine that slides a record to a waypoint's end point while it falls.
 * Phase 0 measures the way and turns the speed into a share of 4096 per frame, phase 1 turns the
 * record, and phase 2 travels until that share is used up. A call answers 1 when the end point is
 * reached and 0 before that. The variants share this path and differ in the order of two stores,
 * in when they make the arrival call, and in a gate that can hold one of them still.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// gate_record is reached through the pointer at +0x38; a nonzero halfword at its +2 holds the
// gated variant in place.
constexpr Record self = record(0), way = record(1), gate_record = record(2);
constexpr Address travel = 0x8012FC50, gated_travel = 0x8012FFD4;
constexpr Address resident_80041438 = 0x80041438, resident_80041768 = 0x80041768, step_ahead = 0x80130E20,
                  grid_ground_probe = 0x80130F50;
constexpr Address resident_80074590 = 0x80074590, resident_80042EA4 = 0x80042EA4, resident_800521F4 = 0x800521F4;
// progress runs down from 4096 to 0, and the position is the end point minus the offset times
// progress / 4096. travel_speed changes meaning on the way: phase 0 reads a distance per frame
// from its high byte, then overwrites it with the amount to take off progress each frame.
constexpr Place phase = self.u8(0x78), progress = self.s16(0x44), travel_speed = self.s16(0x64),
                vertical_speed_50 = self.s16(0x50);

// From (100, 0, 200) to the waypoint's end point (200, 0, 200), 100 along x.
const Values standing = {{self.u32(0x6C), way},    {self.u32(0x38), gate_record},
                         {self.u16(0x2E), 100},    {self.u16(0x36), 200},
                         {self.u16(0x74), 200},    {self.u16(0x76), 200},
                         {way.u16(4), 200},        {way.u16(6), 200},
                         {self.u16(0x72), 0x8005}, {self.u8(0x7B), 6},
                         {self.s16(0x6A), 33}};

// The high byte of 0x00FF is 0, which stands for 10: a way of 100 takes 10 frames, and 4096 / 10
// gives 409. With 0x7F00 the speed is 127, more than the whole way, so the frame count is held at
// one and the full 4096 goes in a single frame.
TEST(WaypointTravel, MeasuresTheWayIntoFrames) {
    // Measuring is the same in both variants, so both run the same rows.
    for (Address entry : {travel, gated_travel}) {
        play({"stage-f-01", entry, {self}, standing + Values{{phase, 0}, {way.s16(0xA), 0}}},
             {
                 {.name = "speed 0 means 10 a frame: ten frames of 409, the count tested as worked out",
                  .given = {travel_speed, 0x00FF},
                  .calls = {{math::isqrt, 10000}},
                  .holds = only(
                      {{self.s16(0x48), 100}, {self.s16(0x4C), 0}, {travel_speed, 409}, {progress, 4096}, {phase, 2}}),
                  .result = 0,
                  .accesses = {etc, load(self.u16(0x76)), load(self.u16(0x36)), load(self.u16(0x74)),
                               load(self.u16(0x2E)), etc, math::isqrt, store(travel_speed, 10), load(travel_speed),
                               store(progress, 4096), store(travel_speed, 409), etc}},
                 {"a way shorter than a frame is one frame",
                  {{travel_speed, 0x7F00}, {way.s16(0xA), 1}},
                  {},
                  {math::isqrt, {math::atan2, 0, 100}, {resident_80041438, self, 0, 256}},
                  only({{self.s16(0x48), 100},
                        {self.s16(0x4C), 0},
                        {travel_speed, 4096},
                        {progress, 4096},
                        {self.u16(0x66), 0},
                        {phase, 1}}),
                  0},
             });
    }
}

// The halfword at +0xA of the waypoint chooses how to turn: 0 not at all, 1 before moving, 5 while
// moving, and -1 faces the way at once.
TEST(WaypointTravel, TurnsFirstOrWhileTravelling) {
    const Values turning =
        standing + Values{{phase, 1}, {self.s16(0x66), 0x123}, {progress, 4096}, {travel_speed, 4096}};
    // With 1, the call that finishes the turn only moves the phase to 2, and travel begins on the
    // next call. With 5 the turn and the move share a call, so the record can arrive (4096 - 4096
    // = 0) with phase still 1.
    play({"stage-f-01", travel, {self}, turning},
         {
             {"turning first, the turn's end waits a frame",
              {way.s16(0xA), 1},
              {resident_80041438, 1},
              {{resident_80041438, self, 0x123, 256}},
              only({phase, 2}),
              0},
             {"turning while it travels",
              {way.s16(0xA), 5},
              {},
              {resident_80041438, resident_80041768, step_ahead, grid_ground_probe},
              {{phase, 1}, {self.u16(0x2E), 200}},
              1},
         });
    // Facing at once: the heading is set, the turn phase starts toward the same direction, and the first frame of
    // travel runs in the same call.
    play({"stage-f-01", travel, {self}, standing + Values{{phase, 0}, {way.s16(0xA), -1}, {travel_speed, 0x7F00}}},
         {
             {"facing at once",
              {},
              {},
              {math::isqrt,
               {math::atan2, 0, 100},
               {math::atan2, 0, 100},
               {resident_80041438, self, 0, 256},
               {resident_80041768, self, 5, 4},
               {step_ahead, self, 0},
               {grid_ground_probe, self}},
              {{self.u16(0x56), 0}, {phase, 1}, {self.u16(0x2E), 200}, {self.u16(0x36), 200}},
              1},
         });
}

// Plays a whole journey on one machine, so each call continues from what the last one left behind.
TEST(WaypointTravel, SlidesToTheEndPointAndArrives) {
    Machine machine("stage-f-01");
    machine.given(standing + Values{{phase, 0}, {way.s16(0xA), 0}, {travel_speed, 0}, {self.u32(0x30), 0}});
    // The measuring call does not move the record; the ten steps below are calls of their own.
    EXPECT_EQ(machine.call(travel, self), 0);
    // After frame 1 progress is 4096 - 409 = 3687, and 100 * 3687 / 4096 cut to 90 puts x at 110.
    // After frame 10 progress is still 6, an offset that cuts to 0, so x reads 200 while the
    // answer is still 0.
    const s16 xs[] = {110, 120, 130, 140, 150, 160, 170, 180, 190, 200};
    for (int frame = 1; frame <= 10; ++frame) {
        EXPECT_EQ(machine.call(travel, self), 0) << frame;
        EXPECT_EQ(machine[self.s16(0x2E)], xs[frame - 1]) << frame;
    }
    // 6 - 409 falls below 0, so progress is held at 0 and only this eleventh travelling call
    // reports the arrival.
    EXPECT_EQ(machine.call(travel, self), 1);
    EXPECT_EQ(machine[self.s16(0x2E)], 200);
    EXPECT_EQ(machine[progress], 0);
    // It falls all the while, at most 0x3000 a frame.
    EXPECT_EQ(machine[vertical_speed_50], 0x3000);
    EXPECT_EQ(machine[self.u8(0x29)], 0);
}

// Speed grows by 0x800 a frame up to 0x3000, and 256 times the speed is added to the word at
// +0x30: 0x2C00 becomes 0x3000 and adds 0x30'0000. When the probe reports ground, the speed drops
// to 0 and the height stays as it was.
TEST(WaypointTravel, FallsUntilTheProbeReportsGround) {
    const Values travelling =
        standing + Values{{phase, 2},           {way.s16(0xA), 0},     {progress, 4096},
                          {travel_speed, 1024}, {self.s16(0x48), 100}, {self.u32(0x30), 0x10'0000},
                          {self.u8(0x29), 1}};
    // The pair 0x1401 and 0x1400 marks the limit: only a speed above 0x1400 adds the
    // resident_80074590 call on landing. One frame takes progress from 4096 to 3072, so x is 200 -
    // 75 = 125.
    play({"stage-f-01", travel, {self}, travelling},
         {
             {"a fast fall meets the ground",
              {vertical_speed_50, 0x1401},
              {grid_ground_probe, 1},
              {resident_80041768,
               step_ahead,
               grid_ground_probe,
               {resident_80074590, 3, 0, 0},
               {resident_80042EA4, self, self + 0x68, 33}},
              {{vertical_speed_50, 0}, {self.u32(0x30), 0x10'0000}, {self.u8(0x29), 0}, {self.u16(0x2E), 125}},
              0},
             {"at 0x1400, no resident_80074590 call",
              {vertical_speed_50, 0x1400},
              {grid_ground_probe, 1},
              {resident_80041768, step_ahead, grid_ground_probe, resident_80042EA4},
              {{vertical_speed_50, 0}},
              0},
             {"in the air its speed grows",
              {vertical_speed_50, 0x2C00},
              {},
              {resident_80041768, step_ahead, grid_ground_probe, resident_80042EA4},
              {{vertical_speed_50, 0x3000}, {self.u32(0x30), 0x10'0000 + 0x30'0000}},
              0},
         });
}

// Both variants end with the same values in memory, so only the order of the stores tells them
// apart. The byte at +0x29 starts at 1 because there would otherwise be no latch to clear.
TEST(WaypointTravel, EachVariantClearsTheGroundLatchInItsOwnPlace) {
    const Values travelling =
        standing + Values{{phase, 2},           {way.s16(0xA), 0},     {progress, 4096},
                          {travel_speed, 1024}, {self.s16(0x48), 100}, {self.u32(0x30), 0x10'0000},
                          {self.u8(0x29), 1},   {vertical_speed_50, 0}};
    const Values moved = {{progress, 3072}, {self.u16(0x2E), 125}, {self.u16(0x36), 200}, {vertical_speed_50, 0x800}};
    // A speed of 0 grows to 0x800 and adds 0x8'0000 to the height, giving 0x18'0000.
    const Values latch = {{self.u8(0x29), 0}}, height = {{self.u32(0x30), 0x18'0000}};
    play({"stage-f-01", travel, {self}, travelling},
         {{.name = "the plain one clears it before the height", .stores = moved + latch + height}});
    play({"stage-f-01", gated_travel, {self}, travelling},
         {{.name = "the gated one after it", .stores = moved + height + latch}});
}

TEST(WaypointTravel, EachVariantMakesItsOwnArrivalCalls) {
    // Taking 409 from a progress of 10 goes below 0, so a single call arrives.
    const Values arriving = standing + Values{{phase, 2}, {way.s16(0xA), 0}, {progress, 10}, {travel_speed, 409}};
    // The halfword at +0x72 holds a number and a flag: 0x8005 passes 5 to the first
    // resident_80041768 call, and its bit 15 suppresses the second. That second call takes its
    // number from the byte at +0x7B, where 0xFF means no call.
    play({"stage-f-01", travel, {self}, arriving},
         {
             {"bit 15 skips the arrival call",
              {},
              {},
              {{resident_80041768, self, 5, 4}, step_ahead, grid_ground_probe},
              {{self.u16(0x2E), 200}},
              1},
             {"with it clear, the arrival call",
              {self.u16(0x72), 5},
              {},
              {resident_80041768, step_ahead, grid_ground_probe, {resident_80041768, self, 6, 4}},
              {},
              1},
             {"none at 0xFF",
              {{self.u16(0x72), 5}, {self.u8(0x7B), 0xFF}},
              {},
              {resident_80041768, step_ahead, grid_ground_probe},
              {},
              1},
         });
    // A held record keeps its position and progress and answers 0, so the journey resumes where it
    // stopped once the gate opens. The latch is cleared even so.
    play({"stage-f-01", gated_travel, {self}, arriving},
         {
             {"the gated one ignores bit 15",
              {},
              {},
              {resident_80041768, step_ahead, grid_ground_probe, {resident_80041768, self, 6, 4}},
              {{self.u16(0x2E), 200}},
              1},
             {"with the halfword +2 at +0x38 set, it stays where it is",
              {{gate_record.u16(2), 1}, {progress, 4096}, {self.u8(0x29), 1}},
              {resident_80042EA4, 1},
              {resident_80041768, {resident_80042EA4, self, self + 0x68, 33}, {resident_800521F4, 0, 0, 0xF1, 2}},
              only({self.u8(0x29), 0}),
              0},
         });
}

}  // namespace
}  // namespace test
