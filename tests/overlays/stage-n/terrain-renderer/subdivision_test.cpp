/*
 * Runs the recursive quad routine at 0x8010F1A0 and checks what it draws, drops and passes on. At
 * level 0 the routine counts a leaf, has resident_80084730 write the screen words and a flag word,
 * takes the depths from resident_800846B0, then either fills and links the packet or leaves it. At
 * a higher level it calls itself on four parts, and the packet pointer each call returns is the
 * one the next call starts from. The table cases script the helpers or the recursive calls; the
 * final case lets the recursion run.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address subdivide_quad = 0x8010F1A0, resident_80084730 = 0x80084730, resident_800846B0 = 0x800846B0;
// The offsets used from sp are addresses the routine hands to its helpers: 0x7C takes the flag
// word, 0x80 to 0x8C the four depths.
constexpr Record quad = record(0), packet = record(1), vertices = record(2), table = record(4), sp = frame(184);
// Corners lie 16 bytes apart: x, y and z as halfwords from +0, then u, v, r, g and b as single
// bytes from +6 to +10.
constexpr Record c0 = vertices, c1 = vertices + 16, c2 = vertices + 32, c3 = vertices + 48;
constexpr Place terrain_leaf_count = mem.u32(0x8011C0E4), ot_base_ptr = mem.u32(0x800ED8C8);

/// The corners' u, v, r, g, b, each corner's own.
Values surface(Record corner, int i) { return {corner.u8(6), {0x10 + i, 0x20 + i, 0x40 + i, 0x50 + i, 0x60 + i}}; }

// The packet starts as 0xEE bytes so that a byte the routine leaves alone can be told from one it
// writes. The 0x1234 in slot 1512 is the earlier head of the list, which has to turn up in the new
// packet's link.
const Values scene = {
    {quad.u16(10), 0x7A31}, {quad.u16(14), 0x0015}, {ot_base_ptr, table}, {table.u32(4 * 1512), 0x1234}, surface(c0, 0),
    surface(c1, 1),         surface(c2, 2),         surface(c3, 3),       fill(packet, 52, 0xEE)};

/// What resident_80084730 writes: the four screen words and the flag word.
Answers projected(u32 p0, u32 p1, u32 p2, u32 p3, s32 flag = 0) {
    // These addresses are fixed to the first packet, so the answer suits only a single leaf drawn
    // at `packet`; the sixteen-leaf test writes through the call's arguments instead.
    return {resident_80084730, sets({{packet.u32(8), p0},
                                     {packet.u32(20), p1},
                                     {packet.u32(32), p2},
                                     {packet.u32(44), p3},
                                     {sp.s32(0x7C), flag}})};
}
Answers depths(s32 d0, s32 d1, s32 d2, s32 d3) { return {resident_800846B0, sets({sp.s32(0x80), {d0, d1, d2, d3}})}; }

const u32 on_screen = xy(10, 10);
// The farthest depth picks the slot: 8000 / 4 = 2000, which is halved and moved up by 512 to give
// 1512. All four corners share one screen point and the leaf is still drawn, so its size on the
// screen plays no part.
const Answers in_view = {projected(on_screen, on_screen, on_screen, on_screen), depths(5000, 6000, 7000, 8000)};

Values in_slot(int slot) { return {{table.u32(4 * slot), packet}, {terrain_leaf_count, 1}}; }
// The count rises for a dropped leaf too, while the link and the command byte keep their fill.
const Values dropped = {{packet.u8(7), 0xEE}, {packet.u32(0), 0xEEEEEEEE}, {terrain_leaf_count, 1}};

// The count is already 1 when the projection is called. The second row sets the limit for
// blackening: depths 1299 and -1 lose their colour, 1300 keeps it, and the farthest depth, 5000,
// gives slot 5000 / 4 = 1250.
TEST(TerrainSubdivision, DrawsALeaf) {
    play({"stage-n", subdivide_quad, {quad, packet, 0, c0, c1, c2, c3}, scene, in_view},
         {
             {.name = "drawn",
              .calls = {{resident_80084730, c0, c1, c2, c3, packet + 8, packet + 20, packet + 32, packet + 44,
                         sp + 0x78, sp + 0x7C, with({terrain_leaf_count, 1})},
                        {resident_800846B0, sp + 0x80, sp + 0x84, sp + 0x88, sp + 0x8C}},
              .holds = {{packet.u8(4), {0x40, 0x50, 0x60, 0x3C}},
                        {packet.u8(16), {0x41, 0x51, 0x61}},
                        {packet.u8(28), {0x42, 0x52, 0x62}},
                        {packet.u8(40), {0x43, 0x53, 0x63}},
                        {packet.u8(12), {0x10, 0x20}},
                        {packet.u8(24), {0x11, 0x21}},
                        {packet.u8(36), {0x12, 0x22}},
                        {packet.u8(48), {0x13, 0x23}},
                        {packet.u16(14), 0x7A31},
                        {packet.u16(26), 0x0015},
                        // Neither the screen words, which resident_80084730 writes, nor these are the routine's.
                        {packet.u8(19), 0xEE},
                        {packet.u8(31), 0xEE},
                        {packet.u8(38), {0xEE, 0xEE}},
                        {packet.u8(43), 0xEE},
                        {packet.u8(50), {0xEE, 0xEE}}},
              .result = packet + 52,
              .stores = {{terrain_leaf_count, 1},
                         {packet.u16(14), 0x7A31},
                         {packet.u8(7), 0x3C},
                         {packet.u16(26), 0x0015},
                         {packet.u8(4), {0x40, 0x50, 0x60}},
                         {packet.u8(12), {0x10, 0x20}},
                         {packet.u8(16), {0x41, 0x51, 0x61}},
                         {packet.u8(24), {0x11, 0x21}},
                         {packet.u8(28), {0x42, 0x52, 0x62}},
                         {packet.u8(36), {0x12, 0x22}},
                         {packet.u8(40), {0x43, 0x53, 0x63}},
                         {packet.u8(48), {0x13, 0x23}},
                         {packet.u32(0), 0x0C001234},
                         {table.u32(4 * 1512), packet}}},
             {.name = "near corners black",
              .answers = depths(1299, 1300, 5000, -1),
              .holds = {{packet.u8(4), {0, 0, 0}},
                        {packet.u8(16), {0x41, 0x51, 0x61}},
                        {packet.u8(40), {0, 0, 0}},
                        {table.u32(4 * 1250), packet}},
              .result = packet + 52},
         });
}

/// Whatever is dropped, the only store outside the stack is the count, and the packet pointer stays.
Row dropped_leaf(const char* name, Values given, Answers answers) {
    return {.name = name,
            .given = given,
            .answers = answers,
            .holds = dropped,
            .result = packet,
            .stores = {{terrain_leaf_count, 1}}};
}
// The default slot is that of the 8000 in `in_view`, for rows that replace only the projection and
// keep the scripted depths.
Row drawn_leaf(const char* name, Values given, Answers answers, int slot = 1512) {
    return {.name = name, .given = given, .answers = answers, .holds = in_slot(slot), .result = packet + 52};
}

TEST(TerrainSubdivision, DropsALeafOffTheScreenOrOutOfDepth) {
    // One corner with x in 0 to 319 is enough, and a margin of 16 widens that to -16 to 335:
    // 0xFFF0 is -16 and passes, 0xFFEF is -17 and fails. Rows run from 0 to 239. For depth, 931 /
    // 4 = 232 is too near and 932 / 4 = 233 is the first slot, while 14500 / 4 = 3625 gives 3625 /
    // 8 + 1536 = 1989. Read unsigned, the -1 in the last row would count as the farthest depth.
    const Rows rows = {
        dropped_leaf("columns missed", {}, projected(xy(320, 9), xy(0xFFF8, 9), xy(400, 9), xy(1000, 9))),
        drawn_leaf("last column taken", {}, projected(xy(320, 9), xy(320, 9), xy(320, 9), xy(319, 9))),
        drawn_leaf("in the margin", {margin, 16}, projected(xy(336, 9), xy(0xFFF0, 9), xy(400, 9), xy(400, 9))),
        dropped_leaf("past the margin", {margin, 16}, projected(xy(336, 9), xy(0xFFEF, 9), xy(400, 9), xy(400, 9))),
        dropped_leaf("rows missed", {}, projected(xy(9, 240), xy(9, 0xFFFF), xy(9, 240), xy(9, 300))),
        drawn_leaf("last row taken", {}, projected(xy(9, 240), xy(9, 240), xy(9, 240), xy(9, 239))),
        // Even with every other test passed.
        dropped_leaf("a negative flag word", {}, projected(on_screen, on_screen, on_screen, on_screen, -1)),
        dropped_leaf("depth 931", {}, depths(931, 0, 0, 0)),
        drawn_leaf("depth 932", {}, depths(0, 932, 0, 0), 233),
        drawn_leaf("depth 14500", {}, depths(0, 0, 14500, 0), 1989),
        dropped_leaf("depth 15000", {}, depths(0, 0, 0, 15000)),
        drawn_leaf("signed depths", {}, depths(-20000, -1, 932, -5), 233),
    };
    play({"stage-n", subdivide_quad, {quad, packet, 0, c0, c1, c2, c3}, scene, in_view}, rows);
}

/// A vertex as a call finds it: its place, then its texture and colour bytes.
Argument vertex(s32 x, s32 y, s32 z, u32 u, u32 v, u32 r, u32 g, u32 b) {
    // Derived vertices lie on the stack, so they are matched by what the pointer leads to and not
    // by address.
    return points_to({{pointee.s16(0), {x, y, z}}, {pointee.u8(6), {u, v, r, g, b}}});
}

TEST(TerrainSubdivision, SplitsIntoFourPartsThatKeepTheCornerOrder) {
    // The odd sums show the rounding: z of m01 is (-3 + 0) / 2, down to -2, and z of m02 is (-3 +
    // 8) / 2, down to 2. Blue 255 and 255 must give 255, which signed bytes would not keep apart
    // from -1.
    const Values corners = {{c0.s16(0), {0, 0, -3}}, {c0.u8(6), {1, 10, 200, 0, 255}},
                            {c1.s16(0), {4, 0, 0}},  {c1.u8(6), {2, 20, 100, 0, 255}},
                            {c2.s16(0), {0, 4, 8}},  {c2.u8(6), {3, 30, 0, 10, 0}},
                            {c3.s16(0), {4, 4, 8}},  {c3.u8(6), {7, 40, 0, 30, 0}}};
    // Means round down and read the bytes unsigned; the inner point is that of m23 and m02, not the centre (2, 2).
    const Argument m01 = vertex(2, 0, -2, 1, 15, 150, 0, 255), m23 = vertex(2, 4, 8, 5, 35, 0, 20, 0),
                   m02 = vertex(0, 2, 2, 2, 20, 100, 5, 127), m13 = vertex(4, 2, 4, 4, 30, 50, 15, 127),
                   inner = vertex(1, 3, 5, 3, 27, 50, 12, 63);
    // The scripted answers stand for a third part that draws nothing: it gets packet + 104 and
    // returns the same, so the fourth part starts there too. A split stores nothing outside the
    // stack and leaves the counting to its leaves.
    play({"stage-n", subdivide_quad, {quad, packet, 1, c0, c1, c2, c3}, corners},
         {{.name = "four calls",
           .answers = {subdivide_quad, {packet + 52, packet + 104, packet + 104, packet + 156}},
           .calls = {{subdivide_quad, quad, packet, 0, c0, m01, m02, inner},
                     {subdivide_quad, quad, packet + 52, 0, m01, c1, inner, m13},
                     {subdivide_quad, quad, packet + 104, 0, m02, inner, c2, m23},
                     {subdivide_quad, quad, packet + 104, 0, inner, m13, m23, c3}},
           .holds = only(),
           .result = packet + 156,
           .stores = {}}});
}

TEST(TerrainSubdivision, TwoLevelsMakeSixteenLeavesQuadrantByQuadrant) {
    Machine machine("stage-n");
    machine.given({{c0.s16(0), {0, 0}},
                   {c1.s16(0), {16, 0}},
                   {c2.s16(0), {0, 16}},
                   {c3.s16(0), {16, 16}},
                   {ot_base_ptr, table},
                   {table.u32(4 * 1512), 0x1234}});
    // Every third leaf is flagged; each leaf's screen words go where its own packet pointer says.
    int leaf = 0;
    // Here the nested calls run for real and only the two helpers are scripted. The projection has
    // to write through its pointers, since each leaf has its own packet: arguments 4 to 7 take the
    // screen words and argument 9 the flag word.
    machine.answer(subdivide_quad, runs)
        .answer(resident_80084730, Reply([&](Machine& m) {
                    for (u32 i = 0; i < 4; ++i) m.set(mem.u32(u32(m[arg(4 + i)])), on_screen);
                    // Leaves 1, 4, 7, 10 and 13 get a negative flag word, which leaves eleven to
                    // draw.
                    m.set(mem.s32(u32(m[arg(9)])), leaf++ % 3 == 1 ? -1 : 0);
                }))
        .answer(
            resident_800846B0,
            sets({{behind(a0).s32(0), 8000}, {behind(a1).s32(0), 0}, {behind(a2).s32(0), 0}, {behind(a3).s32(0), 0}}));
    const s32 end = machine.call(subdivide_quad, quad, packet, 2, c0, c1, c2, c3);

    EXPECT_EQ(machine.count(resident_80084730), 16u);
    EXPECT_EQ(machine[terrain_leaf_count], 16);
    // Five of the sixteen are dropped, and leave no gap.
    EXPECT_EQ(end, s32(packet + 11 * 52));
    // The slot ends up holding the packet drawn last, and each packet links to the one before it,
    // back to the first, which holds the old head 0x1234. The top byte 0x0C is the number of words
    // after the link: 52 bytes less 4 is 12 words.
    EXPECT_EQ(machine[table.u32(4 * 1512)], s64(packet + 10 * 52));
    EXPECT_EQ(machine[packet.u32(0)], 0x0C001234);
    for (u32 i = 1; i < 11; ++i) EXPECT_EQ(machine[packet.u32(52 * i)], s64((packet + 52 * (i - 1)) | 0x0C000000));
    // The first part's four leaves come first, then the second part's; the inner points lean toward corner 2.
    const std::vector<Address> callees = machine.callees();
    std::vector<std::pair<s64, s64>> first_corners;
    // The corners are read as they stood at each call, because the stack that holds the derived
    // points is used again by later parts.
    for (size_t i = 0; i < callees.size(); ++i)
        if (callees[i] == resident_80084730)
            first_corners.emplace_back(machine.at_call(i, behind(a0).s16(0)), machine.at_call(i, behind(a0).s16(2)));
    ASSERT_EQ(first_corners.size(), 16u);
    // The first part has corners (0, 0), (8, 0), (0, 8) and (4, 12), the last being the mean of
    // (8, 16) and (0, 8). Its own inner point is the mean of (2, 10) and (0, 4), which is (1, 7).
    // The fifth leaf opens the second part at (8, 0).
    const std::vector<std::pair<s64, s64>> expected = {{0, 0}, {4, 0}, {0, 4}, {1, 7}, {8, 0}};
    EXPECT_EQ(std::vector(first_corners.begin(), first_corners.begin() + 5), expected);
}

}  // namespace
}  // namespace test
