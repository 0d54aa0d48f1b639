#include "tests/support/machine.h"

namespace test {
namespace {

// Stage S's copy of the cell driver hands each model part to stage S's own pair of face lists.
TEST(StageSModelList, DrawsEachPartThroughTheOverlaysOwnPair) {
    constexpr Record list = record(2), parts = record(3), table = record(4);
    constexpr Address triangles = 0x8010BC40, quads = 0x8010BF28;
    play({"stage-s-01 stage-s-02 stage-s-05",
          0x8010C2A4,
          {list},
          {{list.u8(6), 1},
           {list.u32(12), parts},
           {list.u16(16), 2},
           {parts.u32(8), 0x00040003},
           {mem.u32(0x800ED8C8), table}},
          {{triangles, parts + 200}}},
         {{.name = "one part, two words in",
           .calls = {{triangles, parts + 12, table, 3, with({ra, 0x8010C364})},
                     {quads, parts + 200, table, 4, with({ra, 0x8010C378})}}}});
}

}  // namespace
}  // namespace test
