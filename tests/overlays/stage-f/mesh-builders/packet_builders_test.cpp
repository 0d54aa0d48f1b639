/*
 * Runs two routines that turn mesh records into drawing packets, one for triangles and one for
 * quads, and checks what they store and which GTE commands they issue. Both tests start from a
 * common setting of memory and GTE answers, and a row states what it changes and what must follow.
 * `common_rows` takes the averaging command and the two sizes, in which the routines differ, and
 * each test adds its own packet and screen cases.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address build_triangles = 0x801311D0, build_quads = 0x801313A0;
constexpr Record first_record = record(0), packet = record(1), table = record(4);
// The mode is the top byte of the record's second word, which also carries colours, so the source
// word 0x00ABCDEF puts the base case in mode 0.
constexpr Place prim_buffer_ptr = mem.u32(0x800BF544), depth_mode = first_record.u8(7);

const Values setting = {{prim_buffer_ptr, packet}, {table.u32(4 * 100), 0x1234}};
const Values dropped = {prim_buffer_ptr, packet};

Answers points(u32 a, u32 b, u32 c) { return {gte::rtpt, sets({gte::sxy0, {a, b, c}})}; }
Values in_slot(int slot) { return {{table.u32(4 * slot), packet}, {prim_buffer_ptr, any}}; }
// A vertex depth is divided by 4 to give its slot: 900 lands in 225 and 100 in 25, both distinct
// from the slot 100 that the average picks.
Values depths(int mode, std::initializer_list<Word> values) { return {{depth_mode, mode}, {gte::sz0, values}}; }

/// What holds for both builders.
Rows common_rows(u32 average, int record_size, int packet_size) {
    // Averages from 5 to 4087 are accepted. A dropped record still moves the source on by
    // `record_size`. The tag's top byte counts the words after the tag, 40 / 4 - 1 = 9, and is
    // ORed with the whole old slot word, so 0x12001234 becomes 0x1B001234. Of two packets in one
    // slot, the later heads the chain and links to the earlier.
    return {
        {.name = "count 0", .given = {a2, 0}, .holds = only(), .result = first_record, .stores = {}},
        {"a GTE error", {}, {gte::rtpt, sets({gte::flag, 0x80000000})}, {}, dropped, first_record + record_size},
        {"NCLIP 0", {}, {gte::nclip, 0}, {}, dropped},
        {"depth 4", {}, {average, 4}, {}, dropped},
        {"depth 5", {}, {average, 5}, {}, in_slot(5)},
        {"depth 4087", {}, {average, 4087}, {}, in_slot(2046)},
        {"depth 4088", {}, {average, 4088}, {}, dropped},
        {"farthest", depths(1, {100, 400, 900, 200}), {}, {}, in_slot(225)},
        {"farthest by depth mode 4", depths(4, {100, 400, 900, 200}), {}, {}, in_slot(225)},
        {"nearest by depth mode 3", depths(3, {900, 400, 100, 200}), {}, {}, in_slot(25)},
        {"a slot whose top byte is set",
         {table.u32(400), 0x12001234},
         {},
         {},
         {{table.u32(400), packet}, {packet.u32(0), 0x12001234 | (packet_size / 4 - 1) << 24}}},
        {"two in one slot",
         {a2, 2},
         {},
         {},
         {{table.u32(400), packet + packet_size},
          {packet.u32(packet_size), packet | (packet_size / 4 - 1) << 24},
          {packet.u32(0), 0x1234 | (packet_size / 4 - 1) << 24},
          {prim_buffer_ptr, packet + 2 * packet_size}},
         first_record + 2 * record_size},
    };
}

// A triangle is kept when some vertex has x in 0..319 and some vertex has y in 0..239; they need
// not be the same vertex.
TEST(MeshBuilders, BuildTriangles) {
    // One word packs two colours in 4-bit halves: the high halves of 0x00ABCDEF give 0x00A0C0E0,
    // and the word shifted left by 4 gives 0x0AB0D0F0.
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
                    {table.u32(400), packet},
                    {packet.u32(0), 0x09001234},
                    {prim_buffer_ptr, packet + 40}},
         .commands = {{gte::rtpt, with({gte::vxy0, {xy(1, 2), 3, xy(4, 5), 6, xy(7, 8), 9}})}, gte::nclip, gte::avsz3}},
        {"no screen y in 0..239", {}, points(xy(9, -1), xy(9, 240), xy(9, 300)), {}, dropped},
        {"no screen x in 0..319", {}, points(xy(320, 9), xy(330, 9), xy(-1, 9)), {}, dropped},
        {"the margin is not looked at", {margin, 16}, points(xy(335, 9), xy(330, 9), xy(-16, 9)), {}, dropped},
        {"the x and the y test pass on different vertices",
         {},
         points(xy(400, 100), xy(10, 300), xy(500, 500)),
         {},
         in_slot(100)},
    };
    // The second vertex's z comes before its x and y in the record, so the halfwords 6, 4, 5 load
    // as the vertex (4, 5, 6).
    play({"stage-f-01",
          build_triangles,
          {first_record, table, 1},
          {setting,
           {first_record.u32(0), {0x3C123456, 0x00ABCDEF, 0x111110FF, 0x222210FF}},
           {first_record.s16(16), {1, 2, 3, 6, 4, 5, 7, 8, 9, 0x10FF}}},
          {points(xy(-10, 100), xy(100, -20), xy(400, 300)), {gte::nclip, 1}, {gte::avsz3, 100}}},
         rows + common_rows(gte::avsz3, 36, 40));
}

// The fourth vertex has a projection of its own, RTPS after NCLIP, so a GTE error there must drop
// the quad as well.
TEST(MeshBuilders, BuildQuadsWithoutAScreenTest) {
    const Rows rows = {
        {.name = "a packet",
         .stores = {{packet.u32(8), xy(400, 1)},
                    {packet.u32(20), xy(500, 2)},
                    {packet.u32(32), xy(10, 3)},
                    {packet.u32(12), 0x111110FF},
                    {packet.u32(24), 0x222210FF},
                    {packet.u32(4), 0x3C103050},
                    {packet.u32(16), 0xC1204060},
                    {packet.u32(28), 0x00A0C0E0},
                    {packet.u32(40), 0x0AB0D0F0},
                    {packet.u32(36), 0x40403030},
                    {packet.u32(48), 0x4040},
                    {packet.u32(44), xy(500, 4)},
                    {table.u32(400), packet},
                    {packet.u32(0), 0x0C001234},
                    {prim_buffer_ptr, packet + 52}},
         .commands = {{gte::rtpt, with({gte::vxy0, {xy(1, 2), 3, xy(4, 5), 6, xy(7, 8), 9}})},
                      gte::nclip,
                      {gte::rtps, with({gte::vxy0, {xy(10, 11), 12}})},
                      gte::avsz4}},
        {"a GTE error at the fourth vertex", {}, {gte::rtps, sets({gte::flag, 0x80000000})}, {}, dropped},
        {"off the screen", {}, points(xy(900, -300), xy(900, -300), xy(900, -300)), {}, in_slot(100)},
    };
    play({"stage-f-01",
          build_quads,
          {first_record, table, 1},
          {setting,
           {first_record.u32(0), {0x3C123456, 0x00ABCDEF, 0x111110FF, 0x222210FF, 0x40403030}},
           {first_record.s16(20), {1, 2, 3, 6, 4, 5, 7, 8, 9, 12, 10, 11}}},
          {points(xy(400, 1), xy(500, 2), xy(10, 3)),
           {gte::nclip, 1},
           {gte::rtps, sets({gte::sxy2, xy(500, 4)})},
           {gte::avsz4, 100}}},
         rows + common_rows(gte::avsz4, 44, 52));
}

}  // namespace
}  // namespace test
