// The stage map's face renderers: a list of triangles and a list of quads made into shaded textured packets.
//
// Each takes the first face, the ordering table and a count, and answers the address past its last face. The top byte
// of a face's second word is its depth mode, read whole: 1 sorts it by the farthest vertex, 2 by the nearest, any
// other value by the average. While map_clip_flag is set, the faces below the clip threshold in x are left out as soon
// as they are projected: a triangle by its vertex 2, a quad only when its vertices 0 and 1 both lie below. The
// count runs down past 0, so a2 ends at -1, even for an empty list.
#include "game/stage-l/stage_map.h"

namespace stage_l::stage_map {
namespace {

constexpr Int ordering_table{a1}, remaining{a2}, staged{t2}, packed{t3}, mode{t4}, clipping{t5};

/// Below these x the faces are left out while clipping.
constexpr s16 triangle_clip_x = 9451, quad_clip_x = 9481;

// ---- triangles ----

constexpr Cursor<TriSourceRecord> triangle{t0};
constexpr Cursor<TexturedTriPacket> triangle_packet{t1};

/// A face that fails a test leaves its first words behind for the next to overwrite.
Answer draw_triangle() {
    constexpr auto face = triangle;
    constexpr auto packet = triangle_packet;

    SECTION(0x80113B70) {
        load_vertices(face.get());
        packet->vertex(0)->colour() = face->colour0();
        gte::run(gte::RTPT);
        if (clipping != 0) {
            BLOCK(0x80113B70, 4);
            if (face->x(2) < triangle_clip_x) return done();
        }

        BLOCK(0x80113B80, 13);
        packet->vertex(0)->texture() = face->texture0();
        packet->vertex(1)->texture() = face->texture1();
        packed = face->packed();
        if (projection_failed(poly_test_word)) return done();

        BLOCK(0x80113BB4, 8);
        gte::run(gte::NCLIP);
        packet->vertex(1)->colour() = high_nibble_colour(packed, colour_only);
        if (faces_away(poly_test_word)) return done();

        BLOCK(0x80113BD4, 8);
        store_points(packet);
        RUN(0x80113BF4, 0x80113C44, section::touches_screen(packet));
        if (!passed()) return done();

        BLOCK(0x80113C58, 8);
        packet->vertex(2)->colour() = low_nibble_colour(packed, colour_only);
        mode = depth_mode_byte_of(packed);
        IF (mode == by_farthest, OR(0x80113C78, 2, mode == by_nearest)) {
            RUN(0x80113C88, 0x80113D30, section::extreme_of_three(mode, poly_depth_word));
        } else {
            BLOCK(0x80113C80, 2);
            BLOCK(0x80113D38, 2);
            store_average_depth(gte::AVSZ3, poly_depth_word);
        }
        RUN(0x80113D40, 0x80113D70, section::depth_slot(poly_depth_word));
        if (!passed()) return done();

        BLOCK(0x80113D80, 14);
        packet->vertex(2)->uv() = face->uv2();
        link_packet(packet.get(), ordering_slot(ordering_table, poly_depth_word));
        ++triangle_packet;
        return done();
    }
}

Answer draw_triangles() {
    constexpr Frame frame{24};

    ROUTINE(0x80113AEC, 10) {
        frame.open();
        triangle = a0;
        triangle_packet = prim_buffer_ptr;
        v0 = remaining;
        remaining = remaining - 1;
        if (v0 != 0) {
            BLOCK(0x80113B14, 4);
            clipping = map_clip_flag;
            do {
                JOIN(0x80113B24, 19);
                RUN(0x80113B70, 0x80113D80, draw_triangle());
                JOIN(0x80113DB8, 5);
                ++triangle;
                v0 = remaining;
                remaining = remaining - 1;
            } while (v0 != 0);
        }
        BLOCK(0x80113DCC, 5);
        prim_buffer_ptr = triangle_packet;
        return frame.ret(triangle);
    }
}

// ---- quads ----

constexpr Cursor<QuadSourceRecord> quad{t0};
constexpr Cursor<TexturedQuadPacket> quad_packet{t1};

/// A quad of every depth mode is linked.
Answer draw_quad() {
    constexpr auto face = quad;
    constexpr auto packet = quad_packet;

    SECTION(0x80113E78) {
        load_vertices(face.get());
        packed = face->packed_front();
        packet->vertex(0)->colour() = high_nibble_colour(packed, colour_and_top);
        gte::run(gte::RTPT);
        if (clipping != 0) {
            BLOCK(0x80113E78, 4);
            if (face->x(0) < quad_clip_x) {
                BLOCK(0x80113E88, 4);
                if (face->x(1) < quad_clip_x) return done();
            }
        }

        BLOCK(0x80113E98, 8);
        packet->vertex(1)->colour() = low_nibble_colour(packed, colour_only);
        if (projection_failed(poly_test_word)) return done();

        BLOCK(0x80113EB8, 9);
        gte::run(gte::NCLIP);
        packet->vertex(0)->texture() = face->texture0();
        packed = face->packed();
        if (faces_away(poly_test_word)) return done();

        BLOCK(0x80113EDC, 23);
        store_points(packet);
        project_last_vertex(face, packet, staged, packed, DepthWords::in_order);
        if (projection_failed(poly_test_word)) return done();

        BLOCK(0x80113F38, 6);
        store_point(packet->vertex(3)->point());
        RUN(0x80113F50, 0x80113FC8, section::touches_screen(packet));
        if (!passed()) return done();

        BLOCK(0x80113FDC, 4);
        mode = depth_mode_byte_of(packed);
        IF (mode == by_farthest, OR(0x80113FEC, 2, mode == by_nearest)) {
            RUN(0x80113FFC, 0x801140C0, section::extreme_of_four(mode, poly_depth_word));
        } else {
            BLOCK(0x80113FF4, 2);
            BLOCK(0x801140C8, 2);
            store_average_depth(gte::AVSZ4, poly_depth_word);
        }
        RUN(0x801140D0, 0x80114100, section::depth_slot(poly_depth_word));
        if (!passed()) return done();

        BLOCK(0x80114110, 16);
        copy_last_uvs(face, packet);
        link_packet(packet.get(), ordering_slot(ordering_table, poly_depth_word));
        ++quad_packet;
        return done();
    }
}

Answer draw_quads() {
    constexpr Frame frame{32};

    ROUTINE(0x80113DE0, 10) {
        frame.open();
        quad = a0;
        quad_packet = prim_buffer_ptr;
        v0 = remaining;
        remaining = remaining - 1;
        if (v0 != 0) {
            BLOCK(0x80113E08, 4);
            clipping = map_clip_flag;
            do {
                JOIN(0x80113E18, 24);
                RUN(0x80113E78, 0x80114110, draw_quad());
                JOIN(0x80114150, 5);
                ++quad;
                v0 = remaining;
                remaining = remaining - 1;
            } while (v0 != 0);
        }
        BLOCK(0x80114164, 5);
        prim_buffer_ptr = quad_packet;
        return frame.ret(quad);
    }
}

}  // namespace
}  // namespace stage_l::stage_map

BODY(stage_l, func_80113AEC, stage_l::stage_map::draw_triangles());
BODY(stage_l, func_80113DE0, stage_l::stage_map::draw_quads());
