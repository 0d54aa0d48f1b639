#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address split_quad = 0x8010F968;
constexpr Record quad = record(0), packet = record(1), depths = record(2), table = record(4);
constexpr Place split_count = mem.u32(0x8011C0E0), ot_base_ptr = mem.u32(0x800ED8C8);

/// A corner's or a derived point's screen word, texture pair and colour.
struct Vertex {
    u32 xy, uv, colour;
};
constexpr u32 uv(u32 u, u32 v) { return u | v << 8; }

// Screen x 0, 1, 1, 2 and y -3, 0, 10, 20; u 1, 2, 10, 20 and v 200, 100, 0, 255.
const Vertex c0{xy(0, -3), uv(1, 200), 0x3C806040}, c1{xy(1, 0), uv(2, 100), 0x00204081},
    c2{xy(1, 10), uv(10, 0), 0x00FFFFFF}, c3{xy(2, 20), uv(20, 255), 0x00010101};
// Midpoints round down, the centre is that of m01 and m23, and the colours lose each channel's low bit and the top
// byte before they are halved.
const Vertex m01{xy(0, -2), uv(1, 150), 0x505060}, m23{xy(1, 15), uv(15, 127), 0x7F7F7F},
    m02{xy(0, 3), uv(5, 100), 0xBFAF9F}, m13{xy(1, 10), uv(11, 177), 0x102040}, centre{xy(0, 6), uv(8, 138), 0x67676F};

Values source(Vertex v0, Vertex v1, Vertex v2, Vertex v3) {
    Values values;
    const Vertex corners[] = {v0, v1, v2, v3};
    for (u32 i = 0; i < 4; ++i)
        values +=
            {{packet.u32(4 + 12 * i), {corners[i].colour, corners[i].xy}}, {packet.u16(12 + 12 * i), corners[i].uv}};
    return values;
}

/// A new packet as it is emitted, linked behind `next`: its command byte is always the textured shaded quad's.
Values new_packet(int k, Vertex v0, Vertex v1, Vertex v2, Vertex v3, Word next) {
    const Record at = packet + 52 * k;
    const Vertex corners[] = {v0, v1, v2, v3};
    Values values = {{at.u32(0), next}, {at.u16(14), 0x7A31}, {at.u16(26), 0x0015}};
    for (u32 i = 0; i < 4; ++i) {
        const u32 colour = i == 0 ? (corners[i].colour & 0xFFFFFF) | 0x3C000000 : corners[i].colour;
        values += {{at.u32(4 + 12 * i), {colour, corners[i].xy}}, {at.u16(12 + 12 * i), corners[i].uv}};
    }
    return values;
}

/// The same as the stores that make it, in their order: places, texture pairs, colours, the texture words, the link.
Values new_packet_stores(int k, Vertex v0, Vertex v1, Vertex v2, Vertex v3, Word next) {
    const Record at = packet + 52 * k;
    const Vertex corners[] = {v0, v1, v2, v3};
    Values values;
    for (u32 i = 0; i < 4; ++i) values += {at.u32(8 + 12 * i), corners[i].xy};
    for (u32 i = 0; i < 4; ++i) values += {at.u16(12 + 12 * i), corners[i].uv};
    for (u32 i = 0; i < 4; ++i) values += {at.u32(4 + 12 * i), corners[i].colour};
    return values
           + Values{{at.u16(14), 0x7A31},
                    {at.u8(7), 0x3C},
                    {at.u16(26), 0x0015},
                    {at.u32(0), next},
                    {table.u32(4 * 1250), at}};
}

Values quad_corner_depths(s32 d0, s32 d1, s32 d2, s32 d3) { return {depths.s32(0), {d0, d1, d2, d3}}; }

const Values scene = {
    source(c0, c1, c2, c3),
    {{quad.u16(10), 0x7A31}, {quad.u16(14), 0x0015}, {ot_base_ptr, table}, {table.u32(4 * 1250), 0x1234}},
    quad_corner_depths(100, 100, 100, 5000)};

