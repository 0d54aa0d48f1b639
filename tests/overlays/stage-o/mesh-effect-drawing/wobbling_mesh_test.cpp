/*
 * Checks the routine that draws a 7 by 7 mesh of textured quads around a projected centre and then
 * calls the ribbon routine. Control passes through a projection call that can end the drawing, a
 * stirring of 49 stored angles with random values, the quads themselves, and last the ribbon.
 * Scripted projection, random and trigonometry replies make the corners predictable. The cases
 * cover the early exit, a whole displaced mesh, the store order of one quad, and what the counter,
 * the fade and the size change.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address draw_wobbling_mesh = 0x80111E1C, draw_glow_ribbon = 0x80111964, resident_800329E0 = 0x800329E0,
                  resident_800317CC = 0x800317CC, resident_rand = 0x8009A450, resident_cos = 0x80083F50,
                  resident_sin = 0x80083E80, packets = 0x80100000;
// The tables lie back to back: 32 vertices of 8 bytes, 32 colours of 4, 32 widths of 1, then the
// angles. A write past the end of one lands in the next.
constexpr Address trail_vertex_table = 0x80126968, trail_colour_table = 0x80126A68, trail_width_table = 0x80126AE8,
                  mesh_angle_table = 0x80126B08;
constexpr Record self = record(0), table = record(1);
constexpr Place prim = mem.u32(0x800BF544), ot = mem.u32(0x800ED8C8);
constexpr Place fade = self.s16(0x50), size = self.s16(0x52), animation_counter = self.u16(0x54);
// 52 bytes are a tag and twelve words, which is why the tags below carry 0x0C. The 49 quads take
// 2548 bytes.
constexpr u32 quad_bytes = 52, quads = 49, mesh_bytes = quads * quad_bytes;
constexpr s32 ot_index = 100, cx = 160, cy = 120;

Place slot(s32 index) { return table.u32(4 * index); }
Place angle(s32 n) { return mem.s32(mesh_angle_table + 4 * n); }
/// The quad of mesh column i and row j, -3 to 3, in the order drawn.
Address quad(s32 i, s32 j) { return packets + quad_bytes * u32(7 * (i + 3) + (j + 3)); }

/// What the projection leaves: the ordering-table index, the scale and the centre on screen.
Reply projected(s32 scale) {
    // The reply fills in the scratchpad words that the drawing reads next and answers 0, which
    // lets it go on. scale counts 0x10000 as 1.0 and does not include the object's size yet.
    return sets({{mem.s32(0x1F800080), ot_index}, {mem.s32(0x1F800084), scale}, {mem.u16(0x1F80008C), {cx, cy}}}, 0);
}

// The 0xEE filling reaches four bytes past the mesh, so padding that is left alone and a store
// beyond the last quad can both be told from written zeros. Size 256 is neutral, and the first
// trail vertex is the one projected for the centre.
const Values scene{{prim, packets},
                   {ot, table},
                   {slot(ot_index), 0x00ABCDEF},
                   {self.s16(0x32), -50},
                   {size, 256},
                   {mem.u32(trail_vertex_table), {xy(11, 22), 33}},
                   fill(packets, mesh_bytes + 4, 0xEE)};

TEST(StageOWobblingMesh, DrawsNothingWhenResident800317CCAnswersNonzero) {
    // GTE control registers 21 to 23 hold the far colour. A run that draws clears them, so finding
    // 5, 6 and 7 still there shows that the exit comes before that. The -50 in the call is the
    // object's halfword at 0x32.
    play({"stage-o-07",
          draw_wobbling_mesh,
          {self, 0x111, 0x222, 0x333},
          scene + Values{{gte::control(21), {5, 6, 7}}},
          {resident_800317CC, 1}},
         {
             {.name = "resident_800317CC answers nonzero",
              .calls = {{resident_800329E0, 6, 0x111, 0x222, 0x333},
                        {resident_800317CC, -50, with({{gte::vxy0, xy(11, 22)}, {gte::vz0, 33}})}},
              .holds = only({{gte::control(21), {5, 6, 7}}})},
         });
}

TEST(StageOWobblingMesh, BuildsTheGridFromTheStirredAngles) {
    Machine machine("stage-o-07");
    // Stirring with a random 0 adds 68 to odd entries and takes 68 from even ones, so entry n becomes 4096·n; the eight
    // after the 49 stirred ones stay as they are. cos answers the angle and sin twice it.
    for (s32 n = 0; n < 57; ++n) {
        // The start values undo the stirring in advance: entry 1 starts at 4028 and gains 68,
        // entry 2 starts at 8260 and loses 68, so they end at 4096 and 8192.
        const s32 stir = n >= 49 ? 0 : n % 2 ? -68 : 68;
        machine.given({{angle(n), 4096 * n + stir}});
    }
    // With cos answering the angle itself, a displacement tells which entry it came from: entry n
    // counts as n in x and 2n in y. Counter 30 picks the cell at (192, 192).
    machine.given(scene)
        .given({{animation_counter, 30}})
        .answer(resident_800317CC, projected(0x10000))
        .answer(resident_rand, 0)
        .answer(resident_cos, [](Machine& m) { return m[a0]; })
        .answer(resident_sin, [](Machine& m) { return 2 * m[a0]; });
    machine.call(draw_wobbling_mesh, self, 0x111, 0x222, 0x333);

    EXPECT_EQ(machine.count(resident_rand), 49u);
    EXPECT_EQ(machine.count(resident_cos), 4 * quads);
    // A quad asks cos for x down its left side and then its right, and sin for y along its top and
    // then its bottom. prim must already stand past the mesh when the ribbon is called, because
    // the ribbon takes its packet memory from there.
    EXPECT_THAT(machine, Called({resident_800329E0,
                                 resident_800317CC,
                                 etc,
                                 {resident_cos, 0},
                                 {resident_cos, 7 * 4096},
                                 {resident_cos, 4096},
                                 {resident_cos, 8 * 4096},
                                 {resident_sin, 0},
                                 {resident_sin, 4096},
                                 {resident_sin, 7 * 4096},
                                 {resident_sin, 8 * 4096},
                                 etc,
                                 {draw_glow_ribbon, trail_vertex_table, 32, trail_colour_table, trail_width_table,
                                  with({{ra, 0x80112578}, {prim, packets + mesh_bytes}})}}));
    // Entries 49 to 56 are read for the last row of points but must come through unstirred.
    for (s32 n = 0; n < 57; ++n) EXPECT_EQ(machine[angle(n)], 4096 * n) << n;
    EXPECT_THAT(machine,
                Holds({{mem.s32(0x1F800084), 0x10000}, {mem.s32(0x1F800088), 0x10000}, {prim, packets + mesh_bytes}}));

    // Grid point (c, r) has angle entry (c+3) + 7(r+3), so the column c = 4 shares the next row's first entry.
    const auto point_x = [](s32 c, s32 r) { return cx + (2 * c - 1) * ((c + 3) + 7 * (r + 3)) - 8 + 16 * c; };
    // Without displacement, point c lies 16c - 8 from the centre; 2c - 1 is that distance in half
    // cells, so the wobble grows outwards. Point (-2, -3) uses entry 1: x is 160 - 5 - 40 = 115
    // and y is 120 - 14 - 56 = 50.
    const auto point_y = [](s32 c, s32 r) { return cy + 2 * (2 * r - 1) * ((c + 3) + 7 * (r + 3)) - 8 + 16 * r; };
    // 64 does not divide by 7, so a quad starts at 64k / 7 rounded down: 9.14 gives 9 and 54.86
    // gives 54. It ends one texel before the next one starts, and the last ends at 63.
    const s32 sevenths[] = {0, 9, 18, 27, 36, 45, 54}, sevenths_less_1[] = {8, 17, 26, 35, 44, 53, 63};
    for (s32 i = -3; i <= 3; ++i) {
        for (s32 j = -3; j <= 3; ++j) {
            SCOPED_TRACE(testing::Message() << "quad " << i << ", " << j);
            const Address q = quad(i, j);
            // Only the first quad links to the old head. The others link to the quad 52 bytes
            // before them, so the chain runs backwards through memory from quad (3, 3).
            const u32 tag = i == -3 && j == -3 ? 0x0CABCDEF : 0x0C000000 | (q - quad_bytes);
            const s32 u0 = 192 + sevenths[i + 3], u1 = 192 + sevenths_less_1[i + 3], v0 = 192 + sevenths[j + 3],
                      v1 = 192 + sevenths_less_1[j + 3];
            // Corners go top left, top right, bottom left, bottom right. The halfwords at 14 and
            // 26 are where the PlayStation's GPU expects the palette and the texture page of such
            // a quad. The 0xEE bytes are padding that stays unwritten.
            EXPECT_THAT(machine, Holds({{mem.u32(q), tag},
                                        {mem.u8(q + 4), {128, 128, 128, 0x3E}},
                                        {mem.s16(q + 8), {point_x(i, j), point_y(i, j)}},
                                        {mem.u8(q + 12), {u0, v0}},
                                        {mem.u16(q + 14), 0x3FFE},
                                        {mem.u8(q + 16), {128, 128, 128, 0xEE}},
                                        {mem.s16(q + 20), {point_x(i + 1, j), point_y(i + 1, j)}},
                                        {mem.u8(q + 24), {u1, v0}},
                                        {mem.u16(q + 26), 0x002E},
                                        {mem.u8(q + 28), {128, 128, 128, 0xEE}},
                                        {mem.s16(q + 32), {point_x(i, j + 1), point_y(i, j + 1)}},
                                        {mem.u8(q + 36), {u0, v1, 0xEE, 0xEE}},
                                        {mem.u8(q + 40), {128, 128, 128, 0xEE}},
                                        {mem.s16(q + 44), {point_x(i + 1, j + 1), point_y(i + 1, j + 1)}},
                                        {mem.u8(q + 48), {u1, v1, 0xEE, 0xEE}}}));
        }
    }
    EXPECT_THAT(machine, Holds({{slot(ot_index), quad(3, 3)}, {mem.u32(packets + mesh_bytes), 0xEEEEEEEE}}));
}

TEST(StageOWobblingMesh, StoresTheFirstQuadInItsOwnOrder) {
    Machine machine("stage-o-07");
    // Up to the first call of the second quad: the two calls before the stirring, 49 stirs and the first quad's eight.
    machine.given(scene)
        .given({{fade, 0}, {animation_counter, 0}, {gte::control(21), {5, 6, 7}}})
        .answer(resident_800317CC, projected(0x10000))
        .answer(resident_rand, 0)
        .answer(resident_cos, 0)
        .answer(resident_sin, 0)
        .stop_after(2 + 49 + 8 + 1);
    machine.call(draw_wobbling_mesh, self);

    Values stores{{mem.s32(0x1F800090), 0}, {mem.s32(0x1F800088), 0x10000}, {mem.s32(0x1F800084), 0x10000}};
    // The angles start at 0 here, so a random 0 leaves the bare steps of 68 up or down.
    for (s32 k = 0; k < 49; ++k) stores += {angle(k), k % 2 ? 68 : -68};
    // The plain grid: the first quad's corners lie at -56 and -40 from the centre in x and in y.
    const Record q{packets};
    // These texture coordinates are still relative to the cell, 0 and 8 for the first quad. The
    // last corner's y is stored only after them, apart from the other positions.
    const Values quad{{q.s16(8), cx - 56},
                      {q.s16(20), cx - 40},
                      {q.s16(32), cx - 56},
                      {q.s16(44), cx - 40},
                      {q.s16(10), cy - 56},
                      {q.s16(22), cy - 56},
                      {q.s16(34), cy - 40},
                      {q.u8(12), 0},
                      {q.u8(36), 0},
                      {q.u8(24), 8},
                      {q.u8(48), 8},
                      {q.u8(13), 0},
                      {q.u8(25), 0},
                      {q.u8(37), 8},
                      {q.u8(49), 8},
                      {q.s16(46), cy - 40},
                      {q.u8(4), {128, 128, 128}},
                      {q.u8(16), {128, 128, 128}},
                      {q.u8(28), {128, 128, 128}},
                      {q.u8(40), {128, 128, 128}},
                      {q.u16(26), 0x002E},
                      {q.u16(14), 0x3FFE},
                      {q.u8(7), 0x3E}};
    stores += quad;
    // The coordinates are stored a second time with the cell's origin added. At counter 0 the
    // origin is (0, 0), so the same values appear twice.
    for (u32 corner : {12u, 24u, 36u, 48u}) {
        stores += {q.u8(corner), corner == 12 || corner == 36 ? 0 : 8};
        stores += {q.u8(corner + 1), corner < 36 ? 0 : 8};
    }
    stores += {{q.u32(0), 0x0CABCDEF}, {slot(ot_index), packets}};
    EXPECT_THAT(machine, Stored(stores));
    // With the far colour at 0 the fade goes towards black, so the 5, 6 and 7 given above have to
    // be gone.
    EXPECT_THAT(machine, Holds({{gte::control(21), {0, 0, 0}}}));
}

TEST(StageOWobblingMesh, TheAnimationCounterPicksTheCellAndTheFadeTheGreyLevel) {
    // With cos and sin 0 the mesh is the plain grid: its first corner lies at (-56, -56) from the centre.
    const Record first{quad(-3, -3)};
    // Half the counter is the cell number; its low two bits give the column and the next two the
    // row, 64 texels apart. Counter 8 gives cell 4, which is column 0 of row 1. The grey is 128
    // times 1 - fade / 4096, so a fade of -1024 gives 128 * 1.25 = 160. Size 512 is twice 256,
    // which doubles the scale and moves the corner from -56 to -112.
    play({"stage-o-07",
          draw_wobbling_mesh,
          {self},
          scene,
          {{resident_800317CC, projected(0x10000)}, {resident_cos, 0}, {resident_sin, 0}}},
         {
             {.name = "counts 0 and 1 show cell (0, 0)",
              .given = {animation_counter, 1},
              .holds = {{first.u8(12), {0, 0}}}},
             {.name = "2 and 3 cell (64, 0)", .given = {animation_counter, 3}, .holds = {{first.u8(12), {64, 0}}}},
             {.name = "8 and 9 cell (0, 64)", .given = {animation_counter, 8}, .holds = {{first.u8(12), {0, 64}}}},
             {.name = "31 cell (192, 192), where the sums keep their low byte",
              .given = {animation_counter, 31},
              .holds = {{first.u8(12), {192, 192}}, {Record{quad(3, 3)}.u8(48), {255, 255}}}},
             {.name = "and 32 starts again", .given = {animation_counter, 32}, .holds = {{first.u8(12), {0, 0}}}},
             {.name = "fade 0 is grey 128",
              .given = {fade, 0},
              .holds = {{first.u8(4), {128, 128, 128}}, {mem.s32(0x1F800090), 0}}},
             {.name = "4096 grey 0",
              .given = {fade, 4096},
              .holds = {{first.u8(40), {0, 0, 0}}, {mem.s32(0x1F800090), 4096}}},
             {.name = "a negative fade above 128",
              .given = {fade, -1024},
              .holds = {{first.u8(28), {160, 160, 160}}, {mem.s32(0x1F800090), -1024}}},
             {.name = "the size scales the scale that the projection leaves",
              .given = {size, 512},
              .holds = {{first.s16(8), {cx - 112, cy - 112}},
                        {mem.s32(0x1F800084), 0x20000},
                        {mem.s32(0x1F800088), 0x20000}}},
             {.name = "at its own size", .given = {size, 256}, .holds = {{first.s16(8), {cx - 56, cy - 56}}}},
         });
}

}  // namespace
}  // namespace test
