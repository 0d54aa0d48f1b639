/*
 * Checks the drawer of a model part, which holds a triangle list followed directly by a quad list.
 * The first word carries both counts, triangles in the low half and quads in the high half, and
 * the lists begin at +0x10. The end address returned by one list's drawer is where the next list
 * starts, and the last end is the result.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record part = record(0), ordering_table = record(8);
constexpr Address draw_mesh_block = 0x80114A30, draw_triangles = 0x80114458, draw_quads = 0x801146FC;
constexpr u32 triangle_size = 36, quad_size = 44;

TEST(ModelPartDrawer, HandsBothListsToTheDrawers) {
    // The stub answers part + 0x40, although three triangles would really end at 0x10 + 3 * 36 =
    // 0x7C. The quads must therefore start from the returned address, not from one computed from
    // the count.
    play({"stage-l",
          draw_mesh_block,
          {part, ordering_table},
          {{s0, 0x5000}, {s1, 0x5001}},
          {{draw_triangles, part + 0x40}, {draw_quads, 0x80135000}}},
         {
             {.name = "the triangle drawer's end starts the quads",
              .given = {part.u32(0), 0x00020003},
              .calls = {{draw_triangles, part + 0x10, ordering_table, 3, with({ra, 0x80114A54})},
                        {draw_quads, part + 0x40, ordering_table, 2, with({ra, 0x80114A64})}},
              .holds = {{frame(32).u32(0x10), 0x5000}, {frame(32).u32(0x14), 0x5001}, {s0, 0x5000}, {s1, 0x5001}},
              .result = 0x80135000},
         });
}

Calls projections(u32 count) {
    Calls calls;
    for (u32 i = 0; i < count; ++i) calls = calls + Calls{gte::rtpt};
    return calls;
}

TEST(ModelPartDrawer, DrawsEveryFace) {
    // Bit 31 of the GTE flag is set for every face, so each takes one projection and nothing is linked.
    const Values header_words{{part.u32(4), 0xEEEEEEEE}, {part.u32(8), 0xEEEEEEEE}, {part.u32(12), 0xEEEEEEEE}};
    // 0x0001012C means 300 triangles and one quad, hence 301 projections. A count cut to its low
    // byte would give 44 triangles and a different end address.
    play({"stage-l",
          draw_mesh_block,
          {part, ordering_table},
          {},
          {{all_others, runs}, {gte::rtpt, sets({gte::flag, 0x80000000})}}},
         {
             {.name = "an empty part",
              .given = {part.u32(0), 0},
              .holds = only(),
              .result = part + 0x10,
              .commands = {}},
             {.name = "a triangle count above 255 is whole",
              .given = {part.u32(0), 0x0001012C},
              .result = part + 0x10 + 300 * triangle_size + quad_size,
              .commands = projections(301)},
             {.name = "the words after the counts are not read",
              .given = {{part.u32(0), 0x0001012C}, header_words},
              .result = part + 0x10 + 300 * triangle_size + quad_size},
         });
}

}  // namespace
}  // namespace test
