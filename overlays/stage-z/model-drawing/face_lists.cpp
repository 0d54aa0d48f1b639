// The drawers of a model's triangle and quad lists. Each takes the first face, the ordering table and a count, and
// answers the address past the last face; a face whose flags pick the nearest vertex only leaves that depth behind.
#include "game/draw.h"

namespace stage_z::model_drawing {
namespace {

/// Bit 2 of a face's flags, the depth bias: the squeezed depth is lowered by 10.
constexpr u32 biased = 4;
constexpr s32 bias = 10;

/// Every depth from -399 to 39 becomes this one.
constexpr s32 lowest_depth = 40;

// packed and rule share v1, so whatever a face still needs from packed has to be read before its
// rule is stored. tag_count_word shares a0 with a working value of both extreme_of sections, so
// squeeze_depth sets it after they have run.
constexpr Int remaining{a2}, ordering_table{a1}, packed{v1}, tag_count_word{a0}, rule{v1};
// Four words, the whole of the drawers' 16-byte frames. A triangle fills the first three, a quad
// all four.
constexpr LocalTable<s32> depths{0};

/// Whether depth `a` wins over `b`.
constexpr bool wins(bool farthest, s32 a, s32 b) { return farthest ? b < a : a < b; }

/// The farthest, or the nearest, of the three depths on the stack, over 4: RUN(first, first + 0x50, ...).
Answer extreme_of_three(bool farthest) {
    // For depths 400, 1200 and 800 the farthest test passes over 400, keeps 1200 against 800 and
    // stores 1200 >> 2 = 300; the nearest test keeps 400 both times and stores 100. On a tie the
    // later depth is kept, which gives the same number.
    constexpr Int first{a3}, second{a0}, chosen{v1}, scaled{v0};

    SECTION(0) {
        BLOCK(0x00, 6);
        first = depths[0];
        second = depths[1];
        if (wins(farthest, first, second)) {
            BLOCK(0x18, 5);
            chosen = depths[2];
            if (!wins(farthest, first, chosen)) goto scale;
            BLOCK(0x2C, 2);
            scaled = first >> 2;
            goto store;
        }
        BLOCK(0x34, 5);
        chosen = depths[2];
        if (wins(farthest, second, chosen)) {
            BLOCK(0x48, 1);
            chosen = second;
        }
    scale:
        JOIN(0x4C, 1);
        scaled = chosen >> 2;
    store:
        JOIN(0x50, 2);
        poly_depth_word = scaled;
        return done();
    }
}

/// The same of the four depths on the stack: RUN(first, first + 0x4C, ...).
Answer extreme_of_four(bool farthest) {
    // first_pair ends with the winner of depths 0 and 1, chosen with the winner of all four.
    constexpr Int first_pair{a3}, chosen{v1}, other{a0};

    // The winners of two pairs meet: for 500, 900, 300 and 700 the farthest test keeps 900 and
    // 700, then 900, and stores 900 >> 2 = 225.
    SECTION(0) {
        BLOCK(0x00, 6);
        first_pair = depths[1];
        chosen = depths[0];
        if (wins(farthest, chosen, first_pair)) {
            BLOCK(0x18, 1);
            first_pair = chosen;
        }
        JOIN(0x1C, 6);
        chosen = depths[3];
        other = depths[2];
        if (wins(farthest, other, chosen)) {
            BLOCK(0x34, 2);
            chosen = other;
        }
        JOIN(0x3C, 2);
        if (wins(farthest, first_pair, chosen)) {
            BLOCK(0x44, 2);
            chosen = first_pair;
        }
        JOIN(0x4C, 2);
        poly_depth_word = chosen >> 2;
        return done();
    }
}

/// Which depth rule the face's flags pick; the test for the nearest vertex ends the caller's block. A rule of 3
/// takes the farthest vertex too: RUN(first, first + 0x18, ...).
Answer pick_rule() {
    SECTION(0) {
        if (rule == by_nearest) return done(by_nearest);
        BLOCK(0x00, 2);
        // The answer goes back through verdict(), which the caller's SELECT reads. A rule that is
        // not by_nearest, by_farthest or 3 is answered with by_average, on either side of 3.
        if (rule < 3) {
            BLOCK(0x08, 2);
            if (rule == by_farthest) return done(by_farthest);
            BLOCK(0x10, 2);
            return done(by_average);
        }
        BLOCK(0x18, 3);
        return done(rule == 3 ? by_farthest : by_average);
    }
}

/// Stores the squeezed depth and tests the value that it stored: whether it names a slot.
bool squeezed_to_slot() {
    const s32 depth = compress_depth(poly_depth_word);
    poly_depth_word = depth;
    // One unsigned comparison checks both ends of the range from slot_4 to last_slot, because a
    // depth below slot_4 wraps to a very large number and fails too.
    return u32(depth - slot_4) < u32(last_slot + 1 - slot_4);
}

/// The depth becomes a slot, 10 lower for a biased face; false when it has none: RUN(first, first + 0x68, ...).
Answer squeeze_depth(Int flags, u32 tag_count) {
    SECTION(0) {
        BLOCK(0x00, 6);
        // Adding 399 turns -399 into 0 and 39 into 438, both under the limit of 439. A depth of
        // -400 wraps to a very large number and 40 gives 439, so those two are left as they are.
        if (u32(poly_depth_word + 399) < u32(lowest_depth + 399)) {
            BLOCK(0x18, 1);
            poly_depth_word = lowest_depth;
        }
        JOIN(0x1C, 11);
        if (!squeezed_to_slot()) {
            BLOCK(0x48, 1);
            poly_depth_word = -1;
        }
        JOIN(0x4C, 3);
        // The bias comes after the range test, so the sign is all that is checked at the end. The
        // mark -1 becomes -11 and is still refused; a depth of 12 that had a slot becomes slot 2,
        // while 9 becomes -1 and the face is dropped.
        if (flags & biased) {
            BLOCK(0x58, 4);
            poly_depth_word -= bias;
        }
        JOIN(0x68, 4);
        tag_count_word = tag_count;
        return done(poly_depth_word >= 0);
    }
}

// ---- triangles ----

constexpr Cursor<TriangleRecord> triangle{t5, t3, 34};
constexpr Cursor<TrianglePacket> triangle_packet{t2, t0, 36};
constexpr Int triangle_flags{t4};

// Each early return leaves triangle_packet where it is, so the next face overwrites the unfinished
// packet and only linked triangles take up room in the primitive buffer.
Answer draw_triangle() {
    constexpr auto packet = triangle_packet;

    SECTION(0x801348EC) {
        project_face(triangle, triangle_packet, triangle_flags, packed);
        // triangle_flags holds the GTE's FLAG register here, not yet the face's own flags. Bit 31
        // of FLAG sums up the projection errors, so a failed projection reads as negative and the
        // triangle is dropped.
        gte::get(gte::FLAG, triangle_flags);
        poly_test_word = triangle_flags;
        if (poly_test_word < 0) return done();

        BLOCK(0x801348EC, 8);
        gte::run(gte::NCLIP);
        packet->vertex(1)->colour() = high_nibble_colour(packed, colour_only);
        if (faces_away(poly_test_word)) return done();

        BLOCK(0x8013490C, 8);
        store_points(packet);
        RUN(0x8013492C, 0x8013497C, section::touches_screen(packet));
        if (!passed()) return done();

        BLOCK(0x80134990, 12);
        v0 = packed << 4;
        packet->vertex(2)->colour() = low_nibble_colour(packed, colour_only);
        // Has to come before rule is stored, since that overwrites packed. The colours of vertices
        // 1 and 2 are taken from packed earlier for the same reason.
        triangle_flags = face_flags(packed);
        // Projecting three points leaves their depths in SZ1 to SZ3, so SZ0 does not belong to
        // this triangle.
        gte::store(gte::SZ1, depths[0]);
        v0 = depths[1].address;
        gte::store(gte::SZ2, depths[1]);
        v0 = depths[2].address;
        gte::store(gte::SZ3, depths[2]);
        rule = depth_rule(triangle_flags);
        RUN(0x801349C0, 0x801349D8, pick_rule());
        SELECT(verdict())
        WHEN(by_farthest) RUN(0x801349E4, 0x80134A34, extreme_of_three(true));
        // The depth stays in poly_depth_word as it is, over 4 but not squeezed, and the triangle
        // is not linked.
        WHEN(by_nearest) {
            RUN(0x80134A3C, 0x80134A8C, extreme_of_three(false));
            return done();
        }
        else {
            BLOCK(0x80134A94, 2);
            store_average_depth(gte::AVSZ3, poly_depth_word);
        }
        RUN(0x80134A9C, 0x80134B04, squeeze_depth(triangle_flags, tag_length<TrianglePacket>));
        if (!passed()) return done();

        BLOCK(0x80134B14, 14);
        packet->vertex(2)->uv() = triangle->uv2();
        link_packet(packet.get(), ordering_slot(ordering_table, poly_depth_word));
        ++triangle_packet;
        return done();
    }
}

// With a count of 0 the loop is skipped, the buffer pointer is stored back unchanged and the
// address that came in is returned. The callers pass the returned address to the quad drawer as
// its first face, so the quads have to follow the triangles directly in memory.
Answer draw_triangles() {
    constexpr Frame frame{16};
    constexpr Int test_word{t6}, depth_word{t1}, mask{t7};

    STORES(0x801348AC, 0x801348BC, 0x801348C8, 0x801348D8, 0x801348F4, 0x801348F8, 0x8013490C, 0x80134910, 0x80134914,
           0x80134994, 0x8013499C, 0x801349A4, 0x801349AC, 0x80134A38, 0x80134A90, 0x80134A98, 0x80134AB4, 0x80134AD0,
           0x80134AE4, 0x80134B00, 0x80134B1C, 0x80134B3C, 0x80134B40, 0x80134B64);
    ROUTINE(0x8013484C, 10) {
        frame.open();
        triangle = a0;
        depth_word = poly_depth_word.address;
        triangle_packet = prim_buffer_ptr;
        test_word = poly_test_word.address;
        v0 = remaining;
        // v0 keeps the count from before the decrement: for 2 faces the tests see 2, 1 and 0, and
        // the loop runs twice.
        remaining = remaining - 1;
        if (v0 != 0) {
            BLOCK(0x80134874, 4);
            mask = colour_only;
            do {
                JOIN(0x80134884, 26);
                RUN(0x801348EC, 0x80134B14, draw_triangle());
                JOIN(0x80134B4C, 5);
                ++triangle;
                v0 = remaining;
                remaining = remaining - 1;
            } while (v0 != 0);
        }
        BLOCK(0x80134B60, 5);
        // Written back just once, after the last face. Until then the position in the buffer is
        // known only to triangle_packet, and prim_buffer_ptr still names the first packet of this
        // list.
        prim_buffer_ptr = triangle_packet;
        return frame.ret(triangle);
    }
}

// ---- quads ----

constexpr Cursor<QuadRecord> quad{t6, t5, 16};
constexpr Cursor<QuadPacket> quad_packet{t2, t0, 48};
constexpr Int quad_flags{t3}, z_word{t4};

Answer draw_quad() {
    constexpr auto packet = quad_packet;

    SECTION(0x80134C14) {
        project_face(quad, quad_packet, z_word, packed);
        if (projection_failed(poly_test_word)) return done();

        BLOCK(0x80134C14, 9);
        // NCLIP works on the three newest screen points, so it has to run before the last vertex
        // is projected. That projection pushes the first point out of the GTE's queue, which is
        // also why store_points comes before it.
        gte::run(gte::NCLIP);
        packet->vertex(0)->texture() = quad->texture0();
        if (faces_away(poly_test_word)) return done();

        BLOCK(0x80134C38, 23);
        store_points(packet);
        project_last_vertex(quad, quad_packet, z_word, packed);
        v0 = word(packet) + 44;
        if (projection_failed(poly_test_word)) return done();

        BLOCK(0x80134C94, 6);
        // The fourth point has to be in the packet before the screen test, which gets its points
        // from there.
        store_point(packet->vertex(3)->point());
        RUN(0x80134CAC, 0x80134D24, section::touches_screen(packet));
        if (!passed()) return done();

        BLOCK(0x80134D38, 12);
        // With the fourth vertex projected, the GTE's queue holds all four depths, and the first
        // vertex's has moved down to SZ0.
        for (int i = 0; i < 4; ++i) gte::store(gte::Data(gte::SZ0 + i), depths[i]);
        quad_flags = face_flags(packed);
        rule = depth_rule(quad_flags);
        RUN(0x80134D68, 0x80134D80, pick_rule());
        SELECT(verdict())
        WHEN(by_farthest) RUN(0x80134D8C, 0x80134DD8, extreme_of_four(true));
        WHEN(by_nearest) {
            RUN(0x80134DE0, 0x80134E2C, extreme_of_four(false));
            return done();
        }
        else {
            BLOCK(0x80134E34, 2);
            store_average_depth(gte::AVSZ4, poly_depth_word);
        }
        RUN(0x80134E3C, 0x80134EA4, squeeze_depth(quad_flags, tag_length<QuadPacket>));
        if (!passed()) return done();

        BLOCK(0x80134EB4, 16);
        copy_last_uvs(quad, packet);
        link_packet(packet.get(), ordering_slot(ordering_table, poly_depth_word));
        // Reached by linked quads only; any other quad leaves its place in the buffer to the next
        // one.
        ++quad_packet;
        return done();
    }
}

// Counts and stores the buffer pointer back as draw_triangles does, so the two can run one after
// the other and append to the same buffer. A count of 0 returns the address that came in.
Answer draw_quads() {
    constexpr Frame frame{16};
    constexpr Int test_word{t7}, depth_word{t1}, mask{t8};

    STORES(0x80134BE0, 0x80134BF0, 0x80134C00, 0x80134C20, 0x80134C24, 0x80134C38, 0x80134C3C, 0x80134C40, 0x80134C58,
           0x80134C68, 0x80134C74, 0x80134C80, 0x80134C94, 0x80134D38, 0x80134D40, 0x80134D48, 0x80134D50, 0x80134DDC,
           0x80134E30, 0x80134E38, 0x80134E54, 0x80134E70, 0x80134E84, 0x80134EA0, 0x80134EBC, 0x80134EC4, 0x80134EE4,
           0x80134EE8, 0x80134F0C);
    ROUTINE(0x80134B74, 10) {
        frame.open();
        quad = a0;
        depth_word = poly_depth_word.address;
        quad_packet = prim_buffer_ptr;
        test_word = poly_test_word.address;
        v0 = remaining;
        remaining = remaining - 1;
        if (v0 != 0) {
            BLOCK(0x80134B9C, 4);
            mask = colour_only;
            do {
                JOIN(0x80134BAC, 26);
                RUN(0x80134C14, 0x80134EB4, draw_quad());
                JOIN(0x80134EF4, 5);
                ++quad;
                v0 = remaining;
                remaining = remaining - 1;
            } while (v0 != 0);
        }
        BLOCK(0x80134F08, 5);
        prim_buffer_ptr = quad_packet;
        return frame.ret(quad);
    }
}

}  // namespace
}  // namespace stage_z::model_drawing

BODY(stage_z, func_8013484C, model_drawing::draw_triangles());
BODY(stage_z, func_80134B74, model_drawing::draw_quads());
