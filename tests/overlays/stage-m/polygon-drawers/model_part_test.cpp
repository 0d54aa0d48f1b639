#include "tests/support/machine.h"

namespace test {
namespace {

// The part drawer hands a part's two lists to the drawers that the overlay shares with stage H.
constexpr Address part_drawer = 0x80113728, triangles = 0x80113150, quads = 0x801133F4;
constexpr Record part = record(2), table = record(4);

TEST(ModelPart, DrawsItsTrianglesThenItsQuads) {
    play({"stage-m-01",
          part_drawer,
          {part, table},
          {{part.u16(0), 300}, {part.u16(2), 2}},
          {{triangles, part + 500}, {quads, part + 588}}},
         {
             {.name = "both lists, whole 16-bit counts",
              // the header stays in s0 and the table in s1 across the calls
              .calls = {{triangles, part + 16, table, 300, with({{ra, 0x8011374C}, {s0, 0x0002012C}, {s1, table}})},
                        {quads, part + 500, table, 2, with({{ra, 0x8011375C}, {s0, 0x0002012C}, {s1, table}})}},
              .result = part + 588},
         });
    play({"stage-m-01", part_drawer, {part, table}, {{part.u16(2), 3}}, {{triangles, runs}, {quads, part + 148}}},
         {{.name = "only quads, from the part's records",
           .calls = {{triangles, part + 16, table, 0}, {quads, part + 16, table, 3}},
           .result = part + 148}});
    play({"stage-m-01", part_drawer, {part, table}, {{mem.u32(0x800BF544), 0x80150000}}, {{all_others, runs}}},
         {{.name = "empty part", .holds = only(), .result = part + 16}});
}

}  // namespace
}  // namespace test
