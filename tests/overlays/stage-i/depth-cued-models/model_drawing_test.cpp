/*
 * Checks how "stage-i-01" turns triangle and quad records into depth-cued packets, and how a model
 * block chooses who draws it. The scene, the record contents and the expected packets come from
 * the face_lists helpers, and the tests here add the cueing, the linking order and the depth
 * modes. Both loops take a record pointer, the ordering table and a count, and return the end of
 * the records they consumed. draw_model_block relies on that return value to find its quads after
 * its triangles.
 */
#include "tests/support/face_lists.h"

namespace test {
namespace {

using namespace face_lists;

constexpr Address draw_triangles = 0x801163E0, draw_quads = 0x80116708, draw_model_block = 0x80116B14,
                  resident_800803DC = 0x800803DC;
constexpr Record block = record(2);
constexpr Place progress_byte = mem.u8(0x800BF871);
constexpr Place rfc = gte::control(21), gfc = gte::control(22), bfc = gte::control(23);

// A polygon at index 100 is cued with 200 in ir0; the colour is the one the packet held before
// cueing.
Call cue(int index, Word colour) { return {gte::dpcs, with({{gte::ir0, 2 * index}, {gte::rgbc, colour}})}; }

/// Every loop cues its colours by the polygon's ordering-table index.
Rows cued_rows(u32 average, int face_size, int packet_size) {
    // The extra row uses average 1000, so the factor must be 2000. The etc on either side leaves
    // the other commands open, because a triangle issues three cues and a quad four.
    return list_rows(average, face_size, packet_size)
           + Rows{{.name = "cued by twice the ordering-table index",
                   .answers = {average, 1000},
                   .holds = in_slot(1000),
                   .commands = {etc, cue(1000, any), etc}}};
}

// Cueing finishes before the packet enters the ordering table, so the first linked word,
// 0x09001234, is written after the last colour.
TEST(DepthCuedModelDrawing, DrawsTriangles) {
    // The depth rows move the deciding value between vertices so that a loop looking at only one
    // of them would fail. Depths are divided by 4 to give an index: 900 gives 225 and 100 gives
    // 25.
    const Rows rows = {
        {.name = "a packet",
         .stores = {triangle_packet,
                    // cued before the link
                    {packet.u32(4), 0x3C010101},
                    {packet.u32(16), 0x00020202},
                    {packet.u32(28), 0x00030303},
                    {packet.u32(0), 0x09001234},
                    {table.u32(400), packet},
                    {next_packet, packet + 40}},
         .commands = triangle_commands + Calls{cue(100, 0x3C123456), cue(100, 0x00A0C0E0), cue(100, 0x00B0D0F0)}},
        {"the greatest depth", depths(1, {0, 100, 900, 500}), {}, {}, in_slot(225)},
        {"the first is the greatest", depths(1, {0, 900, 100, 500}), {}, {}, in_slot(225)},
        {"the least by mode 2", depths(2, {0, 100, 900, 500}), {}, {}, in_slot(25)},
        {"the least by mode 7", depths(7, {0, 500, 900, 100}), {}, {}, in_slot(25)},
        {"the least by mode 255", depths(0xFF, {0, 900, 100, 500}), {}, {}, in_slot(25)},
        {"the greatest vertex depth is compressed", depths(1, {0, 16380, 16, 16}), {}, {}, in_slot(2047)},
    };
    // Each dpcs answer is a distinct colour, which shows that the results return to offsets 4, 16
    // and 28 in the order they were cued.
    play({"stage-i-01",
          draw_triangles,
          {face, table, 1},
          {scene, triangle_face},
          {triangle_answers, {gte::dpcs, {0x3C010101, 0x00020202, 0x00030303}}}},
         rows + cued_rows(gte::avsz3, 36, 40));
}

// Here the link is written first and the colours are replaced afterwards, so the stores around the
// table entry come in the opposite order from the triangle loop.
TEST(DepthCuedModelDrawing, DrawsQuads) {
    // With four vertices, mode 1 must find 800 in either pair and give index 800 / 4 = 200. Mode
    // 255 behaves like mode 2 and takes 100, giving index 25.
    const Rows rows = {
        {.name = "a packet",
         .stores = {quad_packet,
                    {packet.u32(24), 0x222210FF},
                    {depth_word, 100},
                    {depth_word, 100},
                    // linked before the cue
                    {packet.u32(0), 0x0C001234},
                    {table.u32(400), packet},
                    {packet.u32(4), 0x3C010101},
                    {packet.u32(16), 0x00020202},
                    {packet.u32(28), 0x00030303},
                    {packet.u32(40), 0x00040404},
                    {packet.u32(36), 0x40403030},
                    {packet.u32(48), 0x4040},
                    {next_packet, packet + 52}},
         .commands = quad_commands
                     + Calls{cue(100, 0x3C103050), cue(100, 0x00204060), cue(100, 0x00A0C0E0), cue(100, 0x00B0D0F0)}},
        {"the fourth vertex's projection error", {}, {gte::rtps, sets({gte::flag, 0x80000000})}, {}, dropped},
        {"by the fourth vertex", {}, {gte::rtps, sets({gte::sxy2, xy(300, 5)})}, {}, in_slot(100)},
        {"the greatest depth", depths(1, {100, 800, 200, 300}), {}, {}, in_slot(200)},
        {"the greatest in the pair of z2 and z3", depths(1, {100, 200, 300, 800}), {}, {}, in_slot(200)},
        {"the least depth", depths(2, {900, 200, 100, 300}), {}, {}, in_slot(25)},
        {"the least by mode 255", depths(0xFF, {100, 900, 200, 300}), {}, {}, in_slot(25)},
    };
    // Four cue answers serve the four vertex colours, and the sizes 44 and 52 are the quad's
    // record and packet strides.
    play({"stage-i-01",
          draw_quads,
          {face, table, 1},
          {scene, quad_face},
          {quad_answers, {gte::dpcs, {0x3C010101, 0x00020202, 0x00030303, 0x00040404}}}},
         rows + cued_rows(gte::avsz4, 44, 52));
}

// The progress byte is the only input that selects the path. The drawing loops clear nothing
// themselves, so the far colour has to be black before draw_triangles is called.
TEST(DepthCuedModelDrawing, DrawsAModelBlockByTheProgressByte) {
    const Values far_colour = {{rfc, 5}, {gfc, 6}, {bfc, 7}};
    const Values black = {{rfc, 0}, {gfc, 0}, {bfc, 0}};
    // Three triangles and two quads: 16 + 3 * 36 = 124 is where the quads begin, and 124 + 2 * 44
    // = 212 is the end that the routine returns.
    const Values counts = {block.u32(0), 0x00020003};
    Rows rows;
    // 0 and 3 bound the early range. 0x5151 has no relation to the block, so seeing it returned
    // proves the resident routine's result is passed on.
    for (int early : {0, 3}) {
        rows += Rows{{.name = "handed to resident_800803DC",
                      .given = {{progress_byte, early}, counts},
                      .calls = {{resident_800803DC, block, table, with({ra, 0x80116B40})}},
                      .holds = only(far_colour),
                      .result = 0x5151}};
    }
    // 4 is the first value that uses the local loops, and 255 shows that a set top bit does not
    // make the byte count as negative.
    for (int late : {4, 255}) {
        rows += Rows{
            {.name = "own loops",
             .given = {{progress_byte, late}, counts},
             // the count word stays in s0 and the table in s1 across the calls
             .calls = {{draw_triangles, block + 16, table, 3,
                        with({{ra, 0x80116B78}, {s0, 0x00020003}, {s1, table}, black})},
                       {draw_quads, block + 124, table, 2, with({{ra, 0x80116B88}, {s0, 0x00020003}, {s1, table}})}},
             .holds = black,
             .result = block + 212}};
    }
    // The low half is zero-extended to 65535. Zero quads still produce a call, at the address
    // returned by draw_triangles.
    rows += Rows{{.name = "whole 16-bit counts",
                  .given = {{progress_byte, 4}, {block.u32(0), 0x0000FFFF}},
                  .calls = {{draw_triangles, block + 16, table, 0xFFFF}, {draw_quads, block + 124, table, 0}}}};
    // The fixed answers let the routine be checked without running either loop: draw_triangles
    // always answers block + 124, whatever count it was given.
    play({"stage-i-01",
          draw_model_block,
          {block, table},
          far_colour,
          {{resident_800803DC, 0x5151}, {draw_triangles, block + 124}, {draw_quads, block + 212}}},
         rows);

    // The loops themselves: a block that draws nothing ends where its records end.
    play({"stage-i-01", draw_model_block, {block, table}, {{progress_byte, 4}, far_colour}, {{all_others, runs}}},
         {{.name = "empty block", .holds = only(black), .result = block + 16},
          {.name = "polygons all dropped",
           .given = {counts, {next_packet, packet}},
           .holds = {black, {next_packet, packet}},
           .result = block + 212}});
}

}  // namespace
}  // namespace test
