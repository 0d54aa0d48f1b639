/*
 * Checks two loops that turn faces into drawing packets and link them into a depth table. For each
 * face the loop projects the vertices, drops it on a projection error, a facing test, the screen
 * bounds or the depth range, then fades the colours and writes the packet. Both take the source,
 * the table and a count, and return the address after the last face. The shared rows run for
 * triangles and quads alike, with only the sizes of a source face and a packet changed.
 */
#include "tests/support/face_lists.h"

namespace test {
namespace {

constexpr Address draw_triangles = 0x80114F1C, draw_quads = 0x8011562C;
constexpr Record source = face_lists::face;
using face_lists::depth_word, face_lists::dropped, face_lists::in_slot, face_lists::next_packet, face_lists::packet,
    face_lists::points, face_lists::table, face_lists::test_word;

// The fade measures from ref_position at the origin, with fade_direction C = -4096, S = 0.
const Values scene = {{next_packet, packet},
                      {mem.s16(0x1F8000C0), {-4096, 0}},
                      {mem.s16(0x1F800160), {0, 0, 0}},
                      {table.u32(4 * 100), 0x1234},
                      {gte::sz0, {400, 400, 400, 400}}};  // slot 100

// The same result stands in for every fade, so the packet rows check where colours are stored,
// while the command rows check factors and input colours.
constexpr u32 faded = 0x3C010203;  // what the DPCS leaves in RGB2

/// SZ0 to SZ3; the triangles read the last three.
Values depths(std::initializer_list<Word> values) { return {gte::sz0, values}; }

// The factor goes in IR0 and the colour in RGBC, and both must be loaded before the DPCS runs.
Call fade(s32 factor, u32 colour) { return {gte::dpcs, with({{gte::ir0, factor}, {gte::rgbc, colour}})}; }

/// What holds for both loops.
Rows common_rows(int source_size, int packet_size) {
    // A face is dropped on one axis only if all its vertices are outside: x counts as inside from
    // 0 to 319, widened by the margin at both ends, and y from 0 to 239. The height row also sets
    // RTPS because a quad's fourth vertex would otherwise have y = 4. The slots fit z = depth / 4,
    // s = z >> 10 and (z >> s) + 512 * s, with a floor of 40: depth 8000 gives 1000 + 512 = 1512,
    // 16380 gives 511 + 1536 = 2047, and 16384 is out of range. Packet tags hold the word count
    // without the tag: 40 / 4 - 1 = 9.
    return {
        {.name = "none",
         .given = {a2, 0},
         .holds = only({next_packet, packet}),
         .result = source,
         .stores = {{next_packet, packet}}},
        {"projection error",
         {},
         {gte::rtpt, sets({gte::flag, 0x80000000})},
         {},
         {dropped, {test_word, 0x80000000}},
         source + source_size},
        {"degenerate", {}, {gte::nclip, 0}, {}, dropped},
        {"facing away", {}, {gte::nclip, -5}, {}, dropped},
        {"no vertex within the width", {}, points(xy(320, 9), xy(-1, 9), xy(400, 9)), {}, dropped},
        {"in the margin", {margin, 16}, points(xy(335, 9), xy(330, 9), xy(-16, 9)), {}, in_slot(100)},
        {"past the margin", {margin, 16}, points(xy(336, 9), xy(400, 9), xy(-17, 9)), {}, dropped},
        {"no vertex within the height",
         {},
         {points(xy(9, -1), xy(9, 240), xy(9, 300)), {gte::rtps, sets({gte::sxy2, xy(9, 500)})}},
         {},
         dropped},
        {"width and height from two vertices", {}, points(xy(400, 9), xy(9, 300), xy(-4, 300)), {}, in_slot(100)},
        // the depth floor, the compression and the range
        {"depth 0", depths({0, 0, 0, 0}), {}, {}, {in_slot(40), {depth_word, 40}}},
        {"just short of the floor", depths({159, 159, 159, 159}), {}, {}, in_slot(40)},
        {"past the floor", depths({164, 164, 164, 164}), {}, {}, in_slot(41)},
        {"compressed", depths({8000, 8000, 8000, 8000}), {}, {}, in_slot(2000 / 2 + 512)},
        {"slot 2047", depths({16380, 16380, 16380, 16380}), {}, {}, in_slot(2047)},
        {"out of range", depths({16384, 16384, 16384, 16384}), {}, {}, {dropped, {depth_word, -1}}},
        {"two in one slot",
         {a2, 2},
         {},
         {},
         {{table.u32(400), packet + packet_size},
          {packet.u32(packet_size), packet | (packet_size / 4 - 1) << 24},
          {packet.u32(0), 0x1234 | (packet_size / 4 - 1) << 24},
          {next_packet, packet + 2 * packet_size}},
         source + 2 * source_size},
    };
}

TEST(StageGeometryLoops, DrawTriangles) {
    // The packet first takes the old table word 0x1234 as its link, and then the table points to
    // the packet; the reverse order would lose the chain. Only SZ1 to SZ3 count, so 5000 in SZ0 is
    // ignored and 900 / 4 = 225 is the slot. Below zero, -1596 / 4 = -399 still rises to 40, but
    // -400 is dropped.
    const Rows rows = {
        {.name = "a packet",
         .stores = {face_lists::triangle_packet,
                    {packet.u32(4), faded},
                    {packet.u32(16), faded},
                    {packet.u32(28), faded},
                    {packet.u32(0), 0x09001234},
                    {table.u32(400), packet},
                    {next_packet, packet + 40}},
         // vertex 0 at (0, 0, 0), 1 at (1000, 256, 1000), 2 at (-1000, 256, 0)
         .commands = {{gte::rtpt, with({gte::vxy0, {xy(0, 0), 0, xy(1000, 256), 1000, xy(-1000, 256), 0}})},
                      gte::nclip,
                      fade(256, 0x3C123456),
                      fade(2040, 0x00A0C0E0),
                      fade(2883, 0x00B0D0F0)}},
        {"the greatest of the last three depths", depths({5000, 400, 900, 100}), {}, {}, in_slot(225)},
        {"the greatest first", depths({0, 900, 100, 400}), {}, {}, in_slot(225)},
        {"the greatest last", depths({0, 100, 400, 900}), {}, {}, in_slot(225)},
        {"-399 is raised to the floor", depths({0, -1596, -1596, -1596}), {}, {}, in_slot(40)},
        {"-400 is out of range", depths({0, -1600, -1600, -1600}), {}, {}, {dropped, {depth_word, -1}}},
    };
    // Vertices are packed as x0 y0, z0 z1, x1 y1, x2 y2, z2, so z0 and z1 share a word. The first
    // colour is used whole. The next word holds two colours of four bits per channel: 0xABCDEF
    // gives 0xA0C0E0 from the high halves and 0xB0D0F0 from the low ones. A face takes 16 + 20 =
    // 36 bytes.
    play({"stage-i-01",
          draw_triangles,
          {source, table, 1},
          {scene,
           {source.u32(0), {0x3C123456, 0x00ABCDEF, 0x111110FF, 0x222210FF}},
           {source.s16(16), {0, 0, 0, 1000, 1000, 256, -1000, 256, 0, 0x10FF}}},
          {points(xy(-10, 100), xy(100, -20), xy(400, 300)), {gte::nclip, 1}, {gte::dpcs, faded}}},
         rows + common_rows(36, 40));
}

TEST(StageGeometryLoops, DrawQuads) {
    // The fourth vertex is projected by its own RTPS, after the facing test has passed. That
    // pushes the depths along, so all four of SZ0 to SZ3 count here. depth_word is stored twice,
    // and the fourth vertex can still drop the quad through its error flag or its depth.
    const Rows rows = {
        {.name = "a packet",
         .holds = {stack.u32(4), table},  // the table, kept in the caller's argument area
         .stores = {face_lists::quad_packet,
                    {depth_word, 100},
                    {depth_word, 100},
                    {packet.u32(36), 0x40403030},
                    {packet.u32(48), 0x4040},
                    {packet.u32(4), faded},
                    {packet.u32(16), faded},
                    {packet.u32(28), faded},
                    {packet.u32(40), faded},
                    {packet.u32(0), 0x0C001234},
                    {table.u32(400), packet},
                    {next_packet, packet + 52}},
         .commands = {{gte::rtpt, with({gte::vxy0, {xy(0, 0), 0, xy(1000, 256), 1000, xy(-1000, 256), 0}})},
                      gte::nclip,
                      {gte::rtps, with({gte::vxy0, {xy(0, 256), 1000}})},
                      fade(256, 0x3C103050),
                      fade(2040, 0x00204060),
                      fade(2883, 0x00A0C0E0),
                      fade(1443, 0x00B0D0F0)}},
        {"the fourth vertex's projection error", {}, {gte::rtps, sets({gte::flag, 0x80000000})}, {}, dropped},
        {"the fourth vertex within the width", {}, {gte::rtps, sets({gte::sxy2, xy(300, 5)})}, {}, in_slot(100)},
        {"the fourth vertex out of range", depths({400, 400, 400, 16384}), {}, {}, {dropped, {depth_word, -1}}},
        {"the greatest first", depths({900, 100, 400, 400}), {}, {}, in_slot(225)},
    };
    // Both colour words are split here: 0x123456 gives 0x103050 and 0x204060, and the top byte
    // 0x3C stays with the first colour. The fourth vertex comes last, with z3 sharing a word with
    // z2 and x3 y3 after it, which makes 20 + 24 = 44 bytes. By default only the third vertex, at
    // x = 10, is within the width.
    play({"stage-i-01",
          draw_quads,
          {source, table, 1},
          {scene,
           {source.u32(0), {0x3C123456, 0x00ABCDEF, 0x111110FF, 0x222210FF, 0x40403030}},
           {source.s16(20), {0, 0, 0, 1000, 1000, 256, -1000, 256, 0, 1000, 0, 256}}},
          {points(xy(400, 1), xy(500, 2), xy(10, 3)),
           {gte::nclip, 1},
           {gte::rtps, sets({gte::sxy2, xy(500, 4)})},
           {gte::dpcs, faded}}},
         rows + common_rows(44, 52));
}

}  // namespace
}  // namespace test
