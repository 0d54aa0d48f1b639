/*
 * Checks the two drawers that turn face records into GPU packets, one for triangles and one for
 * quads. Each face is projected, tested for errors, facing and screen position, given a depth
 * slot, and linked into the ordering table, with texture offsets added if its flags ask for them.
 * The GTE's answers are supplied by the rows, so a row can set one test's input by itself. Both
 * drawers return the address after the last record.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address draw_triangles = 0x8010F97C, draw_quads = 0x8010FD74;
constexpr Record first_record = record(0), packet = record(1), ordering_table = record(4);
// The low two bits choose how the depth is found, 4 adds scrolled_u and v_offset, and 8 adds
// u_offset and v_offset.
constexpr Place prim_buffer_ptr = mem.u32(0x800BF544), polygon_flags = first_record.u8(7),
                depth_word = mem.s32(0x1F800004);
constexpr Place scrolled_u = mem.u16(0x8011BF14), v_offset = mem.u16(0x8011BF16), u_offset = mem.u16(0x8011BF1A);

// v_offset is 0x105 to show that only its low byte counts: v rises by 5.
const Values scene = {{prim_buffer_ptr, packet},
                      {ordering_table.u32(4 * 100), 0x1234},
                      {scrolled_u, 10},
                      {v_offset, 0x105},
                      {u_offset, 3}};
// A dropped face leaves the slot and the buffer pointer alone, so the next face is built in the
// same packet space.
const Values dropped = {{prim_buffer_ptr, packet}, {ordering_table.u32(4 * 100), 0x1234}};

Values in_slot(int slot) { return {{ordering_table.u32(4 * slot), packet}, {prim_buffer_ptr, any}}; }
// A new packet becomes the head of its slot's list. Its first word takes the old head and, in the
// top byte, the packet's length of 9 words after that first one.
Values in_slot(int slot, u32 old) {
    return {{ordering_table.u32(4 * slot), packet}, {packet.u32(0), 0x09000000 | old}};
}

// Texture u, v of the three vertices: (250, 0x11), (0x22, 0xFC), (0x33, 0x44).
const Values triangle = {{first_record.u32(0), {0x3C123456, 0x00ABCDEF, 0x111111FA, 0x2222FC22}},
                         {first_record.s16(16), {1, 2, 3, 6, 4, 5, 7, 8, 9, 0x4433}}};
const Answers triangle_answers = {
    {gte::rtpt, sets({gte::sxy0, {xy(10, 10), xy(20, 10), xy(10, 20)}})}, {gte::nclip, 1}, {gte::avsz3, 100}};

Answers points(Word p0, Word p1, Word p2) { return {{gte::rtpt, sets({gte::sxy0, {p0, p1, p2}})}}; }

// The word at offset 4 packs two colours at 4 bits a channel below the flags: 0x00ABCDEF gives
// 0x00A0C0E0 from the high nibbles for the second vertex and 0x00B0D0F0 from the low ones for the
// third.
TEST(OffsetFaces, DrawsTriangles) {
    // The average is taken as it is, but the farthest or nearest key is divided by 4, so 300 gives
    // 75. Depths 4 to 4095 are drawn; outside that range depth_word becomes -1. Far depths are
    // squeezed to stay below slot 2048: with s = depth >> 10, the slot is (depth >> s) + 512 * s,
    // so 3072 gives 384 + 1536 = 1920.
    const Rows rows = {
        {.name = "by the average",
         .holds = {in_slot(100, 0x1234),
                   {packet.u32(4),
                    {0x3C123456, xy(10, 10), 0x111111FA, 0x00A0C0E0, xy(20, 10), 0x2222FC22, 0x00B0D0F0, xy(10, 20)}},
                   {packet.u16(36), 0x4433},
                   {prim_buffer_ptr, packet + 40},
                   {gte::vz2, 9}},
         .result = first_record + 36},
        {"mode 3 is the average", {polygon_flags, 3}, {}, {}, in_slot(100)},
        {"farthest",
         {{polygon_flags, 1}, {gte::sz0, {0, 100, 300, 200}}},
         {},
         {},
         {in_slot(75), {stack.s32(-32), {100, 300, 200}}}},
        {"nearest",
         {{polygon_flags, 2}, {gte::sz0, {0, 100, 300, 200}}},
         {},
         {},
         {in_slot(25), {stack.s32(-20), {100, 300, 200}}}},
        {"nearest, with a key below 4",
         {{polygon_flags, 2}, {gte::sz0, {0, 8, 300, 200}}},
         {},
         {},
         {dropped, {depth_word, -1}}},
        {"depth 3", {}, {gte::avsz3, 3}, {}, {dropped, {depth_word, -1}}},
        {"depth 4", {}, {gte::avsz3, 4}, {}, in_slot(4)},
        {"depth 2048", {}, {gte::avsz3, 2048}, {}, in_slot(1536)},
        {"depth 4095", {}, {gte::avsz3, 4095}, {}, in_slot(2047)},
        {"depth 3072", {}, {gte::avsz3, 3072}, {}, in_slot(1920)},
        {"depth 4096", {}, {gte::avsz3, 4096}, {}, {dropped, {depth_word, -1}}},
        {"edge-on", {}, {gte::nclip, 0}, {}, dropped},
        {"projection error", {}, {gte::rtpt, sets({gte::flag, 0x80000000})}, {}, dropped},
        {"vertex 2 within the width", {}, points(xy(-5, 9), xy(400, 9), xy(100, 9)), {}, in_slot(100)},
        {"no vertex passes the y test", {}, points(xy(9, 240), xy(9, 300), xy(9, -1)), {}, dropped},
        {"x 319 and y 239 pass", {}, points(xy(319, 500), xy(400, 239), xy(400, 500)), {}, in_slot(100)},
        {"no vertex passes the x test", {}, points(xy(320, 9), xy(320, 9), xy(320, 9)), {}, dropped},
        {"scrolled u and v offsets",
         {polygon_flags, 4},
         {},
         {},
         {in_slot(100), {packet.u32(12), 0x11111604}, {packet.u32(24), 0x2222012C}, {packet.u16(36), 0x493D}}},
        {"u and v offsets", {polygon_flags, 8}, {}, {}, {{packet.u16(12), 0x16FD}, {packet.u16(24), 0x0125}}},
        {"both", {polygon_flags, 12}, {}, {}, {{packet.u16(12), 0x1B07}, {packet.u16(36), 0x4E40}}},
        {"scrolled but off the screen", {polygon_flags, 4}, points(xy(320, 9), xy(330, 9), xy(-1, 9)), {}, dropped},
    };
    // A face stays if some vertex has x in 0 to 319 and some vertex, not necessarily the same one,
    // has y in 0 to 239. Offsets are added to each byte alone: u 250 plus 10 wraps to 4 and
    // carries nothing into v. Flags 12 add both sets, 13 to u and 10 to v.
    play({"stage-j-01", draw_triangles, {first_record, ordering_table, 1}, {scene, triangle}, triangle_answers}, rows);
}

TEST(OffsetFaces, CountsTheTriangles) {
    // Even with no triangles the buffer pointer is written back, with its old value.
    play({"stage-j-01", draw_triangles, {first_record, ordering_table, 0}, {scene, triangle}, triangle_answers},
         {{.name = "none", .holds = only(), .result = first_record, .stores = {{prim_buffer_ptr, packet}}}});
    // Both triangles land in slot 100, so the second becomes the head and its first word leads to
    // the first. The result, two records of 36 bytes further on, is the address that
    // draw_grid_mesh hands to draw_quads.
    play({"stage-j-01",
          draw_triangles,
          {first_record, ordering_table, 2},
          {scene, triangle, {first_record.u32(36 + 4), 0x00ABCDEF}},
          triangle_answers},
         {{.name = "two",
           .holds = {{ordering_table.u32(400), packet + 40}, {packet.u32(40), packet + 0x09000000}},
           .result = first_record + 72}});
}

// Quad vertices' u, v: (250, 0x11), (0x22, 0xFC), (0x33, 0x44), (0x55, 0x66).
const Values quad = {{first_record.u32(0), {0x3C123456, 0x00ABCDEF, 0x111111FA, 0x2222FC22, 0x66554433}},
                     {first_record.s16(20), {1, 2, 3, 6, 4, 5, 7, 8, 9, 10, 11, 12}}};
// rtpt projects three vertices, so the fourth needs an rtps of its own, which leaves its point in
// sxy2.
const Answers quad_answers = {{gte::rtpt, sets({gte::sxy0, {xy(10, 10), xy(20, 10), xy(10, 20)}})},
                              {gte::rtps, sets({gte::sxy2, xy(20, 20)})},
                              {gte::nclip, 1},
                              {gte::avsz4, 100}};

TEST(OffsetFaces, DrawsQuads) {
    // Both colour words are split by nibbles here: 0x3C123456 gives 0x3C103050, keeping its top
    // byte, and 0x00204060. nclip judges vertices 0 to 2 alone, while the fourth has its own error
    // check and can keep the quad by its position. Depth keys are read from sz0 on, where a
    // triangle's start at sz1.
    const Rows rows = {
        {.name = "by the average",
         .holds = {{ordering_table.u32(400), packet},
                   {packet.u32(0),
                    {0x0C001234, 0x3C103050, xy(10, 10), 0x111111FA, 0x00204060, xy(20, 10), 0x2222FC22, 0x00A0C0E0,
                     xy(10, 20), 0x66554433, 0x00B0D0F0, xy(20, 20), 0x00006655}},
                   {prim_buffer_ptr, packet + 52},
                   {gte::vz0, 10}},
         .result = first_record + 44},
        // The first z word comes before the first point, the third point before its z word, and the fourth vertex's
        // z word before its point.
        {.name = "the vertices' words in the code's order",
         .holds = in_slot(100),
         .accesses = {load(prim_buffer_ptr), load(first_record.u32(0x18)), load(first_record.u32(0x14)),
                      load(first_record.u32(0x1C)), load(first_record.u32(0x20)), load(first_record.u32(0x24)),
                      load(first_record.u32(0)), etc, load(first_record.u32(0x24)), load(first_record.u32(0x28)), etc}},
        {"vertices 0 to 2 edge-on", {}, {gte::nclip, 0}, {}, dropped},
        {"error in the fourth vertex", {}, {gte::rtps, sets({gte::flag, 0x80000000})}, {}, dropped},
        {"only the fourth passes the x test",
         {},
         {{gte::rtpt, sets({gte::sxy0, {xy(400, 9), xy(400, 9), xy(400, 9)}})},
          {gte::rtps, sets({gte::sxy2, xy(100, 9)})}},
         {},
         in_slot(100)},
        {"polygon_flags taken though no y test passes",
         {polygon_flags, 12},
         {{gte::rtpt, sets({gte::sxy0, {xy(9, 240), xy(9, 240), xy(9, 240)}})},
          {gte::rtps, sets({gte::sxy2, xy(9, 240)})}},
         {},
         {dropped, {t3, 12}}},
        {"farthest of four",
         {{polygon_flags, 1}, {gte::sz0, {100, 500, 300, 200}}},
         {},
         {},
         {in_slot(125), {stack.s32(-40), {100, 500, 300, 200}}}},
        {"nearest of four",
         {{polygon_flags, 2}, {gte::sz0, {500, 300, 100, 200}}},
         {},
         {},
         {in_slot(25), {stack.s32(-24), {500, 300, 100, 200}}}},
        {"depth 4096", {}, {gte::avsz4, 4096}, {}, {dropped, {depth_word, -1}}},
        {"u and v offsets",
         {polygon_flags, 8},
         {},
         {},
         {in_slot(100), {packet.u16(12), 0x16FD}, {packet.u32(36), 0x66554936}, {packet.u32(48), 0x00006B58}}},
        {"both", {polygon_flags, 12}, {}, {}, {{packet.u16(12), 0x1B07}, {packet.u32(48), 0x00007062}}},
    };
    play({"stage-j-01", draw_quads, {first_record, ordering_table, 1}, {scene, quad}, quad_answers}, rows);
}

TEST(OffsetFaces, CountsTheQuads) {
    // As with the triangles, a count of 0 returns the first record and still writes the pointer
    // back.
    play({"stage-j-01", draw_quads, {first_record, ordering_table, 0}, {scene, quad}, quad_answers},
         {{.name = "none", .holds = only(), .result = first_record, .stores = {{prim_buffer_ptr, packet}}}});
}

// The module that holds the entry stubs enters the drawers part-way, with the loop's registers as they stand.
TEST(OffsetFaces, EntersWhereTheOtherCopyResumes) {
    // The registers are those of a triangle whose depth is already in depth_word. t5 points at its
    // last u, v pair at 0x22, t0 at the matching v byte in the packet, and both t2 and the top
    // byte of v1 carry flag 4.
    const Values live = {{t6, first_record},
                         {t5, first_record + 0x22},
                         {t3, packet},
                         {t0, packet + 37},
                         {s1, ordering_table},
                         {a2, 0},
                         {t2, 4},
                         {v1, 0x04ABCDEF},
                         {depth_word, 100},
                         {packet.u32(12), 0x111111FA}};
    // Flag 4 still takes effect after this entry: 0x11FA becomes 0x1604, and the packet is linked
    // and the pointer advanced by 40 as in a full call.
    play({"stage-j-03", 0x8010FC1C, {}, {scene, live}, {}},
         {{.name = "at the offsets",
           .holds = {{packet.u16(12), 0x1604}, {ordering_table.u32(400), packet}, {prim_buffer_ptr, packet + 40}},
           .result = first_record + 36}});
    // t2 and t3 swap roles between the drawers: here t2 is the packet and t3 the flags. t5 points
    // at the word with the last two u, v pairs, which has still to be copied.
    const Values quad_live = {{t7, first_record},
                              {t5, first_record + 0x10},
                              {t2, packet},
                              {a3, packet + 49},
                              {s1, ordering_table},
                              {a2, 0},
                              {t3, 0},
                              {depth_word, 100}};
    play({"stage-j-03", 0x80110074, {}, {scene, quad, quad_live}, {}},
         {{.name = "at the slot test",
           .holds = {{packet.u32(36), 0x66554433}, {ordering_table.u32(400), packet}, {prim_buffer_ptr, packet + 52}},
           .result = first_record + 44}});
}

}  // namespace
}  // namespace test
