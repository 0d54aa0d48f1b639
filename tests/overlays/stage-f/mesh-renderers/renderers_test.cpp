/*
 * Checks four routines that turn mesh records into linked drawing packets: a triangle and a quad
 * renderer in a plain pair and in a second pair. The pairs differ in the scratchpad words they
 * use, in the colour mask and in what the depth mode selects. `common_rows` states what holds for
 * all four, `quad_rows` adds what the fourth vertex brings, and each test supplies its own packet.
 * Source records and GTE answers are shared between the pairs, so a difference in the result comes
 * from the routine.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record first_record = record(0), packet = record(1), table = record(4);
constexpr Place prim_buffer_ptr = mem.u32(0x800BF544), depth_mode_byte = first_record.u8(7);

/// The scratchpad words that one pair of renderers passes its tests and depths through.
struct Words {
    // `test` takes the GTE flag word and later the NCLIP answer; `depth` takes the table depth, or
    // -1 when that is out of range.
    Place test, depth;
};
constexpr Words plain_words{mem.s32(0x1F800000), mem.s32(0x1F800004)},
    second_words{mem.s32(0x1F800080), mem.s32(0x1F800084)};

const Values setting = {{prim_buffer_ptr, packet}, {table.u32(4 * 100), 0x1234}};
const Values dropped = {prim_buffer_ptr, packet};

Answers points(u32 a, u32 b, u32 c) { return {gte::rtpt, sets({gte::sxy0, {a, b, c}})}; }
Values in_slot(int slot) { return {{table.u32(4 * slot), packet}, {prim_buffer_ptr, any}}; }
// RTPT leaves three vertex depths in SZ1 to SZ3, so the triangle cases put 0 in SZ0 to show that
// it is ignored: from 0, 400, 900, 100 the nearest must be 100, slot 25.
Values depths(int mode, std::initializer_list<Word> values) { return {{depth_mode_byte, mode}, {gte::sz0, values}}; }

/// What holds for all four renderers.
Rows common_rows(Words words, u32 average, int record_size, int packet_size) {
    // The top byte counts the words after the tag: a 40-byte packet gives 9 and a 52-byte one
    // gives 12.
    const u32 tag = u32(packet_size / 4 - 1) << 24;
    // Averages from 4 to 4095 are accepted, and far ones are squeezed: 3000 lands in 750 + 1024 =
    // 1774. With a margin of 16, x passes from -16 to 335. An empty list still counts a2 down to
    // 0xFFFFFFFF and writes the buffer pointer back. The RTPS answer in the above-and-below case
    // keeps a quad's fourth vertex off the screen too; a triangle issues no RTPS.
    return {
        // The registers that follow the record and the packet are set only once there is a record.
        {.name = "empty list",
         .given = {{a2, 0}, {t3, 0x5A5A}, {t0, 0xA5A5}},
         .holds = only({{prim_buffer_ptr, packet}, {a2, 0xFFFFFFFF}, {t3, 0x5A5A}, {t0, 0xA5A5}}),
         .result = first_record,
         .stores = {{prim_buffer_ptr, packet}}},
        {"the GTE error bit",
         {},
         {gte::rtpt, sets({gte::flag, 0x80000000})},
         {},
         {dropped, {words.test, 0x80000000}},
         first_record + record_size},
        {"edge on", {}, {gte::nclip, 0}, {}, dropped},
        {"faces away", {}, {gte::nclip, -5}, {}, dropped},
        {"off the screen", {}, points(xy(320, 9), xy(330, 9), xy(-1, 9)), {}, dropped},
        {"in the margin", {margin, 16}, points(xy(335, 9), xy(330, 9), xy(-16, 9)), {}, in_slot(100)},
        {"past the margin", {margin, 16}, points(xy(336, 9), xy(400, 9), xy(-17, 9)), {}, dropped},
        {"above and below",
         {},
         {points(xy(9, -1), xy(9, 240), xy(9, 300)), {gte::rtps, sets({gte::sxy2, xy(9, -5)})}},
         {},
         dropped},
        {"the x and the y test pass on different vertices",
         {},
         points(xy(400, 100), xy(10, 300), xy(500, 500)),
         {},
         in_slot(100)},
        {"depth 4", {}, {average, 4}, {}, in_slot(4)},
        // The tag's top byte goes into a0 with the depth's last test, whichever way that goes.
        {"depth 3", {}, {average, 3}, {}, {dropped, {words.depth, -1}, {a0, tag}}},
        {"compressed", {}, {average, 3000}, {}, in_slot(3000 / 4 + 1024)},
        {"depth 4095", {}, {average, 4095}, {}, in_slot(2047)},
        {"depth 4096", {}, {average, 4096}, {}, {dropped, {words.depth, -1}, {a0, tag}}},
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

// The mode byte here is 4, the top byte of 0x04ABCDEF, and both pairs then use the average.
const Values triangle_source = {{first_record.u32(0), {0x3C123456, 0x04ABCDEF, 0x111110FF, 0x222210FF}},
                                {first_record.s16(16), {1, 2, 3, 6, 4, 5, 7, 8, 9, 0x10FF}}};
const Answers triangle_answers = {points(xy(-10, 100), xy(100, -20), xy(400, 300)), {gte::nclip, 1}, {gte::avsz3, 100}};

/// The packet, in the order of its stores; `colour_1` and `colour_2` are the words at +0x10 and +0x1C.
Values triangle_stores(Words words, u32 colour_1, u32 colour_2) {
    // `test` is written first with the GTE flag, 0, and then with the NCLIP answer, 1. The value
    // at +36 is a halfword store, so it does not touch the two bytes at +38.
    return {{packet.u32(4), 0x3C123456},
            {packet.u32(12), 0x111110FF},
            {packet.u32(24), 0x222210FF},
            {words.test, 0},
            {packet.u32(16), colour_1},
            {words.test, 1},
            {packet.u32(8), xy(-10, 100)},
            {packet.u32(20), xy(100, -20)},
            {packet.u32(32), xy(400, 300)},
            {packet.u32(28), colour_2},
            {words.depth, 100},
            {words.depth, 100},
            {packet.u16(36), 0x10FF},
            {packet.u32(0), 0x09001234},
            {table.u32(400), packet},
            {prim_buffer_ptr, packet + 40}};
}

const Calls triangle_commands = {
    {gte::rtpt, with({gte::vxy0, {xy(1, 2), 3, xy(4, 5), 6, xy(7, 8), 9}})}, gte::nclip, gte::avsz3};

// From 0x04ABCDEF the mask leaves 0x00A0C0E0, and from the same word shifted left by 4 it leaves
// 0x00B0D0F0. Mode byte 0x81 picks the farthest vertex just as 1 does.
TEST(MeshRenderers, DrawPlainTriangles) {
    // The plain mask clears the depth mode byte from the colours; modes 1 and 2 take the farthest vertex, 3 the
    // average.
    const Rows rows = {
        {.name = "a packet",
         .stores = triangle_stores(plain_words, 0x00A0C0E0, 0x00B0D0F0),
         .commands = triangle_commands},
        {"farthest", depths(1, {0, 400, 900, 100}), {}, {}, in_slot(225)},
        {"farthest by mode 2", depths(2, {0, 100, 400, 900}), {}, {}, in_slot(225)},
        {"SZ1 is the farthest", depths(0x81, {0, 900, 400, 100}), {}, {}, in_slot(225)},
        {"mode 3 is the average", depths(3, {0, 900, 400, 100}), {}, {}, in_slot(100)},
    };
    // The same rows are played against a routine in each of two stage modules. Spelling out
    // std::pair once settles the element type, so the second entry can be a bare brace list.
    for (const auto& [module, start] : {std::pair{"stage-f-01", 0x8012C7E0}, {"stage-g-01", 0x801246A4}})
        play({module, start, {first_record, table, 1}, {setting, triangle_source}, triangle_answers},
             rows + common_rows(plain_words, gte::avsz3, 36, 40));
}

// The mask leaves the top byte whole: 0x04ABCDEF gives 0x04A0C0E0, and shifted left by 4 it is
// 0x4ABCDEF0, which gives 0x4AB0D0F0.
TEST(MeshRenderers, DrawSecondTriangles) {
    // The colours keep the depth mode byte; modes 2 and 3 take the nearest vertex.
    const Rows rows = {
        {.name = "a packet",
         .stores = triangle_stores(second_words, 0x04A0C0E0, 0x4AB0D0F0),
         .commands = triangle_commands},
        {"farthest", depths(1, {0, 400, 900, 100}), {}, {}, in_slot(225)},
        {"nearest", depths(2, {0, 400, 900, 100}), {}, {}, in_slot(25)},
        {"SZ1 is the nearest", depths(3, {0, 100, 900, 400}), {}, {}, in_slot(25)},
    };
    play({"stage-f-01", 0x8012DBB4, {first_record, table, 1}, {setting, triangle_source}, triangle_answers},
         rows + common_rows(second_words, gte::avsz3, 36, 40));
}

// The fourth vertex's z, 12, comes before its x and y, 10 and 11, as the second vertex's does.
// Five words and twelve halfwords make the 44-byte record.
const Values quad_source = {{first_record.u32(0), {0x3C123456, 0x04ABCDEF, 0x111110FF, 0x222210FF, 0x40403030}},
                            {first_record.s16(20), {1, 2, 3, 6, 4, 5, 7, 8, 9, 12, 10, 11}}};
const Answers quad_answers = {points(xy(400, 1), xy(500, 2), xy(10, 3)),
                              {gte::nclip, 1},
                              {gte::rtps, sets({gte::sxy2, xy(500, 4)})},
                              {gte::avsz4, 100}};
// The word 0x40403030 goes whole to +36, and its upper half goes again to +48.
const Values quad_tail = {{packet.u32(36), 0x40403030},
                          {packet.u32(48), 0x4040},
                          {packet.u32(0), 0x0C001234},
                          {table.u32(400), packet},
                          {prim_buffer_ptr, packet + 52}};
const Call vertices_0_to_2 = {gte::rtpt, with({gte::vxy0, {xy(1, 2), 3, xy(4, 5), 6, xy(7, 8), 9}})},
           vertex_3 = {gte::rtps, with({gte::vxy0, {xy(10, 11), 12}})};

// RTPT does not cover vertex 3, so its flag, position and depth get cases of their own. In the
// second case (300, 5) is the one vertex on the screen, and it is enough to keep the quad.
Rows quad_rows() {
    return {
        {"the GTE error bit at vertex 3", {}, {gte::rtps, sets({gte::flag, 0x80000000})}, {}, dropped},
        {"by vertex 3 alone",
         {},
         {points(xy(400, 300), xy(500, 300), xy(-20, 300)), {gte::rtps, sets({gte::sxy2, xy(300, 5)})}},
         {},
         in_slot(100)},
        {"farthest", depths(1, {100, 800, 200, 300}), {}, {}, in_slot(200)},
        {"SZ3 is the farthest", depths(1, {100, 200, 300, 800}), {}, {}, in_slot(200)},
    };
}

// Vertex 3 is projected last. RTPS pushes the screen-coordinate FIFO, so the corners of the first
// three vertices must be stored at +8, +20 and +32 before it runs.
TEST(MeshRenderers, DrawPlainQuads) {
    const Rows rows = {
        {.name = "a packet",
         .stores = {{{packet.u32(4), 0x3C103050},
                     {packet.u32(16), 0x00204060},
                     {plain_words.test, 0},
                     {packet.u32(12), 0x111110FF},
                     {plain_words.test, 1},
                     {packet.u32(8), xy(400, 1)},
                     {packet.u32(20), xy(500, 2)},
                     {packet.u32(32), xy(10, 3)},
                     {packet.u32(28), 0x00A0C0E0},
                     {packet.u32(40), 0x00B0D0F0},
                     {packet.u32(24), 0x222210FF},
                     {plain_words.test, 0},
                     {packet.u32(44), xy(500, 4)},
                     {plain_words.depth, 100},
                     {plain_words.depth, 100}},
                    quad_tail},
         .commands = {vertices_0_to_2, gte::nclip, vertex_3, gte::avsz4}},
        {"farthest by mode 2", depths(2, {900, 200, 100, 300}), {}, {}, in_slot(225)},
        {"mode 3 is the average", depths(3, {900, 200, 100, 300}), {}, {}, in_slot(100)},
    };
    for (const auto& [module, start] : {std::pair{"stage-f-01", 0x8012CAA8}, {"stage-g-01", 0x8012496C}})
        play({module, start, {first_record, table, 1}, {setting, quad_source}, quad_answers},
             rows + quad_rows() + common_rows(plain_words, gte::avsz4, 44, 52));
}

// Vertex 3 is projected first here, so its corner must be stored at +44 before RTPT fills all
// three screen registers. Its depth then ends up in SZ0, and the nearest and farthest tests still
// see four depths.
TEST(MeshRenderers, DrawSecondQuadsFromVertex3) {
    const Rows rows = {
        {.name = "a packet",
         .stores = {{{packet.u32(28), 0x04A0C0E0},
                     {packet.u32(40), 0x4AB0D0F0},
                     {packet.u32(24), 0x222210FF},
                     {second_words.test, 0},
                     {packet.u32(44), xy(500, 4)},
                     {packet.u32(4), 0x3C103050},
                     {packet.u32(16), 0xC1204060},
                     {second_words.test, 0},
                     {packet.u32(12), 0x111110FF},
                     {second_words.test, 1},
                     {packet.u32(8), xy(400, 1)},
                     {packet.u32(20), xy(500, 2)},
                     {packet.u32(32), xy(10, 3)},
                     {second_words.depth, 100},
                     {second_words.depth, 100}},
                    quad_tail},
         .commands = {vertex_3, vertices_0_to_2, gte::nclip, gte::avsz4}},
        {"nearest", depths(2, {900, 200, 100, 300}), {}, {}, in_slot(25)},
        {"SZ3 is the nearest", depths(3, {900, 200, 300, 100}), {}, {}, in_slot(25)},
    };
    play({"stage-f-01", 0x8012DE60, {first_record, table, 1}, {setting, quad_source}, quad_answers},
         rows + quad_rows() + common_rows(second_words, gte::avsz4, 44, 52));
}

}  // namespace
}  // namespace test
