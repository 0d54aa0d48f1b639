/*
 * Checks the routine that walks a list of map cells, draws the triangles and then the quads of
 * each, and finishes with the background gradient. Before the first cell it loads the GTE
 * transform from scratchpad and sets the clip flag from the progress word. The drawers are
 * answered with made-up addresses, which shows how one call's result feeds the next.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// view holds the cell count at +6, the map address at +12 and the cell values from +16.
constexpr Record view = record(0), map = record(1), table = record(4);
constexpr Address draw_triangles = 0x80113AEC, draw_quads = 0x80113DE0, draw_background_gradient = 0x80114178;
constexpr Place map_clip_flag = mem.u32(0x1F80009C), progress_800BF850 = mem.u32(0x800BF850);

// Two cells: values 3 and 10 put their blocks at +12 and +40; the first header has its unread bytes set.
const Values cells = {{view.u8(6), 2},
                      {view.u32(12), map},
                      {view.u16(16), {3, 10}},
                      {map.u32(12), 0xFF03FF02},
                      {map.u32(40), 0x00010004},
                      {mem.u32(0x800ED8C8), table},
                      {mem.u32(0x1F8000F8), {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88}}};

// A cell value counts words, so 3 is byte 12 and 10 is byte 40. Byte 0 of the header is the
// triangle count and byte 2 the quad count: 0xFF03FF02 gives 2 and 3. Triangles start right after
// the header, and quads start at the address draw_triangles returns. The next cell is found from
// its own value, not from what draw_quads returned.
TEST(StageMap, DrawsEachListedCellThenTheGradient) {
    // A count of 0 skips the gradient too and leaves the clip flag at 7, although a progress word
    // of 5 would otherwise set it to 1.
    play({"stage-l-01 stage-l-02", 0x80114320, {view}, cells},
         {
             {.name = "two cells",
              .answers = {{draw_triangles, {map + 100, map + 200}}, {draw_quads, map + 300}},
              .calls = {{draw_triangles, map + 16, table, 2,
                         with({{gte::control(0), 0x11},
                               {gte::control(4), 0x55},
                               {gte::control(5), 0x66},
                               {gte::control(7), 0x88},
                               {map_clip_flag, 0},
                               {ra, 0x80114410}})},
                        {draw_quads, map + 100, table, 3, with({ra, 0x80114424})},
                        {draw_triangles, map + 44, table, 4},
                        {draw_quads, map + 200, table, 1},
                        // a0 is left as the last quad list left it.
                        {draw_background_gradient, any, table, with({ra, 0x80114438})}}},
             // The cell value is unsigned: 0x8000 puts the block 128 KB past the map, not before it.
             {.name = "a high cell value",
              .given = {{view.u8(6), 1}, {view.u16(16), 0x8000}, {map.u32(0x20000), 0x00050006}},
              .answers = {{draw_triangles, map + 100}},
              .calls = {{draw_triangles, map + 0x20004, table, 6},
                        {draw_quads, map + 100, table, 5},
                        {draw_background_gradient, any, table}}},
             {.name = "an empty list touches nothing",
              .given = {{view.u8(6), 0}, {map_clip_flag, 7}, {progress_800BF850, 5}},
              .calls = {},
              .holds = only({{gte::control(0), 0}, {gte::control(7), 0}})},
         });
}

// The flag starts at 7, so both 0 and 1 prove that it was written.
TEST(StageMap, ClipsOnceTheProgressWordReachesTwo) {
    play({"stage-l-01 stage-l-02", 0x80114320, {view}, cells + Values{map_clip_flag, 7}},
         {
             {"0: no clip", {progress_800BF850, 0}, {}, {etc}, {map_clip_flag, 0}},
             {"1: no clip", {progress_800BF850, 1}, {}, {etc}, {map_clip_flag, 0}},
             {"2: clip", {progress_800BF850, 2}, {}, {etc}, {map_clip_flag, 1}},
             {"read unsigned", {progress_800BF850, 0xFFFFFFFF}, {}, {etc}, {map_clip_flag, 1}},
         });
}

}  // namespace
}  // namespace test
