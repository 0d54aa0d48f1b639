// The split of a near terrain quad on the screen: its projected packet becomes four, cut at the edges' midpoints and
// a centre, with the texture and the colours halved between the corners, all in one slot of the ordering table.
//
// The centre is the mean of the midpoints of two opposite edges, each already rounded down, not the mean of the four
// corners. The colours are halved with each channel's lowest bit cleared first, so no channel carries into the next:
// two equal odd channels come out one less, and the derived colours lose the command byte.
#include "overlays/stage-n/terrain-renderer/near_quads.h"

namespace stage_n::terrain {
namespace {

/// A corner's depth cue takes IR0 = this less the corner's depth.
constexpr s32 depth_cue_base = 3500;
/// Clears each channel's lowest bit and the top byte, so that two colours can be added without a carry between
/// channels.
constexpr u32 halvable_channels = 0x00FEFEFE;

/// A point that the split derives, as the frame holds it: the place, then a word not written.
struct SplitPoint : Record {
    static constexpr u32 size = 8;
    FIELD(s16, x, 0)
    FIELD(s16, y, 2)
    FIELD(u32, xy, 0)
};
struct TexturePair : Record {
    static constexpr u32 size = 2;
    FIELD(u8, u, 0)
    FIELD(u8, v, 1)
    FIELD(u16, uv, 0)
};

/// The points that the split derives, in the order that the frame holds them.
enum Derived { m01, m23, m02, m13, centre };

/// The corners' texture pairs, screen words and colours, copied before the first new packet overwrites them, and the
/// derived points' values.
constexpr LocalTable<u16> corner_uv{0};
constexpr LocalArray<TexturePair> derived_uv{8};
constexpr LocalTable<u32> corner_xy{24}, corner_colour{40};
constexpr LocalArray<SplitPoint> derived_point{56};
constexpr LocalTable<u32> derived_colour{96};

constexpr Ref<QuadPacket> source{a1};
constexpr Cursor<QuadPacket> packet{t0};
constexpr Ref<TerrainQuadRecord> quad{t2};
constexpr Int first_xy{v0}, ordering_table{t3}, quad_corner_depths{t1}, depth_cue_flag{a3};
constexpr Int farthest{v1}, other{v0}, slot{v1}, command_byte{a1}, slot_address{a3};

Table<s32> depths() { return quad_corner_depths.table<s32>(); }

/// Depth-cues each corner's colour toward the far colour, with IR0 = depth_cue_base less its depth; the top byte
/// passes through.
void depth_cue_corners() {
    for (int i = 0; i < QuadPacket::vertices; ++i) {
        const s32 factor = depth_cue_base - depths()[i];
        gte::set(gte::IR0, factor);
        const u32 colour = packet->vertex(i)->colour();
        depth_cue(packet->vertex(i)->colour(), colour);
    }
}

void copy_colours() {
    for (int i = 0; i < QuadPacket::vertices; ++i) corner_colour[i] = packet->vertex(i)->colour();
}

constexpr s32 halfway(s32 a, s32 b) { return (a + b) >> 1; }

/// Midpoints of the screen places: the x of all five, then the y, each in the order that the game stores them.
void split_screen_points() {
    const auto place = [](int corner, bool y) {
        const Ptr<ScreenPoint> point = packet->vertex(corner)->point();
        return s32(y ? point->y() : point->x());
    };
    for (const bool y : {false, true}) {
        const auto coordinate = [&](Derived d) { return y ? derived_point[d]->y() : derived_point[d]->x(); };
        const s32 c0 = place(0, y);
        const s32 c1 = place(1, y);
        const s32 c2 = place(2, y);
        const s32 c3 = place(3, y);
        const s32 a = halfway(c0, c1), b = halfway(c2, c3);
        coordinate(m01) = a;
        coordinate(m23) = b;
        coordinate(m02) = halfway(c0, c2);
        if (y) coordinate(m13) = halfway(c1, c3);
        coordinate(centre) = halfway(a, b);
        if (!y) coordinate(m13) = halfway(c1, c3);
    }
}

/// The same for u, then for v, with the centre taken from the two midpoints as the frame holds them.
void split_texture() {
    for (const int v : {0, 1}) {
        const auto coordinate = [&](Derived d) { return v ? derived_uv[d]->v() : derived_uv[d]->u(); };
        const auto corner = [&](int i) { return s32(v ? packet->vertex(i)->v() : packet->vertex(i)->u()); };
        const s32 c0 = corner(0);
        const s32 c1 = corner(1);
        const s32 c2 = corner(2);
        const s32 c3 = corner(3);
        coordinate(m01) = halfway(c0, c1);
        coordinate(m23) = halfway(c2, c3);
        coordinate(m02) = halfway(c0, c2);
        const s32 a = coordinate(m01);
        const s32 b = coordinate(m23);
        coordinate(centre) = halfway(a, b);
        coordinate(m13) = halfway(c1, c3);
    }
}

constexpr u32 average(u32 a, u32 b) { return ((a & halvable_channels) + (b & halvable_channels)) >> 1; }

void split_colours() {
    const u32 c0 = corner_colour[0];
    const u32 c1 = corner_colour[1];
    const u32 c2 = corner_colour[2];
    const u32 c3 = corner_colour[3];
    const u32 c01 = average(c0, c1), c23 = average(c2, c3);
    derived_colour[m01] = c01;
    derived_colour[m23] = c23;
    derived_colour[m02] = average(c0, c2);
    derived_colour[centre] = average(c01, c23);
    derived_colour[m13] = average(c1, c3);
}

/// A new packet's vertex: one of the quad's corners, or a point that the split derives.
struct Vertex {
    bool derived;
    int index;
};
constexpr Vertex corner(int i) { return {false, i}; }
constexpr Vertex point(Derived d) { return {true, d}; }

/// The four new packets, each from a corner of the quad toward its centre.
constexpr Vertex new_packets[4][4] = {
    {corner(0), point(m01), point(m02), point(centre)},
    {corner(1), point(m01), point(m13), point(centre)},
    {corner(3), point(m23), point(m13), point(centre)},
    {corner(2), point(m23), point(m02), point(centre)},
};

void emit_packet(const Vertex (&vertices)[4]) {
    for (int i = 0; i < 4; ++i) {
        const Vertex vertex = vertices[i];
        packet->vertex(i)->point()->xy() = vertex.derived ? derived_point[vertex.index]->xy() : corner_xy[vertex.index];
    }
    for (int i = 0; i < 4; ++i) {
        const Vertex vertex = vertices[i];
        packet->vertex(i)->uv() = vertex.derived ? derived_uv[vertex.index]->uv() : corner_uv[vertex.index];
    }
    for (int i = 0; i < 4; ++i) {
        const Vertex vertex = vertices[i];
        packet->vertex(i)->colour() = vertex.derived ? derived_colour[vertex.index] : corner_colour[vertex.index];
    }
    mark_packet(packet.get(), quad.get());
    link_packet(packet.get(), Cell<u32>{word(slot_address)});
    ++packet;
}

/// Leaves the packet pointer in t0 and the first corner's screen word in v0, where the rest of the split takes them.
Answer split_quad_body() {
    ROUTINE(0x8010F968, 2) {
        packet = source;
        first_xy = source->vertex(0)->point()->xy();
        return fall_through(0x8010F970);
    }
}

/// Answers the address past the four new packets, or the packet's own when they are not drawn.
Answer split() {
    constexpr Frame frame{120};

    ROUTINE(0x8010F970, 27) {
        frame.open();
        corner_xy[0] = first_xy;
        for (int i = 1; i < QuadPacket::vertices; ++i) corner_xy[i] = packet->vertex(i)->point()->xy();
        for (int i = 0; i < QuadPacket::vertices; ++i) corner_uv[i] = packet->vertex(i)->uv();
        quad = a0;
        ordering_table = ot_base_ptr;
        quad_corner_depths = a2;
        if (depth_cue_flag == 0) goto split_corners;

        BLOCK(0x8010F9DC, 48);
        depth_cue_corners();

    split_corners:
        JOIN(0x8010FA9C, 158);
        copy_colours();
        split_screen_points();
        split_texture();
        split_colours();
        ++split_count;
        farthest = depths()[0];
        other = depths()[1];
        if (other > farthest) {
            BLOCK(0x8010FD14, 1);
            farthest = other;
        }
        JOIN(0x8010FD18, 6);
        other = depths()[2];
        if (other > farthest) {
            BLOCK(0x8010FD30, 2);
            farthest = other;
        }
        JOIN(0x8010FD38, 2);
        other = depths()[3];
        if (other > farthest) {
            BLOCK(0x8010FD40, 2);
            farthest = other;
        }
        JOIN(0x8010FD48, 9);
        slot = terrain_slot(farthest >> 2);
        if (!is_slot(slot)) {
            BLOCK(0x8010FD6C, 2);
            slot = -1;
        }
        JOIN(0x8010FD74, 3);
        command_byte = packet_command;  // left in a1 whether the new packets are drawn or not
        if (slot < nearest_packet_slot || slot >= past_packet_slots) goto finish;

        BLOCK(0x8010FD80, 194);
        slot_address = ordering_slot(word(ordering_table), word(slot)).address;
        for (const auto& vertices : new_packets) emit_packet(vertices);

    finish:
        JOIN(0x80110088, 3);
        return frame.ret(packet);
    }
}

}  // namespace
}  // namespace stage_n::terrain

BODY(stage_n, func_8010F968, stage_n::terrain::split_quad_body());
BODY(stage_n, func_8010F970, stage_n::terrain::split());
