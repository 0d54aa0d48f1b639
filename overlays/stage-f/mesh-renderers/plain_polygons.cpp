// The plain renderers of the stage mesh: runs of triangles and of quads become sorted, textured packets.
//
// Each takes the first record, the ordering table and a count, and answers the address past the last one. One that
// fails a test leaves the words already written where the next packet will overwrite them. The x test takes the
// host's wide-screen margin.
#include "overlays/stage-f/mesh-renderers/mesh_polygons.h"

namespace stage_f::mesh_renderers {
namespace {

constexpr Int packed{v1};

/// The farthest of three vertex depths that the block's head puts on the stack, over 4, in v0; the last block jumps
/// to the store. Blocks 11, 1, 5, 1, 2; last at 0x48.
Answer farthest_of_three(LocalTable<s32> depths) {
    constexpr Int kept{a3}, other{v1};

    SECTION(0) {
        BLOCK(0x00, 11);
        store_depths(depths, 3);
        kept = depths[0];
        other = depths[1];
        if (!(kept > other)) {
            BLOCK(0x2C, 1);
            kept = other;
        }
        JOIN(0x30, 5);
        other = depths[2];
        if (!(kept > other)) {
            BLOCK(0x44, 1);
            kept = other;
        }
        JOIN(0x48, 2);
        v0 = kept >> 2;
        return done();
    }
}

/// Of the four vertex depths that the head puts on the stack, the larger of SZ0 and SZ1 in a3, with SZ2 in v1 and SZ3
/// in a0. Blocks 13, 1, 3; last at 0x38.
Answer farther_of_pairs(LocalTable<s32> depths) {
    constexpr Int of_sz0_sz1{a3}, of_sz2_sz3{v1}, other{a0};

    SECTION(0) {
        BLOCK(0x00, 13);
        store_depths(depths, 4);
        of_sz0_sz1 = depths[0];
        other = depths[1];
        if (!(of_sz0_sz1 > other)) {
            BLOCK(0x34, 1);
            of_sz0_sz1 = other;
        }
        JOIN(0x38, 3);
        of_sz2_sz3 = depths[2];
        other = depths[3];
        return done();
    }
}

// ---- triangles ----

constexpr Cursor<TriangleRecord> triangle{t5, t3, 0x22};
constexpr Cursor<TrianglePacket> triangle_packet{t2, t0, 0x24};
constexpr LocalTable<s32> mode_1_depths{0}, mode_2_depths{12};

Answer draw_triangle() {
    constexpr auto packet = triangle_packet;
    constexpr Int mode{v1};

    SECTION(0x8012C880) {
        RUN(0x8012C880, 0x8012C8A0, section::triangle_points(triangle, packet, staged, packed, poly_test_word));
        if (!passed()) return done();
        RUN(0x8012C8C0, 0x8012C910, section::touches_screen(packet));
        if (!passed()) return done();

        BLOCK(0x8012C924, 7);
        v0 = packed << 4;
        packet->vertex(2)->colour() = low_nibble_colour(packed, colour_only);
        mode = depth_mode(depth_mode_byte_of(packed));
        if (mode == by_farthest) {
            RUN(0x8012C950, 0x8012C998, farthest_of_three(mode_1_depths));
        } else {
            BLOCK(0x8012C940, 2);
            if (mode == 2) {
                // Mode 2 takes the farthest vertex too, through slots of its own.
                RUN(0x8012C9A4, 0x8012C9EC, farthest_of_three(mode_2_depths));
            } else {
                BLOCK(0x8012C948, 2);
                BLOCK(0x8012CA00, 2);
                store_average_depth(gte::AVSZ3, poly_depth_word);
                goto compress;
            }
        }
        BLOCK(0x8012C9F8, 2);
        poly_depth_word = v0;
    compress:
        RUN(0x8012CA08, 0x8012CA38, section::depth_slot(poly_depth_word));
        link_length = tag_length<TrianglePacket>;
        if (!passed()) return done();

        BLOCK(0x8012CA48, 14);
        link_triangle(triangle, triangle_packet, ordering_table, poly_depth_word);
        return done();
    }
}

/// The list through the plain colour mask, 0x00F0F0F0.
Answer draw_triangles() {
    constexpr Frame frame{24};
    constexpr Int depth_word{t1}, test_word{t6}, mask{t7};

    STORES(0x8012C840, 0x8012C850, 0x8012C85C, 0x8012C86C, 0x8012C888, 0x8012C88C, 0x8012C8A0, 0x8012C8A4, 0x8012C8A8,
           0x8012C928, 0x8012C950, 0x8012C958, 0x8012C960, 0x8012C9A4, 0x8012C9AC, 0x8012C9B4, 0x8012C9FC, 0x8012CA04,
           0x8012CA20, 0x8012CA34, 0x8012CA50, 0x8012CA70, 0x8012CA74, 0x8012CA98);
    ROUTINE(0x8012C7E0, 10) {
        frame.open();
        point_at(triangle, a0);
        depth_word = poly_depth_word.address;
        point_at(triangle_packet, prim_buffer_ptr);
        count_down_faces(remaining);
        test_word = poly_test_word.address;
        if (v0 != 0) {
            BLOCK(0x8012C808, 4);
            mask = colour_only;
            start_follower(triangle);
            start_follower(triangle_packet);
            do {
                JOIN(0x8012C818, 26);
                RUN(0x8012C880, 0x8012CA48, draw_triangle());
                JOIN(0x8012CA80, 5);
                ++triangle;
                count_down_faces(remaining);
            } while (v0 != 0);
        }
        BLOCK(0x8012CA94, 5);
        prim_buffer_ptr = triangle_packet;
        return frame.ret(triangle);
    }
}

// ---- quads ----

constexpr Cursor<QuadRecord> quad{t5, t3, 0x10};
constexpr Cursor<QuadPacket> quad_packet{t2, t0, 0x30};
constexpr LocalTable<s32> mode_1_quad_depths{0}, mode_2_quad_depths{16};

Answer draw_quad() {
    constexpr auto packet = quad_packet;
    constexpr Int of_sz0_sz1{a3}, of_sz2_sz3{v1}, other{a0}, depth_mode_byte{v0}, mode{v1};

    SECTION(0x8012CB48) {
        project_face(quad, quad_packet, staged, packed);
        v0 = colour_and_top;  // the mask stays in v0
        if (projection_failed(poly_test_word)) return done();

        BLOCK(0x8012CB48, 9);
        gte::run(gte::NCLIP);
        packet->vertex(0)->texture() = quad->texture0();
        if (faces_away(poly_test_word)) return done();

        BLOCK(0x8012CB6C, 23);
        store_points(packet);
        project_last_vertex(quad, quad_packet, staged, packed);
        v0 = word(packet) + 0x2C;
        if (projection_failed(poly_test_word)) return done();

        BLOCK(0x8012CBC8, 6);
        store_point(packet->vertex(3)->point());
        RUN(0x8012CBE0, 0x8012CC58, section::touches_screen(packet));
        if (!passed()) return done();

        BLOCK(0x8012CC6C, 4);
        depth_mode_byte = depth_mode_byte_of(packed);
        mode = depth_mode(depth_mode_byte);
        if (mode == by_farthest) {
            RUN(0x8012CC8C, 0x8012CCC4, farther_of_pairs(mode_1_quad_depths));
        } else {
            BLOCK(0x8012CC7C, 2);
            if (mode == 2) {
                // Mode 2 takes the farthest vertex too, through slots of its own.
                RUN(0x8012CCD4, 0x8012CD0C, farther_of_pairs(mode_2_quad_depths));
            } else {
                BLOCK(0x8012CC84, 2);
                BLOCK(0x8012CD44, 2);
                store_average_depth(gte::AVSZ4, poly_depth_word);
                goto compress;
            }
        }
        BLOCK(0x8012CD1C, 3);
        if (!(of_sz2_sz3 > other)) {
            BLOCK(0x8012CD28, 1);
            of_sz2_sz3 = other;
        }
        JOIN(0x8012CD2C, 3);
        v0 = of_sz2_sz3 >> 2;
        if (!(of_sz0_sz1 > of_sz2_sz3)) goto store;
        BLOCK(0x8012CD38, 1);
        v0 = of_sz0_sz1 >> 2;
    store:
        JOIN(0x8012CD3C, 2);
        poly_depth_word = v0;
    compress:
        RUN(0x8012CD4C, 0x8012CD7C, section::depth_slot(poly_depth_word));
        link_length = tag_length<QuadPacket>;
        if (!passed()) return done();

        BLOCK(0x8012CD8C, 16);
        link_quad(quad, quad_packet, ordering_table, poly_depth_word, v0);
        return done();
    }
}

/// The list through the plain colour mask, but for colour 0, which keeps the command byte.
Answer draw_quads() {
    constexpr Frame frame{32};
    constexpr Int depth_word{t1}, test_word{t6}, mask{t7};

    STORES(0x8012CB14, 0x8012CB24, 0x8012CB34, 0x8012CB54, 0x8012CB58, 0x8012CB6C, 0x8012CB70, 0x8012CB74, 0x8012CB8C,
           0x8012CB9C, 0x8012CBA8, 0x8012CBB4, 0x8012CBC8, 0x8012CC8C, 0x8012CC94, 0x8012CC9C, 0x8012CCA4, 0x8012CCD4,
           0x8012CCDC, 0x8012CCE4, 0x8012CCEC, 0x8012CD40, 0x8012CD48, 0x8012CD64, 0x8012CD78, 0x8012CD94, 0x8012CD9C,
           0x8012CDBC, 0x8012CDC0, 0x8012CDE4);
    ROUTINE(0x8012CAA8, 10) {
        frame.open();
        point_at(quad, a0);
        depth_word = poly_depth_word.address;
        point_at(quad_packet, prim_buffer_ptr);
        count_down_faces(remaining);
        test_word = poly_test_word.address;
        if (v0 != 0) {
            BLOCK(0x8012CAD0, 4);
            mask = colour_only;
            start_follower(quad);
            start_follower(quad_packet);
            do {
                JOIN(0x8012CAE0, 26);
                RUN(0x8012CB48, 0x8012CD8C, draw_quad());
                JOIN(0x8012CDCC, 5);
                ++quad;
                count_down_faces(remaining);
            } while (v0 != 0);
        }
        BLOCK(0x8012CDE0, 5);
        prim_buffer_ptr = quad_packet;
        return frame.ret(quad);
    }
}

}  // namespace
}  // namespace stage_f::mesh_renderers

BODY(stage_f, func_8012C7E0, stage_f::mesh_renderers::draw_triangles());
BODY(stage_g, func_801246A4, stage_f::mesh_renderers::draw_triangles());

BODY(stage_f, func_8012CAA8, stage_f::mesh_renderers::draw_quads());
BODY(stage_g, func_8012496C, stage_f::mesh_renderers::draw_quads());
