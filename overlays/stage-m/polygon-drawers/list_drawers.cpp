// The overlay's own list drawers: a list of triangles and a list of quads made into shaded textured packets.
//
// Each takes the first record, the ordering table and a count, and answers the address past its last record. The top
// byte of a record's second word is its depth mode, read whole: 1 sorts it by the farthest vertex, 2 by the nearest,
// any other value by the average. The count runs down past 0, so a2 ends at -1, even for an empty list.
#include "game/draw.h"

namespace stage_m::polygon_drawers {
namespace {

constexpr Int ordering_table{a1}, remaining{a2}, staged{t4}, packed{v1}, mode{v1};
/// The scratch words' addresses stay in registers for the whole list, and so does the colour mask once it has a record.
constexpr Int depth_cell{t1}, test_cell{t6}, nibble_mask{t7};
/// Set once a record's depth is known, drawn or not, so that the drawer leaves the last one there.
constexpr Int tag_bits{a0};

// ---- triangles ----

// Each cursor has a second register that follows it: the record's last halfword and the packet's last word.
constexpr Cursor<TriangleSourceRecord> triangle{t5, t3, 0x22};
constexpr Cursor<TrianglePacket> triangle_packet{t2, t0, 0x24};

/// A record that fails a test leaves the words it wrote in the packet space for the next record to overwrite.
Answer draw_triangle() {
    constexpr auto packet = triangle_packet;

    SECTION(0x80112AC4) {
        RUN(0x80112AC4, 0x80112AE4,
            section::triangle_points(triangle, packet, staged, packed, poly_test_word, section::StagedFlags::kept));
        if (!passed()) return done();
        RUN(0x80112B04, 0x80112C48, section::triangle_depth_by_mode(packet, packed, mode, poly_depth_word));
        if (!passed()) return done();

        RUN(0x80112C50, 0x80112C80, section::depth_slot(poly_depth_word));
        tag_bits = tag_length<TrianglePacket>;
        if (!passed()) return done();

        BLOCK(0x80112C90, 14);
        link_triangle(triangle, triangle_packet, ordering_table, poly_depth_word);
        return done();
    }
}

Answer draw_triangles() {
    constexpr Frame frame{24};

    ROUTINE(0x80112A24, 10) {
        frame.open();
        start_face_list(triangle, triangle_packet, test_cell, depth_cell, remaining);
        if (v0 != 0) {
            BLOCK(0x80112A4C, 4);
            nibble_mask = colour_only;
            start_follower(triangle);
            start_follower(triangle_packet);
            do {
                JOIN(0x80112A5C, 26);
                RUN(0x80112AC4, 0x80112C90, draw_triangle());
                JOIN(0x80112CC8, 5);
                ++triangle;
                count_down_faces(remaining);
            } while (v0 != 0);
        }
        BLOCK(0x80112CDC, 5);
        prim_buffer_ptr = triangle_packet;
        return frame.ret(triangle);
    }
}

// ---- quads ----

// The followers: the record's last texture word and the packet's last word.
constexpr Cursor<QuadSourceRecord> quad{t5, t3, 0x10};
constexpr Cursor<QuadPacket> quad_packet{t2, t0, 0x30};

/// A quad of every depth mode is linked.
Answer draw_quad() {
    constexpr auto packet = quad_packet;

    SECTION(0x80112D90) {
        // The fourth vertex's z word comes before its point, as the first's does.
        RUN(0x80112D90, 0x80112E10,
            section::quad_points(quad, packet, staged, packed, poly_test_word, DepthWords::first,
                                 section::StagedFlags::kept, DepthWords::first));
        if (!passed()) return done();
        RUN(0x80112E28, 0x80112FA0, section::quad_depth_by_mode(packet, packed, mode, poly_depth_word));
        if (!passed()) return done();

        RUN(0x80112FA8, 0x80112FD8, section::depth_slot(poly_depth_word));
        tag_bits = tag_length<QuadPacket>;
        if (!passed()) return done();

        BLOCK(0x80112FE8, 16);
        link_quad(quad, quad_packet, ordering_table, poly_depth_word);
        return done();
    }
}

Answer draw_quads() {
    constexpr Frame frame{32};

    ROUTINE(0x80112CF0, 10) {
        frame.open();
        start_face_list(quad, quad_packet, test_cell, depth_cell, remaining);
        if (v0 != 0) {
            BLOCK(0x80112D18, 4);
            nibble_mask = colour_only;
            start_follower(quad);
            start_follower(quad_packet);
            do {
                JOIN(0x80112D28, 26);
                RUN(0x80112D90, 0x80112FE8, draw_quad());
                JOIN(0x80113028, 5);
                ++quad;
                count_down_faces(remaining);
            } while (v0 != 0);
        }
        BLOCK(0x8011303C, 5);
        prim_buffer_ptr = quad_packet;
        return frame.ret(quad);
    }
}

}  // namespace
}  // namespace stage_m::polygon_drawers

BODY(stage_m, func_80112A24, stage_m::polygon_drawers::draw_triangles());
BODY(stage_m, func_80112CF0, stage_m::polygon_drawers::draw_quads());
BODY(stage_v, func_80113788, stage_m::polygon_drawers::draw_triangles());
BODY(stage_v, func_80113A54, stage_m::polygon_drawers::draw_quads());
