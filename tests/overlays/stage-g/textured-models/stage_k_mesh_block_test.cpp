#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record block = record(0), table = record(1), packets = record(2);
constexpr Place counts = block.u32(0), prim_buffer_ptr = mem.u32(0x800BF544);
// Stage K's triangle drawer and quad drawer, under the names of the bodies that they are copies of.
// stage K: build_triangles is "the triangle drawer", build_quads "the quad drawer".
constexpr Address draw_model = 0x8010B1B8, build_triangles = 0x80112DEC, build_quads = 0x80112FBC;

TEST(MeshBlock, HandsTrianglesThenQuadsToTheirDrawers) {
    play({"stage-k", draw_model, {block, table}, {prim_buffer_ptr, packets}},
         {
             {.name = "counts apart",
              .given = {counts, 0x00020003},
              .answers = {{build_triangles, 0x80150000}, {build_quads, 0x80151000}},
              .calls = {{build_triangles, block + 16, table, 3}, {build_quads, 0x80150000, table, 2}},
              .result = 0x80151000},
             {.name = "the quad count is shifted unsigned",
              .given = {counts, 0x8001FFFF},
              .calls = {{build_triangles, block + 16, table, 0xFFFF}, {build_quads, any, table, 0x8001}}},
             // Nothing is culled in: the GTE answers no area, so every record is dropped, but the records are walked.
             {.name = "past the last quad",
              .given = {counts, 0x00020003},
              .answers = {{build_triangles, runs}, {build_quads, runs}},
              .calls = {{build_triangles, block + 16, table, 3}, {build_quads, block + 124, table, 2}},
              .holds = only({prim_buffer_ptr, packets}),
              .result = block + 212},
             {.name = "an empty block",
              .given = {counts, 0},
              .answers = {{build_triangles, runs}, {build_quads, runs}},
              .calls = {{build_triangles, block + 16, table, 0}, {build_quads, block + 16, table, 0}},
              .holds = only(),
              .result = block + 16,
              .stores = {},
              .commands = {}},
         });
}

}  // namespace
}  // namespace test
