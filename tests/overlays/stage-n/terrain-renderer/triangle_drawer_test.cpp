/*
 * Checks the routine at 0x80110094, which walks 36-byte triangle records and turns each one that
 * shows into a 40-byte packet linked into a depth slot. The coprocessor's answers are scripted, so
 * each row can steer one test: projection flags, facing, screen bounds or depth. The packet
 * pointer lives in prim_buffer_ptr and moves on only for a drawn triangle, whereas the returned
 * record pointer moves past dropped ones as well.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address draw_triangles = 0x80110094;
constexpr Record first_record = record(0), packet = record(1), table = record(4);
// The flags byte is the top byte of the record's second word, above the packed colours. test_word
// receives the projection flags and then the facing result, and depth_word ends as -1 when the
// depth is out of range.
constexpr Place prim_buffer_ptr = mem.u32(0x800BF544), flags = first_record.u8(7), test_word = mem.s32(0x1F800000),
                depth_word = mem.s32(0x1F800004);

/// A triangle's words up to its corners, then the corners' halfwords from +16.
const Values triangle = {{first_record.u32(0), {0x3C123456, 0x00ABCDEF, 0x111110FF, 0x222210FF}},
                         {first_record.s16(16), {1, 2, 3, 6, 4, 5, 7, 8, 9, 0x10FF}}};
const Values scene = triangle + Values{{prim_buffer_ptr, packet}, {table.u32(4 * 1000), 0x1234}};
// Only the pointer is checked, since some packet words are stored before the first test; with the
// pointer unmoved, the next triangle writes over them.
const Values dropped = {prim_buffer_ptr, packet};

Answers points(u32 a, u32 b, u32 c) { return {gte::rtpt, sets({gte::sxy0, {a, b, c}})}; }
// No corner here is itself on the screen: the first lies within the rows only, the second within
// the columns only, the third in neither. The triangle is drawn all the same.
const Answers answers = {points(xy(-10, 100), xy(100, -20), xy(400, 300)), {gte::nclip, 1}, {gte::avsz3, 1000}};

Values in_slot(int slot) { return {{table.u32(4 * slot), packet}, {prim_buffer_ptr, packet + 40}}; }
Row depth(const char* name, int otz, int slot) { return {name, {}, {gte::avsz3, otz}, {}, in_slot(slot)}; }
Row too_near_or_far(const char* name, int otz) {
    return {name, {}, {gte::avsz3, otz}, {}, {dropped, {depth_word, -1}}};
}

TEST(TerrainTriangles, DrawEachTriangleThatShows) {
    // The second word packs two colours, a nibble to a channel: 0x00ABCDEF gives 0x00A0C0E0 from
    // the high nibbles for the second corner and 0x00B0D0F0 from the low ones for the third. In
    // the corner halfwords the second z follows the first, so 3, 6 are the z of corners one and
    // two. The link's 0x09 counts the nine words after it.
    const Rows rows = {
        {.name = "a packet",
         .result = first_record + 36,
         .stores = {{packet.u32(4), 0x3C123456},
                    {packet.u32(12), 0x111110FF},
                    {packet.u32(24), 0x222210FF},
                    {test_word, 0},
                    {packet.u32(16), 0x00A0C0E0},
                    {test_word, 1},
                    {packet.u32(8), xy(-10, 100)},
                    {packet.u32(20), xy(100, -20)},
                    {packet.u32(32), xy(400, 300)},
                    {depth_word, 1000},
                    {depth_word, 1000},
                    {packet.u32(28), 0x00B0D0F0},
                    {packet.u16(36), 0x10FF},
                    {packet.u32(0), 0x09001234},
                    {table.u32(4000), packet},
                    {prim_buffer_ptr, packet + 40}},
         .commands = {{gte::rtpt, with({gte::vxy0, {xy(1, 2), 3, xy(4, 5), 6, xy(7, 8), 9}})}, gte::nclip, gte::avsz3}},
        {.name = "none",
         .given = {a2, 0},
         .holds = only({prim_buffer_ptr, packet}),
         .result = first_record,
         .stores = {{prim_buffer_ptr, packet}},
         .commands = {}},
        // Only bit 31 of the projection's flags leaves a triangle out.
        {"overflow",
         {},
         {gte::rtpt, sets({gte::flag, 0x80000000})},
         {},
         {dropped, {test_word, 0x80000000}},
         first_record + 36},
        {"other projection flags", {}, {gte::rtpt, sets({gte::flag, 0x7FFFF000})}, {}, in_slot(1000)},
        {"edge on", {}, {gte::nclip, 0}, {}, dropped},
        {"facing away", {}, {gte::nclip, -5}, {}, dropped},
        {.name = "two-sided, facing away",
         .given = {flags, 0xFF},
         .answers = {gte::nclip, -5},
         .holds = in_slot(1000),
         .commands = {gte::rtpt, gte::avsz3}},
        // A corner within the columns and a corner, maybe another, within the rows.
        {"spanning the screen", {}, points(xy(-1, 9), xy(320, 9), xy(-300, 9)), {}, dropped},
        {"no corner in the rows", {}, points(xy(9, -1), xy(9, 240), xy(9, 300)), {}, dropped},
        {"column and row from two corners", {}, points(xy(400, 9), xy(-4, 300), xy(319, 300)), {}, in_slot(1000)},
        {"last row", {}, points(xy(400, 300), xy(500, 300), xy(0, 239)), {}, in_slot(1000)},
        {"in the margin", {margin, 16}, points(xy(335, 9), xy(330, 9), xy(-16, 9)), {}, in_slot(1000)},
        {"past the margin", {margin, 16}, points(xy(336, 9), xy(400, 9), xy(-17, 9)), {}, dropped},
        {"last corner in the margin", {margin, 16}, points(xy(336, 9), xy(400, 9), xy(-16, 300)), {}, in_slot(1000)},
        // Dropped triangles advance the answer too.
        {"two in one slot",
         {a2, 2},
         {},
         {},
         {{table.u32(4000), packet + 40},
          {packet.u32(40), packet | 0x09000000},
          {packet.u32(0), 0x09001234},
          {prim_buffer_ptr, packet + 80}},
         first_record + 72},
        {"two dropped", {a2, 2}, {gte::nclip, 0}, {}, dropped, first_record + 72},
    };
    play({"stage-n", draw_triangles, {first_record, table, 1}, scene, answers}, rows);
}

// Slots equal the depth from 233 to 1256. Beyond that, steps grow coarser: 1257 / 2 + 512 = 1140,
// 2281 / 4 + 1024 = 1594 and 3305 / 8 + 1536 = 1949, up to 2047 for 4095. The bands overlap, so a
// depth just past an edge lands in a lower slot than the one before it.
TEST(TerrainTriangles, BandTheirDepthFrom233) {
    const Rows rows = {
        too_near_or_far("232", 232),   depth("233", 233, 233),    depth("1256", 1256, 1256),
        depth("1257", 1257, 1140),     depth("2280", 2280, 1652), depth("2281", 2281, 1594),
        depth("3304", 3304, 1850),     depth("3305", 3305, 1949), depth("4095", 4095, 2047),
        too_near_or_far("4096", 4096), too_near_or_far("0", 0),
    };
    play({"stage-n", draw_triangles, {first_record, table, 1}, scene, answers}, rows);
}

}  // namespace
}  // namespace test
