// The two transform-and-draw loops of the stage geometry: a run of triangles and a run of quads made into shaded
// textured packets, each vertex colour faded by its distance from ref_position, and linked at the slot that the
// greatest depth chooses.
//
// A polygon is dropped when the GTE reports an error, when it faces away or is degenerate, when no vertex lies within
// the screen's width or none within its height, or when its depth falls outside the ordering table's range; a dropped
// polygon leaves the words it had written in the free space for the next one to overwrite. Each loop takes (records,
// ordering table, count) and answers the address past its last record: after the triangles, where the quads of the
// mesh block begin.
#include "game/stage-i/geometry.h"

namespace stage_i::geometry_loops {
namespace {

using namespace stage_i_geometry;

constexpr Int remaining{a2}, packed_colours{t2}, depth{v1};
constexpr LocalTable<s32> depths{0};
constexpr Frame frame{56, 16, s0, s1, s2, s3, s4, s5, s6, s7, fp};

/// The depth floor: depths from -floor_reach to floor_depth - 1 are raised to floor_depth.
constexpr s32 floor_depth = 40;
constexpr s32 floor_reach = 399;

s32 greatest_depth(int vertices) {
    s32 greatest = depths[0];
    for (int i = 1; i < vertices; ++i)
        if (const s32 other = depths[i]; other > greatest) greatest = other;
    return greatest;
}

/// Raises a depth to floor_depth, then compresses it into a slot: false when there is none, and -1 is left in
/// the depth word. Blocks 2, 9, then store_slot_index's; last at 0x30. The floor's test runs in the caller's block.
Answer floored_slot() {
    SECTION(0) {
        if (u32(depth + floor_reach) < u32(floor_depth + floor_reach)) {
            BLOCK(0x00, 2);
            depth = floor_depth;
            ot_depth_word = depth;
        }
        JOIN(0x08, 9);
        RUN(0x2C, 0x30, section::store_slot_index(ot_depth_word, depth));
        return done(passed());
    }
}

/// Fades a vertex's colour, already in the packet, by the distance of the vertex's world position.
template <class Face, class Packet>
void fade_vertex(const Face& face, const Packet& packet, int vertex) {
    const s32 x = face->x(vertex);
    const s32 y = face->y(vertex);
    const s32 z = face->z(vertex);
    fade_vertex_colour(packet->vertex(vertex)->colour(), x, y, z);
}

// ---- triangles ----

constexpr Cursor<TriangleSourceRecord> triangle{a0};
constexpr Cursor<TrianglePacket> triangle_packet{t1};
constexpr Int ordering_table{a1};

Answer draw_triangle() {
    constexpr auto packet = triangle_packet;

    SECTION(0x80114FC0) {
        project_face(triangle.get(), packet.get());
        packed_colours = triangle->packed();
        if (projection_failed(gte_test_word)) return done();

        BLOCK(0x80114FC0, 7);
        gte::run(gte::NCLIP);
        packet->vertex(1)->colour() = high_nibble_colour(packed_colours, colour_only);
        if (faces_away(gte_test_word)) return done();

        BLOCK(0x80114FDC, 7);
        store_points(packet);
        RUN(0x80114FF8, 0x80115048, section::touches_screen(packet));
        if (!passed()) return done();

        BLOCK(0x8011505C, 23);
        packet->vertex(2)->colour() = low_nibble_colour(packed_colours, colour_only);
        store_depths(depths, TriangleSourceRecord::vertices);
        depth = greatest_depth(TriangleSourceRecord::vertices) >> 2;
        ot_depth_word = depth;
        RUN(0x801150B8, 0x801150E8, floored_slot());
        if (!passed()) return done();

        BLOCK(0x801150F8, 315);
        packet->vertex(2)->uv() = triangle->uv2();
        for (int vertex = 0; vertex < TriangleSourceRecord::vertices; ++vertex) fade_vertex(triangle, packet, vertex);
        link_packet(packet.get(), ordering_slot(ordering_table, ot_depth_word));
        ++triangle_packet;
        return done();
    }
}

Answer draw_triangles() {
    ROUTINE(0x80114F1C, 16) {
        frame.open();
        triangle_packet = prim_buffer_ptr;
        if (remaining != 0) {
            do {
                BLOCK(0x80114F5C, 25);
                RUN(0x80114FC0, 0x801150F8, draw_triangle());
                JOIN(0x801155E4, 4);
                ++triangle;
                remaining = remaining - 1;
            } while (remaining != 0);
        }
        BLOCK(0x801155F4, 14);
        prim_buffer_ptr = triangle_packet;
        return frame.ret(triangle);
    }
}

// ---- quads ----

constexpr Cursor<QuadSourceRecord> quad{a0};
constexpr Cursor<QuadPacket> quad_packet{t1};
constexpr Local<u32> saved_ordering_table{60};  // in the caller's argument area, reloaded for every link

/// The first three vertices, z0 and z1 as halves of their own.
void load_first_vertices(Ptr<QuadSourceRecord> face) {
    gte::load(gte::VXY0, face->xy0());
    gte::set(gte::VZ0, face->z(0));
    gte::set(gte::VZ1, face->z(1));
    gte::load(gte::VXY1, face->xy1());
    gte::load(gte::VXY2, face->xy2());
    gte::set(gte::VZ2, face->z2_z3());
}

Answer draw_quad() {
    constexpr auto packet = quad_packet;

    SECTION(0x801156D4) {
        load_first_vertices(quad.get());
        {
            const u32 colours_0_1 = quad->packed_front();
            packet->vertex(0)->colour() = high_nibble_colour(colours_0_1, colour_and_top);
            gte::run(gte::RTPT);
            packet->vertex(1)->colour() = low_nibble_colour(colours_0_1, colour_only);
        }
        packed_colours = quad->packed();
        if (projection_failed(gte_test_word)) return done();

        BLOCK(0x801156D4, 7);
        gte::run(gte::NCLIP);
        packet->vertex(0)->texture() = quad->texture0();
        if (faces_away(gte_test_word)) return done();

        BLOCK(0x801156F0, 20);
        store_points(packet);
        project_last_vertex(quad.get(), packet.get(), packed_colours, colour_only);
        if (projection_failed(gte_test_word)) return done();

        BLOCK(0x80115740, 6);
        store_point(packet->vertex(3)->point());
        RUN(0x80115758, 0x801157D0, section::touches_screen(packet));
        if (!passed()) return done();

        BLOCK(0x801157E4, 26);
        store_depths(depths, QuadSourceRecord::vertices);
        depth = greatest_depth(QuadSourceRecord::vertices) >> 2;
        ot_depth_word = depth;
        RUN(0x8011584C, 0x8011587C, floored_slot());
        if (!passed()) return done();

        BLOCK(0x8011588C, 402);
        copy_last_uvs(quad.get(), packet.get());
        for (int vertex = 0; vertex < QuadSourceRecord::vertices; ++vertex) fade_vertex(quad, packet, vertex);
        {
            const u32 table = saved_ordering_table;
            const s32 slot = ot_depth_word;
            link_packet(packet.get(), ordering_slot(table, slot));
        }
        ++quad_packet;
        return done();
    }
}

Answer draw_quads() {
    ROUTINE(0x8011562C, 17) {
        frame.open();
        saved_ordering_table = a1;
        quad_packet = prim_buffer_ptr;
        if (remaining != 0) {
            do {
                BLOCK(0x80115670, 25);
                RUN(0x801156D4, 0x8011588C, draw_quad());
                JOIN(0x80115ED4, 4);
                ++quad;
                remaining = remaining - 1;
            } while (remaining != 0);
        }
        BLOCK(0x80115EE4, 14);
        prim_buffer_ptr = quad_packet;
        return frame.ret(quad);
    }
}

}  // namespace
}  // namespace stage_i::geometry_loops

BODY(stage_i, func_80114F1C, geometry_loops::draw_triangles());
BODY(stage_i, func_8011562C, geometry_loops::draw_quads());
