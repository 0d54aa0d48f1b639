/*
 * Runs the routine that turns a line of projected points into textured quads and links them into
 * one ordering-table list. It takes packet space from the shared buffer pointer, writes a 12-byte
 * primitive, one 40-byte quad for each segment it keeps and a second 12-byte primitive, then moves
 * the pointer past them. Each packet links to the one written before it, so the list is walked
 * from the last packet back to the first. The cases cover links, packet contents, missing depths,
 * short lines and culling.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address draw_rope_ribbon = 0x80117AB8, resident_80083D40 = 0x80083D40;
constexpr Record points = record(0), depths = record(1), columns = record(2), buffer = record(3), table = record(4);
constexpr Place prim_buffer_ptr = mem.u32(0x800BF544), ot_base_ptr = mem.u32(0x800ED8C8);
// The word earlier stands for a packet already in the list. The first primitive must link to it,
// or whatever was queued at this depth before the rope would be lost.
constexpr u32 slot_depth = 100, earlier = 0x00ABCDEF;
constexpr Place slot = table.u32(4 * slot_depth);

/// Sixteen points on screen, x 10 i and y 100 + i, with columns 8 i and the same depth.
Values rope_on_screen() {
    Values values{{prim_buffer_ptr, buffer}, {ot_base_ptr, table}, {slot, earlier}};
    for (u32 i = 0; i < 16; ++i) {
        values += {{points.u32(4 * i), xy(10 * i, 100 + i)}, {depths.s32(4 * i), slot_depth}, {columns.u8(i), 8 * i}};
    }
    return values;
}

Values point(u32 i, s32 x, s32 y) { return {points.u32(4 * i), xy(x, y)}; }

/// The quad packets that lie in the buffer, in order: the first after primitive A.
Record quad(u32 k) { return buffer + 12 + 40 * k; }

TEST(RopeRibbon, DrawsEverySegmentBetweenTwoPrimitives) {
    Machine machine("stage-f-01");
    machine.given(rope_on_screen());
    machine.call(draw_rope_ribbon, 16, points, depths, columns);
    const Record primitive_b = quad(15);
    EXPECT_THAT(machine, Called({{resident_80083D40, buffer, halves({0, 0, 0, 0})},
                                 {resident_80083D40, primitive_b, halves({0, 64, 24, 8})}}));
    // The top byte of a link word counts the words after it: 2 in a 12-byte primitive, 9 in a
    // 40-byte quad. The slot leads to B, then quads 14 down to 0, then A, then the earlier packet,
    // so B takes effect before the quads and A after them.
    EXPECT_THAT(machine, Holds({{prim_buffer_ptr, primitive_b + 12},
                                {slot, primitive_b},
                                {primitive_b.u32(0), quad(14) | 0x02000000},
                                {quad(0).u32(0), buffer | 0x09000000},
                                {buffer.u32(0), earlier | 0x02000000}}));
    for (u32 k = 1; k < 15; ++k) EXPECT_EQ(machine[quad(k).u32(0)], (quad(k - 1) | 0x09000000)) << k;
    // Primitive B's fill finds a3 walked on with the quads, 29 bytes into where a next one would lie, and
    // the body leaves a0 at the list's word.
    EXPECT_EQ(machine.at_call(1, a3), primitive_b + 29);
    EXPECT_EQ(machine[a0], table + 4 * slot_depth);
    // Segment 3, from point 3 to point 4.
    const Record q = quad(3);
    EXPECT_THAT(machine, Holds({{q.u32(4), 0x2D808080},
                                {q.u32(8), xy(30, 103)},
                                {q.u8(12), 24},
                                {q.u8(13), 64},
                                {q.u16(14), 0x3B3F},
                                {q.u32(16), xy(40, 104)},
                                {q.u8(20), 32},
                                {q.u8(21), 64},
                                {q.u16(22), 14},
                                {q.u32(24), xy(30, 107)},
                                {q.u8(28), 24},
                                {q.u8(29), 72},
                                {q.u32(32), xy(40, 108)},
                                {q.u8(36), 32},
                                {q.u8(37), 72}}));
}

TEST(RopeRibbon, DropsTheRopeWithoutAnOrderingDepth) {
    // Byte 32 is the depth of point 8. Without it nothing is drawn or stored, not even the two
    // primitives, whereas a missing depth at another point costs just the segments that touch it.
    play({"stage-f-01", draw_rope_ribbon, {16, points, depths, columns}, rope_on_screen() + Values{depths.s32(32), -1}},
         {{.name = "no depth for the ninth point", .calls = {}, .holds = only(), .stores = {}}});
}

TEST(RopeRibbon, ShortLinesGetOnlyThePrimitives) {
    const Calls both{{resident_80083D40, buffer}, {resident_80083D40, buffer + 12}};
    for (const s32 count : {1, 0, -3}) {
        Machine machine("stage-f-01");
        machine.given(rope_on_screen());
        // The first fill leaves a marker in a3, so the second fill shows whether code in between
        // changed the register.
        machine.answer(resident_80083D40, sets({{a3, 0x5A5A5A5A}}));
        machine.call(draw_rope_ribbon, count, points, depths, columns);
        EXPECT_THAT(machine, Called(both)) << count;
        EXPECT_THAT(machine, Holds({{prim_buffer_ptr, buffer + 24}, {slot, buffer + 12}})) << count;
        // With no quad to build, the second fill finds a3 as the first left it.
        EXPECT_EQ(machine.at_call(1, a3), 0x5A5A5A5A) << count;
        // 0x800F0000 is the upper half used to reach ot_base_ptr: 0x800F0000 - 0x2738 =
        // 0x800ED8C8.
        EXPECT_EQ(machine.at_call(1, a2), 0x800F0000) << count;
    }
}

TEST(RopeRibbon, CullsSegmentsOffScreen) {
    const Values three = rope_on_screen();
    // The buffer pointer tells the number of quads: 24 bytes for the two primitives and 40 for
    // each quad, so two segments end at 104.
    auto drawn = [](u32 quads) { return Values{prim_buffer_ptr, buffer + 24 + 40 * quads}; };
    // A line of three points: how many of its two segments are drawn.
    play({.modules = "stage-f-01",
          .start = draw_rope_ribbon,
          .arguments = {3, points, depths, columns},
          .given = three,
          .ignore = {resident_80083D40}},
         {
             {"all on screen", {}, {}, {}, drawn(2)},
             {"one x at 400", point(1, 400, 100), {}, {}, drawn(2)},
             {"both x of a segment at 320 or more", point(0, 320, 0) + point(1, 330, 0), {}, {}, drawn(1)},
             {"within the margin", {point(0, 400, 0), point(1, 400, 0), {margin, 100}}, {}, {}, drawn(2)},
             {"beyond the margin", {point(0, 420, 0), point(1, 420, 0), {margin, 100}}, {}, {}, drawn(1)},
             {"both y at 240 or more", point(0, 0, 240) + point(1, 0, 300), {}, {}, drawn(1)},
             {"one y of 239 suffices", point(0, 0, 239) + point(1, 0, 300), {}, {}, drawn(2)},
             {"no test for x or y below 0", point(0, -500, -500) + point(1, -500, -500), {}, {}, drawn(2)},
             {"a point without a depth drops both its segments", {depths.s32(4), -1}, {}, {}, drawn(0)},
         });
}

}  // namespace
}  // namespace test
