// The grid mesh's list drawers: a list of triangles and a list of quads made into shaded textured packets, with the
// animated texture offsets added to the faces that ask for them.
//
// Each takes the first face, the ordering table and a count, and answers the address past its last face. Bits 0-1 of
// a face's polygon_flags give its depth mode (1 the farthest vertex, 2 the nearest, 0 and 3 the GTE average), and
// bits 2 and 3 the offsets.
#include "game/draw.h"
#include "overlays/stage-j/grid-mesh/texture_offsets.h"

namespace stage_j::grid_mesh {
namespace {

constexpr Int ordering_table{s1}, remaining{a2}, packed{v1}, staged{a0}, mode{t4};

/// The constants that the loops hold: the colour mask, the two scratch words and three bases of the offsets, the
/// second of which each drawer keeps in its own register.
void hold_constants(Int offsets_base) {
    t9 = colour_only;
    t8 = poly_test_word.address, t1 = poly_depth_word.address;
    s0 = offsets_base = a1 = offsets_page;
}

/// Every u first, then every v; each sum keeps its low byte, and each offset is read afresh.
template <class P>
void add_offsets(Ref<P> packet, Cell<u8> u_offset, Cell<u8> v_offset) {
    for (int i = 0; i < P::vertices; ++i) packet->vertex(i)->u() = packet->vertex(i)->u() + u_offset;
    for (int i = 0; i < P::vertices; ++i) packet->vertex(i)->v() = packet->vertex(i)->v() + v_offset;
}

// ---- triangles ----

// The cursors' followers point into the packet and at the face's third texture, as the compiled code addresses them.
constexpr Cursor<TriangleRecord> triangle{t6, t5, 0x22};
constexpr Cursor<TrianglePacket> triangle_packet{t3, t0, 37};
constexpr Int triangle_flags{t2};

/// A face that fails a test leaves its first words behind for the next to overwrite.
Answer draw_triangle() {
    constexpr auto packet = triangle_packet;
    constexpr Int flags = triangle_flags;

    SECTION(0x8010FA34) {
        project_face(triangle, packet, staged, packed);
        if (projection_failed(poly_test_word)) return done();

        BLOCK(0x8010FA34, 8);
        gte::run(gte::NCLIP);
        packet->vertex(1)->colour() = high_nibble_colour(packed, colour_only);
        if (faces_away(poly_test_word)) return done();

        BLOCK(0x8010FA54, 8);
        store_points(packet);
        RUN(0x8010FA74, 0x8010FAC4, section::touches_screen(packet));
        if (!passed()) return done();

        BLOCK(0x8010FAD8, 9);
        packet->vertex(2)->colour() = low_nibble_colour(packed, colour_only);
        flags = polygon_flags_of(packed);
        mode = depth_mode(flags);
        IF (mode == by_farthest, OR(0x8010FAFC, 2, mode == by_nearest)) {
            RUN(0x8010FB0C, 0x8010FBB4, section::extreme_of_three(mode, poly_depth_word));
        } else {
            BLOCK(0x8010FB04, 2);
            BLOCK(0x8010FBBC, 2);
            store_average_depth(gte::AVSZ3, poly_depth_word);
        }
        RUN(0x8010FBC4, 0x8010FBF4, section::depth_slot(poly_depth_word));
        if (!passed()) return done();

        BLOCK(0x8010FC04, 6);
        packet->vertex(2)->uv() = triangle->uv2();
        if (flags & scrolled_u_and_v) {
            BLOCK(0x8010FC1C, 31);
            add_offsets(packet, texture_anim_state->scrolled_u_low(), texture_anim_state->v_offset_low());
        }
        JOIN(0x8010FC98, 2);
        if (flags & u_and_v) {
            BLOCK(0x8010FCA0, 30);
            add_offsets(packet, texture_anim_state->u_offset_low(), texture_anim_state->v_offset_low());
        }
        JOIN(0x8010FD18, 11);
        link_packet(packet.get(), ordering_slot(ordering_table, poly_depth_word));
        ++triangle_packet;
        return done();
    }
}

/// s0 is saved last, in the shadow of the branch on the count.
Answer draw_triangles() {
    constexpr Frame frame{32, 24, s1, s0};

    STORES(0x8010F984, 0x8010F9AC, 0x8010F9F4, 0x8010FA04, 0x8010FA10, 0x8010FA20, 0x8010FA3C, 0x8010FA40, 0x8010FA54,
           0x8010FA58, 0x8010FA5C, 0x8010FAE4, 0x8010FB0C, 0x8010FB14, 0x8010FB1C, 0x8010FB60, 0x8010FB68, 0x8010FB70,
           0x8010FBB8, 0x8010FBC0, 0x8010FBDC, 0x8010FBF0, 0x8010FC0C, 0x8010FC2C, 0x8010FC40, 0x8010FC54, 0x8010FC68,
           0x8010FC7C, 0x8010FC90, 0x8010FCB0, 0x8010FCC4, 0x8010FCD8, 0x8010FCEC, 0x8010FD00, 0x8010FD14, 0x8010FD34,
           0x8010FD38, 0x8010FD64);
    ROUTINE(0x8010F97C, 13) {
        frame.open(1);
        point_at(triangle, a0);
        ordering_table = a1;
        point_at(triangle_packet, prim_buffer_ptr);
        frame.save_from(1);
        if (remaining != 0) {
            BLOCK(0x8010F9B0, 7);
            hold_constants(t7);
            start_follower(triangle);
            start_follower(triangle_packet);
            remaining = remaining - 1;
            do {
                JOIN(0x8010F9CC, 26);
                RUN(0x8010FA34, 0x8010FD18, draw_triangle());
                JOIN(0x8010FD44, 5);
                ++triangle;
                remaining = remaining - 1;
            } while (remaining != -1);
        }
        BLOCK(0x8010FD58, 7);
        frame.close();  // the saved registers come back before the buffer's end is stored
        prim_buffer_ptr = triangle_packet;
        return ret(triangle);
    }
}

// ---- quads ----

constexpr Cursor<QuadRecord> quad{t7, t5, 0x10};
constexpr Cursor<QuadPacket> quad_packet{t2, a3, 49};
constexpr Int quad_flags{t3};

/// The first vertex's y test also takes the flag byte, whatever its outcome.
bool first_y_test_with_flags(Ref<QuadPacket> packet) {
    quad_flags = polygon_flags_of(packed);
    return passes_y_test(packet->vertex(0)->point());
}

/// Some vertex passes the x test, through the wide-screen hook, and some vertex the y test. The first vertex's x test
/// is made in the caller's block. Seven blocks of 5; last at 0x78.
Answer quad_touches_screen(Ref<QuadPacket> packet) {
    SECTION(0) {
        IF (!passes_x_test(packet->vertex(0)->point()), AND(0x00, 5, !passes_x_test(packet->vertex(1)->point())),
            AND(0x14, 5, !passes_x_test(packet->vertex(2)->point())),
            AND(0x28, 5, !passes_x_test(packet->vertex(3)->point())))
            return done(false);
        IF (AT(0x3C, 5, first_y_test_with_flags(packet)), OR(0x50, 5, passes_y_test(packet->vertex(1)->point())),
            OR(0x64, 5, passes_y_test(packet->vertex(2)->point())),
            OR(0x78, 5, passes_y_test(packet->vertex(3)->point())))
            return done(true);
        return done(false);
    }
}

/// The back face is judged by the first three vertices alone, before the fourth is projected; the fourth's projection
/// is tested for errors too.
Answer draw_quad() {
    constexpr auto packet = quad_packet;
    constexpr Int flags = quad_flags, nearer{t0};

    SECTION(0x8010FE2C) {
        project_face(quad, packet, staged, packed, DepthWords::first_word_first);
        if (projection_failed(poly_test_word)) return done();

        BLOCK(0x8010FE2C, 9);
        gte::run(gte::NCLIP);
        packet->vertex(0)->texture() = quad->texture0();
        if (faces_away(poly_test_word)) return done();

        BLOCK(0x8010FE50, 23);
        store_points(packet);
        project_last_vertex(quad, packet, staged, packed);
        if (projection_failed(poly_test_word)) return done();

        BLOCK(0x8010FEAC, 6);
        store_point(packet->vertex(3)->point());
        RUN(0x8010FEC4, 0x8010FF3C, quad_touches_screen(packet));
        if (!passed()) return done();

        BLOCK(0x8010FF50, 4);
        mode = depth_mode(flags);
        IF (mode == by_farthest, OR(0x8010FF60, 2, mode == by_nearest)) {
            RUN(0x8010FF70, 0x80110034, section::extreme_of_four(mode, poly_depth_word, nearer));
        } else {
            BLOCK(0x8010FF68, 2);
            BLOCK(0x8011003C, 2);
            store_average_depth(gte::AVSZ4, poly_depth_word);
        }
        RUN(0x80110044, 0x80110074, section::depth_slot(poly_depth_word));
        if (!passed()) return done();

        // The last word lands whole: the fourth texture also fills the third vertex's spare half.
        BLOCK(0x80110084, 8);
        copy_last_uvs(quad, packet);
        if (flags & scrolled_u_and_v) {
            BLOCK(0x801100A4, 41);
            add_offsets(packet, texture_anim_state->scrolled_u_low(), texture_anim_state->v_offset_low());
        }
        JOIN(0x80110148, 2);
        if (flags & u_and_v) {
            BLOCK(0x80110150, 40);
            add_offsets(packet, texture_anim_state->u_offset_low(), texture_anim_state->v_offset_low());
        }
        JOIN(0x801101F0, 11);
        link_packet(packet.get(), ordering_slot(ordering_table, poly_depth_word));
        ++quad_packet;
        return done();
    }
}

Answer draw_quads() {
    constexpr Frame frame{40, 32, s1, s0};

    STORES(0x8010FD7C, 0x8010FDA4, 0x8010FDF8, 0x8010FE08, 0x8010FE18, 0x8010FE38, 0x8010FE3C, 0x8010FE50, 0x8010FE54,
           0x8010FE58, 0x8010FE70, 0x8010FE80, 0x8010FE8C, 0x8010FE98, 0x8010FEAC, 0x8010FF70, 0x8010FF78, 0x8010FF80,
           0x8010FF88, 0x8010FFCC, 0x8010FFD4, 0x8010FFDC, 0x8010FFE4, 0x80110038, 0x80110040, 0x8011005C, 0x80110070,
           0x8011008C, 0x80110094, 0x801100B4, 0x801100C8, 0x801100DC, 0x801100F0, 0x80110104, 0x80110118, 0x8011012C,
           0x80110140, 0x80110160, 0x80110174, 0x80110188, 0x8011019C, 0x801101B0, 0x801101C4, 0x801101D8, 0x801101EC,
           0x8011020C, 0x80110210, 0x8011023C);
    ROUTINE(0x8010FD74, 13) {
        frame.open(1);
        point_at(quad, a0);
        ordering_table = a1;
        point_at(quad_packet, prim_buffer_ptr);
        frame.save_from(1);
        if (remaining != 0) {
            BLOCK(0x8010FDA8, 7);
            hold_constants(t6);
            start_follower(quad);
            start_follower(quad_packet);
            remaining = remaining - 1;
            do {
                JOIN(0x8010FDC4, 26);
                RUN(0x8010FE2C, 0x801101F0, draw_quad());
                JOIN(0x8011021C, 5);
                ++quad;
                remaining = remaining - 1;
            } while (remaining != -1);
        }
        BLOCK(0x80110230, 7);
        frame.close();  // the saved registers come back before the buffer's end is stored
        prim_buffer_ptr = quad_packet;
        return ret(quad);
    }
}

}  // namespace
}  // namespace stage_j::grid_mesh

BODY(stage_j, func_8010F97C, grid_mesh::draw_triangles());
BODY(stage_j, func_8010FD74, grid_mesh::draw_quads());
