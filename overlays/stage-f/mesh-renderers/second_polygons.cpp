// The second pair of mesh renderers: the plain pair's work, but every colour keeps its top byte, the tests pass through
// scratchpad words of their own, and a polygon can be sorted by its nearest vertex.
//
// Modes 2 and 3 both take the nearest vertex. The quads project vertex 3 first.
#include "overlays/stage-f/mesh-renderers/mesh_polygons.h"

namespace stage_f::mesh_renderers {
namespace {

// Turns lists of triangle and quad records into packets linked into the ordering table by depth.
// Each list routine walks two cursors: the record cursor moves on after every polygon, the packet
// cursor only once a polygon has passed its tests and been linked, so a rejected one's space is
// used again. The polygon routines project, test and colour, then leave an average, farthest or
// nearest depth in second_depth_word, which depth_slot works on before the link reads it.
// prim_buffer_ptr is read before the loop and written back after it. Several values share a
// register, so the order of reads and writes matters.
constexpr LocalTable<s32> vertex_depths{0};

/// The farthest or the nearest of the three depths on the stack, over 4, in v0. The farthest ends in a jump to the
/// store, the nearest runs on into it. Blocks 6, 1, 5, 1, 2 or 3; last at 0x34.
Answer extreme_of_three(DepthMode mode) {
    // depth_wins decides whether the kept depth stays, so one body serves both modes. Depths 400,
    // 900 and 600 give 900 and then 225 for the farthest, 400 and then 100 for the nearest.
    // `other` is v1, the register that held the triangle's packed word, so that word has to be
    // used up before this runs.
    constexpr Int kept{a3}, other{v1};

    SECTION(0) {
        BLOCK(0x00, 6);
        kept = vertex_depths[0];
        other = vertex_depths[1];
        if (!depth_wins(mode, kept, other)) {
            BLOCK(0x18, 1);
            kept = other;
        }
        JOIN(0x1C, 5);
        other = vertex_depths[2];
        if (!depth_wins(mode, kept, other)) {
            BLOCK(0x30, 1);
            kept = other;
        }
        JOIN(0x34, mode == by_farthest ? 2 : 3);
        v0 = kept >> 2;
        return done();
    }
}

/// The same of four: the better of each pair, then of those two. Blocks 6, 1, 5, 1, 3, and 2 or 1; last at 0x40.
Answer extreme_of_four(DepthMode mode) {
    // For depths 400, 900, 600 and 800 the farthest keeps 900 and 800 and answers 225; the nearest
    // keeps 400 and 600 and answers 100. v1 and a0 held the quad's mode and packed word, so both
    // are lost here; the mode comes in as an argument instead.
    constexpr Int of_sz0_sz1{a3}, of_sz2_sz3{v1}, other{a0};

    SECTION(0) {
        BLOCK(0x00, 6);
        of_sz0_sz1 = vertex_depths[0];
        other = vertex_depths[1];
        if (!depth_wins(mode, of_sz0_sz1, other)) {
            BLOCK(0x18, 1);
            of_sz0_sz1 = other;
        }
        JOIN(0x1C, 5);
        of_sz2_sz3 = vertex_depths[2];
        other = vertex_depths[3];
        if (!depth_wins(mode, of_sz2_sz3, other)) {
            BLOCK(0x30, 1);
            of_sz2_sz3 = other;
        }
        JOIN(0x34, 3);
        // The second pair's answer goes into v0 before the last comparison, so the early return
        // already carries it; only a win by the first pair replaces it.
        v0 = of_sz2_sz3 >> 2;
        if (!depth_wins(mode, of_sz0_sz1, of_sz2_sz3)) return done();
        BLOCK(0x40, mode == by_farthest ? 2 : 1);
        v0 = of_sz0_sz1 >> 2;
        return done();
    }
}

// ---- triangles ----

constexpr Cursor<TriangleRecord> triangle{t5, t3, 0x22};
constexpr Cursor<TrianglePacket> triangle_packet{t2, t0, 0x24};

// Every rejection returns before the packet cursor moves, so the words written so far are simply
// overwritten by the next triangle.
Answer draw_second_triangle() {
    constexpr auto source = triangle;
    constexpr auto packet = triangle_packet;
    constexpr Int packed{v1}, mode{a0};

    SECTION(0x8012DC58) {
        project_face(source, packet, staged, packed);
        if (projection_failed(second_test_word)) return done();

        BLOCK(0x8012DC58, 8);
        gte::run(gte::NCLIP);
        // Stored before the facing test is answered; if the triangle faces away, the colour lies
        // in space that is used again.
        packet->vertex(1)->colour() = high_nibble_colour(packed, colour_and_top);
        if (faces_away(second_test_word)) return done();

        BLOCK(0x8012DC78, 8);
        // The points go into the packet first because touches_screen is given the packet to look
        // at.
        store_points(packet);
        RUN(0x8012DC98, 0x8012DCE8, section::touches_screen(packet));
        if (!passed()) return done();

        BLOCK(0x8012DCFC, 5);
        v0 = packed << 4;
        // This and the colour below are the last uses of packed: extreme_of_three loads depths
        // over v1.
        mode = depth_mode(depth_mode_byte_of(packed));
        packet->vertex(2)->colour() = low_nibble_colour(packed, colour_and_top);
        if (mode == by_average) {
            BLOCK(0x8012DDB8, 2);
            store_average_depth(gte::AVSZ3, second_depth_word);
        } else {
            BLOCK(0x8012DD10, 8);
            store_depths(vertex_depths, 3);
            if (mode == by_farthest) {
                RUN(0x8012DD30, 0x8012DD64, extreme_of_three(by_farthest));
            } else {
                RUN(0x8012DD70, 0x8012DDA4, extreme_of_three(by_nearest));
            }
            JOIN(0x8012DDB0, 2);
            second_depth_word = v0;
        }
        RUN(0x8012DDC0, 0x8012DDF0, section::depth_slot(second_depth_word));
        // a0 held the mode until here. The length can take the register over because the mode has
        // already picked its branch.
        link_length = tag_length<TrianglePacket>;
        if (!passed()) return done();

        BLOCK(0x8012DE00, 14);
        packet->vertex(2)->uv() = source->uv2();
        link_packet(packet.get(), ordering_slot(ordering_table, second_depth_word));
        // Moves on only after the link, which takes the packet's address from this cursor; moved
        // earlier, it would link a packet not yet written.
        ++triangle_packet;
        return done();
    }
}

Answer draw_second_triangles() {
    constexpr Frame frame{16};
    constexpr Int depth_word{t1}, test_word{t6}, mask{t7};

    STORES(0x8012DC18, 0x8012DC28, 0x8012DC34, 0x8012DC44, 0x8012DC60, 0x8012DC64, 0x8012DC78, 0x8012DC7C, 0x8012DC80,
           0x8012DD0C, 0x8012DD10, 0x8012DD18, 0x8012DD20, 0x8012DDB4, 0x8012DDBC, 0x8012DDD8, 0x8012DDEC, 0x8012DE08,
           0x8012DE28, 0x8012DE2C, 0x8012DE50);
    ROUTINE(0x8012DBB4, 10) {
        frame.open();
        point_at(triangle, a0);
        depth_word = second_depth_word.address;
        point_at(triangle_packet, prim_buffer_ptr);
        count_down_faces(remaining);
        test_word = second_test_word.address;
        if (v0 != 0) {
            BLOCK(0x8012DBDC, 5);
            mask = colour_and_top;
            start_follower(triangle);
            start_follower(triangle_packet);
            do {
                JOIN(0x8012DBF0, 26);
                RUN(0x8012DC58, 0x8012DE00, draw_second_triangle());
                JOIN(0x8012DE38, 5);
                ++triangle;
                count_down_faces(remaining);
            } while (v0 != 0);
        }
        BLOCK(0x8012DE4C, 5);
        // Until this store prim_buffer_ptr still names the first packet, so nothing called in the
        // loop may take primitive space through it. If no triangle was linked, the same address
        // goes back.
        prim_buffer_ptr = triangle_packet;
        // The record cursor has passed rejected triangles too, so the answer is the address after
        // the whole list; for a count of 0 it is the address that came in.
        return frame.ret(triangle);
    }
}

// ---- quads ----

constexpr Cursor<QuadRecord> quad{t5, t3, 0x10};
constexpr Cursor<QuadPacket> quad_packet{t1, t0, 0x30};

/// Vertex 3, alone through RTPS, with colours 2 and 3 and the record's word +0x0C.
void project_vertex_3() {
    // z3 is the upper half of its word, so it is shifted down before it goes to VZ0: 0x00500120
    // gives 0x0050. The packed word stays in a0 after the return, because draw_second_quad reads
    // the depth mode from it later.
    constexpr auto source = quad;
    constexpr auto packet = quad_packet;
    constexpr Int packed{a0}, texture1{v1};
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
    // The front colours go through v1, not a0, so that vertex 3's packed word survives this call.
    constexpr Int front{v1};
    staged = source->z0_z1();
    gte::load(gte::VXY0, source->xy0());
    gte::set(gte::VZ0, staged);
    // VZ0 takes the low half of the word as it stands, and the shift brings the upper half down
    // for VZ1: 0xFF9C0064 gives 100 and then 0xFF9C, which the GTE reads as -100.
    staged = u32(staged) >> 16;
    gte::set(gte::VZ1, staged);
    gte::load(gte::VXY1, source->xy1());
    staged = source->z2_z3();
    gte::load(gte::VXY2, source->xy2());
    gte::set(gte::VZ2, staged);
    front = source->packed_front();
    packet->vertex(0)->colour() = high_nibble_colour(front, colour_and_top);
    gte::run(gte::RTPT);
    packet->vertex(1)->colour() = low_nibble_colour(front, colour_and_top);
}

/// After RTPS and then RTPT, SZ0 holds vertex 3's depth and SZ1 to SZ3 those of vertices 0, 1 and 2.
Answer draw_second_quad() {
    constexpr auto packet = quad_packet;
    constexpr Int packed{a0}, mode{v1};

    SECTION(0x8012DEF0) {
        project_vertex_3();
        v0 = word(packet) + 0x2C;
        if (projection_failed(second_test_word)) return done();

        BLOCK(0x8012DEF0, 25);
        // Vertex 3's screen point has to be saved now: RTPT pushes three new points through the
        // three-deep screen FIFO and would push it out.
        store_point(packet->vertex(3)->point());
        project_vertices_0_to_2();
        if (projection_failed(second_test_word)) return done();

        BLOCK(0x8012DF54, 9);
        // The FIFO now holds vertices 0, 1 and 2, so the facing of the quad is judged by that
        // triangle alone.
        gte::run(gte::NCLIP);
        packet->vertex(0)->texture() = quad->texture0();
        if (faces_away(second_test_word)) return done();

        BLOCK(0x8012DF78, 8);
        store_points(packet);
        RUN(0x8012DF98, 0x8012E010, section::touches_screen(packet));
        if (!passed()) return done();

        BLOCK(0x8012E024, 4);
        // Read before the depths are compared, since extreme_of_four uses a0, where packed lives,
        // for a depth.
        mode = depth_mode(depth_mode_byte_of(packed));
        if (mode == by_average) {
            BLOCK(0x8012E0F0, 2);
            // AVSZ4 weighs all four depths alike, so it doesn't matter that vertex 3 stands first
            // in SZ0.
            store_average_depth(gte::AVSZ4, second_depth_word);
        } else {
            BLOCK(0x8012E034, 10);
            store_depths(vertex_depths, 4);
            if (mode == by_farthest) {
                RUN(0x8012E05C, 0x8012E09C, extreme_of_four(by_farthest));
            } else {
                RUN(0x8012E0A4, 0x8012E0E4, extreme_of_four(by_nearest));
            }
            JOIN(0x8012E0E8, 2);
            second_depth_word = v0;
        }
        RUN(0x8012E0F8, 0x8012E128, section::depth_slot(second_depth_word));
        link_length = tag_length<QuadPacket>;
        if (!passed()) return done();

        BLOCK(0x8012E138, 16);
        v0 = quad->uv2_uv3();
        packet->vertex(2)->texture() = v0;
        // One record word serves two vertices: 0x3F201F00 goes whole to vertex 2, whose low half
        // 0x1F00 is its UV, and 0x3F20 goes to vertex 3. The GPU ignores the upper half of the
        // texture word for these two vertices.
        packet->vertex(3)->texture() = u32(v0) >> 16;
        link_packet(packet.get(), ordering_slot(ordering_table, second_depth_word));
        ++quad_packet;
        return done();
    }
}

Answer draw_second_quads() {
    constexpr Frame frame{16};
    // The quads' packet cursor occupies t1, so the depth word's address is in t2 here, and the
    // mask and test word have changed places compared with the triangles.
    constexpr Int depth_word{t2}, test_word{t7}, mask{t6};

    STORES(0x8012DEB8, 0x8012DECC, 0x8012DED0, 0x8012DEDC, 0x8012DEF0, 0x8012DF24, 0x8012DF34, 0x8012DF40, 0x8012DF60,
           0x8012DF64, 0x8012DF78, 0x8012DF7C, 0x8012DF80, 0x8012E034, 0x8012E03C, 0x8012E044, 0x8012E04C, 0x8012E0EC,
           0x8012E0F4, 0x8012E110, 0x8012E124, 0x8012E140, 0x8012E148, 0x8012E168, 0x8012E16C, 0x8012E190);
    ROUTINE(0x8012DE60, 10) {
        frame.open();
        point_at(quad, a0);
        depth_word = second_depth_word.address;
        point_at(quad_packet, prim_buffer_ptr);
        count_down_faces(remaining);
        test_word = second_test_word.address;
        if (v0 != 0) {
            BLOCK(0x8012DE88, 5);
            mask = colour_and_top;
            start_follower(quad);
            start_follower(quad_packet);
            do {
                JOIN(0x8012DE9C, 21);
                RUN(0x8012DEF0, 0x8012E138, draw_second_quad());
                JOIN(0x8012E178, 5);
                ++quad;
                count_down_faces(remaining);
            } while (v0 != 0);
        }
        BLOCK(0x8012E18C, 5);
        prim_buffer_ptr = quad_packet;
        return frame.ret(quad);
    }
}

}  // namespace
}  // namespace stage_f::mesh_renderers

BODY(stage_f, func_8012DBB4, stage_f::mesh_renderers::draw_second_triangles());
BODY(stage_f, func_8012DE60, stage_f::mesh_renderers::draw_second_quads());
