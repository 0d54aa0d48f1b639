/*
 * Checks a routine that walks a cell's list of meshes and hands each one to a triangle and then a
 * quad renderer, and a second routine that makes five calls while grey mode is on. Calls to the
 * renderers are answered, not run, so the tests compare the arguments passed on. One flag byte
 * switches both routines.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record cell_draw_record = record(0), block = record(1), ordering_table = record(4);
constexpr Address draw_triangles = 0x8012C7E0, draw_quads = 0x8012CAA8, draw_depth_cued_triangles = 0x8012CDF4,
                  draw_depth_cued_quads = 0x8012D2B4, grey_out = 0x8012D880;
constexpr Place grey_mode_flag = mem.u8(0x800BF873);
/// What the triangle renderers answer: the address past their faces.
constexpr Record past = record(7);

// A list entry counts in words, so 8 means 32 bytes into the block, with the faces after the
// counts word at +36. The low half of that word, 0x0304, is 772 triangles and the high half,
// 0x0102, is 258 quads.
TEST(MeshDispatch, DrawsTheListedMeshes) {
    // Two meshes: one at 8 words into the block, listed twice, and one at 2 words whose counts are 0.
    const Values meshes{{cell_draw_record.u8(6), 3},
                        {cell_draw_record.u32(12), block},
                        {cell_draw_record.u16(16), {8, 2, 8}},
                        {block.u32(32), 0x01020304},
                        {block.u32(8), 0},
                        {mem.u32(0x1F8000F8), {1, 2, 3, 4, 5, 6, 7, 8}},
                        {mem.u32(0x800ED8C8), ordering_table}};
    // The triangle renderer's answer becomes the quad renderer's face address, so triangles must
    // be drawn first. The quad answer of 99 must not reach the result, which is 0.
    const Answers after{
        {draw_triangles, past}, {draw_depth_cued_triangles, past}, {draw_quads, 99}, {draw_depth_cued_quads, 99}};
    const auto plain = [](Address faces, int triangles, int quads) {
        return Calls{{draw_triangles, faces, ordering_table, triangles}, {draw_quads, past, ordering_table, quads}};
    };
    const auto cued = [](Address faces, int triangles, int quads) {
        return Calls{{draw_depth_cued_triangles, faces, ordering_table, triangles, 0},
                     {draw_depth_cued_quads, past, ordering_table, quads, 0}};
    };
    play({"stage-f-01", 0x8012DA14, {cell_draw_record}, meshes, after},
         {
             {.name = "nothing listed", .given = {cell_draw_record.u8(6), 0}, .calls = {}, .result = 0, .commands = {}},
             // Only the low byte of each count: 772 triangles and 258 quads draw as 4 and 2.
             {.name = "plain",
              .calls = {plain(block + 36, 4, 2), plain(block + 12, 0, 0), plain(block + 36, 4, 2)},
              .holds = {gte::control(0), {1, 2, 3, 4, 5, 6, 7, 8}},
              .result = 0},
             {.name = "grey mode",
              .given = {grey_mode_flag, 1},
              .calls = {cued(block + 36, 772, 258), cued(block + 12, 0, 0), cued(block + 36, 772, 258)},
              .holds = {{gte::control(0), {1, 2, 3, 4, 5, 6, 7, 8}}, {gte::control(21), {0, 0, 0}}},
              .result = 0},
         });
}

TEST(MeshDispatch, GreysOutFiveColourAreas) {
    Calls five = {};
    for (int i = 0; i < 5; ++i) five = {five, {grey_out, 0x80136248 + 8 * i}};
    // The value 0x80 shows that the whole flag byte is tested, not just bit 0.
    play({"stage-f-01", 0x8012E2A0}, {{"grey_mode_flag clear", {}, {}, {}, {}, 0},
                                      {"grey_mode_flag set", {grey_mode_flag, 0x80}, {}, five, {}, 0}});
}

}  // namespace
}  // namespace test
