/*
 * Checks the overlay's face drawers at two levels. The routines that take a model list or a single
 * model run against stubbed drawers, which shows how counts, face addresses and the table are
 * handed on. The shared triangle and quad drawers then run on one face each, to show which depth
 * picks the slot and when a face is dropped. In both model routines the triangle drawer's answer
 * is the address where the quads begin.
 */
#include "tests/support/face_lists.h"

namespace test {
namespace {

using namespace face_lists;

// The overlay draws a model list through its own pair and a single model through the pair that it shares with other
// stages, which has no bias.
constexpr Address draw_listed_cells = 0x8010AA20, draw_biased_triangles = 0x8010A3AC, draw_biased_quads = 0x8010A69C;
constexpr Address draw_mesh_block = 0x8010B0F8, draw_triangles = 0x8010AB20, draw_quads = 0x8010ADC4;

TEST(StageRModelDrawers, DrawEachListedModelsTrianglesThenQuads) {
    // An index counts words from base: 3 gives a count word at base + 12 with faces at base + 16,
    // and 10 gives faces at base + 44. In 0xAA05BB02 the low half yields 2 triangles and the high
    // half 5 quads.
    constexpr Record list = record(2), base = record(3);
    // Only the low byte of each count is handed on; the second model has no faces.
    const Values models = {{list.u8(6), 2},
                           {list.u32(12), base},
                           {list.u16(16), {3, 10}},
                           {base.u32(12), 0xAA05BB02},
                           {mem.u32(0x800ED8C8), table},
                           {mem.u32(0x1F8000F8), {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88}}};
    // The quad drawer's answer of 7 turns up in no later call, so it is ignored. The GTE control
    // registers must be loaded from the scratchpad words before the first drawer runs; the first
    // and eighth are checked.
    play({"stage-r", draw_listed_cells, {list}, models},
         {{.name = "two models",
           .answers = {{draw_biased_triangles, {base + 100, base + 200}}, {draw_biased_quads, 7}},
           .calls = {{draw_biased_triangles, base + 16, table, 2,
                      with({{ra, 0x8010AAE0}, {gte::control(0), 0x11}, {gte::control(7), 0x88}})},
                     {draw_biased_quads, base + 100, table, 5, with({ra, 0x8010AAF4})},
                     {draw_biased_triangles, base + 44, table, 0},
                     {draw_biased_quads, base + 200, table, 0}}}});
}

TEST(StageRModelDrawers, DrawAModelsTwoListsThroughTheSharedPair) {
    // Here each count is a whole half of the word: 0x0002012C is 0x012C = 300 triangles and 2
    // quads. The quad drawer's answer, header + 588, becomes the result.
    constexpr Record header = record(2);
    play({"stage-r",
          draw_mesh_block,
          {header, table},
          {{header.u32(0), 0x0002012C}},
          {{draw_triangles, header + 500}, {draw_quads, header + 588}}},
         {{.name = "whole 16-bit counts",
           .calls = {{draw_triangles, header + 16, table, 300, with({{ra, 0x8010B11C}, {s1, table}})},
                     {draw_quads, header + 500, table, 2, with({{ra, 0x8010B12C}, {s0, 0x0002012C}})}},
           .result = header + 588}});
}

TEST(StageRModelDrawers, TheSharedPairChoosesDepthsWithoutABias) {
    // Under rule 3 the leading 0 does not count for a triangle: the nearest of 400, 900 and 100 is
    // 100, and 100 / 4 is slot 25.
    play({"stage-r", draw_triangles, {face, table, 1}, {scene, triangle_face}, triangle_answers},
         {
             {"the average unchanged", {}, {}, {}, in_slot(100)},
             {"rule 3 takes the nearest", depths(3, {0, 400, 900, 100}), {}, {}, in_slot(25)},
             {"depth 3 has no slot", {}, {gte::avsz3, 3}, {}, {dropped, {depth_word, -1}}},
         });
    play({"stage-r", draw_quads, {face, table, 1}, {scene, quad_face}, quad_answers},
         {
             {"the average unchanged", {}, {}, {}, in_slot(100)},
             {"a quad that takes one vertex's depth is dropped",
              depths(1, {100, 800, 200, 300}),
              {},
              {},
              {dropped, {depth_word, 200}}},
         });
}

}  // namespace
}  // namespace test
