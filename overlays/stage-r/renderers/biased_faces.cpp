// The overlay's own pair of renderers: a list of triangle records and a list of quad records made into packets, each
// record's depth raised by a bias before it is compressed into an ordering-table slot.
//
// Each takes the first record, the ordering table and a count, and answers the address past its last record, so that
// the quads of a model can start where its triangles end. The top byte of a record's second word is its depth rule,
// read whole: 1 takes the farthest vertex's depth, 2 the nearest's, any other value the average. The count runs down
// past 0, so a2 ends at -1, even for an empty list.
#include "game/draw.h"

namespace stage_r::renderers {
namespace {

constexpr Int ordering_table{a1}, remaining{a2}, staged{t4}, packed{v1}, depth_rule{v1};
/// The work words' addresses stay in registers for the whole list, and so does the colour mask once it has a record.
constexpr Int depth_cell{t1}, test_cell{t6}, colour_mask{t7};
/// Set once a record's depth is known, drawn or not, so that the renderer leaves the last one there.
constexpr Int tag_bits{a0};

/// Every chosen depth is raised by this before it is compressed into a slot.
constexpr s32 depth_bias = 80;
/// A depth from -479 to -41 takes this in place of the biased one.
constexpr s32 replacement_depth = 40, replaced_low = -479, replaced_span = 439;

constexpr bool is_replaced(s32 depth) { return u32(depth) - u32(replaced_low) < u32(replaced_span); }

/// Biases the chosen depth in the depth word, then compresses it into a slot: false when it has none.
/// Blocks 7, 2, then depth_slot's; last at 0x54. Works in v0.
Answer biased_depth_slot() {
    constexpr Int depth{v0};

    SECTION(0) {
        JOIN(0x00, 7);
        depth = poly_depth_word;
        poly_depth_word = word(depth) + depth_bias;
        if (is_replaced(depth)) {
            BLOCK(0x1C, 2);
            poly_depth_word = replacement_depth;
        }
        RUN(0x24, 0x54, section::depth_slot(poly_depth_word));
        return done(passed());
    }
}

// ---- triangles ----

// Each cursor has a second register that follows it: the record's last halfword and the packet's last word.
constexpr Cursor<TriangleRecord> triangle{t5, t3, 0x22};
constexpr Cursor<TrianglePacket> triangle_packet{t2, t0, 0x24};

/// A record that fails a test leaves the packet's first words behind for the next to overwrite.
Answer draw_triangle() {
    constexpr auto packet = triangle_packet;

    SECTION(0x8010A44C) {
        RUN(0x8010A44C, 0x8010A46C,
            section::triangle_points(triangle, packet, staged, packed, poly_test_word, section::StagedFlags::kept));
        if (!passed()) return done();
        RUN(0x8010A48C, 0x8010A5D0, section::triangle_depth_by_mode(packet, packed, depth_rule, poly_depth_word));
        if (!passed()) return done();

        RUN(0x8010A5D8, 0x8010A62C, biased_depth_slot());
        tag_bits = tag_length<TrianglePacket>;
        if (!passed()) return done();

        BLOCK(0x8010A63C, 14);
        link_triangle(triangle, triangle_packet, ordering_table, poly_depth_word);
        return done();
    }
}

Answer draw_biased_triangles() {
    constexpr Frame frame{24};

    STORES(0x8010A40C, 0x8010A41C, 0x8010A428, 0x8010A438, 0x8010A454, 0x8010A458, 0x8010A46C, 0x8010A470, 0x8010A474,
           0x8010A4FC, 0x8010A520, 0x8010A528, 0x8010A530, 0x8010A574, 0x8010A57C, 0x8010A584, 0x8010A5CC, 0x8010A5D4,
           0x8010A5F0, 0x8010A5F8, 0x8010A614, 0x8010A628, 0x8010A644, 0x8010A664, 0x8010A668, 0x8010A68C);
    ROUTINE(0x8010A3AC, 10) {
        frame.open();
        start_face_list(triangle, triangle_packet, test_cell, depth_cell, remaining);
        if (v0 != 0) {
            BLOCK(0x8010A3D4, 4);
            colour_mask = colour_only;
            start_follower(triangle);
            start_follower(triangle_packet);
            do {
                JOIN(0x8010A3E4, 26);
                RUN(0x8010A44C, 0x8010A63C, draw_triangle());
                JOIN(0x8010A674, 5);
                ++triangle;
                count_down_faces(remaining);
            } while (v0 != 0);
        }
        BLOCK(0x8010A688, 5);
        prim_buffer_ptr = triangle_packet;
        return frame.ret(triangle);
    }
}

// ---- quads ----

// The followers: the record's last texture word and the packet's last word.
constexpr Cursor<QuadRecord> quad{t5, t3, 0x10};
constexpr Cursor<QuadPacket> quad_packet{t2, t0, 0x30};

/// A quad record that fails a test leaves the packet's first words behind for the next to overwrite.
Answer draw_quad() {
    constexpr auto packet = quad_packet;
    constexpr Int first_colour{v0};
    constexpr Ref<ScreenPoint> last_point{v0};

    SECTION(0x8010A704) {
        load_vertices(quad, staged);
        first_colour = colour_and_top;
        packed = quad->packed_front();
        // The game flow controller's enter step comes in here, with the mask and the quad's first word held.
        ENTRY(0x8010A704, 14);
        first_colour = first_colour & packed;
        packet->vertex(0)->colour() = first_colour;
        gte::run(gte::RTPT);
        packet->vertex(1)->colour() = low_nibble_colour(packed, colour_only);
        packed = quad->packed();
        if (projection_failed(poly_test_word, staged)) return done();

        BLOCK(0x8010A73C, 9);
        gte::run(gte::NCLIP);
        packet->vertex(0)->texture() = quad->texture0();
        if (faces_away(poly_test_word)) return done();

        BLOCK(0x8010A760, 23);
        store_points(packet);
        project_last_vertex(quad, packet, staged, packed);
        {
            const bool failed = projection_failed(poly_test_word, staged);
            last_point = packet->vertex(3)->point();  // in the branch's delay slot
            if (failed) return done();
        }

        BLOCK(0x8010A7BC, 6);
        store_point(last_point);
        RUN(0x8010A7D4, 0x8010A94C, section::quad_depth_by_mode(packet, packed, depth_rule, poly_depth_word));
        if (!passed()) return done();

        RUN(0x8010A954, 0x8010A9A8, biased_depth_slot());
        tag_bits = tag_length<QuadPacket>;
        if (!passed()) return done();

        BLOCK(0x8010A9B8, 16);
        link_quad(quad, quad_packet, ordering_table, poly_depth_word);
        return done();
    }
}

Answer draw_biased_quads() {
    constexpr Frame frame{32};

    STORES(0x8010A708, 0x8010A718, 0x8010A728, 0x8010A748, 0x8010A74C, 0x8010A760, 0x8010A764, 0x8010A768, 0x8010A780,
           0x8010A790, 0x8010A79C, 0x8010A7A8, 0x8010A7BC, 0x8010A880, 0x8010A888, 0x8010A890, 0x8010A898, 0x8010A8DC,
           0x8010A8E4, 0x8010A8EC, 0x8010A8F4, 0x8010A948, 0x8010A950, 0x8010A96C, 0x8010A974, 0x8010A990, 0x8010A9A4,
           0x8010A9C0, 0x8010A9C8, 0x8010A9E8, 0x8010A9EC, 0x8010AA10);
    ROUTINE(0x8010A69C, 10) {
        frame.open();
        start_face_list(quad, quad_packet, test_cell, depth_cell, remaining);
        if (v0 != 0) {
            BLOCK(0x8010A6C4, 4);
            colour_mask = colour_only;
            start_follower(quad);
            start_follower(quad_packet);
            do {
                JOIN(0x8010A6D4, 26);
                RUN(0x8010A704, 0x8010A9B8, draw_quad());
                JOIN(0x8010A9F8, 5);
                ++quad;
                count_down_faces(remaining);
            } while (v0 != 0);
        }
        BLOCK(0x8010AA0C, 5);
        prim_buffer_ptr = quad_packet;
        return frame.ret(quad);
    }
}

}  // namespace
}  // namespace stage_r::renderers

BODY(stage_r, func_8010A3AC, stage_r::renderers::draw_biased_triangles());
BODY(stage_r, func_8010A69C, stage_r::renderers::draw_biased_quads());
