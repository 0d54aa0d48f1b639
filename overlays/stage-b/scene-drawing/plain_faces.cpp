// Draws a grid cell's faces without depth cue. Both drawers take the first face, the ordering table and the count,
// and return the address past the last face.
#include "overlays/stage-b/scene-drawing/cell_list.h"

namespace stage_b_scene_drawing {
namespace {

// Scratchpad array through which the depths pass: the drawers fill it with store_depths, and the
// depth choice reads it back. It holds one face's depths at a time, three for a triangle and four
// for a quad, so it must be filled before a nearest or farthest choice is made.
constexpr Table<s32> vertex_depths{0x1F800080};

// These registers are shared by the routines below. c must hold the face's packed word before
// is_hidden or depth_mode is used, and mode lives in v1, which find_triangle_depth reuses for the
// depth it chooses.
constexpr Int remaining{a2}, ordering_table{a1}, c{t4}, mode{v1};

/// skipped_in_zones overrides hidden_by_hide_word.
Answer is_hidden() {
    // The answer is read through passed(), and true means that the face must be dropped. A face
    // with skipped_in_zones set is judged by the current zone alone, one with just
    // hidden_by_hide_word by whether polygon_hide_word is nonzero, and one with neither flag is
    // kept.
    constexpr Int hidden{v0};

    SECTION(0) {
        if (face_flags(c) & skipped_in_zones) {
            BLOCK(0x00, 5);
            hidden = is_between(current_zone, first_skipping_zone, last_skipping_zone);
        } else {
            BLOCK(0x14, 3);
            if (!(face_flags(c) & hidden_by_hide_word)) return done(false);
            BLOCK(0x20, 1);
            hidden = polygon_hide_word;
        }
        JOIN(0x24, 3);
        return done(hidden != 0);
    }
}

// ---- triangles ----

constexpr Cursor<TriangleRecord> triangle{t3};
constexpr Cursor<TrianglePacket> triangle_packet{t1};

/// Depth mode 3 takes the average.
Answer find_triangle_depth() {
    // Compares the first two depths, then the winner with the third. For by_farthest with depths
    // 400, 900 and 600, 400 > 900 fails, so 900 stays in chosen, beats 600 and is stored as 900 >>
    // 2 = 225. chosen shares v1 with mode, so the tests of mode have to come before the first
    // write to chosen.
    constexpr Int first{a3}, chosen{v1}, third{a0}, beats_third{v0};

    SECTION(0x80117760) {
        if (mode == by_farthest) {
            BLOCK(0x80117760, 6);
            first = vertex_depths[0];
            if (first > (chosen = vertex_depths[1])) {
                BLOCK(0x80117778, 3);
                beats_third = first > (third = vertex_depths[2]);
                goto first_or_third;
            }
            BLOCK(0x80117794, 3);
            beats_third = chosen > (third = vertex_depths[2]);
        } else {
            BLOCK(0x801177A0, 2);
            // The average is worked out by the GTE and stored directly, so this path returns
            // before the shift by 2 that the other two modes go through.
            if (mode != by_nearest) {
                BLOCK(0x801177F0, 2);
                store_average_depth(gte::AVSZ3, poly_depth_word);
                return done();
            }
            BLOCK(0x801177A8, 6);
            first = vertex_depths[0];
            if (first < (chosen = vertex_depths[1])) {
                BLOCK(0x801177C0, 3);
                beats_third = first < (third = vertex_depths[2]);
                goto first_or_third;
            }
            BLOCK(0x801177CC, 3);
            beats_third = chosen < (third = vertex_depths[2]);
        }
        JOIN(0x801177D8, 2);
        // Here chosen still holds the second depth, which has already beaten or equalled the
        // first. A tie with the third takes the third, which gives the same value.
        if (!beats_third) {
            BLOCK(0x801177E0, 1);
            chosen = third;
        }
    scale:
        JOIN(0x801177E4, 1);
    store:
        JOIN(0x801177E8, 2);
        poly_depth_word = chosen >> 2;
        return done();

    first_or_third:
        // Reached when the first depth beat the second. The third is put into chosen first and
        // replaced by the first if that one wins: with by_farthest and 900, 400, 600, chosen
        // becomes 600, then 900. Both labels end in the same shift and store.
        JOIN(0x80117784, 2);
        chosen = third;
        if (!beats_third) goto scale;
        BLOCK(0x8011778C, 2);
        chosen = first;
        goto store;
    }
}

/// Triangles are not tested against the screen.
Answer draw_triangle() {
    constexpr auto packet = triangle_packet;

    // Runs the rejections in turn: failed projection, facing, the hide flags, then the depth slot.
    // A triangle rejected by any of them returns before emit, so it does not enter the ordering
    // table.
    SECTION(0x801176B4) {
        project_face(triangle, packet);
        c = triangle->packed();
        if (projection_failed(poly_test_word)) return done();

        BLOCK(0x801176B4, 8);
        // NCLIP takes the signed area of the three projected points, whose sign tells which way
        // the face is turned. It needs all three points in the GTE, so it follows project_face.
        gte::run(gte::NCLIP);
        packet->vertex(1)->colour() = high_nibble_colour(c, colour_only);
        if (faces_away(poly_test_word)) return done();

        BLOCK(0x801176D4, 10);
        store_points(packet);
        packet->vertex(2)->colour() = low_nibble_colour(c, colour_only);
        RUN(0x801176FC, 0x80117720, is_hidden());
        // The sense is the reverse of the later test: passed() means hidden here, while after
        // depth_to_slot it means that the depth can be used.
        if (passed()) return done();

        BLOCK(0x8011772C, 13);
        // Stored whatever the mode, unlike in draw_quad, and before find_triangle_depth, which
        // reads the array for nearest and farthest.
        store_depths(vertex_depths, 3);
        mode = depth_mode(face_flags(c));
        RUN(0x80117760, 0x801177F0, find_triangle_depth());
        JOIN(0x801177F8, 11);
        RUN(0x80117824, 0x80117828, section::depth_to_slot(poly_depth_word));
        if (!passed()) return done();

        BLOCK(0x80117838, 14);
        packet->vertex(2)->uv() = triangle->uv2();
        // depth_to_slot has run on poly_depth_word by now, so its value can pick the slot of the
        // ordering table.
        emit(packet, ordering_slot(ordering_table, poly_depth_word));
        return done();
    }
}

Answer draw_triangles() {
    constexpr Frame frame{8, 0, s0, s1};

    ROUTINE(0x801175FC, 13) {
        frame.open();
        triangle = a0;
        triangle_packet = prim_buffer_ptr;
        // The count is tested before it is lowered: 3 draws three triangles, and 0 draws none. It
        // leaves the register at -1, so a negative count must not be passed in.
        if (remaining-- != 0) {
            BLOCK(0x80117630, 7);
            do {
                JOIN(0x8011764C, 26);
                RUN(0x801176B4, 0x80117838, draw_triangle());
                JOIN(0x80117870, 5);
                ++triangle;
            } while (remaining-- != 0);
        }
        BLOCK(0x80117884, 7);
        // prim_buffer_ptr is read before the loop and written back here. In between, the
        // triangle_packet register holds the current position.
        prim_buffer_ptr = triangle_packet;
        return frame.ret(triangle);
    }
}

// ---- quads ----

constexpr Cursor<QuadRecord> quad{t3};
constexpr Cursor<QuadPacket> quad_packet{t1};

/// Depth mode 3 takes the nearest vertex.
Answer draw_quad() {
    constexpr auto packet = quad_packet;

    // The facing test uses the first three vertices; the fourth is projected only for quads that
    // pass it. The later steps need all four points, so the order of projection, storing and
    // testing matters.
    SECTION(0x80117960) {
        project_face(quad, packet, colour_only);
        c = quad->packed();
        if (projection_failed(poly_test_word)) return done();

        BLOCK(0x80117960, 9);
        gte::run(gte::NCLIP);
        packet->vertex(0)->texture() = quad->texture0();
        if (faces_away(poly_test_word)) return done();

        BLOCK(0x80117984, 23);
        // The first three points are saved before the fourth vertex is projected, because a
        // further GTE projection pushes the screen coordinate queue along and drops the oldest
        // point.
        store_points(packet);
        project_last_vertex(quad, packet, c, colour_only);
        // The projection is tested a second time because the fourth vertex went through the GTE on
        // its own, after the first test.
        if (projection_failed(poly_test_word)) return done();

        BLOCK(0x801179E0, 6);
        // The screen test reads the packet, so the fourth point must be in it beforehand.
        store_point(packet->vertex(3)->point());
        RUN(0x801179F8, 0x80117A70, section::touches_screen(packet));
        if (!passed()) return done();

        BLOCK(0x80117A84, 4);
        RUN(0x80117A94, 0x80117AB8, is_hidden());
        if (passed()) return done();

        BLOCK(0x80117AC4, 3);
        mode = depth_mode(face_flags(c));
        if (mode != by_average) {
            BLOCK(0x80117AD0, 14);
            // The GTE's depth queue has four entries, so after the fourth projection it holds the
            // depths of the whole quad. The average path works on that queue through AVSZ4 and
            // leaves vertex_depths untouched.
            store_depths(vertex_depths, 4);
            RUN(0x80117B08, 0x80117B94, section::extreme_quad_depth(mode, vertex_depths, poly_depth_word));
        } else {
            BLOCK(0x80117B9C, 2);
            store_average_depth(gte::AVSZ4, poly_depth_word);
        }
        JOIN(0x80117BA4, 11);
        RUN(0x80117BD0, 0x80117BD4, section::depth_to_slot(poly_depth_word));
        if (!passed()) return done();

        BLOCK(0x80117BE4, 16);
        copy_last_uvs(quad, packet);
        emit(packet, ordering_slot(ordering_table, poly_depth_word));
        return done();
    }
}

Answer draw_quads() {
    constexpr Frame frame{16, 0, s1, s2, s0};

    ROUTINE(0x801178A0, 14) {
        frame.open();
        quad = a0;
        quad_packet = prim_buffer_ptr;
        // Counts as draw_triangles does: 0 draws nothing, and otherwise the loop runs once for
        // each quad, whether or not draw_quad accepts it.
        if (remaining-- != 0) {
            BLOCK(0x801178D8, 8);
            do {
                JOIN(0x801178F8, 26);
                RUN(0x80117960, 0x80117BE4, draw_quad());
                JOIN(0x80117C24, 5);
                ++quad;
            } while (remaining-- != 0);
        }
        BLOCK(0x80117C38, 8);
        prim_buffer_ptr = quad_packet;
        return frame.ret(quad);
    }
}

}  // namespace
}  // namespace stage_b_scene_drawing

BODY(stage_b, func_801175FC, stage_b_scene_drawing::draw_triangles());
BODY(stage_b, func_801178A0, stage_b_scene_drawing::draw_quads());