TEST(TerrainScreenSplit, EmitsFourPacketsIntoOneSlot) {
    const Values new_packets = {
        new_packet(0, c0, m01, m02, centre, 0x0C001234),
        new_packet(1, c1, m01, m13, centre, (packet + 0) | 0x0C000000),
        new_packet(2, c3, m23, m13, centre, (packet + 52) | 0x0C000000),
        new_packet(3, c2, m23, m02, centre, (packet + 104) | 0x0C000000),
        // The farthest corner decides, not the mean.
        {{table.u32(4 * 1250), packet + 156}, {split_count, 1}},
        // Never written.
        {packet.u8(52 + 38), 0xEE},
        {packet.u8(52 + 50), 0xEE},
    };
    const Values stores = {{split_count, 1},
                           new_packet_stores(0, c0, m01, m02, centre, 0x0C001234),
                           new_packet_stores(1, c1, m01, m13, centre, (packet + 0) | 0x0C000000),
                           new_packet_stores(2, c3, m23, m13, centre, (packet + 52) | 0x0C000000),
                           new_packet_stores(3, c2, m23, m02, centre, (packet + 104) | 0x0C000000)};
    play({"stage-n", split_quad, {quad, packet, depths, 0}, scene}, {{.name = "drawn",
                                                                      .given = fill(packet + 52, 156, 0xEE),
                                                                      .calls = {},
                                                                      .holds = new_packets,
                                                                      .result = packet + 208,
                                                                      .stores = stores,
                                                                      .commands = {}}});
}

/// What the caller finds in the work registers, drawn or not: the command byte stays in a1.
Values left_over(Word end) { return {{t0, end}, {t1, depths}, {t2, quad}, {t3, table}, {a1, 0x3C}}; }

TEST(TerrainScreenSplit, TakesItsSlotFromTheFarthestCorner) {
    const auto in_slot = [](const char* name, Values given, int slot) {
        return Row{.name = name,
                   .given = given,
                   .holds = Values{{table.u32(4 * slot), packet + 156}, {split_count, 1}, {packet.u8(59), 0x3C}}
                            + left_over(packet + 208),
                   .result = packet + 208};
    };
    // Counted and copied whether drawn or not, but nothing is linked.
    const auto not_drawn = [](const char* name, Values given) {
        return Row{.name = name,
                   .given = given,
                   .holds = only(Values{{split_count, 1}} + left_over(packet)),
                   .result = packet,
                   .stores = {{split_count, 1}}};
    };
    const Rows rows = {
        not_drawn("depth 931", quad_corner_depths(931, 0, -5, 100)),
        in_slot("depth 932", quad_corner_depths(0, 932, 0, 0), 233),
        in_slot("depth 5024", quad_corner_depths(0, 0, 5024, 0), 1256),
        // One past the band's edge lands nearer.
        in_slot("depth 5028", quad_corner_depths(0, 0, 0, 5028), 1140),
        in_slot("depth 14847", quad_corner_depths(14847, 0, 0, 0), 1999),
        not_drawn("depth 14848", quad_corner_depths(0, 14848, 0, 0)),
        not_drawn("negative", quad_corner_depths(-1, -20000, -3, -4)),
    };
    play({"stage-n", split_quad, {quad, packet, depths, 0}, scene}, rows);
}

TEST(TerrainScreenSplit, DepthCuesTheCornersFirstWhenAsked) {
    const Answers depth_cued = {gte::dpcs, {0x3C111111, 0x00222222, 0x00333333, 0x00444444}};
    const Calls commands = {{gte::dpcs, with({{gte::ir0, 3400}, {gte::rgbc, c0.colour}})},
                            {gte::dpcs, with({{gte::ir0, 3400}, {gte::rgbc, c1.colour}})},
                            {gte::dpcs, with({{gte::ir0, 3400}, {gte::rgbc, c2.colour}})},
                            {gte::dpcs, with({{gte::ir0, -1500}, {gte::rgbc, c3.colour}})}};
    play({"stage-n", split_quad, {quad, packet, depths, 1}, scene, depth_cued},
         {{.name = "drawn",
           .holds = {{packet.u32(4), 0x3C111111},
                     {packet.u32(52 + 4), 0x3C222222},
                     {packet.u32(104 + 4), 0x3C444444},
                     // m01 of the depth-cued colours
                     {packet.u32(16), 0x00191919}},
           .result = packet + 208,
           .commands = commands},
          // The packet's colours change even so.
          {.name = "not drawn",
           .given = quad_corner_depths(100, 100, 100, 900),
           .holds = {{packet.u32(4), {0x3C111111, any, any, 0x00222222, any, any, 0x00333333, any, any, 0x00444444}},
                     {split_count, 1}},
           .result = packet,
           .commands = {etc}}});
}

}  // namespace
}  // namespace test
