/*
 * Checks that setting up a draw list stores the cell table's address in it, copies the table's
 * first two halfwords as the grid and clears the byte at +7, while the count at +6 and the entries
 * from +16 stay as they were.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address set_up_header = 0x8010F174;
constexpr Record list = record(0), cells = record(1);
constexpr Place terrain_cell_table_ptr = mem.u32(0x800ECF78);

TEST(TerrainListHeader, TakesTheGridFromTheCellTable) {
    // A list that already holds entries keeps them, and their count.
    const Values listed = {{list.u8(6), 3}, {list.u16(16), {7, 8, 9}}};
    play({"stage-n",
          set_up_header,
          {list},
          {{terrain_cell_table_ptr, cells}, {cells.u16(0), {40, 30}}, {list.u8(7), 5}, listed}},
         {{.name = "set up",
           .holds = only({{list.u32(12), cells}, {list.u16(8), 40}, {list.u8(7), 0}, {list.u16(10), 30}, {v1, 40}}),
           .result = 30,
           .stores = {{list.u32(12), cells}, {list.u16(8), 40}, {list.u8(7), 0}, {list.u16(10), 30}}}});
}

}  // namespace
}  // namespace test
