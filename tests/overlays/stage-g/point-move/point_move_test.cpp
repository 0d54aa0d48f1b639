/*
 * Checks a routine, run with stage-g-01 and stage-g-02, that moves a record to a point over
 * several calls and answers 1 on arrival. Phase 0 measures the way and turns it into a share of
 * 4096 per frame, phase 1 turns the record, and phase 2 moves it. A moving call lowers the
 * remaining fraction and places the record that far short of the point, then lets it fall or rest
 * depending on the ground probe. The point's mode decides whether turning comes first, goes along
 * with the move, happens at once or is left out.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), point = record(1);
constexpr Address move_to_point = 0x80126240;
constexpr Address resident_80041438 = 0x80041438, resident_80041768 = 0x80041768, step_ahead = 0x8010A73C,
                  grid_ground_probe = 0x8010A868;  // stage G: "the contact probe"
constexpr Address resident_80074590 = 0x80074590, resident_80042EA4 = 0x80042EA4;
// frame_step changes meaning. Before phase 0 its upper byte is a distance per frame; afterwards it
// holds the part of 4096 taken from fraction per call. fraction is the way still to go, 4096 for
// all of it.
constexpr Place phase = self.u8(0x78), fraction = self.s16(0x44), frame_step = self.s16(0x64),
                velocity = self.s16(0x50);
// The modes used here: 0 does not turn, 1 turns before moving, 5 turns while moving, and -1 sets
// the heading at once and moves in the same call.
constexpr Place mode = point.s16(0xA);

// From (100, 0, 200) toward the target (200, 0, 200), 100 along x; the point itself lies at (300, 400).
const Values standing = {{self.u32(0x6C), point}, {self.u16(0x2E), 100},    {self.u16(0x36), 200},
                         {self.u16(0x74), 200},   {self.u16(0x76), 200},    {point.u16(4), 300},
                         {point.u16(6), 400},     {self.u16(0x72), 0x9005}, {self.u8(0x7B), 6},
                         {self.s16(0x6A), 33}};

// 0x00FF has an upper byte of 0, which is taken as 10; the lower byte has no effect. The distance
// is the root of 100 * 100 + 0, so 100 / 10 is ten frames, and 4096 / 10 gives 409.
TEST(PointMove, MeasuresTheDistanceIntoFrames) {
    play({"stage-g-01 stage-g-02", move_to_point, {self}, standing + Values{{phase, 0}, {mode, 0}}},
         {
             {"a distance per frame of 0 means 10: ten frames of 409, and without a turn it moves from the next call",
              {frame_step, 0x00FF},
              {},
              {{math::isqrt, 10000}},
              only({{self.s16(0x48), 100}, {self.s16(0x4C), 0}, {frame_step, 409}, {fraction, 4096}, {phase, 2}}),
              0},
             {"phase 3 and above do nothing", {phase, 3}, {}, {}, only(), 0},
         });
}

// An upper byte of 0x7F is 127 per frame, more than the 100 to go, so the frame count is raised
// from 0 to 1 and frame_step becomes 4096. That uses up the whole fraction in one call. The angle
// cut keeps the low 12 bits: 0x1ABC becomes 0xABC, and 0x2DEF becomes 0xDEF.
TEST(PointMove, FacingAtOnceTurnsAndMovesInTheSameCall) {
    // A way shorter than a frame is one frame: the move arrives on the point at once.
    play({"stage-g-01 stage-g-02",
          move_to_point,
          {self},
          standing + Values{{phase, 0}, {mode, -1}, {frame_step, 0x7F00}}},
         {
             {"facing at once",
              {},
              {},
              {math::isqrt,
               {math::atan2, 0, 100},
               {math::atan2, 0, 100},
               {resident_80041438, self, 0, 256},
               {resident_80041768, self, 5, 4},
               {step_ahead, self, 1},
               {grid_ground_probe, self},
               {resident_80041768, self, 6, 4}},
              {{self.u16(0x56), 0},
               {phase, 1},
               {frame_step, 4096},
               {fraction, 0},
               {self.u16(0x2E), 300},
               {self.u16(0x36), 400}},
              1},
             {"the heading takes the first angle and the turn the second, each cut to 12 bits",
              {},
              {math::atan2, {0x1ABC, 0x2DEF}},
              {math::isqrt, math::atan2, math::atan2, {resident_80041438, self, 0xDEF, 256}, etc},
              {{self.u16(0x56), 0xABC}, {self.s16(0x66), 0xDEF}},
              1},
         });
}

// In mode 1 the call in which the turn ends only sets phase 2, and movement begins with the next
// one. In mode 5 the record moves even though phase is still 1: the fraction drops from 4096 to
// 3072, so x is 300 - 100 * 3072 / 4096 = 225.
TEST(PointMove, TurnsFirstOrWhileMoving) {
    const Values turning =
        standing
        + Values{{phase, 1}, {self.s16(0x66), 0x123}, {fraction, 4096}, {frame_step, 1024}, {self.s16(0x48), 100}};
    play({"stage-g-01 stage-g-02", move_to_point, {self}, turning},
         {
             {"turning first, the turn's end waits a frame",
              {mode, 1},
              {resident_80041438, 1},
              {{resident_80041438, self, 0x123, 256}},
              only({phase, 2}),
              0},
             {"still turning", {mode, 1}, {}, {resident_80041438}, only(), 0},
             {"turning while it moves: a quarter of the fraction is gone",
              {mode, 5},
              {},
              {resident_80041438,
               resident_80041768,
               step_ahead,
               grid_ground_probe,
               {resident_80042EA4, self, self + 0x68, 33}},
              {{phase, 1}, {fraction, 3072}, {self.u16(0x2E), 225}},
              0},
         });
}

// On contact, velocity is set to 0 and the height stays. The extra call depends on the velocity
// before that reset and needs more than 0x2800: 0x2801 makes it, 0x2800 does not. Without contact
// velocity grows by 0x800 up to 0x3000, and the new value shifted left by 8 is added to the height
// word.
TEST(PointMove, VerticalVelocityGrowsUntilContact) {
    // The byte at 0x29 starts at 1 so that its clearing shows, which happens with and without
    // contact. In the ordered case velocity 0 becomes 0x800, so the height goes from 0x100000 to
    // 0x180000.
    const Values moving = standing + Values{{phase, 2},
                                            {mode, 0},
                                            {fraction, 4096},
                                            {frame_step, 1024},
                                            {self.s16(0x48), 100},
                                            {self.u32(0x30), 0x10'0000},
                                            {self.u8(0x29), 1}};
    play({"stage-g-01 stage-g-02", move_to_point, {self}, moving},
         {
             {"contact at a velocity above 10240 makes the call",
              {velocity, 0x2801},
              {grid_ground_probe, 1},
              {resident_80041768,
               step_ahead,
               grid_ground_probe,
               {resident_80074590, 3, 0, 0},
               {resident_80042EA4, self, self + 0x68, 33}},
              {{velocity, 0}, {self.u32(0x30), 0x10'0000}, {self.u8(0x29), 0}, {self.u16(0x2E), 225}},
              0},
             {"a slower one makes no call",
              {velocity, 0x2800},
              {grid_ground_probe, 1},
              {resident_80041768, step_ahead, grid_ground_probe, resident_80042EA4},
              {{velocity, 0}},
              0},
             {"without contact it grows, up to 0x3000",
              {velocity, 0x2C00},
              {},
              {resident_80041768, step_ahead, grid_ground_probe, resident_80042EA4},
              {{velocity, 0x3000}, {self.u32(0x30), 0x10'0000 + 0x30'0000}, {self.u8(0x29), 0}},
              0},
             {.name = "the latch is cleared before the height is stored",
              .given = {velocity, 0},
              .result = 0,
              .stores = {{fraction, 3072},
                         {self.u16(0x2E), 225},
                         {self.u16(0x36), 400},
                         {velocity, 0x800},
                         {self.u8(0x29), 0},
                         {self.u32(0x30), 0x18'0000}}},
         });
}

// Arrival does not change phase, so a caller that goes on calling gets 1 again and the arrival
// calls are repeated. resident_80041768 is called a second time with the byte at 0x7B, here 6,
// unless that is 0xFF, and resident_80042EA4 is left out.
TEST(PointMove, ArrivesAndKeepsArriving) {
    // Ten steps of 409 make 4090 and leave 6 of 4096, so arrival must also accept a step larger
    // than the rest. Here 10 - 409 is negative; fraction is set to 0 and the record lands exactly
    // on the point.
    const Values arriving =
        standing + Values{{phase, 2}, {mode, 0}, {fraction, 10}, {frame_step, 409}, {self.s16(0x48), 100}};
    // The last case depends on the 16-bit sign: 0x7FF0 + 32 is 0x8010, which reads as negative and
    // therefore counts as arrived.
    play({"stage-g-01 stage-g-02", move_to_point, {self}, arriving},
         {
             {"the arrival call",
              {},
              {},
              {{resident_80041768, self, 5, 4},
               {step_ahead, self, 1},
               grid_ground_probe,
               {resident_80041768, self, 6, 4}},
              {{self.u16(0x2E), 300}, {fraction, 0}},
              1},
             {"none at 0xFF", {self.u8(0x7B), 0xFF}, {}, {resident_80041768, step_ahead, grid_ground_probe}, {}, 1},
             {"a later call arrives again",
              {fraction, 0},
              {},
              {resident_80041768, step_ahead, grid_ground_probe, resident_80041768},
              {{self.u16(0x2E), 300}, {self.u16(0x36), 400}},
              1},
             {"a negative step grows the remaining fraction until its sign is set, which is arrival too",
              {{fraction, 0x7FF0}, {frame_step, -32}},
              {},
              {resident_80041768, step_ahead, grid_ground_probe, resident_80041768},
              {{fraction, 0}},
              1},
         });
}

}  // namespace
}  // namespace test
