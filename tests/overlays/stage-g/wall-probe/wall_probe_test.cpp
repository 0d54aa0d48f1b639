/*
 * Plays the probe of the point ahead of record 0, with the sine, cosine and push-out routines
 * answered by the rows. The probe turns heading and reach into an x and z offset, takes a height
 * difference as y, and reduces the push-out routine's answer to 0 or 1. The last case enters
 * partway through, in another module.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address probe_wall_ahead = 0x8010A7D8, wall_push_out = 0x801258A4, resident_sin = 0x80083E80,
                  resident_cos = 0x80083F50;
constexpr Place heading = self.u16(0x56), reach = self.s16(0x80), height_84 = self.u16(0x84),
                height_86 = self.u16(0x86), offset_x = mem.s16(0x1F8000C0), offset_y = mem.s16(0x1F8000C2),
                offset_z = mem.s16(0x1F8000C4);

// The callee gets only the scratchpad address, so the three halves are checked as they stand at
// the moment of the call.
Call pushed(int dx, int dy, int dz) {
    return {wall_push_out, self + 0x2C, 0x1F8000C0, with({{offset_x, dx}, {offset_y, dy}, {offset_z, dz}})};
}

TEST(StageGWallProbe, PushesThePointAheadOutOfWalls) {
    // The y offset is 10 - 30 = -20 throughout. In the rounding row z is negated before the shift:
    // (-1) >> 12 is -1, while negating after the shift would give 0.
    const Values given{{reach, 100}, {height_84, 30}, {height_86, 10}};
    play({"stage-g-01", probe_wall_ahead, {self}, given},
         {
             {"ahead along +x",
              {},
              {wall_push_out, 1},
              {{resident_sin, 0}, {resident_cos, 0}, pushed(100, -20, 0)},
              only({{offset_x, 100}, {offset_y, -20}}),
              1},
             {"a quarter turn on: ahead is -z",
              {heading, 0x400},
              {wall_push_out, 0},
              {resident_sin, resident_cos, pushed(0, -20, -100)},
              {},
              0},
             {"any answer but 0 is a push", {}, {wall_push_out, 0x80000000}, {etc}, {}, 1},
             {"no reach: its own x and z",
              {{reach, 0}, {heading, 0x234}},
              {},
              {resident_sin, resident_cos, pushed(0, -20, 0)},
              {},
              0},
             // Shifted toward minus infinity: products of -1 give -1.
             {"rounding",
              {reach, 1},
              {{resident_sin, 1}, {resident_cos, -1}},
              {resident_sin, resident_cos, pushed(-1, -20, -1)},
              {},
              0},
         });
}

// Here v0 already holds the sine, so only the cosine is called. The exit equals the return address
// placed at stack offset 24.
TEST(StageGWallProbe, StageG13EntersAfterTheSine) {
    // The frame stands and the record is in s0; a sine of 1.0 at a reach of 100 puts the point at z -100.
    play({"stage-g-13", 0x8010A7D8, {}, {{reach, 100}, {height_84, 30}, {height_86, 10}, {heading, 0x400}}},
         {{.name = "from the sine",
           .given = {{v0, 0x1000}, {s0, self}, {stack.u32(24), 0x80101234}},
           .answers = {wall_push_out, 1},
           .calls = {resident_cos, pushed(0, -20, -100)},
           .result = 1,
           .exit = 0x80101234,
           .start = 0x8010A7F8}});
}

}  // namespace
}  // namespace test
