/*
 * Runs stage-h-01's two scrolling face drawers and the model routine that calls them, then checks
 * the packets, ordering-table slots and scroll words they leave. The face tests share one scene,
 * and each row changes the flag byte or a GTE answer to force one path. A face is either linked
 * into a slot or dropped with the packet pointer unmoved. The model test replaces both drawers
 * with canned answers, so it covers only the texture windows, the scroll steps and the drawers'
 * arguments.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address draw_scrolling_triangles = 0x80114A5C, draw_scrolling_quads = 0x80114E70,
                  draw_scrolling_model = 0x80115364;
constexpr Record face = record(0), packet = record(1), table = record(4);
// The low two bits of flags choose the depth: 0 and 3 take the average, 1 the farthest vertex, 2
// the nearest. Bit 2 scrolls by the a_ offsets and bit 3 by the b_ offsets.
constexpr Place prim_buffer_ptr = mem.u32(0x800BF544), flags = face.u8(7), depth_word = mem.s32(0x1F800004);
constexpr Place a_x = mem.u16(0x80120928), a_y = mem.u16(0x8012092A), a_u = mem.u16(0x8012092E),
                a_v = mem.u16(0x80120930), b_x = mem.u16(0x80120932), b_y = mem.u16(0x80120934),
                b_u = mem.u16(0x80120938), b_v = mem.u16(0x8012093A);

// The old slot contents differ, so a packet's tag shows which slot it went into: 0x09001234 is a
// length of 9 words over the old link of slot 100. a_v is 0x105 to show that only its low byte
// counts: 0x11 + 0x105 is kept as 0x16.
const Values scene = {{prim_buffer_ptr, packet},
                      {table.u32(4 * 100), 0x1234},
                      {table.u32(4 * 2043), 0x2043},
                      {table.u32(4 * 2045), 0x2045},
                      {a_u, 10},
                      {a_v, 0x105},
                      {b_u, 3},
                      {b_v, 7}};
const Values dropped = {prim_buffer_ptr, packet};

// A drawn face moves the pointer past its packet, so any value is accepted here; a row that
// measures the packet adds the exact one, such as packet + 40.
Values in_slot(int slot) { return {{table.u32(4 * slot), packet}, {prim_buffer_ptr, any}}; }
// The values fill the depth registers from sz0 up. A triangle leaves sz0 out: of {0, 400, 900,
// 100} the nearest is 100, not 0. The slot is the depth divided by 4, so 100 gives slot 25 and 900
// gives slot 225.
Values depths(int flag_byte, std::initializer_list<Word> values) { return {{flags, flag_byte}, {gte::sz0, values}}; }

// Scrolling adds to each coordinate byte separately, with no carry from u into v. Under A, 0x11FA
// becomes 0x1604: 250 + 10 wraps to 4, and 0x11 + 5 is 0x16. A scrolled face goes to the fixed
// slot 2043 or 2045 instead of slot 100, but its depth is still tested.
TEST(ScrollingFaces, DrawsTriangles) {
    // Texture u, v of the three vertices: (250, 0x11), (0x22, 0xFC), (0x33, 0x44).
    const Rows rows = {
        {.name = "by the average, unscrolled",
         .holds = {in_slot(100),
                   {packet.u32(0), 0x09001234},
                   {packet.u32(12), 0x111111FA},
                   {packet.u32(24), 0x2222FC22},
                   {packet.u16(36), 0x4433},
                   {prim_buffer_ptr, packet + 40}},
         .result = face + 36},
        {"mode 3 takes the average", {flags, 3}, {}, {}, in_slot(100)},
        {"farthest", depths(1, {0, 400, 900, 100}), {}, {}, in_slot(225)},
        {"nearest", depths(2, {0, 400, 900, 100}), {}, {}, in_slot(25)},
        {"scroll A, mode 3",
         {flags, 7},
         {},
         {},
         {in_slot(2043),
          {packet.u32(0), 0x09002043},
          {depth_word, 2043},
          {packet.u32(12), 0x11111604},
          {packet.u32(24), 0x2222012C},
          {packet.u16(36), 0x493D},
          {table.u32(400), 0x1234}}},
        {"A wins over B", {flags, 0x0C}, {}, {}, {in_slot(2043), {packet.u16(12), 0x1604}}},
        {"scroll B",
         {flags, 8},
         {},
         {},
         {in_slot(2045), {packet.u32(0), 0x09002045}, {packet.u16(12), 0x18FD}, {packet.u16(24), 0x0325}}},
        {"scrolled but its depth of 4096 out of range",
         {flags, 4},
         {gte::avsz3, 4096},
         {},
         {dropped, {depth_word, -1}}},
        {"scrolled but off the screen",
         {flags, 4},
         {gte::rtpt, sets({gte::sxy0, {xy(320, 9), xy(330, 9), xy(-1, 9)}})},
         {},
         dropped},
    };
    // The face word 0x00ABCDEF leaves the flag byte at 0, so a row that sets no flags takes the
    // unscrolled average path. The answers describe a visible triangle with an average depth of
    // 100.
    play({"stage-h-01",
          draw_scrolling_triangles,
          {face, table, 1},
          {scene,
           {face.u32(0), {0x3C123456, 0x00ABCDEF, 0x111111FA, 0x2222FC22}},
           {face.s16(16), {1, 2, 3, 6, 4, 5, 7, 8, 9, 0x4433}}},
          {{gte::rtpt, sets({gte::sxy0, {xy(10, 10), xy(20, 10), xy(10, 20)}})}, {gte::nclip, 1}, {gte::avsz3, 100}}},
         rows);
}

TEST(ScrollingFaces, EntersAtTheFirstYTest) {
    // The flow controller's fixed entry: v0 holds the answer of the first y test, the rest stands as left.
    const Values live = {{t0, face}, {t1, packet}, {t2, 0x00ABCDEF}, {a2, 1}, {s2, table}, {ra, 0x80100000}};
    // With v0 at 0 the other two y values decide, at packet + 20 and packet + 32; 300 fails both.
    // The expected 0x00B0D0F0 is t2's 0x00ABCDEF with the low digit of each byte moved up to the
    // high digit.
    play({"stage-h-01", 0x80114B90, {}, {scene, live, {face.u16(34), 0x4433}}, {{gte::avsz3, 100}}},
         {
             {.name = "the y test passes",
              .given = {v0, 1},
              .holds = {in_slot(100), {packet.u32(28), 0x00B0D0F0}, {prim_buffer_ptr, packet + 40}},
              .result = face + 36,
              .exit = 0x80100000},
             {.name = "no y test passes",
              .given = {{v0, 0}, {packet.u32(20), xy(5, 300)}, {packet.u32(32), xy(5, 300)}},
              .holds = {dropped, {table.u32(400), 0x1234}},
              .result = face + 36,
              .exit = 0x80100000},
         });
}

TEST(ScrollingFaces, DrawsQuads) {
    // The third and fourth texture coordinates share the face word 0x44FA3320, which goes whole to
    // packet + 36, with its upper half again at packet + 48. Scrolling changes only the low half
    // at + 36, so 0x44FA stays at + 38 while + 48 gets 0x4904.
    const Rows rows = {
        {.name = "by the average",
         .holds = {in_slot(100), {packet.u32(0), 0x0C001234}, {packet.u32(36), 0x44FA3320}, {packet.u32(48), 0x44FA}},
         .result = face + 44},
        {"farthest is linked", depths(1, {100, 800, 200, 300}), {}, {}, in_slot(200)},
        {"nearest is linked", depths(2, {900, 200, 100, 300}), {}, {}, in_slot(25)},
        {"scroll A",
         {flags, 4},
         {},
         {},
         {in_slot(2043),
          {packet.u16(12), 0x1604},
          {packet.u16(24), 0x012C},
          {packet.u16(36), 0x382A},
          {packet.u16(38), 0x44FA},
          {packet.u32(48), 0x4904}}},
        {"scroll B", {flags, 8}, {}, {}, {in_slot(2045), {packet.u16(36), 0x3A23}, {packet.u32(48), 0x4BFD}}},
        {"scrolled but its depth of 3 out of range", {flags, 4}, {gte::avsz4, 3}, {}, {dropped, {depth_word, -1}}},
    };
    play({"stage-h-01",
          draw_scrolling_quads,
          {face, table, 1},
          {scene,
           {face.u32(0), {0x3C123456, 0x00ABCDEF, 0x111111FA, 0x2222FC22, 0x44FA3320}},
           {face.s16(20), {1, 2, 3, 6, 4, 5, 7, 8, 9, 12, 10, 11}}},
          {{gte::rtpt, sets({gte::sxy0, {xy(10, 10), xy(20, 10), xy(10, 20)}})},
           {gte::nclip, 1},
           {gte::rtps, sets({gte::sxy2, xy(20, 20)})},
           {gte::avsz4, 100}}},
         rows);
}

TEST(ScrollingFaces, DrawsAModelBetweenWindows) {
    constexpr Record model = record(2), parts = record(3);
    constexpr Place ot_base = mem.u32(0x800ED8C8), scratch_1F80017C = mem.u16(0x1F80017C);
    // The word at parts + 12 packs both face counts: 5 triangles in the low half, 2 quads in the
    // high half. The eight words at 0x1F8000F8 must reach GTE control registers 0 to 7.
    const Values one_part = {{ot_base, table},
                             {prim_buffer_ptr, packet},
                             {model.u8(6), 1},
                             {model.u32(12), parts},
                             {model.u16(16), 3},
                             {parts.u32(12), 0x00020005},
                             {table.u32(4 * 2043), 0x2043},
                             {table.u32(4 * 2045), 0x2045},
                             {a_x, 64},
                             {a_y, 128},
                             {b_x, 128},
                             {b_y, 128},
                             {a_u, 0},
                             {a_v, 70},
                             {b_u, 0},
                             {b_v, 65},
                             {mem.u32(0x1F8000F8), {0x10002, 3, 4, 5, 6, 7, 8, 9}}};
    const Calls drawn = {{draw_scrolling_triangles, parts + 16, table, 5, with({ra, 0x8011554C})},
                         {draw_scrolling_quads, parts + 16 + 36 * 5, table, 2, with({ra, 0x80115560})}};
    // A newly linked packet goes to the front of its slot, so the GPU meets the rectangle first,
    // then the parts' faces, then the empty window that ends its effect. In 0xE2082318 the
    // position is in units of 8: x 64 is 8 from bit 10, y 128 is 16 from bit 15.
    const Values windows = {// opened empty in both slots, closed behind the parts with each window's rectangle
                            {packet.u32(0), 0x02002043},
                            {packet.u32(4), 0xE2000000},
                            {packet.u32(8), 0},
                            {packet.u32(12), 0x02002045},
                            {packet.u32(16), 0xE2000000},
                            {packet.u32(20), 0},
                            {packet.u32(100), 0x02000000 | packet},
                            {packet.u32(104), 0xE2082318},
                            {packet.u32(108), 0},
                            {packet.u32(112), 0x02000000 | (packet + 12)},
                            {packet.u32(116), 0xE2084318},
                            {packet.u32(120), 0},
                            {table.u32(4 * 2043), packet + 100},
                            {table.u32(4 * 2045), packet + 112},
                            {prim_buffer_ptr, packet + 124}};
    // The rectangles use the positions from before the step: the first row draws x 64 although a_x
    // ends as 128. On reaching 192, x returns to 0 and y moves on by 64. a_u drops by 2 within 64,
    // so 0 becomes 62, while b_u drops by 1 to 63.
    play({"stage-h-01",
          draw_scrolling_model,
          {model},
          one_part,
          {{draw_scrolling_triangles, parts + 16 + 36 * 5},
           {draw_scrolling_quads,
            [](Machine& m) {
                // Stands for the space that the drawers use up. The closing windows land at packet
                // + 100 only if the routine reads the pointer again after the calls.
                m.set(prim_buffer_ptr, packet + 100);
                return 0;
            }}}},
         {
             {.name = "one part",
              .calls = drawn,
              .holds = {windows,
                        {a_x, 128},
                        {a_y, 128},
                        {a_u, 62},
                        {a_v, 6},
                        {b_x, 128},
                        {b_u, 0},
                        {b_v, 65},
                        {gte::control(0), 0x10002},
                        {gte::control(4), 6},
                        {gte::control(5), 7},
                        {gte::control(7), 9}}},
             {.name = "window A's x wraps and its y steps",
              .given = {{a_x, 128}, {a_y, 64}},
              .calls = drawn,
              .holds = {{a_x, 0}, {a_y, 128}},
              // each window packet: its length byte, its last word, the command, its tag, then the slot
              .stores = {{packet.u8(3), 2},
                         {packet.u32(8), 0},
                         {packet.u32(4), 0xE2000000},
                         {packet.u32(0), 0x02002043},
                         {table.u32(4 * 2043), packet},
                         {packet.u8(15), 2},
                         {packet.u32(20), 0},
                         {packet.u32(16), 0xE2000000},
                         {packet.u32(12), 0x02002045},
                         {table.u32(4 * 2045), packet + 12},
                         {prim_buffer_ptr, packet + 24},
                         {packet.u8(103), 2},
                         {packet.u32(108), 0},
                         {packet.u32(104), 0xE2044318},
                         {packet.u32(100), 0x02000000 | packet},
                         {table.u32(4 * 2043), packet + 100},
                         {packet.u8(115), 2},
                         {packet.u32(120), 0},
                         {packet.u32(116), 0xE2084318},
                         {packet.u32(112), 0x02000000 | (packet + 12)},
                         {table.u32(4 * 2045), packet + 112},
                         {prim_buffer_ptr, packet + 124},
                         {a_x, 192},
                         {a_x, 0},
                         {a_y, 128},
                         {a_u, 62},
                         {a_v, 6}}},
             {"window A wraps to the start", {{a_x, 128}, {a_y, 128}}, {}, drawn, {{a_x, 0}, {a_y, 0}}},
             {"bit 0 of 0x1F80017C set moves window B",
              {scratch_1F80017C, 3},
              {},
              drawn,
              {{b_x, 0}, {b_y, 0}, {b_u, 63}, {b_v, 1}, {a_u, 62}}},
             {"no parts", {model.u8(6), 0}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
