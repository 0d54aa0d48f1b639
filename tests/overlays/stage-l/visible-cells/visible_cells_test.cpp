#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record stage_map_view = record(0);
constexpr Place count = stage_map_view.u8(6);
constexpr Address cover_triangle = 0x80114D30, list_cells_in_view = 0x80114A78, flow_entry = 0x80114B90,
                  flow_return = 0x80106C88;
constexpr Place view_x = mem.s16(0x1F8000D2), view_z = mem.s16(0x1F8000DA), view_pitch = mem.s16(0x1F8000F0),
                view_heading = mem.s16(0x1F8000F2);

// Answered sines and cosines of the two side angles: 40 degrees either way of +z.
constexpr s32 side_sine = 2633, side_cosine = 3138;

// Corner 1 lies at x = 6400 - 16457 = -10057 and z = 6400 + 19612 = 26012; corner 2 at x = 6400 + 16456 = 22856.
const Calls unpitched_view = {
    {math::sin, 3641},
    {math::cos, 3641},
    {math::sin, 455},
    {math::cos, 455},
    {math::sin, 0},
    {math::sin, 0},
    {math::cos, 0},
    {cover_triangle, stage_map_view, words({10, 10}), words({-15, 40}), words({35, 40}), with({count, 0})}};

// A pitch whose sine is a whole 4096 moves all three points 8000 toward -z, whatever its sign.
const Calls pitched_view = {etc, {cover_triangle, stage_map_view, words({10, -2}), words({-15, 28}), words({35, 28})}};

Answers pitch_sine(s32 sine) {
    return {{math::sin, {-side_sine, side_sine, sine, 0}}, {math::cos, {side_cosine, side_cosine, 4096}}};
}

TEST(StageLVisibleCells, CoversTheWedgeAhead) {
    play({"stage-l-01 stage-l-02", list_cells_in_view, {stage_map_view}, {{view_x, 6400}, {view_z, 6400}, {count, 9}}},
         {
             {.name = "pitch 0",
              .answers = pitch_sine(0),
              .calls = unpitched_view,
              .holds = {{mem.u32(0x800A3F90), {25600, 455}}, {count, 0}},
              .accesses = {etc, load(mem.s16(0x1F8000D2)), load(mem.s16(0x1F8000DA)), load(mem.s16(0x1F8000F2)),
                           math::sin, etc}},
             {.name = "pitch sine 4096", .answers = pitch_sine(4096), .calls = pitched_view},
             {.name = "pitch sine -4096", .answers = pitch_sine(-4096), .calls = pitched_view},
             // Cells truncate toward zero: -1 falls in cell 0, -640 in cell -1.
             {.name = "just below zero",
              .given = {{view_x, -1}, {view_z, -640}},
              .answers = {{math::sin, 0}, {math::cos, 0}},
              .calls = {etc, {cover_triangle, stage_map_view, words({0, -1}), words({0, -1}), words({0, -1})}}},
             // The side angles are masked, the view's own angle is not.
             {.name = "turned",
              .given = {{view_heading, 100}, {view_pitch, 300}},
              .answers = {{math::sin, 0}, {math::cos, 0}},
              .calls = {{math::sin, 3541},
                        {math::cos, 3541},
                        {math::sin, 355},
                        {math::cos, 355},
                        {math::sin, 300},
                        {math::sin, -100},
                        {math::cos, -100},
                        cover_triangle}},
         });
}

// The flow controller comes in at the addition that completes corner 2's z, with the frame open: the far corner's
// reach in v0, the apex's z in v1 and the pitch in a0; the backward offset reads the reach stored at entry.
TEST(StageLVisibleCells, SecondEntryFinishesTheWedgeAsItStands) {
    const Values frame_as_it_stands = {{s3, stage_map_view},
                                       {v0, 300},
                                       {v1, 6000},
                                       {a0, 0},
                                       {count, 9},
                                       {mem.u32(0x800A3F90), {25600, 455}},
                                       {stack.s32(0x10), {6400, 6400, -10057, 26012, 22856, 77}},
                                       {stack.u32(0x3C), flow_return}};
    play({"stage-l-01", flow_entry, {}, frame_as_it_stands},
         {
             {.name = "pitch 0",
              .answers = {{math::sin, 0}, {math::cos, 4096}},
              .calls = {{math::sin, 0},
                        {math::sin, 0},
                        {math::cos, 0},
                        {cover_triangle, stage_map_view, words({10, 10}), words({-15, 40}), words({35, 9}),
                         with({count, 0})}},
              .holds = {sp, stack + 64},
              .exit = flow_return},
             {.name = "pitched",
              .given = {a0, 1024},
              .answers = {{math::sin, {4096, 0}}, {math::cos, 4096}},
              .calls = {{math::sin, 1024},
                        etc,
                        {cover_triangle, stage_map_view, words({10, -2}), words({-15, 28}), words({35, -2})}},
              .exit = flow_return},
         });
}

// With the module's own cover: from (320, 320) the wedge's apex is cell (0, 0) and it widens over the rows of a
// two-by-two grid; cells of -1 are passed over, and a grid of -1 cells leaves the list empty.
TEST(StageLVisibleCells, TheCoverListsTheCellsUnderTheWedge) {
    constexpr Record map = record(1);
    const Values grid = {
        {mem.u32(0x800ECF78), map}, {stage_map_view.s16(8), {2, 2}}, {view_x, 320}, {view_z, 320}, {count, 9}};
    play({"stage-l-01 stage-l-02",
          list_cells_in_view,
          {stage_map_view},
          grid,
          {{math::sin, {-side_sine, side_sine, 0, 0}}, {cover_triangle, runs}}},
         {
             {.name = "cells",
              .given = {map.s16(4), {5, 6, -1, 8}},
              .holds = {{count, 3}, {stage_map_view.u16(0x10), {5, 6, 8}}}},
             {.name = "all -1", .given = {map.s16(4), {-1, -1, -1, -1}}, .holds = {count, 0}},
         });
}

}  // namespace
}  // namespace test
