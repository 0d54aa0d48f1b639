// Draws lists of textured triangles and quads whose vertex colours are depth-cued, each by its own vertex's depth
// between depth_cue_near and depth_cue_far. Both drawers take the first record, the ordering table and the count, and
// return the address past the last record.
#include "game/draw.h"

namespace {

constexpr Cell<s32> depth_cue_near{0x80143D2C}, depth_cue_far{0x80143D30};
constexpr Address depth_cue_base = 0x80140000;  // of depth_cue_near (+0x3D2C) and depth_cue_far (+0x3D30)

constexpr Frame frame{0x18, 0x10, s0};
constexpr LocalTable<s32> vertex_depths{0x00};
constexpr Int remaining{a2}, ordering_table{s0};
constexpr Int packed{v1}, mode{v1}, factor{v1}, colour{a3};  // v1 serves one after the other

/// Sets `colour` to the vertex's packet colour word and `factor` to its depth-cue factor, 0 to 4096.
Answer measure_factor(Ref<TexturedVertex> colour_word, int number) {
    constexpr Int near{a0}, divisor{v0};

    SECTION(0) {
        near = depth_cue_near;
        colour = colour_word->colour();
        factor = vertex_depths[number] - near;
        if (factor >= 0) {
            BLOCK(0x00, 6);
            factor <<= 12;
            divisor = depth_cue_far - near;
            RUN(0x18, 0x30, checked_divide(factor, divisor));
            JOIN(0x34, 5);
            factor = quotient();
            if (factor > fixed_one) {
                BLOCK(0x48, 2);
                factor = fixed_one;
                return done();
            }
            BLOCK(0x50, 2);
            if (factor >= 0) return done();
        }
        BLOCK(0x58, 1);
        factor = 0;
        return done();
    }
}

/// Depth-cues one vertex's colour. Its last block, of `count` instructions, runs on into whatever follows.
template <class P>
Answer cue_vertex(Ref<P> packet, Ref<TexturedVertex> colour_word, int number, u32 count) {
    SECTION(0) {
        colour_word = packet->vertex(number);
        RUN(0x00, 0x58, measure_factor(colour_word, number));
        JOIN(0x5C, count);
        depth_cue(colour_word->colour(), colour, factor);
        return done();
    }
}

// ---- triangles ----

constexpr Cursor<TriSourceRecord> triangle{t6, t5, 0x22};
constexpr Cursor<TrianglePacket> triangle_packet{t1, t0, 0x24};

Answer draw_triangle() {
    constexpr auto packet = triangle_packet;
    constexpr Ref<TexturedVertex> colour_word{t3};  // the address of the packet colour word being depth-cued

    SECTION(0x8013D1A4) {
        project_face(triangle, packet);
        if (projection_failed(poly_test_word)) return done();

        BLOCK(0x8013D1A4, 10);
        gte::run(gte::NCLIP);
        packed = triangle->packed();
        packet->vertex(1)->colour() = high_nibble_colour(packed, colour_and_top);
        if (faces_away(poly_test_word)) return done();

        BLOCK(0x8013D1CC, 8);
        store_points(packet);
        RUN(0x8013D1EC, 0x8013D23C, section::touches_screen(packet));
        if (!passed()) return done();

        BLOCK(0x8013D250, 12);
        packet->vertex(2)->colour() = low_nibble_colour(packed, colour_and_top);
        store_depths(vertex_depths, 3);
        mode = depth_mode(face_flags(packed));
        RUN(0x8013D280, 0x8013D318, section::select_depth(mode, vertex_depths, poly_depth_word));
        JOIN(0x8013D320, 11);
        RUN(0x8013D34C, 0x8013D350, section::depth_to_slot(poly_depth_word));
        if (!passed()) return done();

        BLOCK(0x8013D360, 6);
        RUN(0x8013D378, 0x8013D3D4, cue_vertex(packet, colour_word, 0, 12));
        RUN(0x8013D404, 0x8013D460, cue_vertex(packet, colour_word, 1, 12));
        RUN(0x8013D490, 0x8013D4EC, cue_vertex(packet, colour_word, 2, 20));
        packet->vertex(2)->uv() = triangle->uv2();
        emit(packet, ordering_slot(ordering_table, poly_depth_word));
        return done();
    }
}

Answer draw_triangles() {
    ROUTINE(0x8013D0F8, 12) {
        frame.open();
        t6 = a0;  // the other pointers are set only once there is a face to draw
        ordering_table = a1;
        t1 = prim_buffer_ptr;
        t7 = poly_test_word.address, t2 = poly_depth_word.address;
        if (remaining-- != 0) {
            BLOCK(0x8013D128, 6);
            t8 = colour_and_top, a1 = t9 = depth_cue_base;
            t5 = a0 + 0x22, t0 = t1 + 0x24;
            do {
                JOIN(0x8013D140, 25);
                RUN(0x8013D1A4, 0x8013D4EC, draw_triangle());
                JOIN(0x8013D53C, 5);
                ++triangle;
            } while (remaining-- != 0);
        }
        BLOCK(0x8013D550, 6);
        frame.close();  // the saved registers come back before the buffer's end is stored
        prim_buffer_ptr = triangle_packet;
        return ret(triangle);
    }
}

// ---- quads ----

constexpr Cursor<QuadSourceRecord> quad{t6, t5, 0x10};
constexpr Cursor<QuadPacket> quad_packet{t2, t0, 0x30};

/// Projects the first three vertices and unpacks the first two colours.
void project_quad(Ref<QuadPacket> packet) {
    load_vertices(quad.get());
    const u32 colours = quad->packed_front();
    packet->vertex(0)->colour() = high_nibble_colour(colours, colour_and_top);
    gte::run(gte::RTPT);
    packet->vertex(1)->colour() = low_nibble_colour(colours, colour_and_top);
}

Answer draw_quad() {
    constexpr auto packet = quad_packet;
    constexpr Ref<TexturedVertex> colour_word{t1};  // the address of the packet colour word being depth-cued

    SECTION(0x8013D614) {
        project_quad(packet);
        packed = quad->packed();
        if (projection_failed(poly_test_word)) return done();

        BLOCK(0x8013D614, 9);
        gte::run(gte::NCLIP);
        packet->vertex(0)->texture() = quad->texture0();
        if (faces_away(poly_test_word)) return done();

        BLOCK(0x8013D638, 23);
        store_points(packet);
        project_last_vertex(quad, packet, packed, colour_and_top);
        if (projection_failed(poly_test_word)) return done();

        BLOCK(0x8013D694, 6);
        store_point(packet->vertex(3)->point());
        RUN(0x8013D6AC, 0x8013D724, section::touches_screen(packet));
        if (!passed()) return done();

        BLOCK(0x8013D738, 15);
        store_depths(vertex_depths, 4);
        mode = depth_mode(face_flags(packed));
        RUN(0x8013D774, 0x8013D818, section::select_quad_depth(mode, vertex_depths, poly_depth_word));
        JOIN(0x8013D820, 11);
        RUN(0x8013D84C, 0x8013D850, section::depth_to_slot(poly_depth_word));
        if (!passed()) return done();

        BLOCK(0x8013D860, 6);
        RUN(0x8013D878, 0x8013D8D4, cue_vertex(packet, colour_word, 0, 12));
        RUN(0x8013D904, 0x8013D960, cue_vertex(packet, colour_word, 1, 12));
        RUN(0x8013D990, 0x8013D9EC, cue_vertex(packet, colour_word, 2, 12));
        RUN(0x8013DA1C, 0x8013DA78, cue_vertex(packet, colour_word, 3, 22));
        copy_last_uvs(quad, packet);
        emit(packet, ordering_slot(ordering_table, poly_depth_word));
        return done();
    }
}

Answer draw_quads() {
    ROUTINE(0x8013D568, 12) {
        frame.open();
        t6 = a0;  // the other pointers are set only once there is a face to draw
        ordering_table = a1;
        t2 = prim_buffer_ptr;
        t8 = poly_test_word.address, t3 = poly_depth_word.address;
        if (remaining-- != 0) {
            BLOCK(0x8013D598, 6);
            t7 = colour_and_top, a1 = t9 = depth_cue_base;
            t5 = a0 + 0x10, t0 = t2 + 0x30;
            do {
                JOIN(0x8013D5B0, 25);
                RUN(0x8013D614, 0x8013DA78, draw_quad());
                JOIN(0x8013DAD0, 5);
                ++quad;
            } while (remaining-- != 0);
        }
        BLOCK(0x8013DAE4, 6);
        frame.close();  // the saved registers come back before the buffer's end is stored
        prim_buffer_ptr = quad_packet;
        return ret(quad);
    }
}

}  // namespace

BODY(stage_b, func_8013D0F8, draw_triangles());
BODY(stage_b, func_8013D568, draw_quads());
