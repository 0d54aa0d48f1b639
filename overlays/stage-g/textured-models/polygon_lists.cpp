// Stage G's textured polygon lists: runs of triangles and of quads become sorted, textured packets, with the texture
// scroll that each polygon's flags ask for.
//
// Each takes the first polygon, the ordering table and a count, and answers the address past the last one. One that
// fails a test leaves the words already written where the next packet will overwrite them. Every colour keeps its top
// byte, depth rules 2 and 3 both take the smallest vertex depth, and the x test takes the host's wide-screen
// margin.
#include "overlays/stage-g/textured-models/textured_models.h"

namespace stage_g::textured_models {
namespace {

constexpr LocalTable<s32> vertex_depths{0};

/// Moves on to the next polygon, and leaves the count as it was in v0 for the loop's test.
template <class Source>
void next_source(Cursor<Source> source) {
    ++source;
    v0 = remaining;
    remaining = remaining - 1;
}

// ---- triangles ----

constexpr Cursor<TriSource> triangle{t6, t5, 0x22};
constexpr Cursor<TriPacket> triangle_packet{t2, t0, 0x24};

/// uv_scroll_b or uv_scroll_a adds one scroll amount, which the triangle keeps in a0, in its own order of vertices.
Answer scroll_triangle() {
    constexpr auto packet = triangle_packet;
    constexpr Int scroll_amount{a0};

    SECTION(0x80125020) {
        if (packed & scrolled_by_c) {
            BLOCK(0x80125020, 16);
            for (int i = 0; i < 3; ++i) scroll_u(packet->vertex(i), uv_scroll_c);
            return done();
        }
        BLOCK(0x80125060, 2);
        if (packed & scrolled_by_b) {
            BLOCK(0x80125068, 3);
            scroll_amount = uv_scroll_b;
        } else {
            BLOCK(0x80125074, 3);
            if (!(packed & scrolled_by_a)) return done();
            BLOCK(0x80125080, 1);
            scroll_amount = uv_scroll_a;
        }
        JOIN(0x80125084, 10);
        scroll_amount = u32(scroll_amount) >> 4;
        for (const int i : {0, 2, 1}) packet->vertex(i)->u() += scroll_amount;
        return done();
    }
}

Answer draw_triangle() {
    constexpr auto source = triangle;
    constexpr auto packet = triangle_packet;
    constexpr Int rule{v1};

    SECTION(0x80124E60) {
        project_face(source, packet, staged, packed);
        staged = gte::get(gte::FLAG);  // the triangle keeps the flags where its z word was
        textured_test_word = staged;
        if (textured_test_word < 0) return done();

        BLOCK(0x80124E60, 8);
        gte::run(gte::NCLIP);
        packet->vertex(1)->colour() = high_nibble_colour(packed, colour_and_top);
        if (faces_away(textured_test_word)) return done();

        BLOCK(0x80124E80, 8);
        store_points(packet);
        RUN(0x80124EA0, 0x80124EF0, section::touches_screen(packet));
        if (!passed()) return done();

        BLOCK(0x80124F04, 5);
        v0 = packed << 4;
        packet->vertex(2)->colour() = v0 & colour_and_top;
        packed = poly_flags_of(packed);
        rule = depth_rule(packed);
        if (rule != by_average) {
            BLOCK(0x80124F18, 8);
            store_depths(vertex_depths, 3);
            RUN(0x80124F38, 0x80124FB8, section::extreme_triangle_depth(rule, vertex_depths, textured_depth_word));
        } else {
            BLOCK(0x80124FC0, 2);
            store_average_depth(gte::AVSZ3, textured_depth_word);
        }
        RUN(0x80124FC8, 0x80124FF8, section::depth_slot(textured_depth_word));
        if (!passed()) return done();

        BLOCK(0x80125008, 6);
        packet->vertex(2)->uv() = source->uv2();
        RUN(0x80125020, 0x80125084, scroll_triangle());

        JOIN(0x801250AC, 11);
        link_packet(packet.get(), ordering_slot(a1, textured_depth_word));
        ++triangle_packet;
        return done();
    }
}

/// Takes the first triangle, the ordering table and the count.
Answer draw_triangles() {
    constexpr Frame frame{16};

    ROUTINE(0x80124DB8, 13) {
        frame.open();
        point_at(triangle, a0);
        point_at(triangle_packet, prim_buffer_ptr);
        t8 = colour_and_top;
        v1 = remaining;
        remaining = remaining - 1;
        t7 = textured_test_word.address, t3 = textured_depth_word.address;
        if (v1 != 0) {
            BLOCK(0x80124DEC, 3);
            t9 = scroll_counter_base;
            start_follower(triangle);
            start_follower(triangle_packet);
            do {
                JOIN(0x80124DF8, 26);
                RUN(0x80124E60, 0x801250AC, draw_triangle());
                JOIN(0x801250D8, 5);
                next_source(triangle);
            } while (v0 != 0);
        }
        BLOCK(0x801250EC, 5);
        prim_buffer_ptr = triangle_packet;
        return frame.ret(triangle);
    }
}

// ---- quads ----

constexpr Cursor<QuadSource> quad{t6, t5, 0x10};
constexpr Cursor<QuadPacket> quad_packet{t2, a3, 0x30};

/// Vertex 3, alone through RTPS, with colours 2 and 3 and the texture word of vertex 1.
void project_vertex_3() {
    constexpr auto source = quad;
    constexpr auto packet = quad_packet;
    constexpr Int texture1{v1};
    staged = source->z2_z3();
    gte::load(gte::VXY0, source->xy3());
    staged = u32(staged) >> 16;
    gte::set(gte::VZ0, staged);
    packed = source->packed();
    packet->vertex(2)->colour() = high_nibble_colour(packed, colour_and_top);
    gte::run(gte::RTPS);
    texture1 = source->texture1();
    packet->vertex(3)->colour() = low_nibble_colour(packed, colour_and_top);
    packet->vertex(1)->texture() = texture1;
}

/// Vertices 0 to 2 through RTPT, with colours 0 and 1.
void project_vertices_0_to_2() {
    constexpr auto source = quad;
    constexpr auto packet = quad_packet;
    constexpr Int front{v1};
    staged = source->z0_z1();
    gte::load(gte::VXY0, source->xy0());
    gte::set(gte::VZ0, staged);
    staged = u32(staged) >> 16;
    gte::set(gte::VZ1, staged);
    gte::load(gte::VXY1, source->xy1());
    staged = source->z2_z3();
    gte::load(gte::VXY2, source->xy2());
    gte::set(gte::VZ2, staged);
    front = source->packed_front();
    packet->vertex(0)->colour() = high_nibble_colour(front, colour_and_top);
    gte::run(gte::RTPT);
    front = low_nibble_colour(front, colour_and_top);
    packet->vertex(1)->colour() = front;
}

/// The largest or the smallest of the four depths on the stack, shifted right 2: the pick of each pair, then of those
/// two. After RTPS and then RTPT, the first is vertex 3's. Blocks 6, 1, 6, 3 for the largest, 6, 1, 6, 2 for
/// the smallest, then 2, 2, 2; last at 0x8C.
Answer extreme_quad_depth(Int rule) {
    constexpr Int first_pick{t0}, second_pick{v1}, depth_2{a0}, first_wins{v0};

    SECTION(0) {
        if (rule == by_largest_vertex_depth) {
            BLOCK(0x00, 6);
            first_pick = vertex_depths[1];
            second_pick = vertex_depths[0];
            if (!(first_pick > second_pick)) {
                BLOCK(0x18, 1);
                first_pick = second_pick;
            }
            JOIN(0x1C, 6);
            second_pick = vertex_depths[3];
            depth_2 = vertex_depths[2];
            if (!(second_pick > depth_2)) {
                BLOCK(0x34, 3);
                second_pick = depth_2;
            }
            first_wins = first_pick > second_pick;
        } else {
            BLOCK(0x40, 6);
            first_pick = vertex_depths[1];
            second_pick = vertex_depths[0];
            if (!(first_pick < second_pick)) {
                BLOCK(0x58, 1);
                first_pick = second_pick;
            }
            JOIN(0x5C, 6);
            second_pick = vertex_depths[3];
            depth_2 = vertex_depths[2];
            if (!(second_pick < depth_2)) {
                BLOCK(0x74, 2);
                second_pick = depth_2;
            }
            first_wins = first_pick < second_pick;
        }
        JOIN(0x7C, 2);
        if (first_wins) {
            BLOCK(0x84, 2);
            second_pick = first_pick;
        }
        JOIN(0x8C, 2);
        v0 = second_pick >> 2;
        textured_depth_word = v0;
        return done();
    }
}

/// Each counter is loaded anew for every vertex, vertex 3's in a block that the three counters share.
Answer scroll_quad() {
    constexpr auto packet = quad_packet;
    constexpr Int counter{v0};

    SECTION(0x80125410) {
        if (packed & scrolled_by_c) {
            BLOCK(0x80125410, 18);
            for (int i = 0; i < 3; ++i) scroll_u(packet->vertex(i), uv_scroll_c);
            counter = uv_scroll_c;
        } else {
            BLOCK(0x80125458, 2);
            if (packed & scrolled_by_b) {
                BLOCK(0x80125460, 18);
                for (int i = 0; i < 3; ++i) scroll_u(packet->vertex(i), uv_scroll_b);
                counter = uv_scroll_b;
            } else {
                BLOCK(0x801254A8, 2);
                if (!(packed & scrolled_by_a)) return done();
                BLOCK(0x801254B0, 16);
                for (int i = 0; i < 3; ++i) scroll_u(packet->vertex(i), uv_scroll_a);
                counter = uv_scroll_a;
            }
        }
        JOIN(0x801254F0, 4);
        packet->vertex(3)->u() += u32(counter) >> 4;
        return done();
    }
}

Answer draw_quad() {
    constexpr auto source = quad;
    constexpr auto packet = quad_packet;
    constexpr Int rule{v1}, uv2_uv3{v0};

    SECTION(0x801251A8) {
        project_vertex_3();
        v0 = word(packet) + 0x2C;
        if (projection_failed(textured_test_word)) return done();

        BLOCK(0x801251A8, 25);
        store_point(packet->vertex(3)->point());
        project_vertices_0_to_2();
        if (projection_failed(textured_test_word)) return done();

        BLOCK(0x8012520C, 9);
        gte::run(gte::NCLIP);
        packet->vertex(0)->texture() = source->texture0();
        if (faces_away(textured_test_word)) return done();

        BLOCK(0x80125230, 8);
        store_points(packet);
        RUN(0x80125250, 0x801252C8, section::touches_screen(packet));
        if (!passed()) return done();

        BLOCK(0x801252DC, 4);
        packed = poly_flags_of(packed);
        rule = depth_rule(packed);
        if (rule != by_average) {
            BLOCK(0x801252EC, 10);
            store_depths(vertex_depths, 4);
            RUN(0x80125314, 0x801253A0, extreme_quad_depth(rule));
        } else {
            BLOCK(0x801253A8, 2);
            store_average_depth(gte::AVSZ4, textured_depth_word);
        }
        RUN(0x801253B0, 0x801253E0, section::depth_slot(textured_depth_word));
        if (!passed()) return done();

        BLOCK(0x801253F0, 8);
        uv2_uv3 = source->uv2_uv3();
        packet->vertex(2)->texture() = uv2_uv3;
        packet->vertex(3)->texture() = u32(uv2_uv3) >> 16;
        RUN(0x80125410, 0x801254F0, scroll_quad());

        JOIN(0x80125500, 11);
        link_packet(packet.get(), ordering_slot(s1, textured_depth_word));
        ++quad_packet;
        return done();
    }
}

/// Takes the first quad, the ordering table and the count; the table's base stays in s1.
Answer draw_quads() {
    constexpr Frame frame{24, 16, s1, s0};

    ROUTINE(0x80125100, 16) {
        frame.open(1);
        point_at(quad, a0);
        s1 = a1;
        t7 = colour_and_top;
        v1 = remaining;
        remaining = remaining - 1;
        point_at(quad_packet, prim_buffer_ptr);
        t8 = textured_test_word.address, t3 = textured_depth_word.address;
        frame.save_from(1);  // in the branch's delay slot
        if (v1 != 0) {
            BLOCK(0x80125140, 5);
            s0 = a1 = t9 = scroll_counter_base;
            start_follower(quad);
            start_follower(quad_packet);
            do {
                JOIN(0x80125154, 21);
                RUN(0x801251A8, 0x80125500, draw_quad());
                JOIN(0x8012552C, 5);
                next_source(quad);
            } while (v0 != 0);
        }
        BLOCK(0x80125540, 7);
        frame.close();  // the saved registers come back before the buffer's end is stored
        prim_buffer_ptr = quad_packet;
        return ret(quad);
    }
}

}  // namespace
}  // namespace stage_g::textured_models

BODY(stage_g, func_80124DB8, stage_g::textured_models::draw_triangles());
BODY(stage_g, func_80125100, stage_g::textured_models::draw_quads());
