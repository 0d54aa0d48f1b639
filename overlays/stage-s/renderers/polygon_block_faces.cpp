// The renderers of a polygon block: its list of triangles and its list of quads made into GPU packets,
// and the dispatcher that draws the block's two lists one after the other.
//
// They build the packets of the model part renderers, but read a face's depth mode otherwise: 0 takes the
// average depth, 1 the farthest vertex's, any other value the nearest's. Only a quad that takes its average is drawn.
#include "overlays/stage-s/renderers/face_list_steps.h"

namespace stage_s::renderers {
namespace {

/// Both modes that take one vertex's depth put the vertices' depths here.
constexpr LocalTable<s32> vertex_depths{0};

// ---- triangles ----

Answer draw_triangle() {
    constexpr auto packet = triangle_packet;

    SECTION(0x8010C444) {
        RUN(0x8010C444, 0x8010C464, ::section::triangle_points(triangle, packet, staged, packed, scratch_test_word));
        if (!passed()) return done();
        RUN(0x8010C484, 0x8010C4D4, ::section::touches_screen(packet));
        if (!passed()) return done();

        BLOCK(0x8010C4E8, 4);
        packet->vertex(2)->colour() = low_nibble_colour(packed, colour_only);
        if ((mode = depth_mode_byte_of(packed)) != by_average) {
            BLOCK(0x8010C4F8, 8);
            store_depths(vertex_depths, TriangleSourceRecord::vertices);
            RUN(0x8010C518, 0x8010C598, ::section::extreme_triangle_depth(mode, vertex_depths, scratch_depth_word));
        } else {
            BLOCK(0x8010C5A0, 2);
            store_average_depth(gte::AVSZ3, scratch_depth_word);
        }
        RUN(0x8010C5A8, 0x8010C5F4, section::clamped_depth_slot(scratch_depth_word));
        link_length = tag_length<TrianglePacket>;
        if (!passed()) return done();

        BLOCK(0x8010C604, 14);
        link_triangle(triangle, triangle_packet, ordering_table, scratch_depth_word);
        return done();
    }
}

Answer draw_block_triangles() {
    constexpr Frame frame{16};

    STORES(0x8010C404, 0x8010C414, 0x8010C420, 0x8010C430, 0x8010C44C, 0x8010C450, 0x8010C464, 0x8010C468, 0x8010C46C,
           0x8010C4F4, 0x8010C4F8, 0x8010C500, 0x8010C508, 0x8010C59C, 0x8010C5A4, 0x8010C5C0, 0x8010C5DC, 0x8010C5F0,
           0x8010C60C, 0x8010C62C, 0x8010C630, 0x8010C654);
    ROUTINE(0x8010C3A4, 10) {
        frame.open();
        start_face_list(triangle, triangle_packet, test_cell, depth_cell, remaining);
        if (v0 != 0) {
            BLOCK(0x8010C3CC, 4);
            nibble_mask = colour_only;
            start_follower(triangle);
            start_follower(triangle_packet);
            do {
                JOIN(0x8010C3DC, 26);
                RUN(0x8010C444, 0x8010C604, draw_triangle());
                JOIN(0x8010C63C, 5);
                ++triangle;
                count_down_faces(remaining);
            } while (v0 != 0);
        }
        BLOCK(0x8010C650, 5);
        prim_buffer_ptr = triangle_packet;
        return frame.ret(triangle);
    }
}

// ---- quads ----

/// A quad that takes one vertex's depth leaves that depth in the depth word and is dropped.
Answer draw_quad() {
    constexpr auto packet = quad_packet;

    SECTION(0x8010C704) {
        // The vertices are read as the model part quads read them.
        RUN(0x8010C704, 0x8010C8EC,
            ::section::projected_quad(quad, packet, staged, packed, mode, vertex_depths, scratch_test_word,
                                      scratch_depth_word, DepthWords::first_word_first));
        if (verdict() != ::section::sorted_by_average) return done();

        BLOCK(0x8010C8F4, 8);
        store_average_depth(gte::AVSZ4, scratch_depth_word);
        RUN(0x8010C914, 0x8010C914, section::near_clamp(scratch_depth_word));
        RUN(0x8010C918, 0x8010C948, ::section::depth_slot(scratch_depth_word));
        link_length = tag_length<QuadPacket>;
        if (!passed()) return done();

        BLOCK(0x8010C958, 13);
        link_packet(packet.get(), ordering_slot(ordering_table, scratch_depth_word));
        copy_last_uvs(quad, packet);
        ++quad_packet;
        return done();
    }
}

/// The first colour keeps the command byte; the other three take the plain mask.
Answer draw_block_quads() {
    constexpr Frame frame{16};

    STORES(0x8010C6D0, 0x8010C6E0, 0x8010C6F0, 0x8010C710, 0x8010C714, 0x8010C728, 0x8010C72C, 0x8010C730, 0x8010C748,
           0x8010C758, 0x8010C764, 0x8010C770, 0x8010C784, 0x8010C834, 0x8010C838, 0x8010C840, 0x8010C848, 0x8010C850,
           0x8010C8F0, 0x8010C8F8, 0x8010C914, 0x8010C930, 0x8010C944, 0x8010C968, 0x8010C96C, 0x8010C978, 0x8010C980,
           0x8010C9A4);
    ROUTINE(0x8010C664, 10) {
        frame.open();
        start_face_list(quad, quad_packet, test_cell, depth_cell, remaining);
        if (v0 != 0) {
            BLOCK(0x8010C68C, 4);
            nibble_mask = colour_only;
            start_follower(quad);
            start_follower(quad_packet);
            do {
                JOIN(0x8010C69C, 26);
                RUN(0x8010C704, 0x8010C958, draw_quad());
                JOIN(0x8010C98C, 5);
                ++quad;
                count_down_faces(remaining);
            } while (v0 != 0);
        }
        BLOCK(0x8010C9A0, 5);
        prim_buffer_ptr = quad_packet;
        return frame.ret(quad);
    }
}

// ---- polygon blocks ----

/// The quad list begins where the triangle list says that it ends; the answer is the quad list's.
Answer draw_polygon_block() {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Ref<PolygonBlock> block{a0};
    constexpr Int counts{s0}, table{s1};
    constexpr Routine draw_block_triangles{0x8010C3A4}, draw_block_quads{0x8010C664};

    STORES(0x8010C9B8, 0x8010C9C0, 0x8010C9C4);
    ROUTINE(0x8010C9B4, 9) {
        frame.open(1);
        table = a1;
        frame.save_from(1);
        counts = block->counts();
        CALL(draw_block_triangles(block->triangle_records(), a1, u16(counts)), 0x8010C9D8, 4);
        CALL(draw_block_quads(v0, table, u32(counts) >> 16), 0x8010C9E8, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_s::renderers

BODY(stage_s, func_8010C3A4, stage_s::renderers::draw_block_triangles());
BODY(stage_s, func_8010C664, stage_s::renderers::draw_block_quads());
BODY(stage_s, func_8010C9B4, stage_s::renderers::draw_polygon_block());
