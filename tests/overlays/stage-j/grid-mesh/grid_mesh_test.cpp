/*
 * Checks the routine that draws the groups listed by a grid, handing each group's triangles and
 * then its quads to the two face drawers. Before that it loads the GTE's rotation and translation
 * and steps the texture offsets, which the face drawers read from the same addresses.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address draw_grid_mesh = 0x8011024C, draw_triangles = 0x8010F97C, draw_quads = 0x8010FD74,
                  ot_base_ptr = 0x800ED8C8;
constexpr Record grid = record(0), groups = record(1), ordering_table = record(4);
constexpr Place count = grid.u8(6), scrolled_u = mem.u16(0x8011BF14), v_offset = mem.u16(0x8011BF16),
                scroll_counter = mem.u16(0x8011BF18), u_offset = mem.u16(0x8011BF1A), delay = mem.s16(0x8011BF1C),
                phase = mem.s16(0x8011BF1E), phase_table = mem.u8(0x8011BF20);

// A group starts with a word that has its triangle count in the low byte and its quad count in
// bits 16-23, so 0x00030002 is 2 triangles and 3 quads. The list {2, 0} counts in words: 2 is byte
// offset 8, and that group's faces start at 12.
const Values scene = {{mem.u32(ot_base_ptr), ordering_table},
                      {grid.u32(12), groups},
                      {grid.u16(16), {2, 0}},
                      {groups.u32(0), 0xFF00EE01},  // bits 8-15 and 24-31 are not counts
                      {groups.u32(8), 0x00030002},
                      {mem.u32(0x1F8000F8), {1, 2, 3, 4, 5}},
                      {mem.u32(0x1F80010C), {6, 7, 8}},
                      {phase_table, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120}},
                      {scroll_counter, 5},
                      {delay, 2},
                      {phase, 1}};

TEST(GridMesh, DrawsEachListedGroup) {
    // What draw_triangles returns is passed on as the start of the quads, and draw_quads is called
    // even for 0 quads. Two groups still lower scroll_counter and delay by only one.
    play({"stage-j-01", draw_grid_mesh, {grid}, {scene, {count, 2}}, {{draw_triangles, {0x80170000, 0x80171000}}}},
         {{.name = "two groups",
           .calls = {{draw_triangles, groups + 12, ordering_table, 2},
                     {draw_quads, 0x80170000, ordering_table, 3},
                     {draw_triangles, groups + 4, ordering_table, 1},
                     {draw_quads, 0x80171000, ordering_table, 0}},
           .holds = {{gte::rotation, {1, 2, 3, 4, 5}}, {gte::translation, {6, 7, 8}}, {scroll_counter, 4}, {delay, 1}},
           .result = 0x80120000}});
}

TEST(GridMesh, StepsTheOffsetsOncePerNonEmptyCall) {
    const Values moved = {{scroll_counter, 4}, {scrolled_u, 34}, {u_offset, 30}, {v_offset, 40}};
    // phase picks a pair of bytes from phase_table: phase 1 gives 30 and 40, and scrolled_u is 30
    // plus the lowered scroll_counter, 4. A delay found at 0 is reloaded with 3 and moves phase
    // on; after 5 comes 0, as the table has six pairs.
    play({"stage-j-01", draw_grid_mesh, {grid}, {scene, {count, 1}}, {}},
         {
             {.name = "within a phase", .holds = {moved, {delay, 1}, {phase, 1}}},
             {.name = "next phase",
              .given = {delay, 0},
              .holds = {{delay, 3}, {phase, 2}, {scrolled_u, 54}, {u_offset, 50}, {v_offset, 60}}},
             {.name = "phase 5 wraps to 0",
              .given = {{delay, 0}, {phase, 5}},
              .holds = {{phase, 0}, {scrolled_u, 14}, {u_offset, 10}}},
             {.name = "scroll_counter wraps",
              .given = {scroll_counter, 0},
              .holds = {{scroll_counter, 63}, {scrolled_u, 93}}},
         });
}

TEST(GridMesh, DrawsNothingForAnEmptyList) {
    // An empty list returns before the GTE is loaded or the offsets are stepped.
    play({"stage-j-01", draw_grid_mesh, {grid}, {scene, {count, 0}}, {}},
         {{.name = "empty", .calls = {}, .holds = only({{gte::rotation, 0}}), .result = 0}});
}

}  // namespace
}  // namespace test
