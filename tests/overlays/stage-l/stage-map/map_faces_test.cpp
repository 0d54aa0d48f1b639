/*
 * Checks the two routines that turn a stage's map faces into drawing packets, one for triangles
 * and one for quads. Each test builds a table of rows and hands it to play with the routine's
 * address, its arguments, a base scene and the base GTE answers, so a row states just what it
 * changes and what must follow. A face is projected, held against the clip x and the screen edges,
 * given a depth by the current mode and linked into the table at that depth's slot. The last test
 * follows the depth steps on the triangle routine alone.
 */
#include "tests/support/face_lists.h"

namespace test {
namespace {

using namespace face_lists;

constexpr Address draw_triangles = 0x80113AEC, draw_quads = 0x80113DE0;
// Sits in the PlayStation's scratchpad and is tested as a whole word: the row with 0x100 clips
// although the lowest byte is 0.
constexpr Place map_clip_flag = mem.u32(0x1F80009C);

/// The triangle's vertex 2 x; the quad's vertex 0 and vertex 1 x.
constexpr Place triangle_x2 = face.s16(0x1C), quad_x0 = face.s16(0x14), quad_x1 = face.s16(0x1C);

/// Dropped right after the projection: only the colour word of vertex 0 is written.
Values clipped(u32 colour0) { return {{packet.u32(4), colour0}, {next_packet, packet}}; }

TEST(StageMapFaces, DrawsTriangles) {
    // Slot 100 is the table word at 100 * 4 = 400. The packet's tag comes before the table entry
    // in the expected stores, and its top byte counts the words after the tag: 9 for 40 bytes.
    // Farthest and nearest use a quarter of the chosen depth (400 gives slot 100, 100 gives 25),
    // while an average goes in undivided. A triangle's depths are SZ1 to SZ3, so the 0 in SZ0 must
    // not win in mode 2.
    const Rows rows = {
        {.name = "a packet",
         .stores = {triangle_packet, {packet.u32(0), 0x09001234}, {table.u32(400), packet}, {next_packet, packet + 40}},
         .commands = triangle_commands},
        // The corners' depths go through the frame: from sp+0 for the farthest, from sp+12 for the nearest.
        {"farthest", depths(1, {0, 100, 400, 200}), {}, {}, in_slot(100) + Values{frame(24).s32(0), {100, 400, 200}}},
        {"SZ1 farthest", depths(1, {0, 900, 400, 100}), {}, {}, in_slot(225)},
        {"nearest", depths(2, {0, 100, 400, 200}), {}, {}, in_slot(25) + Values{frame(24).s32(12), {100, 400, 200}}},
        {"SZ3 nearest", depths(2, {0, 400, 900, 40}), {}, {}, in_slot(10)},
        // Vertex 2 alone keeps a face on the screen, in x and in y.
        {"vertex 2 passes the x test", {}, points(xy(400, 9), xy(-1, 9), xy(319, 9)), {}, in_slot(100)},
        {"vertex 2 passes the y test", {}, points(xy(9, -1), xy(9, 240), xy(9, 239)), {}, in_slot(100)},
        {"mode 0 takes the average", depths(0, {0, 100, 900, 400}), {}, {}, in_slot(100)},
        {"mode 3 takes the average", depths(3, {0, 100, 900, 400}), {}, {}, in_slot(100)},
        {"mode 255 takes the average", depths(255, {0, 100, 900, 400}), {}, {}, in_slot(100)},
        // Clipping: vertex 2's x, signed, against 9451, before anything but vertex 0's colour is written.
        {.name = "clipped",
         .given = {{map_clip_flag, 1}, {triangle_x2, 9450}},
         .holds = {dropped},
         .stores = clipped(0x3C123456),
         .commands = {gte::rtpt}},
        {"at the clip x", {{map_clip_flag, 1}, {triangle_x2, 9451}}, {}, {}, in_slot(100)},
        {"below the clip x", {{map_clip_flag, 1}, {triangle_x2, -1}}, {}, {}, dropped},
        {"any nonzero map_clip_flag clips", {{map_clip_flag, 0x100}, {triangle_x2, 0}}, {}, {}, dropped},
        {"map_clip_flag clear", {{map_clip_flag, 0}, {triangle_x2, -1}}, {}, {}, in_slot(100)},
    };
    play({"stage-l-01 stage-l-02", draw_triangles, {face, table, 1}, {scene, triangle_face}, triangle_answers},
         rows + list_rows(gte::avsz3, 36, 40));
}

TEST(StageMapFaces, DrawsQuads) {
    // Vertices 0 to 2 come from rtpt and vertex 3 from a later rtps, so the rows change vertex 3
    // through the rtps answer. The tag counts 12 words after itself, which makes 52 bytes. Four
    // depths of 4 bytes each put the nearest mode's copy at sp+16, where a triangle's starts at
    // sp+12, and SZ0 now counts: 40 there gives slot 10.
    const Rows rows = {
        {.name = "a packet",
         .stores = quad_packet
                   + Values{{depth_word, 100},
                            {depth_word, 100},
                            {packet.u32(36), 0x40403030},
                            {packet.u32(48), 0x4040},
                            {packet.u32(0), 0x0C001234},
                            {table.u32(400), packet},
                            {next_packet, packet + 52}},
         .commands = quad_commands},
        {"a GTE error on vertex 3", {}, {gte::rtps, sets({gte::flag, 0x80000000})}, {}, dropped},
        {"by vertex 3", {}, {gte::rtps, sets({gte::sxy2, xy(300, 5)})}, {}, in_slot(100)},
        // Vertex 3 alone keeps a quad on the screen, in x and in y.
        {"vertex 3 passes the x test",
         {},
         {points(xy(400, 9), xy(320, 9), xy(-1, 9)), {gte::rtps, sets({gte::sxy2, xy(0, 9)})}},
         {},
         in_slot(100)},
        {"vertex 3 fails the x test",
         {},
         {points(xy(400, 9), xy(320, 9), xy(-1, 9)), {gte::rtps, sets({gte::sxy2, xy(320, 9)})}},
         {},
         dropped},
        {"vertex 3 passes the y test",
         {},
         {points(xy(9, -1), xy(9, 240), xy(9, 300)), {gte::rtps, sets({gte::sxy2, xy(9, 239)})}},
         {},
         in_slot(100)},
        {"farthest",
         depths(1, {100, 800, 200, 300}),
         {},
         {},
         in_slot(200) + Values{frame(32).s32(0), {100, 800, 200, 300}}},
        {"farthest, SZ3", depths(1, {100, 800, 200, 1200}), {}, {}, in_slot(300)},
        {"nearest",
         depths(2, {900, 200, 100, 300}),
         {},
         {},
         in_slot(25) + Values{frame(32).s32(16), {900, 200, 100, 300}}},
        {"nearest, SZ0", depths(2, {40, 200, 100, 300}), {}, {}, in_slot(10)},
        {"mode 0 takes the average", depths(0, {900, 200, 100, 60}), {}, {}, in_slot(100)},
        {"mode 3 takes the average", depths(3, {900, 200, 100, 60}), {}, {}, in_slot(100)},
        {"mode 0x81 takes the average", depths(0x81, {900, 200, 100, 60}), {}, {}, in_slot(100)},
        // Clipping: only when vertices 0 and 1 both lie below x 9481, signed.
        {.name = "clipped",
         .given = {{map_clip_flag, 1}, {quad_x0, 9480}, {quad_x1, 9480}},
         .holds = {dropped},
         .stores = clipped(0x3C103050),
         .commands = {gte::rtpt}},
        {"vertex 1 at the clip x", {{map_clip_flag, 1}, {quad_x0, 9480}, {quad_x1, 9481}}, {}, {}, in_slot(100)},
        {"vertex 0 at the clip x", {{map_clip_flag, 1}, {quad_x0, 9481}, {quad_x1, -1}}, {}, {}, in_slot(100)},
        {"both below the clip x", {{map_clip_flag, 1}, {quad_x0, -1}, {quad_x1, -1}}, {}, {}, dropped},
        {"map_clip_flag clear", {{map_clip_flag, 0}, {quad_x0, -1}, {quad_x1, -1}}, {}, {}, in_slot(100)},
    };
    play({"stage-l-01 stage-l-02", draw_quads, {face, table, 1}, {scene, quad_face}, quad_answers},
         rows + list_rows(gte::avsz4, 44, 52));
}

// Traced through the steps: 2047 gives 512 + 1023 = 1535 and 2048 gives 1024 + 512 = 1536, so
// those bands meet. 3071 gives 1024 + 767 = 1791, but 3072 gives 1536 + 384 = 1920, so the slot
// jumps at the last boundary. 4095 ends at 1536 + 511 = 2047.
TEST(StageMapFaces, CompressDepthsIntoSlots) {
    // z from 4 to 1023 keeps its value; 1024-2047 go to 512 + z/2, 2048-3071 to 1024 + z/4, 3072-4095 to 1536 + z/8;
    // below 4 and from 4096 on, no slot.
    const Rows rows = {
        {"1023", {}, {gte::avsz3, 1023}, {}, in_slot(1023)}, {"1024", {}, {gte::avsz3, 1024}, {}, in_slot(1024)},
        {"2047", {}, {gte::avsz3, 2047}, {}, in_slot(1535)}, {"2048", {}, {gte::avsz3, 2048}, {}, in_slot(1536)},
        {"3071", {}, {gte::avsz3, 3071}, {}, in_slot(1791)}, {"3072", {}, {gte::avsz3, 3072}, {}, in_slot(1920)},
        {"4095", {}, {gte::avsz3, 4095}, {}, in_slot(2047)},
    };
    // The rows vary the avsz3 answer because the average reaches these steps undivided, so each
    // input is the z itself.
    play({"stage-l-01", draw_triangles, {face, table, 1}, {scene, triangle_face}, triangle_answers}, rows);
}

}  // namespace
}  // namespace test
