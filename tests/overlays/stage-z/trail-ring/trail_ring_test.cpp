/*
 * Checks the routine at 0x80137D6C, which feeds a ring of seven points at +0x50 from a path table.
 * Main state 0 empties the ring and lays the first point; state 1 then advances the index by one
 * and the step by two on each call, first laying points, then clearing them, and finally moving to
 * state 2. The index says which point is written next, so it has to wrap with the ring.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), trail_path_table = Record{0x80140070};
constexpr Address resident_rand = 0x8009A450, resident_8007A624 = 0x8007A624;
constexpr Place main_state = self.u8(4), trail_step = self.u8(5), trail_index = self.u8(7), frame_flag = self.u8(1);

// A point is four halfwords: three coordinates and the brightness that the trail drawer reads at
// +6.
constexpr Place ring(int i, int half) { return self.s16(0x50 + 8 * i + 2 * half); }

TEST(TrailRing, ClearsTheRingAndLaysTheFirstPoint) {
    // Distinct numbers show which halfwords the clearing leaves alone. Byte offset 256 + 8 * 3 is
    // path 2, at 128 bytes a path, and step 3.
    const Values old_ring = {{self.s16(0x50), {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                               15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28}},
                             {trail_path_table.s16(256 + 8 * 3), {500, 600, 700}}};
    // The random answers end up as path 2, step 3 and a height offset. Only the low byte of 0x1FF
    // counts, so y is 600 + 255 - 178 = 677. Clearing zeroes the coordinates but keeps the old
    // fourth halfwords 8, 12 and 28.
    play({"stage-z-01", 0x80137D6C, {self}, old_ring, {{resident_rand, {6, 3, 0x1FF}}}},
         {{.name = "set up",
           .calls = {resident_rand, resident_rand, resident_rand},
           .holds = {{self.u8(3), 2},
                     {main_state, 1},
                     {trail_step, 3},
                     {trail_index, 1},
                     {frame_flag, 1},
                     {self.s16(0x50), {500, 600 + 0xFF - 178, 700, 128}},
                     {self.s16(0x58), {0, 0, 0, 8}},
                     {self.s16(0x60), {0, 0, 0, 12}},
                     {self.s16(0x80), {0, 0, 0, 28}}}}});
}

TEST(TrailRing, LaysClearsAndEnds) {
    const Values laying = {{main_state, 1},
                           {self.u8(3), 1},
                           {trail_path_table.s16(128 + 8 * 10), {-5, 10, 15}},
                           {self.s16(0x50), {1, 1, 1, 1, 2, 2, 2, 2}}};
    // The step advances before the table is read, so step 8 reads entry 10, and 0x100 adds nothing
    // to y: 10 + 0 - 178 = -168. Laying also zeroes the first halfword of the next point, which
    // after point 6 is point 0. At step 16 points are cleared without a random number; at step 23
    // the ring is left alone.
    play({"stage-z-01", 0x80137D6C, {self}, laying, {{resident_rand, 0x100}}},
         {
             {"lays",
              {{trail_index, 3}, {trail_step, 8}},
              {},
              {resident_rand},
              only({{trail_index, 4},
                    {trail_step, 10},
                    {ring(3, 0), {-5, -168, 15, 128}},
                    {ring(4, 0), 0},
                    {frame_flag, 1}})},
             {"wraps round",
              {{trail_index, 6}, {trail_step, 8}},
              {},
              {resident_rand},
              {{trail_index, 0}, {ring(6, 0), -5}, {ring(0, 0), 0}}},
             {"clears",
              {{trail_index, 1}, {trail_step, 14}},
              {},
              {},
              only({{trail_index, 2}, {trail_step, 16}, {ring(1, 0), {0, 0, 0}}, {frame_flag, 1}})},
             {"ends",
              {{trail_index, 1}, {trail_step, 21}},
              {},
              {},
              only({{trail_index, 2}, {trail_step, 23}, {main_state, 2}})},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"idle", {main_state, 5}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
