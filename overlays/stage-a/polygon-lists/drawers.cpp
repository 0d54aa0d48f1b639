// The GTE polygon list drawers of the overlay's 3D effect: lists of triangles and of quads, whose textures may scroll.
//
// Each takes the first record, an ordering table and a count, keeps all three, and answers the end of its list.
// Neither knows of the wide-screen margin.
#include "game/draw.h"

namespace {

/// In a record's flags. Like any other bit, it also has the record take a vertex's depth instead of the average.
constexpr int scrolls = 4;

/// Added to u and v as one halfword, so u carries into v.
constexpr Cell<s16> texture_scroll_offset{0x80145A6E};

constexpr Int first_record{a0}, ordering_table{a1}, record_count{a2}, remaining{t9};
constexpr Int z2_word{t4}, packed{t5}, flags{t6}, depth{t1};

// ---- triangles ----

constexpr Cursor<TriangleRecord> triangle{t0};
constexpr Cursor<TrianglePacket> triangle_packet{t8};

/// Vertex 0's texture coordinates take the offset twice, vertex 1's once and vertex 2's not at all.
void scroll_triangle() {
    const Cell<u16> uv0 = triangle_packet->vertex(0)->uv(), uv1 = triangle_packet->vertex(1)->uv();
    const s32 offset = texture_scroll_offset, uv0_read = uv0, uv1_read = uv1;
    uv0 = uv0_read + offset;
    uv1 = uv1_read + offset;
    uv0 += offset;
}

Answer draw_triangle() {
    constexpr Cursor<TrianglePacket> packet = triangle_packet;
    constexpr Int xy0{t1}, xy1{t2}, xy2{t3}, texture0{t1}, texture1{t2}, colour0{t4}, flag_word{v1}, area{v1};

    SECTION(0x80141028) {
        load_three_vertices(triangle.get(), triangle->z2_uv2(), z2_word);
        packet->vertex(2)->texture() = word(z2_word) >> 16;
        gte::run(gte::RTPT);
        texture0 = triangle->texture0();
        texture1 = triangle->texture1();
        colour0 = triangle->colour0();
        packed = triangle->packed();
        gte::get(gte::FLAG, flag_word);
        packet->vertex(0)->texture() = texture0;
        packet->vertex(1)->texture() = texture1;
        if (flag_word < 0) return done();

        BLOCK(0x80141028, 10);
        gte::get(gte::SXY0, xy0);
        gte::get(gte::SXY1, xy1);
        gte::get(gte::SXY2, xy2);
        packet->vertex(0)->point()->xy() = xy0;
        packet->vertex(1)->point()->xy() = xy1;
        packet->vertex(2)->point()->xy() = xy2;
        RUN(0x80141050, 0x80141084, section::words_touch_screen(xy0, xy1, xy2));
        if (!passed()) return done();

        BLOCK(0x8014108C, 9);
        gte::run(gte::NCLIP);
        packet->vertex(1)->colour() = high_nibble_colour(packed, colour_and_top);
        packet->vertex(0)->colour() = colour0;
        gte::get(gte::MAC0, area);
        packet->vertex(2)->colour() = low_nibble_colour(packed, colour_and_top);
        if (area <= 0) return done();

        BLOCK(0x801410B0, 4);
        if ((flags = flags_byte_of(packed)) & scrolls) {
            BLOCK(0x801410C0, 12);
            scroll_triangle();
        }
        JOIN(0x801410F0, 2);
        if (flags) {
            RUN(0x801410F8, 0x80141154, section::triangle_vertex_depth(flags, depth, t2, t3));
        } else {
            BLOCK(0x80141160, 6);
            take_average_depth(gte::AVSZ3, depth);
        }
        BLOCK(0x8014117C, 7);
        RUN(0x80141198, 0x801411A0, section::link_in_inner_slot(packet, ordering_table, depth));
        return done();
    }
}

Answer draw_triangles() {
    ROUTINE(0x80140FBC, 2) {
        triangle = first_record;
        if (record_count) {
            BLOCK(0x80140FC4, 5);
            triangle_packet = prim_buffer_ptr;
            remaining = record_count;
            do {
                JOIN(0x80140FD8, 20);
                RUN(0x80141028, 0x801411A0, draw_triangle());
                JOIN(0x801411BC, 3);
                ++triangle;
            } while (--remaining);
            BLOCK(0x801411C8, 2);
            prim_buffer_ptr = triangle_packet;
        }
        JOIN(0x801411D0, 2);
        return ret(triangle);
    }
}

// ---- quads ----

constexpr Cursor<QuadRecord> quad{t0};
constexpr Cursor<QuadPacket> quad_packet{t8};

/// A quad is not tested against the screen.
Answer draw_quad() {
    constexpr Cursor<QuadPacket> packet = quad_packet;

    SECTION(0x80141234) {
        RUN(0x80141234, 0x80141250, section::facing_quad(quad, packet, packed, z2_word));
        if (!passed()) return done();

        BLOCK(0x801412D4, 5);
        store_point(packet->vertex(3)->point());
        if ((flags = flags_byte_of(packed)) & scrolls) {
            BLOCK(0x801412E8, 16);
            const s32 offset = texture_scroll_offset;
            for (int i = 0; i < QuadPacket::vertices; ++i) packet->vertex(i)->uv() += offset;
        }
        JOIN(0x80141328, 2);
        if (flags) {
            RUN(0x80141330, 0x801413B0, section::quad_vertex_depth(flags, depth, t2, t3, t4));
        } else {
            BLOCK(0x801413BC, 6);
            take_average_depth(gte::AVSZ4, depth);
        }
        BLOCK(0x801413D8, 7);
        RUN(0x801413F4, 0x801413FC, section::link_in_inner_slot(packet, ordering_table, depth));
        return done();
    }
}

Answer draw_quads() {
    ROUTINE(0x801411D8, 2) {
        quad = first_record;
        if (record_count) {
            BLOCK(0x801411E0, 5);
            quad_packet = prim_buffer_ptr;
            remaining = record_count;
            do {
                JOIN(0x801411F4, 16);
                RUN(0x80141234, 0x801413FC, draw_quad());
                JOIN(0x80141418, 3);
                ++quad;
            } while (--remaining);
            BLOCK(0x80141424, 2);
            prim_buffer_ptr = quad_packet;
        }
        JOIN(0x8014142C, 2);
        return ret(quad);
    }
}

}  // namespace

BODY(stage_a, func_80140FBC, draw_triangles());
BODY(stage_a, func_801411D8, draw_quads());
