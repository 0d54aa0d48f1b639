// The renderers of a model part: a list of triangles and a list of quads made into GPU triangle and quad packets.
//
// Their caller, 0x8010C2A4, draws a model part with them: the triangle list first, then the quad list from what the
// triangle list answers, the address past its last face. The top byte of a face's second word is its depth mode, read
// whole: 1 takes the farthest vertex's depth, 2 the nearest's, any other value the average, and every mode is linked. A
// face that fails a test leaves the words already written where the next packet will overwrite them. Stage T holds the
// pair as it is; stage U holds it with a near window that reaches 599 back (face_list_steps.h).
#include "overlays/stage-s/renderers/face_list_steps.h"

namespace stage_s::renderers {
namespace {

// ---- triangles ----

Answer draw_triangle(NearWindow window) {
    constexpr auto packet = triangle_packet;

    SECTION(0x8010BCE0) {
        RUN(0x8010BCE0, 0x8010BD00, ::section::triangle_points(triangle, packet, staged, packed, scratch_test_word));
        if (!passed()) return done();
        // Each mode that takes one vertex's depth puts the vertices' depths in its own part of the frame.
        RUN(0x8010BD20, 0x8010BE64, ::section::triangle_depth_by_mode(packet, packed, mode, scratch_depth_word));
        if (!passed()) return done();

        RUN(0x8010BE6C, 0x8010BEB8, section::clamped_depth_slot(scratch_depth_word, window));
        link_length = tag_length<TrianglePacket>;
        if (!passed()) return done();

        BLOCK(0x8010BEC8, 14);
        link_triangle(triangle, triangle_packet, ordering_table, scratch_depth_word);
        return done();
    }
}

Answer draw_triangles(NearWindow window) {
    constexpr Frame frame{24};

    STORES(0x8010BCA0, 0x8010BCB0, 0x8010BCBC, 0x8010BCCC, 0x8010BCE8, 0x8010BCEC, 0x8010BD00, 0x8010BD04, 0x8010BD08,
           0x8010BD90, 0x8010BDB4, 0x8010BDBC, 0x8010BDC4, 0x8010BE08, 0x8010BE10, 0x8010BE18, 0x8010BE60, 0x8010BE68,
           0x8010BE84, 0x8010BEA0, 0x8010BEB4, 0x8010BED0, 0x8010BEF0, 0x8010BEF4, 0x8010BF18);
    ROUTINE(0x8010BC40, 10) {
        frame.open();
        start_face_list(triangle, triangle_packet, test_cell, depth_cell, remaining);
        if (v0 != 0) {
            BLOCK(0x8010BC68, 4);
            nibble_mask = colour_only;
            start_follower(triangle);
            start_follower(triangle_packet);
            do {
                JOIN(0x8010BC78, 26);
                RUN(0x8010BCE0, 0x8010BEC8, draw_triangle(window));
                JOIN(0x8010BF00, 5);
                ++triangle;
                count_down_faces(remaining);
            } while (v0 != 0);
        }
        BLOCK(0x8010BF14, 5);
        prim_buffer_ptr = triangle_packet;
        return frame.ret(triangle);
    }
}

// ---- quads ----

Answer draw_quad(NearWindow window) {
    constexpr auto packet = quad_packet;

    SECTION(0x8010BFC8) {
        // The first z word comes before its point, the third point before its z word.
        RUN(0x8010BFC8, 0x8010C048,
            ::section::quad_points(quad, packet, staged, packed, scratch_test_word, DepthWords::first_word_first));
        if (!passed()) return done();
        RUN(0x8010C060, 0x8010C1D8, ::section::quad_depth_by_mode(packet, packed, mode, scratch_depth_word));
        if (!passed()) return done();

        RUN(0x8010C1E0, 0x8010C22C, section::clamped_depth_slot(scratch_depth_word, window));
        link_length = tag_length<QuadPacket>;
        if (!passed()) return done();

        BLOCK(0x8010C23C, 16);
        link_quad(quad, quad_packet, ordering_table, scratch_depth_word);
        return done();
    }
}

/// The first colour keeps the command byte; the other three take the plain mask.
Answer draw_quads(NearWindow window) {
    constexpr Frame frame{32};

    STORES(0x8010BF94, 0x8010BFA4, 0x8010BFB4, 0x8010BFD4, 0x8010BFD8, 0x8010BFEC, 0x8010BFF0, 0x8010BFF4, 0x8010C00C,
           0x8010C01C, 0x8010C028, 0x8010C034, 0x8010C048, 0x8010C10C, 0x8010C114, 0x8010C11C, 0x8010C124, 0x8010C168,
           0x8010C170, 0x8010C178, 0x8010C180, 0x8010C1D4, 0x8010C1DC, 0x8010C1F8, 0x8010C214, 0x8010C228, 0x8010C244,
           0x8010C24C, 0x8010C26C, 0x8010C270, 0x8010C294);
    ROUTINE(0x8010BF28, 10) {
        frame.open();
        start_face_list(quad, quad_packet, test_cell, depth_cell, remaining);
        if (v0 != 0) {
            BLOCK(0x8010BF50, 4);
            nibble_mask = colour_only;
            start_follower(quad);
            start_follower(quad_packet);
            do {
                JOIN(0x8010BF60, 26);
                RUN(0x8010BFC8, 0x8010C23C, draw_quad(window));
                JOIN(0x8010C27C, 5);
                ++quad;
                count_down_faces(remaining);
            } while (v0 != 0);
        }
        BLOCK(0x8010C290, 5);
        prim_buffer_ptr = quad_packet;
        return frame.ret(quad);
    }
}

}  // namespace
}  // namespace stage_s::renderers

BODY(stage_s, func_8010BC40, stage_s::renderers::draw_triangles(stage_s::renderers::near_window));
BODY(stage_t, func_8010B3DC, stage_s::renderers::draw_triangles(stage_s::renderers::near_window));
BODY(stage_u, func_8010AF58, stage_s::renderers::draw_triangles(stage_s::renderers::stage_u_near_window));

BODY(stage_s, func_8010BF28, stage_s::renderers::draw_quads(stage_s::renderers::near_window));
BODY(stage_t, func_8010B6C4, stage_s::renderers::draw_quads(stage_s::renderers::near_window));
BODY(stage_u, func_8010B240, stage_s::renderers::draw_quads(stage_s::renderers::stage_u_near_window));
