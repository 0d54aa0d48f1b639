/*
 * Plays two polygon drawers, one for triangles and one for quads, against scripted GTE answers and
 * compares the resulting calls, packets and memory with expected rows. The rows both drawers share
 * come from one function, which takes what differs between them: the averaging command, the size
 * of a face record and the size of a packet. The two drawer tests add rows for their own packet
 * layout and depth modes. The last test plays the routine that calls both drawers, which ties the
 * pointer the triangle drawer returns to the quad drawer's input.
 */
#include "tests/support/face_lists.h"

namespace test {
namespace {

using namespace face_lists;

constexpr Address draw_triangles = 0x8010AA4C, draw_quads = 0x8010AD40;

/// A quad's fourth vertex that passes no y test; the triangle drawer makes no RTPS.
const Answers no_y_test = {gte::rtps, sets({gte::sxy2, xy(9, -5)})};

/// What holds for both drawers: the tests that drop a polygon, the depth's compression and the run of several records.
Rows common_rows(u32 average, int face_size, int packet_size) {
    // The tag's top byte counts the packet's words without the tag itself: 40 bytes give 10 - 1 =
    // 9, so 0x09000000, and 52 bytes give 12, so 0x0C000000.
    const u32 tag = u32(packet_size / 4 - 1) << 24;
    // One vertex with x in 0 to 319 and one with y in 0 to 239 are enough, and they may differ; a
    // margin of 16 widens x to -16 through 335. Depth 3000 becomes 3000 / 4 + 1024 = 1774, while
    // 1024 is taken as it is; under 4 or from 4096 up the polygon is dropped and the depth word
    // holds -1. With two records in slot 100, the table word at byte 400 points to the second
    // packet, whose tag points to the first, which keeps the old head 0x1234.
    return {
        {.name = "none",
         .given = {a2, 0},
         .holds = only({next_packet, packet}),
         .result = face,
         .stores = {{next_packet, packet}}},
        {"the GTE error summary",
         {},
         {gte::rtpt, sets({gte::flag, 0x80000000})},
         {},
         {dropped, {test_word, 0x80000000}},
         face + face_size},
        {"flags below the error summary", {}, {gte::rtpt, sets({gte::flag, 0x7FFFF000})}, {}, in_slot(100)},
        {"edge on", {}, {gte::nclip, 0}, {}, dropped},
        {"faces away", {}, {gte::nclip, -5}, {}, dropped},
        {"no x test passes", {}, points(xy(320, 9), xy(330, 9), xy(-1, 9)), {}, dropped},
        {"one x test passes", {}, points(xy(320, 9), xy(400, 9), xy(319, 9)), {}, in_slot(100)},
        {"in the margin", {margin, 16}, points(xy(335, 9), xy(330, 9), xy(-16, 9)), {}, in_slot(100)},
        {"past the margin", {margin, 16}, points(xy(336, 9), xy(400, 9), xy(-17, 9)), {}, dropped},
        {"no y test passes", {}, {points(xy(9, 240), xy(9, 241), xy(9, -16)), no_y_test}, {}, dropped},
        {"only vertex 1's y test", {}, {points(xy(9, 300), xy(9, 239), xy(9, -1)), no_y_test}, {}, in_slot(100)},
        {"only vertex 2's y test", {}, {points(xy(9, 300), xy(9, -1), xy(9, 0)), no_y_test}, {}, in_slot(100)},
        {"the x and the y test pass on different vertices",
         {},
         points(xy(400, 100), xy(10, 300), xy(500, 500)),
         {},
         in_slot(100)},
        {"slot 4", {}, {average, 4}, {}, in_slot(4)},
        {"depth 3 is dropped", {}, {average, 3}, {}, {dropped, {depth_word, -1}}},
        {"1024 stays 1024", {}, {average, 1024}, {}, in_slot(1024)},
        {"compressed", {}, {average, 3000}, {}, in_slot(3000 / 4 + 1024)},
        {"slot 2047", {}, {average, 4095}, {}, in_slot(2047)},
        {"depth 4096 is dropped", {}, {average, 4096}, {}, {dropped, {depth_word, -1}}},
        {"mode 3 is the average", {mode, 3}, {}, {}, in_slot(100)},
        {"two in one slot",
         {a2, 2},
         {},
         {},
         {{table.u32(400), packet + packet_size},
          {packet.u32(packet_size), packet | tag},
          {packet.u32(0), 0x1234 | tag},
          {next_packet, packet + 2 * packet_size}},
         face + 2 * face_size},
        {"dropped polygons leave the packet pointer", {a2, 3}, {gte::nclip, 0}, {}, dropped, face + 3 * face_size},
    };
}

// The packed colours carry bits above their depth mode 0, which no colour word keeps.
const Values flagged_triangle = {{face.u32(0), {0x3C123456, 0xFCABCDEF, 0x111110FF, 0x222210FF}},
                                 {face.s16(16), {1, 2, 3, 6, 4, 5, 7, 8, 9, 0x10FF}}};

// Modes 1 and 2 take the largest of SZ1 to SZ3 and divide it by 4: 900 gives 225 in mode 2 and 225
// + 100 = 325 in mode 1. The 9000 in SZ0 must not win, because RTPT leaves its three vertices in
// SZ1 to SZ3. The negative row proves the maximum does not start from zero: -8 / 4 + 100 is 98,
// where a start at zero would give 100.
TEST(StageKTriangleQuadDrawers, DrawTriangles) {
    // The tenth packet word is written as a halfword, so the two bytes at 38 keep whatever the
    // buffer held.
    const Rows rows = {
        {.name = "a packet",
         .stores = {triangle_packet, {packet.u32(0), 0x09001234}, {table.u32(400), packet}, {next_packet, packet + 40}},
         .commands = triangle_commands},
        {"keeps the high half of the last word",
         {packet.u16(38), 0xBEEF},
         {},
         {},
         {in_slot(100), {packet.u16(38), 0xBEEF}}},
        // Mode 1 adds 100 to the farthest vertex's depth, mode 2 takes it as it is; the depth before SZ1 is not a
        // vertex's.
        {"mode 1", depths(1, {9000, 400, 400, 400}), {}, {}, in_slot(200)},
        {"mode 2", depths(2, {9000, 400, 400, 400}), {}, {}, in_slot(100)},
        {"mode 1, SZ1 farthest", depths(1, {0, 900, 400, 100}), {}, {}, in_slot(325)},
        {"mode 1, SZ2 farthest", depths(1, {0, 400, 900, 100}), {}, {}, in_slot(325)},
        {"mode 1, SZ3 farthest", depths(1, {0, 100, 400, 900}), {}, {}, in_slot(325)},
        {"mode 2, SZ1 farthest", depths(2, {0, 900, 100, 400}), {}, {}, in_slot(225)},
        {"mode 2, SZ2 farthest", depths(2, {0, 100, 900, 400}), {}, {}, in_slot(225)},
        {"mode 2, SZ3 farthest", depths(2, {0, 400, 100, 900}), {}, {}, in_slot(225)},
        {"mode 1, negative depths", depths(1, {0, -4000, -800, -8}), {}, {}, in_slot(98)},
        {"only the mode bits count", depths(0x81, {0, 900, 400, 100}), {}, {}, in_slot(325)},
        // The vertex depths lie in the frame: from its start in mode 1, twelve bytes in for mode 2.
        {"mode 1 keeps its depths at the frame's start",
         depths(1, {0, 900, 400, 100}),
         {},
         {},
         {in_slot(325), {frame(24).u32(0), {900, 400, 100}}}},
        {"mode 2 keeps its depths further in",
         depths(2, {0, 900, 400, 100}),
         {},
         {},
         {in_slot(225), {frame(24).u32(12), {900, 400, 100}}}},
    };
    // 36 bytes are the record's 4 words and 10 halfwords. The returned pointer advances by that
    // size for dropped records too, so a wrong size here shows up in the shared rows that check
    // the result.
    play({"stage-k", draw_triangles, {face, table, 1}, {scene, flagged_triangle}, triangle_answers},
         rows + common_rows(gte::avsz3, 36, 40));
}

// The fifth word reaches the packet twice: whole at byte 36, and as its upper half, 0xC0403030 >>
// 16 = 0xC040, in the last word at byte 48.
const Values flagged_quad = {{face.u32(0), {0x3C123456, 0xFCABCDEF, 0x111110FF, 0x222210FF, 0xC0403030}},
                             {face.s16(20), {1, 2, 3, 6, 4, 5, 7, 8, 9, 12, 10, 11}}};

// The fourth vertex has its own RTPS after the RTPT, so its error summary and its screen position
// are tested separately. In the row where it decides alone, the first three vertices fail both x
// and y and (300, 5) passes both.
TEST(StageKTriangleQuadDrawers, DrawQuads) {
    const Rows rows = {
        {.name = "a packet",
         .stores = {quad_packet,
                    {depth_word, 100},
                    {depth_word, 100},
                    {packet.u32(36), 0xC0403030},
                    {packet.u32(48), 0xC040},
                    {packet.u32(0), 0x0C001234},
                    {table.u32(400), packet},
                    {next_packet, packet + 52}},
         .commands = quad_commands},
        {"the fourth vertex sets the GTE error summary", {}, {gte::rtps, sets({gte::flag, 0x80000000})}, {}, dropped},
        {"by the fourth vertex alone",
         {},
         {points(xy(400, 300), xy(500, 300), xy(-20, 300)), {gte::rtps, sets({gte::sxy2, xy(300, 5)})}},
         {},
         in_slot(100)},
        // Here mode 2 adds 100 to the farthest vertex's depth, and all four vertices count.
        {"mode 1", depths(1, {400, 400, 400, 400}), {}, {}, in_slot(100)},
        {"mode 2", depths(2, {400, 400, 400, 400}), {}, {}, in_slot(200)},
        {"mode 1, SZ0 farthest", depths(1, {900, 200, 100, 300}), {}, {}, in_slot(225)},
        {"mode 1, SZ1 farthest", depths(1, {100, 900, 200, 300}), {}, {}, in_slot(225)},
        {"mode 1, SZ2 farthest", depths(1, {100, 200, 900, 300}), {}, {}, in_slot(225)},
        {"mode 2, SZ3 farthest", depths(2, {100, 200, 300, 900}), {}, {}, in_slot(325)},
        {"mode 2, SZ1 farthest", depths(2, {100, 900, 300, 200}), {}, {}, in_slot(325)},
        {"mode 1 keeps its depths at the frame's start",
         depths(1, {100, 900, 300, 200}),
         {},
         {},
         {in_slot(225), {frame(32).u32(0), {100, 900, 300, 200}}}},
        {"mode 2 keeps its depths further in",
         depths(2, {100, 900, 300, 200}),
         {},
         {},
         {in_slot(325), {frame(32).u32(16), {100, 900, 300, 200}}}},
    };
    // 44 bytes are 5 words and 12 halfwords, and the average now spans four vertices, hence AVSZ4.
    play({"stage-k", draw_quads, {face, table, 1}, {scene, flagged_quad}, quad_answers},
         rows + common_rows(gte::avsz4, 44, 52));
}

TEST(StageKTriangleQuadDrawers, TheModelRoutineDrawsEachPartsQuadsAfterItsTriangles) {
    // One part of one triangle and one quad: the quad is read from where the triangle drawer stopped.
    constexpr Record argument_record = record(8), model_part = record(9);
    // Both drawers are run rather than answered, since the second call depends on what the first
    // returns: the part's faces start 16 bytes in, and one 36-byte triangle later the quad begins
    // at model_part + 52. The third argument of each call is its count of faces, here 1, and the
    // table comes from the word at 0x800ED8C8.
    play({"stage-k",
          0x8010B0B8,
          {argument_record},
          {{argument_record.u8(6), 1},
           {argument_record.u32(12), model_part},
           {argument_record.u16(16), 3},
           {model_part.u32(12), 0x00010001},
           {mem.u32(0x800ED8C8), table},
           {next_packet, packet}},
          {{draw_triangles, runs}, {draw_quads, runs}}},
         {{"draws",
           {},
           {},
           {{draw_triangles, model_part + 16, table, 1}, {draw_quads, model_part + 16 + 36, table, 1}},
           {}}});
}

}  // namespace
}  // namespace test
