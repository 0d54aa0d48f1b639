#include "tests/support/machine.h"

namespace test {
namespace {

// The other overlays' copies of the listed cells' drawing hand each cell model's triangles and quads to their own
// overlay's triangle and quad drawers.
TEST(DrawListedCellsCopies, EachCallsItsOwnOverlaysDrawers) {
    constexpr Record list = record(2), cell_map = record(3), table = record(4);
    struct Copy {
        const char* modules;
        Address entry, triangles, quads;
    };
    for (const Copy& copy :
         {Copy{"stage-s-01 stage-s-02 stage-s-05", 0x8010C2A4, 0x8010BC40, 0x8010BF28},
          Copy{"stage-t-01 stage-t-02", 0x8010BA40, 0x8010B3DC, 0x8010B6C4},
          Copy{"stage-u", 0x8010B5BC, 0x8010AF58, 0x8010B240}, Copy{"stage-v-01", 0x80113DB4, 0x80113788, 0x80113A54}})
        play({copy.modules,
              copy.entry,
              {list},
              {{list.u8(6), 1},
               {list.u32(12), cell_map},
               {list.u16(16), 2},
               {cell_map.u32(8), 0x00040003},
               {mem.u32(0x800ED8C8), table}},
              {{copy.triangles, cell_map + 200}}},
             {{.name = "one cell: 3 triangles, then 4 quads",
               .calls = {{copy.triangles, cell_map + 12, table, 3, with({ra, copy.entry + 0xC0})},
                         {copy.quads, cell_map + 200, table, 4, with({ra, copy.entry + 0xD4})}}}});
}

}  // namespace
}  // namespace test
