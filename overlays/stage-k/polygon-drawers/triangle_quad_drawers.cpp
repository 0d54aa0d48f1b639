// The triangle and quad drawers of the overlay's models: a run of triangle source records and a run of quad source
// records made into textured Gouraud packets, linked into the ordering table by their depth.
//
// Each takes the first source record, the ordering table and a count, and answers the address past its last record,
// where the quad records of the same part begin. A polygon that fails a test leaves the words already written where
// the next packet will overwrite them. The x test takes the host's wide-screen margin.
//
// A record's depth mode picks its depth: 0 and 3 the average, 1 and 2 the farthest vertex over 4. One of the two
// farthest modes adds 100: mode 1 for a triangle, mode 2 for a quad.
#include "game/draw.h"

namespace stage_k::polygon_drawers {
namespace {

constexpr Int ordering_table{a1}, remaining{a2}, staged{t4}, packed{v1}, chosen_depth{v0};
constexpr s32 depth_addition = 100;
/// The mode that other stages' drawers read as the nearest vertex: here it takes the farthest as well.
constexpr DepthMode by_farthest_too = by_nearest;

/// The farthest of three vertex depths, stored from `depths`, over 4 plus `addition`, in v0; the last
/// block jumps to the depth's store. Blocks 11, 5, 2, 5, 1, 1, then 3 with the addition or 2 without; last at 0x64.
template <s32 addition>
Answer farthest_of_three(LocalTable<s32> depths) {
    constexpr Int first{a3}, second{v1}, third{a0}, beats_third{v0};

    SECTION(0) {
        BLOCK(0x00, 11);
        store_depths(depths, 3);
        first = depths[0];
        second = depths[1];
        if (first > second) {
            BLOCK(0x2C, 5);
            third = depths[2];
            beats_third = first > third;
            second = third;
            if (!beats_third) goto scale;
            BLOCK(0x40, 2);
            chosen_depth = first >> 2;
            goto add;
        }
        BLOCK(0x48, 5);
        third = depths[2];
        if (!(second > third)) {
            BLOCK(0x5C, 1);
            second = third;
        }
    scale:
        JOIN(0x60, 1);
        chosen_depth = second >> 2;
    add:
        JOIN(0x64, addition != 0 ? 3 : 2);
        if constexpr (addition != 0) chosen_depth = chosen_depth + addition;
        return done();
    }
}

/// The farthest of four vertex depths, stored from `depths`, over 4 plus `addition`, in v0; the last block
/// jumps to the depth's store. Blocks 13, 1, 6, 2, 2, 2, then 3 with the addition or 2 without; last at 0x68.
template <s32 addition>
Answer farthest_of_four(LocalTable<s32> depths) {
    constexpr Int farther_of_0_1{a3}, farther_of_2_3{v1}, other{a0};

    SECTION(0) {
        BLOCK(0x00, 13);
        store_depths(depths, 4);
        farther_of_0_1 = depths[0];
        other = depths[1];
        if (!(farther_of_0_1 > other)) {
            BLOCK(0x34, 1);
            farther_of_0_1 = other;
        }
        JOIN(0x38, 6);
        farther_of_2_3 = depths[2];
        other = depths[3];
        if (!(farther_of_2_3 > other)) {
            BLOCK(0x50, 2);
            farther_of_2_3 = other;
        }
        JOIN(0x58, 2);
        if (farther_of_0_1 > farther_of_2_3) {
            BLOCK(0x60, 2);
            farther_of_2_3 = farther_of_0_1;
        }
        JOIN(0x68, addition != 0 ? 3 : 2);
        chosen_depth = farther_of_2_3 >> 2;
        if constexpr (addition != 0) chosen_depth = chosen_depth + addition;
        return done();
    }
}

// ---- triangles ----

constexpr Cursor<TriangleSourceRecord> triangle{t5, t3, 0x22};
constexpr Cursor<TrianglePacket> triangle_packet{t2, t0, 0x24};
constexpr LocalTable<s32> mode_1_triangle_depths{0}, mode_2_triangle_depths{12};

Answer draw_triangle() {
    constexpr auto packet = triangle_packet;
    constexpr Int mode{v1};

    SECTION(0x8010AAEC) {
        RUN(0x8010AAEC, 0x8010AB0C, section::triangle_points(triangle, packet, staged, packed, poly_test_word));
        if (!passed()) return done();
        RUN(0x8010AB2C, 0x8010AB7C, section::touches_screen(packet));
        if (!passed()) return done();

        BLOCK(0x8010AB90, 7);
        packet->vertex(2)->colour() = low_nibble_colour(packed, colour_only);
        mode = depth_mode(depth_mode_byte_of(packed));
        if (mode == by_farthest) {
            RUN(0x8010ABBC, 0x8010AC20, farthest_of_three<depth_addition>(mode_1_triangle_depths));
        } else {
            BLOCK(0x8010ABAC, 2);
            if (mode == by_farthest_too) {
                RUN(0x8010AC2C, 0x8010AC90, farthest_of_three<0>(mode_2_triangle_depths));
            } else {
                BLOCK(0x8010ABB4, 2);
                BLOCK(0x8010AC98, 2);
                take_average_depth(gte::AVSZ3, chosen_depth);
            }
        }
        JOIN(0x8010ACA0, 11);
        poly_depth_word = chosen_depth;
        RUN(0x8010ACCC, 0x8010ACD0, section::depth_to_slot(poly_depth_word));
        if (!passed()) return done();

        BLOCK(0x8010ACE0, 14);
        link_triangle(triangle, triangle_packet, ordering_table, poly_depth_word);
        return done();
    }
}

Answer draw_triangles() {
    constexpr Frame frame{24};

    ROUTINE(0x8010AA4C, 10) {
        frame.open();
        point_at(triangle, a0);
        point_at(triangle_packet, prim_buffer_ptr);
        count_down_faces(remaining);
        if (v0 != 0) {
            BLOCK(0x8010AA74, 4);
            start_follower(triangle);
            start_follower(triangle_packet);
            do {
                JOIN(0x8010AA84, 26);
                RUN(0x8010AAEC, 0x8010ACE0, draw_triangle());
                JOIN(0x8010AD18, 5);
                ++triangle;
                count_down_faces(remaining);
            } while (v0 != 0);
        }
        BLOCK(0x8010AD2C, 5);
        prim_buffer_ptr = triangle_packet;
        return frame.ret(triangle);
    }
}

// ---- quads ----

constexpr Cursor<QuadSourceRecord> quad{t5, t3, 0x10};
constexpr Cursor<QuadPacket> quad_packet{t2, t0, 0x30};
constexpr LocalTable<s32> mode_1_quad_depths{0}, mode_2_quad_depths{16};

Answer draw_quad() {
    constexpr auto packet = quad_packet;
    constexpr Int mode{v1};

    SECTION(0x8010ADE0) {
        RUN(0x8010ADE0, 0x8010AE60, section::quad_points(quad, packet, staged, packed, poly_test_word));
        if (!passed()) return done();
        RUN(0x8010AE78, 0x8010AEF0, section::touches_screen(packet));
        if (!passed()) return done();

        BLOCK(0x8010AF04, 4);
        mode = depth_mode(depth_mode_byte_of(packed));
        if (mode == by_farthest) {
            RUN(0x8010AF24, 0x8010AF8C, farthest_of_four<0>(mode_1_quad_depths));
        } else {
            BLOCK(0x8010AF14, 2);
            if (mode == by_farthest_too) {
                RUN(0x8010AF94, 0x8010AFFC, farthest_of_four<depth_addition>(mode_2_quad_depths));
            } else {
                BLOCK(0x8010AF1C, 2);
                BLOCK(0x8010B008, 2);
                take_average_depth(gte::AVSZ4, chosen_depth);
            }
        }
        JOIN(0x8010B010, 11);
        poly_depth_word = chosen_depth;
        RUN(0x8010B03C, 0x8010B040, section::depth_to_slot(poly_depth_word));
        if (!passed()) return done();

        BLOCK(0x8010B050, 16);
        link_quad(quad, quad_packet, ordering_table, poly_depth_word, v0);
        return done();
    }
}

Answer draw_quads() {
    constexpr Frame frame{32};

    ROUTINE(0x8010AD40, 10) {
        frame.open();
        point_at(quad, a0);
        point_at(quad_packet, prim_buffer_ptr);
        count_down_faces(remaining);
        if (v0 != 0) {
            BLOCK(0x8010AD68, 4);
            start_follower(quad);
            start_follower(quad_packet);
            do {
                JOIN(0x8010AD78, 26);
                RUN(0x8010ADE0, 0x8010B050, draw_quad());
                JOIN(0x8010B090, 5);
                ++quad;
                count_down_faces(remaining);
            } while (v0 != 0);
        }
        BLOCK(0x8010B0A4, 5);
        prim_buffer_ptr = quad_packet;
        return frame.ret(quad);
    }
}

}  // namespace
}  // namespace stage_k::polygon_drawers

BODY(stage_k, func_8010AA4C, stage_k::polygon_drawers::draw_triangles());
BODY(stage_k, func_8010AD40, stage_k::polygon_drawers::draw_quads());
