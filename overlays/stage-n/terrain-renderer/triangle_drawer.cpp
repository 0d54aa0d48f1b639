// The terrain's triangles: each projected, tested and made into a shaded textured packet.
//
// A triangle is left out when its projection overflows, when it faces away (unless its flags make it two-sided), when
// no corner passes the horizontal test or none the vertical test, or when its depth finds no slot. Its words stay
// in the buffer for the next triangle to overwrite. The depth's band is chosen from the depth less 233, so a depth
// just past a band's edge lands in a nearer slot than one just before it, and nothing nearer than 233 is drawn.
#include "overlays/stage-n/terrain-renderer/terrain.h"

namespace stage_n::terrain {
namespace {

/// In a triangle's flags: it is drawn from either side.
constexpr u32 two_sided = 1;

constexpr Int ordering_table{a1}, remaining{a2}, packed{t1}, depth{v1};
constexpr Cursor<TerrainTriangleRecord> triangle{a0};
constexpr Cursor<TrianglePacket> triangle_packet{a3};

Answer draw_triangle() {
    constexpr auto record = triangle;
    constexpr auto packet = triangle_packet;

    SECTION(0x80110130) {
        load_points_then_depths(record.get());
        packet->vertex(0)->colour() = record->colour0();
        gte::run(gte::RTPT);
        packet->vertex(0)->texture() = record->texture0();
        packet->vertex(1)->texture() = record->texture1();
        if (projection_failed(poly_test_word)) return done();

        BLOCK(0x80110130, 5);
        packed = record->packed();
        packet->vertex(1)->colour() = high_nibble_colour(packed, colour_only);
        if (!(record->flags() & two_sided)) {
            BLOCK(0x80110144, 6);
            gte::run(gte::NCLIP);
            if (faces_away(poly_test_word)) return done();
        }
        BLOCK(0x8011015C, 8);
        store_points(packet);
        RUN(0x8011017C, 0x801101CC, section::touches_screen(packet));
        if (!passed()) return done();

        BLOCK(0x801101E0, 14);
        store_average_depth(gte::AVSZ3, poly_depth_word);
        depth = poly_depth_word;
        depth = terrain_slot(depth);
        poly_depth_word = depth;
        if (!is_slot(depth)) {
            BLOCK(0x80110218, 1);
            poly_depth_word = -1;
        }
        JOIN(0x8011021C, 4);
        depth = poly_depth_word;
        if (depth < 0) return done();

        BLOCK(0x8011022C, 16);
        packet->vertex(2)->colour() = low_nibble_colour(packed, colour_only);
        packet->vertex(2)->uv() = record->uv2();
        link_packet(packet.get(), ordering_slot(word(ordering_table), depth));
        ++triangle_packet;
        return done();
    }
}

/// Answers a0 + 36 x a2, the address just past the last record.
Answer draw_triangles() {
    ROUTINE(0x80110094, 9) {
        triangle_packet = prim_buffer_ptr;
        if (remaining != 0) {
            BLOCK(0x801100B8, 4);
            do {
                JOIN(0x801100C8, 26);
                RUN(0x80110130, 0x8011022C, draw_triangle());
                JOIN(0x8011026C, 5);
                ++triangle;
                remaining = remaining - 1;
            } while (remaining != 0);
        }
        BLOCK(0x80110280, 4);
        prim_buffer_ptr = triangle_packet;
        return ret(triangle);
    }
}

}  // namespace
}  // namespace stage_n::terrain

BODY(stage_n, func_80110094, stage_n::terrain::draw_triangles());
