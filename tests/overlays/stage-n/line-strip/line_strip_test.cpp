/*
 * Checks how a strip of points becomes linked GPU packets. Each drawn segment takes four 36-byte
 * quads, a narrow pair in full colour and a wide pair at half colour, one of each pair on either
 * side of the line; a small filled primitive follows them in the buffer. All are chained in front
 * of what the ordering table slot held, and the buffer pointer moves past them. The helpers build
 * the expected packets from point coordinates and edge offsets.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address draw_line_strip = 0x80110B00, draw_record_strip = 0x801113B4, resident_80083DE0 = 0x80083DE0;
constexpr Record points = record(0), ordering_table = record(2);
/// The packet buffer, at the low addresses that the game keeps in its pointer.
constexpr Record packet{0x000C1000};
constexpr Place prim_buffer_ptr = mem.u32(0x800BF544), ot_base_ptr = mem.u32(0x800ED8C8),
                prim_buffer_select = mem.u8(0x1F800135);
constexpr Place slot = ordering_table.u32(16);
constexpr u32 old_slot = 0x00ABCDEF;

Values colour_table() {
    Values v;
    for (u32 k = 0; k < 16; ++k) v = v + Values{mem.u32(0x80108FDC + 4 * k), 0xFF000000 | (k * 0x102030 + 0x80402)};
    return v;
}
u32 colour(u32 k) { return 0xFF000000 | (k * 0x102030 + 0x80402); }
// Halves three colour channels at once; the mask drops the bit that each byte passes to the one
// below, and the top byte turns from 0xFF into 0x7F. For point 1, 0xFF182432 becomes 0x7F0C1219.
u32 half(u32 c) { return (c >> 1) & 0xFF7F7F7F; }

const Values scene =
    colour_table() + Values{{prim_buffer_ptr, packet}, {ot_base_ptr, ordering_table}, {slot, old_slot}};

Values strip_points(std::initializer_list<Word> halves) { return {points.s16(0), halves}; }

/// The vertices of a quad, each x and y, from +8.
Values quad_vertices(Record q, s32 x0, s32 y0, s32 x1, s32 y1, s32 x2, s32 y2, s32 x3, s32 y3) {
    return {{q.s16(8), {x0, y0}}, {q.s16(16), {x1, y1}}, {q.s16(24), {x2, y2}}, {q.s16(32), {x3, y3}}};
}
// The first two vertices, on the outer edge, have colour 0 and the last two, on the line itself,
// take the colours of the points, so the quad fades outwards.
Values colours(Record q, u32 start, u32 end) {
    return {{q.u32(4), 0x3A000000}, {q.u32(12), 0}, {q.u32(20), start}, {q.u32(28), end}};
}

/// A segment group at `g` from (px, py) to (x, y), with start offsets (sx, sy), own offsets (ox, oy) and the colours
/// of points k-1 and k.
Values group(Record g, s32 px, s32 py, s32 x, s32 y, s32 sx, s32 sy, s32 ox, s32 oy, u32 k) {
    const u32 f0 = colour(k - 1), f1 = colour(k);
    return {colours(g, f0, f1),
            quad_vertices(g, px - sx, py - sy, x - ox, y - oy, px, py, x, y),
            colours(g + 36, f0, f1),
            quad_vertices(g + 36, px + sx, py + sy, x + ox, y + oy, px, py, x, y),
            colours(g + 72, half(f0), half(f1)),
            quad_vertices(g + 72, px - 4 * sx, py - 4 * sy, x - 4 * ox, y - 4 * oy, px, py, x, y),
            colours(g + 108, half(f0), half(f1)),
            quad_vertices(g + 108, px + 4 * sx, py + 4 * sy, x + 4 * ox, y + 4 * oy, px, py, x, y)};
}

/// Groups linked ahead of what the slot held, and the filled primitive ahead of them.
Values linked(int groups) {
    Values v;
    u32 before = old_slot;
    // Each quad points to the one before it, and the first to the slot's old value. The top byte
    // is the number of words after the tag: 8 for a 36-byte quad, 2 for the 12-byte primitive.
    for (int i = 0; i < 4 * groups; ++i) {
        v = v + Values{packet.u32(36 * i), before | 0x08000000};
        before = packet.address + 36 * i;
    }
    const Record primitive = packet + 144 * groups;
    return v + Values{{primitive.u32(0), before | 0x02000000}, {slot, primitive}, {prim_buffer_ptr, primitive + 12}};
}

const Calls primitive_filled(u32 at) { return {{resident_80083DE0, at, 0, 1, 53, 0}}; }

TEST(LineStrip, DrawsNothingWithoutRoom) {
    // The start address plus 4632 must stay below the limit of the selected buffer. Equality
    // already refuses, and then not even the filled primitive is made. The 0x801A1000 row would
    // draw if addresses were compared as signed numbers, since it would be negative.
    const auto room = [](const char* name, u32 select, u32 at, bool draws) {
        const Values given = {{prim_buffer_select, select}, {prim_buffer_ptr, at}};
        return draws ? Row{name, given, {}, primitive_filled(at), {prim_buffer_ptr, at + 12}}
                     : Row{name, given, {}, {}, only()};
    };
    play({"stage-n", draw_line_strip, {0x11, points, 0x22}, scene, {}, {math::atan2, math::cos, math::sin}},
         {
             room("select 0: the buffer ending at 0x800D3E68, just in room", 0, 0xD3E68 - 4632 - 4, true),
             room("select 0, at its limit", 0, 0xD3E68 - 4632, false),
             room("select 1: the buffer ending at 0x800E7E68, past the other's limit", 1, 0xD3E68 - 4632, true),
             room("select 1, at its limit", 1, 0xE7E68 - 4632, false),
             room("an address with bit 31", 1, 0x801A1000, false),
         });
}

TEST(LineStrip, LinksThePrimitiveAheadOfTheQuads) {
    play({"stage-n", draw_line_strip, {0x11, points, 0x22}, scene, {}, {math::atan2, math::cos, math::sin}},
         {
             {"no point", {}, {}, primitive_filled(packet.address), linked(0)},
             {"one segment",
              strip_points({100, 100, 200, 100}),
              {},
              primitive_filled(packet.address + 144),
              group(packet, 100, 100, 200, 100, 0, 2, 0, 2, 1) + linked(1)},
             // The second segment starts from the first one's edge and ends on its own.
             {"a corner",
              strip_points({100, 100, 200, 100, 200, 200}),
              {},
              primitive_filled(packet.address + 288),
              group(packet, 100, 100, 200, 100, 0, 2, 0, 2, 1) + group(packet + 144, 200, 100, 200, 200, 0, 2, -2, 0, 2)
                  + linked(2)},
         });
}

// Suppressed segments take no buffer space, so segment 6 lies right behind segment 1 at +144, yet
// its colours keep the numbers of its own points, 5 and 6.
TEST(LineStrip, AnAbsentOrRepeatedPointSuppressesBothOfItsSegments) {
    play({"stage-n", draw_line_strip, {0x11, points, 0x22}, scene, {}, {math::atan2, math::cos, math::sin}},
         {
             // Points 2 (absent) and 4 (a repeat) suppress segments 2, 3, 4 and 5; segment 6 starts from segment 5's
             // offsets, not from segment 1's.
             {"absent and repeated",
              strip_points({100, 100, 100, 200, 0, 0, 100, 0, 100, 0, 200, 0, 300, 0}),
              {},
              primitive_filled(packet.address + 288),
              group(packet, 100, 100, 100, 200, -2, 0, -2, 0, 1) + group(packet + 144, 200, 0, 300, 0, 0, 2, 0, 2, 6)
                  + linked(2)},
             {"absent first point",
              strip_points({0, 0, 200, 0, 300, 0}),
              {},
              primitive_filled(packet.address + 144),
              group(packet, 200, 0, 300, 0, 0, 2, 0, 2, 2) + linked(1)},
         });
}

TEST(LineStrip, RoundsTheNormalToAnOffsetOfTwoPixelsAtMost) {
    // The rows agree with (cosine + 1024) >> 11: 3071 gives 1, 3072 gives 2 and -1025 gives -1.
    // Halves round upwards, so 1024 gives 1 but -1024 gives 0. A full cosine of 4096 still gives
    // 2.
    const auto offset = [](s32 cosine, s32 ox) {
        return Row{"cosine",
                   strip_points({100, 100, 200, 100}),
                   {{math::cos, cosine}, {math::sin, 0}},
                   {etc},
                   quad_vertices(packet, 100 - ox, 100, 200 - ox, 100, 100, 100, 200, 100)};
    };
    play({"stage-n", draw_line_strip, {0x11, points, 0x22}, scene, {}, {math::atan2, math::cos, math::sin}},
         {offset(-3073, -2), offset(-3072, -1), offset(-1025, -1), offset(-1024, 0), offset(1023, 0), offset(1024, 1),
          offset(3071, 1), offset(3072, 2)});
}

// The strip's points start at +0x3C of the record, and the first and third arguments are fixed at
// 4 and 16.
TEST(LineStrip, DrawsTheStripOfARecord) {
    play({"stage-n", draw_record_strip, {points}, scene},
         {{"record", {}, {}, {{draw_line_strip, 4, points + 0x3C, 16, with({ra, 0x801113CC})}}}});
}

}  // namespace
}  // namespace test
