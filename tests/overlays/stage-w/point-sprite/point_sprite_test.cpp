/*
 * Runs one routine on a record whose three coordinates go to the projection call, and checks that
 * its answer decides whether the sprite is drawn. A sprite word of 0 ends the run before any call.
 * The scratchpad size and depth cue change only on the way to the draw.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address entry = 0x8011353C, begin_points = 0x800329E0, project = 0x800317CC, draw = 0x80027A4C;
constexpr Place sprite = self.u32(0x78), size_x = mem.u32(0x1F800084), size_y = mem.u32(0x1F800088),
                depth_cue = mem.u32(0x1F800090), sprite_word = mem.u32(0x8011C6F0);
constexpr u32 frames = 0x80150000;

// 0xFF38 is -200 as a signed halfword, the y that the projection must see.
const Values placed{{self.u16(0x2E), 100}, {self.u16(0x32), 0xFF38}, {self.u16(0x36), 300}, {sprite, frames},
                    {sprite_word, 0x7C00}, {size_x, 0x180},          {size_y, 0x55},        {depth_cue, 0x66}};
// The point must be in the GTE registers and, as three packed halfwords, in the frame by the time
// of the second call.
const Calls tested{{begin_points, 6},
                   {project, -20,
                    with({{gte::data(0), xy(100, -200)},
                          {gte::data(1), 300},
                          {frame(40).s16(16), {100, -200, 300}},
                          {ra, 0x80113594}})}};

TEST(PointSprite, DrawsWhereThePointShows) {
    play({"stage-w-02", entry, {self}, placed},
         {
             {.name = "shown",
              .calls = {tested,
                        {draw, frames, 0x7C00, 0x180, with({{size_y, 0x180}, {depth_cue, 0}, {ra, 0x801135CC}})}},
              .holds = only({{size_y, 0x180}, {depth_cue, 0}}),
              .stores = {{depth_cue, 0}, {size_y, 0x180}}},
             // The scratchpad keeps its old size and depth cue.
             {.name = "hidden", .answers = {project, 1}, .calls = tested, .holds = only(), .stores = {}},
             {.name = "no sprite", .given = {sprite, 0}, .calls = {}, .holds = only(), .stores = {}},
         });
}

}  // namespace
}  // namespace test
