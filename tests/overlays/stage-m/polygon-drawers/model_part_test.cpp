#include "tests/support/machine.h"

namespace test {
namespace {

// The part drawer hands a part's two lists to the drawers that the overlay shares with stage H.
constexpr Address draw_mesh_block = 0x80113728, draw_triangles = 0x80113150, draw_quads = 0x801133F4;
constexpr Record part = record(2), table = record(4);

TEST(ModelPart, DrawsItsTrianglesThenItsQuads) {
    play(
        {"stage-m-01",
         draw_mesh_block,
         {part, table},
         {{part.u16(0), 300}, {part.u16(2), 2}},
         {{draw_triangles, part + 500}, {draw_quads, part + 588}}},
        {
            {.name = "both lists, whole 16-bit counts",
             // the header stays in s0 and the table in s1 across the calls
             .calls = {{draw_triangles, part + 16, table, 300, with({{ra, 0x8011374C}, {s0, 0x0002012C}, {s1, table}})},
                       {draw_quads, part + 500, table, 2, with({{ra, 0x8011375C}, {s0, 0x0002012C}, {s1, table}})}},
             .result = part + 588},
        });
    play({"stage-m-01",
          draw_mesh_block,
          {part, table},
          {{part.u16(2), 3}},
          {{draw_triangles, runs}, {draw_quads, part + 148}}},
         {{.name = "only quads, from the part's records",
           .calls = {{draw_triangles, part + 16, table, 0}, {draw_quads, part + 16, table, 3}},
           .result = part + 148}});
    play({"stage-m-01", draw_mesh_block, {part, table}, {{mem.u32(0x800BF544), 0x80150000}}, {{all_others, runs}}},
         {{.name = "empty part", .holds = only(), .result = part + 16}});
}

}  // namespace
}  // namespace test
