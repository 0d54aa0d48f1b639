/*
 * Replays the triangle and quad drawers of the stage-a overlay over a short list of records. For
 * each record a drawer transforms the vertices with the GTE, drops faces that overflow, have no
 * positive area or lie outside the depth range, and otherwise writes a packet at prim_buffer_ptr,
 * links it into the ordering table and moves the pointer on. Each test adds its own rows to a set
 * shared by both drawers.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address draw_triangles = 0x80140FBC, draw_quads = 0x801411D8;
constexpr Record first_record = record(0), packet = record(1), ordering_table = record(4);
constexpr Place prim_buffer_ptr = mem.u32(0x800BF544), flags = first_record.u8(7);

// One colour word serves two vertices by its nibbles: 0x00ABCDEF gives 0x00A0C0E0 for one and,
// shifted left by 4, 0x0AB0D0F0 for the other. Slot 100, at offset 400, already links to 0x1234,
// which a packet put there must carry on.
const Values scene = {{prim_buffer_ptr, packet},
                      {mem.s16(0x80145A6E), 0x0101},
                      {ordering_table.u32(400), 0x1234},
                      {first_record.u32(0), {0x3C123456, 0x00ABCDEF, 0x111110FF, 0x222210FF}}};
const Values dropped = {prim_buffer_ptr, packet};

Answers points(u32 a, u32 b, u32 c) { return {gte::rtpt, sets({gte::sxy0, {a, b, c}})}; }
Values in_slot(int slot) { return {ordering_table.u32(4 * slot), packet}; }
Values depths(int flags_value, std::initializer_list<Word> values) {
    return {{flags, flags_value}, {gte::sz0, values}};
}

/// What holds for both drawers.
Rows common_rows(u32 average, int record_size, int packet_size) {
    // Averages from 5 to 4087 are kept. The slot fits (depth >> n) + 512 * n with n = depth >> 10,
    // so 4087 gives 510 + 1536 = 2046 and small depths keep their value. Flags 1, 2, 3 and 8 use
    // one vertex's depth divided by 4, as in 300 / 4 = 75. Packets in a slot chain newest first,
    // and the top byte counts the words after the link: 40 / 4 - 1 = 9.
    return {
        {"empty list", {a2, 0}, {}, {}, {}, first_record, {}, {}},
        {"overflow",
         {},
         {gte::rtpt, sets({gte::flag, 0x80000000})},
         {},
         dropped,
         first_record + record_size,
         any_stores(),
         {gte::rtpt}},
        {"area 0", {}, {gte::nclip, 0}, {}, dropped},
        {"too near", {}, {average, 4}, {}, dropped},
        {"nearest", {}, {average, 5}, {}, in_slot(5)},
        {"farthest", {}, {average, 4087}, {}, in_slot(2046)},
        {"too far", {}, {average, 4088}, {}, dropped},
        {"flags 2 take the nearest vertex", depths(2, {900, 200, 100, 300}), {}, {}, in_slot(25)},
        {"flags 3 take the nearest vertex", depths(3, {900, 200, 300, 100}), {}, {}, in_slot(25)},
        {"flags 1 take the farthest vertex", depths(1, {40, 300, 200, 100}), {}, {}, in_slot(75)},
        {"flags 8 take the farthest vertex", depths(8, {40, 100, 200, 300}), {}, {}, in_slot(75)},
        {"one of three faces away",
         {{a2, 3}, {a3, 77}},
         {gte::nclip, {1, -1, 1}},
         {},
         {{ordering_table.u32(400), packet + packet_size},
          {packet.u32(packet_size), packet | (packet_size / 4 - 1) << 24},
          {prim_buffer_ptr, packet + 2 * packet_size},
          {a0, {first_record, ordering_table, 3, 77}}},
         first_record + 3 * record_size},
    };
}

TEST(PolygonLists, DrawsTriangles) {
    // A triangle needs an x in 0 to 319 and a y in 0 to 239, not necessarily from the same vertex:
    // the first row has x 100 from vertex 1 and y 100 from vertex 0. Scrolling adds 0x0101 twice
    // to vertex 0, once to vertex 1 and not to vertex 2, so 0x10FF becomes 0x1301, 0x1200 and
    // 0x10FF.
    const Rows rows = {
        {.name = "a packet",
         .stores = {{packet.u32(36), 0x10FF},
                    {packet.u32(12), 0x111110FF},
                    {packet.u32(24), 0x222210FF},
                    {packet.u32(8), xy(-10, 100)},
                    {packet.u32(20), xy(100, -20)},
                    {packet.u32(32), xy(400, 300)},
                    {packet.u32(16), 0x00A0C0E0},
                    {packet.u32(4), 0x3C123456},
                    {packet.u32(28), 0x0AB0D0F0},
                    in_slot(100),
                    {packet.u32(0), 0x09001234},
                    {prim_buffer_ptr, packet + 40}},
         .commands = {{gte::rtpt, with({gte::vxy0, {xy(1, 2), 3, xy(4, 5), 6, xy(7, 8), 9}})}, gte::nclip, gte::avsz3}},
        {"the margin does not count", {margin, 60}, points(xy(320, 9), xy(330, 9), xy(-1, 9)), {}, dropped},
        {"above and below", {}, points(xy(9, -1), xy(9, 240), xy(9, 300)), {}, dropped},
        {"by its vertex 2", {}, points(xy(320, 240), xy(-1, -1), xy(319, 239)), {}, in_slot(100)},
        {"scrolls unevenly",
         depths(4, {0, 400}),
         {},
         {},
         {{packet.u32(12), 0x11111301},
          {packet.u32(24), 0x22221200},
          {packet.u32(36), 0x10FF},
          {packet.u32(16), 0x04A0C0E0},
          in_slot(100)}},
    };
    // In the record the second vertex has its z, 6, before its x and y, which keeps each x and y
    // pair on a word boundary.
    play({"stage-a",
          draw_triangles,
          {first_record, ordering_table, 1},
          {scene, {first_record.s16(16), {1, 2, 3, 6, 4, 5, 7, 8, 9, 0x10FF}}},
          {points(xy(-10, 100), xy(100, -20), xy(400, 300)), {gte::nclip, 1}, {gte::avsz3, 100}}},
         rows + common_rows(gte::avsz3, 36, 40));
}

TEST(PolygonLists, DrawsQuads) {
    // Quads are not tested against the screen, so x values of 400 and 500 still draw. The fourth
    // vertex is transformed separately by rtps, and its overflow also drops the quad. Scrolling
    // adds 0x0101 once to all four vertices.
    const Rows rows = {
        {.name = "a packet, even off the screen",
         .stores = {{packet.u32(8), xy(400, 1)},
                    {packet.u32(20), xy(500, 2)},
                    {packet.u32(32), xy(400, 3)},
                    {packet.u32(12), 0x111110FF},
                    {packet.u32(24), 0x222210FF},
                    {packet.u32(4), 0x3C103050},
                    {packet.u32(16), 0xC1204060},
                    {packet.u32(28), 0x00A0C0E0},
                    {packet.u32(40), 0x0AB0D0F0},
                    {packet.u32(36), 0x40403030},
                    {packet.u32(48), 0x4040},
                    {packet.u32(44), xy(500, 4)},
                    in_slot(100),
                    {packet.u32(0), 0x0C001234},
                    {prim_buffer_ptr, packet + 52}},
         .commands = {{gte::rtpt, with({gte::vxy0, {xy(1, 2), 3, xy(4, 5), 6, xy(7, 8), 9}})},
                      gte::nclip,
                      {gte::rtps, with({gte::vxy0, {xy(10, 11), 12}})},
                      gte::avsz4}},
        {"vertex 3 overflows", {}, {gte::rtps, sets({gte::flag, 0x80000000})}, {}, dropped},
        {"by the depth of its vertex 0", depths(1, {800, 100, 200, 300}), {}, {}, in_slot(200)},
        {"scrolls",
         depths(4, {400}),
         {},
         {},
         {{packet.u32(12), 0x11111200},
          {packet.u32(24), 0x22221200},
          {packet.u32(36), 0x40403131},
          {packet.u32(48), 0x4141}}},
    };
    play({"stage-a",
          draw_quads,
          {first_record, ordering_table, 1},
          {scene, {first_record.s16(16), {0x3030, 0x4040, 1, 2, 3, 6, 4, 5, 7, 8, 9, 12, 10, 11}}},
          {points(xy(400, 1), xy(500, 2), xy(400, 3)), {gte::rtps, xy(500, 4)}, {gte::nclip, 1}, {gte::avsz4, 100}}},
         rows + common_rows(gte::avsz4, 44, 52));
}

}  // namespace
}  // namespace test
