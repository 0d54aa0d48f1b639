// The packet builders of the overlay's models: a run of triangles or of quads becomes sorted, textured packets.
//
// Each takes the first record, an ordering table and a count, and answers the address past the last record. Every
// value stays in registers. Only the triangles are tested against the 320 x 240 screen; only slots 5 to 2046 of the
// table are read and written.
#include "game/draw.h"

namespace stage_f::mesh_builders {
namespace {

// These registers are shared by the triangle and quad routines. The caller supplies ordering_table
// and remaining, while last_z, packed, depth_mode and depth are rewritten for each record.
constexpr Int ordering_table{a1}, remaining{a2}, last_z{t4}, packed{t5}, depth_mode{t6}, depth{t1};

// ---- triangles ----

constexpr Cursor<TriangleRecord> triangle{t0};
constexpr Cursor<TrianglePacket> triangle_packet{t8};

// Works on one record and returns early when a test fails. Packet fields are written before the
// tests finish, but a rejected packet is never linked, so its contents are not drawn.
Answer build_triangle() {
    constexpr Cursor<TrianglePacket> packet = triangle_packet;
    // Several names share a register: colour0 takes t4 from last_z, xy0 takes t1, which later
    // holds depth, and flag_word and mac0 are both v1. Each value must be used up before the next
    // name is written.
    constexpr Int xy0{t1}, xy1{t2}, xy2{t3}, colour0{t4}, flag_word{v1}, mac0{v1};

    SECTION(0x80131230) {
        load_three_vertices(triangle.get(), triangle->z2_uv2(), last_z);
        // The high half of last_z holds the third vertex's texture word. It has to be taken before
        // colour0 is loaded into the same register.
        packet->vertex(2)->texture() = word(last_z) >> 16;
        gte::run(gte::RTPT);
        packet->vertex(0)->texture() = triangle->texture0();
        packet->vertex(1)->texture() = triangle->texture1();
        gte::get(gte::FLAG, flag_word);
        // Bit 31 of FLAG sums up the GTE's projection errors, so a negative word means that a
        // vertex overflowed or was clamped. FLAG is read before NCLIP, because each GTE command
        // rewrites it.
        if (flag_word < 0) return done();

        BLOCK(0x80131230, 10);
        store_points(packet);
        gte::get(gte::SXY0, xy0);
        gte::get(gte::SXY1, xy1);
        gte::get(gte::SXY2, xy2);
        RUN(0x80131258, 0x8013128C, section::words_touch_screen(xy0, xy1, xy2));
        if (!passed()) return done();

        BLOCK(0x80131294, 9);
        gte::run(gte::NCLIP);
        packed = triangle->packed();
        colour0 = triangle->colour0();
        packet->vertex(1)->colour() = high_nibble_colour(packed, colour_and_top);
        packet->vertex(0)->colour() = colour0;
        packet->vertex(2)->colour() = low_nibble_colour(packed, colour_and_top);
        gte::get(gte::MAC0, mac0);
        // NCLIP works on the screen points that RTPT left in the GTE. A result of zero (edge-on)
        // or below (facing away) drops the triangle.
        if (mac0 <= 0) return done();

        BLOCK(0x801312B8, 3);
        // The assignment is intended: a zero mode byte selects the average of the three depths,
        // any other value the per-vertex calculation.
        if ((depth_mode = depth_mode_byte_of(packed))) {
            RUN(0x801312C4, 0x80131320, section::triangle_vertex_depth(depth_mode, depth, t2, t3));
        } else {
            BLOCK(0x8013132C, 5);
            take_average_depth(gte::AVSZ3, depth);
        }
        JOIN(0x80131340, 7);
        RUN(0x8013135C, 0x80131364, section::link_in_inner_slot(packet, ordering_table, depth));
        return done();
    }
}

Answer build_triangles() {
    ROUTINE(0x801311D0, 2) {
        triangle = a0;
        // The loop tests its count at the end, so a count of 0 must be skipped here; the answer is
        // then the address passed in and prim_buffer_ptr is left alone.
        if (remaining) {
            BLOCK(0x801311D8, 3);
            triangle_packet = prim_buffer_ptr;
            do {
                JOIN(0x801311E4, 19);
                RUN(0x80131230, 0x80131364, build_triangle());
                JOIN(0x80131380, 3);
                ++triangle;
            } while (--remaining);
            BLOCK(0x8013138C, 2);
            // The buffer pointer lives in triangle_packet during the run and is written back once.
            prim_buffer_ptr = triangle_packet;
        }
        JOIN(0x80131394, 2);
        return ret(triangle);
    }
}

// ---- quads ----

constexpr Cursor<QuadRecord> quad{t0};
constexpr Cursor<QuadPacket> quad_packet{t8};

/// A quad is not tested against the screen.
Answer build_quad() {
    constexpr Cursor<QuadPacket> packet = quad_packet;

    SECTION(0x801313F0) {
        RUN(0x801313F0, 0x8013140C, section::facing_quad(quad, packet, packed, last_z));
        if (!passed()) return done();

        BLOCK(0x80131490, 4);
        // The fourth point is stored only once the quad has passed the facing test.
        store_point(packet->vertex(3)->point());
        if ((depth_mode = depth_mode_byte_of(packed))) {
            RUN(0x801314A0, 0x80131520, section::quad_vertex_depth(depth_mode, depth, t2, t3, t4));
        } else {
            BLOCK(0x8013152C, 5);
            // AVSZ4 averages four depths, so all four vertices must have been projected by now.
            take_average_depth(gte::AVSZ4, depth);
        }
        JOIN(0x80131540, 7);
        RUN(0x8013155C, 0x80131564, section::link_in_inner_slot(packet, ordering_table, depth));
        return done();
    }
}

Answer build_quads() {
    ROUTINE(0x801313A0, 2) {
        quad = a0;
        if (remaining) {
            BLOCK(0x801313A8, 3);
            quad_packet = prim_buffer_ptr;
            do {
                JOIN(0x801313B4, 15);
                RUN(0x801313F0, 0x80131564, build_quad());
                JOIN(0x80131580, 3);
                ++quad;
            } while (--remaining);
            BLOCK(0x8013158C, 2);
            prim_buffer_ptr = quad_packet;
        }
        JOIN(0x80131594, 2);
        return ret(quad);
    }
}

}  // namespace
}  // namespace stage_f::mesh_builders

BODY(stage_f, func_801311D0, stage_f::mesh_builders::build_triangles());
// Both stages share one body, so a change to it affects both.
BODY(stage_k, func_80112DEC, stage_f::mesh_builders::build_triangles());  // stage K's triangle drawer

BODY(stage_f, func_801313A0, stage_f::mesh_builders::build_quads());
BODY(stage_k, func_80112FBC, stage_f::mesh_builders::build_quads());  // stage K's quad drawer
