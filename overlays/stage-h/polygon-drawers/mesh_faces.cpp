// The mesh drawers: a list of triangles and a list of quads made into shaded textured packets, and the driver that
// draws a mesh block's two lists one after the other.
//
// Each list drawer takes the first face, the ordering table and a count, and answers the address past its last face.
// The top byte of a face's word +4 is its depth mode: 0 sorts it by the average, 1 by the farthest vertex, any other
// value by the nearest. The same three routines stand in several stage overlays. The count runs down past 0, so a list
// drawer leaves a2 at -1, even for an empty list.
#include "game/draw.h"

namespace stage_h::polygon_drawers {
namespace {

constexpr Int ordering_table{a1}, remaining{a2}, packed{t2}, staged{t3}, mode{t4};
constexpr LocalTable<s32> depths{0};

// ---- triangles ----

constexpr Cursor<TriangleRecord> triangle{t0};
constexpr Cursor<TrianglePacket> triangle_packet{t1};

/// Every depth mode is linked; a face that fails a test leaves its first words behind for the next to overwrite.
Answer draw_triangle() {
    constexpr auto packet = triangle_packet;

    SECTION(0x8011586C) {
        RUN(0x8011586C, 0x80115A00,
            section::sorted_triangle(triangle, packet, staged, packed, mode, depths, poly_test_word, poly_depth_word));
        if (!passed()) return done();

        BLOCK(0x80115A10, 14);
        link_triangle(triangle, triangle_packet, ordering_table, poly_depth_word);
        return done();
    }
}

Answer draw_triangles() {
    constexpr Frame frame{16};

    ROUTINE(0x801157CC, 10) {
        frame.open();
        triangle = a0;
        triangle_packet = prim_buffer_ptr;
        remaining = remaining - 1;
        if (remaining != -1) {
            BLOCK(0x801157F4, 4);
            do {
                JOIN(0x80115804, 26);
                RUN(0x8011586C, 0x80115A10, draw_triangle());
                JOIN(0x80115A48, 5);
                ++triangle;
                remaining = remaining - 1;
            } while (remaining != -1);
        }
        BLOCK(0x80115A5C, 5);
        prim_buffer_ptr = triangle_packet;
        return frame.ret(triangle);
    }
}

// ---- quads ----

constexpr Cursor<QuadRecord> quad{t0};
constexpr Cursor<QuadPacket> quad_packet{t1};

/// Only a quad sorted by its average is linked: any other mode leaves its chosen depth in the depth word, and the quad
/// is dropped. The drawers of every overlay that carries them do the same.
Answer draw_quad() {
    constexpr auto packet = quad_packet;

    SECTION(0x80115B10) {
        RUN(0x80115B10, 0x80115CF8,
            section::projected_quad(quad, packet, staged, packed, mode, depths, poly_test_word, poly_depth_word));
        if (verdict() != section::sorted_by_average) return done();

        BLOCK(0x80115D00, 13);
        store_average_depth(gte::AVSZ4, poly_depth_word);
        RUN(0x80115D34, 0x80115D38, section::depth_to_slot(poly_depth_word));
        if (!passed()) return done();

        BLOCK(0x80115D48, 13);
        link_packet(packet.get(), ordering_slot(ordering_table, poly_depth_word));
        copy_last_uvs(quad, packet);
        ++quad_packet;
        return done();
    }
}

Answer draw_quads() {
    constexpr Frame frame{16};

    ROUTINE(0x80115A70, 10) {
        frame.open();
        quad = a0;
        quad_packet = prim_buffer_ptr;
        remaining = remaining - 1;
        if (remaining != -1) {
            BLOCK(0x80115A98, 4);
            do {
                JOIN(0x80115AA8, 26);
                RUN(0x80115B10, 0x80115D48, draw_quad());
                JOIN(0x80115D7C, 5);
                ++quad;
                remaining = remaining - 1;
            } while (remaining != -1);
        }
        BLOCK(0x80115D90, 5);
        prim_buffer_ptr = quad_packet;
        return frame.ret(quad);
    }
}

// ---- mesh blocks ----

/// The quad list begins where the triangle drawer says that its list ends.
Answer draw_mesh_block() {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Ref<PolyBlock> block{a0};
    constexpr Int face_counts{s0}, table{s1};
    constexpr Routine draw_triangles{0x801157CC}, draw_quads{0x80115A70};

    STORES(0x80115DA8, 0x80115DB0, 0x80115DB4);
    ROUTINE(0x80115DA4, 9) {
        frame.open();
        table = a1;
        face_counts = block->face_counts();
        CALL(moved(draw_triangles)(block->tri_records(), a1, u16(face_counts)), 0x80115DC8, 4);
        CALL(moved(draw_quads)(v0, table, u32(face_counts) >> 16), 0x80115DD8, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::polygon_drawers

BODY(stage_h, func_801157CC, polygon_drawers::draw_triangles());
BODY(stage_h, func_80115A70, polygon_drawers::draw_quads());
BODY(stage_h, func_80115DA4, polygon_drawers::draw_mesh_block());
BODY(stage_j, func_801103F4, stage_h::polygon_drawers::draw_triangles());
BODY(stage_j, func_80110698, stage_h::polygon_drawers::draw_quads());
BODY(stage_j, func_801109CC, stage_h::polygon_drawers::draw_mesh_block());
BODY(stage_l, func_80114458, stage_h::polygon_drawers::draw_triangles());
BODY(stage_l, func_801146FC, stage_h::polygon_drawers::draw_quads());
BODY(stage_l, func_80114A30, stage_h::polygon_drawers::draw_mesh_block());
BODY(stage_m, func_80113150, stage_h::polygon_drawers::draw_triangles());
BODY(stage_m, func_801133F4, stage_h::polygon_drawers::draw_quads());
BODY(stage_m, func_80113728, stage_h::polygon_drawers::draw_mesh_block());
BODY(stage_r, func_8010AB20, stage_h::polygon_drawers::draw_triangles());
BODY(stage_r, func_8010ADC4, stage_h::polygon_drawers::draw_quads());
BODY(stage_r, func_8010B0F8, stage_h::polygon_drawers::draw_mesh_block());
BODY(stage_t, func_8010BB40, stage_h::polygon_drawers::draw_triangles());
BODY(stage_t, func_8010BDE4, stage_h::polygon_drawers::draw_quads());
BODY(stage_t, func_8010C118, stage_h::polygon_drawers::draw_mesh_block());
BODY(stage_u, func_8010B6BC, stage_h::polygon_drawers::draw_triangles());
BODY(stage_u, func_8010B960, stage_h::polygon_drawers::draw_quads());
BODY(stage_u, func_8010BC94, stage_h::polygon_drawers::draw_mesh_block());
BODY(stage_v, func_80113EB4, stage_h::polygon_drawers::draw_triangles());
BODY(stage_v, func_80114158, stage_h::polygon_drawers::draw_quads());
