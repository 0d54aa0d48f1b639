/*
 * Replays the two list drawers that turn textured triangle and quad records into GPU packets, the
 * routine that runs both over one model, and the two routines that advance the texture scroll
 * counters. A record goes through projection on the GTE, an error-flag test, a facing test, a
 * screen test and a depth pick; a survivor is linked into a table slot and moves the packet
 * pointer on. The rows in common_rows run against both drawers, with the record and packet sizes
 * passed in, and each drawer adds rows for its own layout. GTE results are canned, so a row steers
 * a branch by overriding one answer.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record source = record(0), packet = record(1), table = record(4), model = record(8);
// flags is the top byte of the record's little-endian word at +4, which also carries packed
// colours: 0x20ABCDEF gives flags of 0x20. Its low two bits pick the depth rule (0 the average, 1
// the largest, 2 and 3 the smallest), and 0x04, 0x08 and 0x10 switch on uv_scroll_a, uv_scroll_b
// and uv_scroll_c.
constexpr Place prim_buffer_ptr = mem.u32(0x800BF544), flags = source.u8(7);
// test_word receives the GTE flag after each projection and then the NCLIP result. depth_word ends
// as the slot number, or as -1 when the depth is outside 4 to 4095. Small depths are slots as they
// stand (4 goes to slot 4), while the two high rows fit depth / 8 + 1536: 3072 gives 384 + 1536 =
// 1920, and 4095 gives 511 + 1536 = 2047.
constexpr Place test_word = mem.s32(0x1F800080), depth_word = mem.s32(0x1F800084);
constexpr Place uv_scroll_a = mem.u16(0x8012C928), uv_scroll_b = mem.u16(0x8012C92A), uv_scroll_c = mem.u16(0x8012C92C);
constexpr Address draw_triangles = 0x80124DB8, draw_quads = 0x80125100;

// Slot 100 starts at 0x1234, in the place of a packet linked earlier, so that a new packet's tag
// can be seen to carry the old link on. A row's own given values go on top of these, as where one
// sets uv_scroll_b to 0x100 over the 0x60 here.
const Values setting = {{prim_buffer_ptr, packet},
                        {table.u32(4 * 100), 0x1234},
                        {uv_scroll_a, 0x50},
                        {uv_scroll_b, 0x60},
                        {uv_scroll_c, 0xA0}};
// A drop shows in the unmoved packet pointer. Some packet words are stored before the tests, so
// the area behind the pointer may have changed, and the next record simply writes over it.
const Values dropped = {prim_buffer_ptr, packet};

Answers points(u32 a, u32 b, u32 c) { return {gte::rtpt, sets({gte::sxy0, {a, b, c}})}; }
// The pointer may end anywhere, because rows built on this serve packets of both 40 and 52 bytes.
Values in_slot(int slot) { return {{table.u32(4 * slot), packet}, {prim_buffer_ptr, any}}; }
// The values go to sz0 onwards. RTPT fills sz1 to sz3, so in the triangle rows the first value is
// a decoy: {0, 400, 900, 100} must give a smallest depth of 100 and slot 100 / 4 = 25, not slot 0.
// A quad uses all four, so {40, 200, 300, 100} gives 40 / 4 = 10.
Values depths(int rule, std::initializer_list<Word> values) { return {{flags, rule}, {gte::sz0, values}}; }
/// The U bytes of a packet's vertices, each 12 bytes on from +12.
Values u_bytes(std::initializer_list<int> values) {
    // Each value adds one expectation to those gathered so far; the third, for instance, is
    // checked at 12 + 12 * 2 = 36.
    Values result;
    int offset = 0;
    for (int u : values) result = {result, {packet.u8(12 + 12 * offset++), u}};
    return result;
}

/// What holds for both list drawers.
Rows common_rows(u32 average, int record_size, int packet_size) {
    // The tag's top byte counts the words after the tag: 40 / 4 - 1 = 9 for a triangle and 52 / 4
    // - 1 = 12 for a quad. The low 24 bits link to the slot's former head. With two packets in one
    // slot, the table points at the second, the second links to the first, and the first links to
    // 0x1234.
    const u32 tag = u32(packet_size / 4 - 1) << 24;
    // Rows without field names read in the order name, given, answers, calls, holds, result. The
    // count in a2 is lowered before it is tested, hence 0xFFFFFFFF after an empty list, and the
    // result is the address just past the last record, drawn or dropped. With no margin, x at 320,
    // 400 and -1 is off the screen; a margin of 16 lets in 335, 330 and -16.
    return {
        {.name = "empty list",
         .given = {a2, 0},
         .holds = only({{prim_buffer_ptr, packet}, {a2, 0xFFFFFFFF}}),
         .result = source,
         .stores = {{prim_buffer_ptr, packet}},
         .commands = {}},
        {"the GTE error flag",
         {},
         {gte::rtpt, sets({gte::flag, 0x80000000})},
         {},
         {dropped, {test_word, 0x80000000}},
         source + record_size},
        {"an NCLIP of exactly 0", {}, {gte::nclip, 0}, {}, dropped},
        {"shows its back", {}, {gte::nclip, -5}, {}, dropped},
        {"off the screen", {}, points(xy(320, 9), xy(400, 9), xy(-1, 9)), {}, dropped},
        {"in the margin", {margin, 16}, points(xy(335, 9), xy(330, 9), xy(-16, 9)), {}, in_slot(100)},
        {"above and below",
         {},
         {points(xy(9, -1), xy(9, 240), xy(9, 300)), {gte::rtps, sets({gte::sxy2, xy(9, -5)})}},
         {},
         dropped},
        {"y 239 passes the y test", {}, points(xy(9, 240), xy(9, 239), xy(9, 300)), {}, in_slot(100)},
        {"the first slot", {}, {average, 4}, {}, in_slot(4)},
        {"a depth too small", {}, {average, 3}, {}, {dropped, {depth_word, -1}}},
        {"compressed", {}, {average, 3072}, {}, in_slot(1920)},
        {"the last slot", {}, {average, 4095}, {}, in_slot(2047)},
        {"a depth too large", {}, {average, 4096}, {}, {dropped, {depth_word, -1}}},
        // Record 0 is dropped, and record 1's packet lands on its words.
        {"dropped, then drawn",
         {a2, 2},
         {gte::nclip, {0, 1}},
         {},
         {{table.u32(400), packet}, {packet.u32(0), 0x1234 | tag}, {prim_buffer_ptr, packet + packet_size}},
         source + 2 * record_size},
        {"two in one slot",
         {a2, 2},
         {},
         {},
         {{table.u32(400), packet + packet_size},
          {packet.u32(packet_size), packet | tag},
          {packet.u32(0), 0x1234 | tag},
          {prim_buffer_ptr, packet + 2 * packet_size}},
         source + 2 * record_size},
    };
}

// The z values of vertices 0 and 1 share a word, so the halves 1, 2, 3, 6, 4, 5 mean (1, 2, 3) and
// (4, 5, 6). The last half is vertex 2's UV, and the record ends at 16 + 2 * 10 = 36 bytes. The U
// bytes 0xFA, 0xF0 and 0xFF are high enough for small scrolls to wrap.
const Values triangle_source = {{source.u32(0), {0x3C123456, 0x20ABCDEF, 0x111110FA, 0x222210F0}},
                                {source.s16(16), {1, 2, 3, 6, 4, 5, 7, 8, 9, 0x10FF}}};
// None of these points is on the screen: the first fails in x, the second in y, the third in both.
// The triangle is still drawn, because x and y are tested apart and a vertex within range on each
// axis is enough.
const Answers triangle_answers = {points(xy(-10, 100), xy(100, -20), xy(400, 300)), {gte::nclip, 1}, {gte::avsz3, 100}};

// The word at +4 packs two colours at four bits a channel. Masked with 0xFFF0F0F0, 0x20ABCDEF
// gives 0x20A0C0E0; shifted left by 4 first, it gives 0x0AB0D0F0. For the scrolls, 0x50 >> 4 = 5
// turns U bytes 0xFA, 0xF0 and 0xFF into 0xFF, 0xF5 and 0x04. Flags of 0x0C ask for two scrolls at
// once, and the row expects uv_scroll_b's 0x10 alone to be added.
TEST(TexturedModels, DrawTriangles) {
    // Both colours keep their top bytes; rules 2 and 3 take the smallest vertex depth.
    const Rows rows = {
        {.name = "a packet",
         .holds = {a2, 0xFFFFFFFF},
         .result = source + 36,
         .stores = {{packet.u32(4), 0x3C123456},
                    {packet.u32(12), 0x111110FA},
                    {packet.u32(24), 0x222210F0},
                    {test_word, 0},
                    {packet.u32(16), 0x20A0C0E0},
                    {test_word, 1},
                    {packet.u32(8), xy(-10, 100)},
                    {packet.u32(20), xy(100, -20)},
                    {packet.u32(32), xy(400, 300)},
                    {packet.u32(28), 0x0AB0D0F0},
                    {depth_word, 100},
                    {depth_word, 100},
                    {packet.u16(36), 0x10FF},
                    {packet.u32(0), 0x09001234},
                    {table.u32(400), packet},
                    {prim_buffer_ptr, packet + 40}},
         .commands = {{gte::rtpt, with({gte::vxy0, {xy(1, 2), 3, xy(4, 5), 6, xy(7, 8), 9}})}, gte::nclip, gte::avsz3}},
        {"the largest", depths(1, {0, 400, 900, 100}), {}, {}, in_slot(225)},
        {"the largest last", depths(1, {0, 100, 400, 900}), {}, {}, in_slot(225)},
        {"the smallest", depths(2, {0, 400, 900, 100}), {}, {}, in_slot(25)},
        {"the smallest by rule 3", depths(3, {0, 100, 900, 400}), {}, {}, in_slot(25)},
        // The scroll shifted right 4 goes to every U byte, with 8-bit wrap; uv_scroll_c wins over the others.
        {"uv_scroll_a", {flags, 0x04}, {}, {}, u_bytes({0xFF, 0xF5, 0x04})},
        {"uv_scroll_b", {{flags, 0x0C}, {uv_scroll_b, 0x100}}, {}, {}, u_bytes({0x0A, 0x00, 0x0F})},
        {"uv_scroll_c", {{flags, 0x1C}, {uv_scroll_c, 0x60}}, {}, {}, u_bytes({0x00, 0xF6, 0x05})},
        {"flags beyond the scrolls", {flags, 0xE0}, {}, {}, u_bytes({0xFA, 0xF0, 0xFF})},
        // uv_scroll_a and uv_scroll_b add one amount, to vertices 0, 2 and then 1.
        {.name = "uv_scroll_b, in the order of its stores",
         .given = {flags, 0x08},
         .stores = {{packet.u32(4), 0x3C123456},
                    {packet.u32(12), 0x111110FA},
                    {packet.u32(24), 0x222210F0},
                    {test_word, 0},
                    {packet.u32(16), 0x08A0C0E0},
                    {test_word, 1},
                    {packet.u32(8), xy(-10, 100)},
                    {packet.u32(20), xy(100, -20)},
                    {packet.u32(32), xy(400, 300)},
                    {packet.u32(28), 0x8AB0D0F0},
                    {depth_word, 100},
                    {depth_word, 100},
                    {packet.u16(36), 0x10FF},
                    {packet.u8(12), 0x00},
                    {packet.u8(36), 0x05},
                    {packet.u8(24), 0xF6},
                    {packet.u32(0), 0x09001234},
                    {table.u32(400), packet},
                    {prim_buffer_ptr, packet + 40}}},
    };
    // The 1 is the list count, which arrives in a2, so a row changes the count by giving a2.
    // Passing gte::avsz3 lets the shared depth rows set the average that this drawer asks for.
    play({"stage-g-01", draw_triangles, {source, table, 1}, {setting, triangle_source}, triangle_answers},
         rows + common_rows(gte::avsz3, 36, 40));
}

// The pick takes the depths back into a3, a0 and v1, in that order: a run resumed at its last tests finds them
// there, the candidate's test in v0.
TEST(TexturedModels, ATriangleDepthPickResumedInsideFindsItsDepthsInTheirRegisters) {
    // Entering inside the loop skips the code that fills its registers, so the rows must supply
    // them. t6 and t2 are the record and the packet, t5 and t0 point at vertex 2's UV in each, t7
    // and t3 are the addresses of test_word and depth_word, and t8 is the colour mask. With a2 at
    // 0 the run stops after this record.
    const Values held = {{t6, source},     {t5, source + 0x22}, {t2, packet},     {t0, packet + 0x24}, {t7, 0x1F800080},
                         {t3, 0x1F800084}, {t8, 0xFFF0F0F0},    {t9, 0x80130000}, {a1, table},         {a2, 0},
                         {t1, 0}};
    // v0 tells how z1 fared against z0: 0 means that 400 does not beat 900 as the largest, 1 that
    // 200 beats 500 as the smallest. Just z2 is left to weigh: 1200 beats 900 and gives slot 300,
    // while 800 loses to 200, which gives slot 50.
    play({"stage-g-01", draw_triangles, {}, {setting, triangle_source, held}},
         {{.name = "the largest, z0 against z2",
           .given = {{a3, 900}, {a0, 400}, {v1, 1200}, {v0, 0}},
           .holds = {in_slot(1200 / 4), {depth_word, 1200 / 4}},
           .result = source + 36,
           .start = 0x80124F5C},
          {.name = "the smallest, z1 against z2",
           .given = {{a3, 500}, {a0, 200}, {v1, 800}, {v0, 1}},
           .holds = {in_slot(200 / 4), {depth_word, 200 / 4}},
           .result = source + 36,
           .start = 0x80124FA8}});
}

// The fifth word holds two UVs, 0x30F8 for vertex 2 and 0x4040 for vertex 3. Depths are paired as
// 3, 6 and 9, 12, and vertex 3's x and y come last, as 10 and 11. The record ends at 20 + 2 * 12 =
// 44 bytes.
const Values quad_source = {{source.u32(0), {0x3C123456, 0x20ABCDEF, 0x111110FA, 0x222210F0, 0x404030F8}},
                            {source.s16(20), {1, 2, 3, 6, 4, 5, 7, 8, 9, 12, 10, 11}}};
// RTPS leaves vertex 3 in sxy2, which the RTPT after it fills with vertex 2, so the drawer has to
// store vertex 3's point between the two commands. Among the four points only x = 10 is on the
// screen, and that keeps the quad.
const Answers quad_answers = {{gte::rtps, sets({gte::sxy2, xy(500, 4)})},
                              points(xy(400, 1), xy(500, 2), xy(10, 3)),
                              {gte::nclip, 1},
                              {gte::avsz4, 100}};

// Two source words supply four colours: 0x3C123456 gives 0x3C103050 for vertex 0 and, shifted left
// by 4, 0xC1204060 for vertex 1, while the word at +4 serves vertices 2 and 3. a3 ends 48 bytes
// into the next packet, so it has already moved on by the time the list ends.
TEST(TexturedModels, DrawQuadsFromVertex3First) {
    const Rows rows = {
        {.name = "a packet",
         .holds = {{a2, 0xFFFFFFFF}, {a3, packet + 52 + 48}},
         .result = source + 44,
         .stores = {{packet.u32(28), 0x20A0C0E0},
                    {packet.u32(40), 0x0AB0D0F0},
                    {packet.u32(24), 0x222210F0},
                    {test_word, 0},
                    {packet.u32(44), xy(500, 4)},
                    {packet.u32(4), 0x3C103050},
                    {packet.u32(16), 0xC1204060},
                    {test_word, 0},
                    {packet.u32(12), 0x111110FA},
                    {test_word, 1},
                    {packet.u32(8), xy(400, 1)},
                    {packet.u32(20), xy(500, 2)},
                    {packet.u32(32), xy(10, 3)},
                    {depth_word, 100},
                    {depth_word, 100},
                    {packet.u32(36), 0x404030F8},
                    {packet.u32(48), 0x4040},
                    {packet.u32(0), 0x0C001234},
                    {table.u32(400), packet},
                    {prim_buffer_ptr, packet + 52}},
         .commands = {{gte::rtps, with({gte::vxy0, {xy(10, 11), 12}})},
                      {gte::rtpt, with({gte::vxy0, {xy(1, 2), 3, xy(4, 5), 6, xy(7, 8), 9}})},
                      gte::nclip,
                      gte::avsz4}},
        // Vertex 3's GTE error flag drops the quad before the others are loaded.
        {.name = "the GTE error flag on vertex 3",
         .answers = {gte::rtps, sets({gte::flag, 0x80000000})},
         .holds = dropped,
         .commands = {gte::rtps}},
        {"on the screen by vertex 3 alone",
         {},
         {{gte::rtps, sets({gte::sxy2, xy(300, 5)})}, points(xy(400, 300), xy(500, 300), xy(-20, 300))},
         {},
         in_slot(100)},
        {"the largest", depths(1, {100, 800, 200, 300}), {}, {}, in_slot(200)},
        {"the largest is last", depths(1, {100, 200, 300, 800}), {}, {}, in_slot(200)},
        {"the smallest", depths(2, {900, 200, 100, 300}), {}, {}, in_slot(25)},
        {"the smallest is vertex 3's", depths(3, {40, 200, 300, 100}), {}, {}, in_slot(10)},
        {"uv_scroll_a", {flags, 0x04}, {}, {}, u_bytes({0xFF, 0xF5, 0xFD, 0x45})},
        {"uv_scroll_b", {{flags, 0x08}, {uv_scroll_b, 0x100}}, {}, {}, u_bytes({0x0A, 0x00, 0x08, 0x50})},
        {"uv_scroll_c", {{flags, 0x14}, {uv_scroll_c, 0x60}}, {}, {}, u_bytes({0x00, 0xF6, 0xFE, 0x46})},
        {"no scroll", {flags, 0xE0}, {}, {}, u_bytes({0xFA, 0xF0, 0xF8, 0x40})},
        {.name = "the packet pointer is read between the saves",
         .accesses = {save(s1), load(prim_buffer_ptr), save(s0), etc}},
    };
    play({"stage-g-01", draw_quads, {source, table, 1}, {setting, quad_source}, quad_answers},
         rows + common_rows(gte::avsz4, 44, 52));
}

// The model opens with two halfword counts, triangles then quads, and its records begin at +16.
// Nothing in it says where the quads start: the address that the triangle drawer returns is handed
// to the quad drawer, so that return value must stay just past the last triangle. With both counts
// 0, each drawer still writes the packet pointer back, and model + 16 passes through as the
// result.
TEST(TexturedModels, DrawModelTrianglesThenQuads) {
    play({"stage-g-01 stage-g-02", 0x8012555C, {model, table}, {model.u16(0), {3, 5}}},
         {
             {.name = "both lists",
              .answers = {{draw_triangles, source}, {draw_quads, packet}},
              .calls = {{draw_triangles, model + 16, table, 3}, {draw_quads, source, table, 5}},
              .result = packet},
             {.name = "an empty model",
              .given = {{model.u16(0), {0, 0}}, {prim_buffer_ptr, packet}},
              .answers = {{draw_triangles, runs}, {draw_quads, runs}},
              .holds = only({prim_buffer_ptr, packet}),
              .result = model + 16,
              .stores = {{prim_buffer_ptr, packet}, {prim_buffer_ptr, packet}},
              .commands = {}},
         });
}

// uv_scroll_a wraps at 256 both ways: 250 + 10 = 260 becomes 4, and 3 - 5 = -2 becomes 254. The
// new value is also the result.
TEST(TexturedModels, ScrollCountersWrap) {
    play({"stage-g-01 stage-g-02", 0x801255A4, {0}},
         {
             {"wraps up", {{a0, 10}, {uv_scroll_a, 250}}, {}, {}, only({uv_scroll_a, 4}), 4},
             {"wraps down", {{a0, -5}, {uv_scroll_a, 3}}, {}, {}, only({uv_scroll_a, 254}), 254},
         });
    // uv_scroll_b grows by a0 and wraps at 384, the limit included: 380 + 32 = 412 becomes 28, and
    // 372 + 12 = 384 becomes 0. uv_scroll_c rises by 256 in the rows below its limit and goes from
    // 1792 back to 0. The result is the old uv_scroll_c less 1792, which is 0 in the row that
    // wraps it.
    play({"stage-g-01 stage-g-02", 0x801255C0, {0}},
         {
             {"both wrap",
              {{a0, 32}, {uv_scroll_b, 380}, {uv_scroll_c, 1792}},
              {},
              {},
              {only({{uv_scroll_b, 28}, {uv_scroll_c, 0}}), {v1, 0x80130000}},
              0},
             {"to the limit",
              {{a0, 12}, {uv_scroll_b, 372}, {uv_scroll_c, 0}},
              {},
              {},
              only({{uv_scroll_b, 0}, {uv_scroll_c, 256}}),
              u32(-1792)},
             {"below the limits",
              {{a0, 12}, {uv_scroll_b, 100}, {uv_scroll_c, 1024}},
              {},
              {},
              only({{uv_scroll_b, 112}, {uv_scroll_c, 1280}}),
              u32(1024 - 1792)},
         });
}

}  // namespace
}  // namespace test
