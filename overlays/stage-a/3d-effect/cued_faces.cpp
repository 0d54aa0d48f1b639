// The depth-cued list drawers of triangles and quads: their vertex colours fade towards the GTE far colour.
//
// Both take the first entry, the ordering table, the count and a depth-cue factor, and answer the address past the last
// entry. With a factor of 0, each vertex gets its own, from its offset from ref_position.
#include "game/draw.h"

namespace {

// Ceiling for measured factors only. A nonzero list factor goes to the cue as the caller gave it.
constexpr s32 factor_cap = 0x4000;
// Scratchpad words that hold the depths of the current entry's vertices, three for a triangle and
// four for a quad. They are filled again for each entry that gets as far as the depth step.
constexpr Table<s32> vertex_depths{0x1F800084};

constexpr Local<u32> frame_word{16}, ordering_table{68};  // the first: not read again
constexpr Local<s32> list_factor{76};
// Shares v1 with the last factor of both drawers and with the quads' packed word. The mode is
// therefore gone once the factors are found, and in the quads setting it destroys packed.
constexpr Int mode{v1};

// Moves the table and the factor from a1 and a3 into the frame, because the depth picks reuse
// those registers and the values are needed again for every entry. It has to run before the first
// entry is drawn.
void keep_arguments(u32 shape) {
    ordering_table = a1;
    list_factor = a3;
    frame_word = gpu::command(shape | gpu::textured, gpu::neutral_colour);
    gte::set(gte::RGBC, frame_word.address());  // not the colour, but every cue loads its own first
}

/// Leaves by_farthest in `mode` where the entry asks for depth mode 3. Blocks 2, 2, 2, 3; last at 0x18.
Answer choose_depth_mode() {
    SECTION(0) {
        PASS(0x00, 2, mode != by_farthest);
        PASS(0x08, 2, mode < by_farthest);
        PASS(0x10, 2, mode == by_average);
        PASS(0x18, 3, mode > by_farthest);
        // Without this a quad with mode 3 would be sorted like by_nearest, since its depth pick
        // takes the smaller depth for every mode but by_farthest.
        if (mode > by_nearest) mode = by_farthest;
        return done();
    }
}

// Passes the vertex's offset from ref_position on each axis. The answer comes back in v0, so
// measured_factor must be read before anything else writes that register.
template <class Face>
Call call_80078240(Cursor<Face> entry, int vertex) {
    const s32 dx = entry->x(vertex) - ref_position->x();
    const s32 dy = entry->y(vertex) - ref_position->y();
    return resident_80078240(dx, dy, entry->z(vertex) - ref_position->z());
}

// Doubles the answer before the cap is applied: 0x1800 becomes 0x3000 and stays, while 0x2800
// becomes 0x5000 and is later cut to 0x4000.
s32 measured_factor() { return v0 << 1; }

/// One block of 1.
Answer limit_factor(Int factor) {
    SECTION(0) {
        // Only the upper end is limited, and a factor of exactly 0x4000 passes unchanged. The Int
        // names a register, so the assignment changes the caller's factor.
        if (factor > factor_cap) {
            BLOCK(0x00, 1);
            factor = factor_cap;
        }
        return done();
    }
}

// Fades each vertex colour in place with its own factor, then links the packet into the ordering
// table. The colours must already be unpacked, and poly_depth_word must hold the slot that
// depth_to_slot left there, no longer the raw depth.
template <class P>
void cue_and_emit(Cursor<P> packet, const Int (&factors)[P::vertices]) {
    for (int i = 0; i < P::vertices; ++i)
        depth_cue(packet->vertex(i)->colour(), packet->vertex(i)->colour(), factors[i]);
    const Address table = ordering_table;  // the table before the slot index
    const s32 slot = poly_depth_word;
    emit(packet, ordering_slot(table, slot));
}

namespace triangles {

using TriEntry = TriangleRecord;  // `tri_entry`

constexpr Cursor<TriEntry> entry{s7, s3, 32};
constexpr Cursor<TriPacket> packet{s5, s1, 28};
constexpr Int remaining{s6}, packed{a0};
// Vertex 2's factor lives in v1, which a call need not preserve, while s2 and s0 survive calls.
// That is why vertex 2 has to be measured last.
constexpr Int factor[] = {s2, s0, v1};

// Compares vertex 0 with vertex 1, then the winner with vertex 2, and stores a quarter of the
// depth that is left. With by_farthest and depths 400, 900 and 600, vertex 1 beats vertex 0 and
// then vertex 2, so 900 >> 2 = 225 is stored. It overwrites a0, so packed cannot be read
// afterwards.
Answer pick_vertex_depth() {
    constexpr Int chosen{a3}, other{a0}, vertex_0_leads{v0};

    SECTION(0x80129DB4) {
        PASS(0x80129DB4, 7, mode == by_farthest);
        PASS(0x80129DF8, 8, mode == by_nearest);
        chosen = vertex_depths[0];
        other = vertex_depths[1];
        vertex_0_leads = depth_wins(mode, chosen, other);
        if (vertex_0_leads) {
            PASS(0x80129DD0, 3, mode == by_farthest);
            PASS(0x80129E18, 3, mode == by_nearest);
            other = vertex_depths[2];
            JOIN(0x80129DDC, 2);
            if (depth_wins(mode, chosen, other)) {
                BLOCK(0x80129DE4, 2);
                goto store;
            }
            chosen = other;
        } else {
            PASS(0x80129DEC, 3, mode == by_farthest);
            PASS(0x80129E24, 3, mode == by_nearest);
            chosen = other;
            other = vertex_depths[2];
            JOIN(0x80129E30, 2);
            if (!depth_wins(mode, chosen, other)) {
                BLOCK(0x80129E38, 1);
                chosen = other;
            }
        }
        JOIN(0x80129E3C, 1);
    store:
        JOIN(0x80129E40, 2);
        poly_depth_word = chosen >> 2;
        return done();
    }
}

Answer find_factors() {
    SECTION(0x80129EAC) {
        // A factor of 0 means that the vertices are measured, so a caller cannot use it to ask for
        // an unfaded list. Any other value serves all three vertices, without a call and without
        // the cap.
        if ((factor[0] = list_factor) != 0) {
            BLOCK(0x80129EAC, 3);
            factor[2] = factor[1] = factor[0];
            return done();
        }
        BLOCK(0x80129EB8, 13);
        CALL(call_80078240(entry, 0), 0x80129EEC, 14);
        factor[0] = measured_factor();
        CALL(call_80078240(entry, 1), 0x80129F24, 14);
        factor[1] = measured_factor();
        CALL(call_80078240(entry, 2), 0x80129F5C, 4);
        factor[2] = measured_factor();
        // The limits wait until all three calls are over; the factors of vertices 0 and 1 stay
        // uncapped in s0 and s2 until then.
        RUN(0x80129F6C, 0x80129F6C, limit_factor(factor[0]));
        JOIN(0x80129F70, 2);
        RUN(0x80129F78, 0x80129F78, limit_factor(factor[1]));
        JOIN(0x80129F7C, 2);
        RUN(0x80129F84, 0x80129F84, limit_factor(factor[2]));
        return done();
    }
}

// Takes one entry through projection, facing, screen and depth tests, and returns at the first
// that fails. Only an entry that passes them all reaches cue_and_emit; a dropped one leaves a
// partly filled packet that is never linked into the table.
Answer draw_entry() {
    SECTION(0x80129C90) {
        project_face(entry, packet);
        packed = entry->packed();
        if (projection_failed(poly_test_word)) return done();

        BLOCK(0x80129C90, 11);
        gte::run(gte::NCLIP);
        packet->vertex(1)->colour() = high_nibble_colour(packed, colour_only);
        // The same word that carried the projection result now carries the NCLIP result, so each
        // test has to follow its own GTE operation before the next one replaces the word.
        if (faces_away(poly_test_word)) return done();

        BLOCK(0x80129CBC, 8);
        // The screen test works on the points in the packet, so they have to be stored first.
        store_points(packet);
        RUN(0x80129CDC, 0x80129D2C, section::touches_screen(packet));
        if (!passed()) return done();

        BLOCK(0x80129D40, 20);
        packet->vertex(2)->colour() = low_nibble_colour(packed, colour_only);
        store_depths(vertex_depths, 3);
        mode = depth_mode(depth_mode_byte_of(packed));
        RUN(0x80129D90, 0x80129DA8, choose_depth_mode());
        if (mode == by_average) {
            BLOCK(0x80129E48, 2);
            // The average comes straight from the depths still held in the GTE, not from
            // vertex_depths, so no other projection may run in between.
            store_average_depth(gte::AVSZ3, poly_depth_word);
        } else {
            RUN(0x80129DB4, 0x80129E40, pick_vertex_depth());
        }
        JOIN(0x80129E50, 11);
        // Turns the depth into an ordering table slot within the same word. From here on nothing
        // may write poly_depth_word until cue_and_emit has read it.
        RUN(0x80129E7C, 0x80129E80, section::depth_to_slot(poly_depth_word));
        if (!passed()) return done();

        BLOCK(0x80129E90, 7);
        packet->vertex(2)->uv() = entry->uv2();
        RUN(0x80129EAC, 0x80129F84, find_factors());
        JOIN(0x80129F88, 37);
        cue_and_emit(packet, factor);
        return done();
    }
}

Answer draw_depth_cued_triangles() {
    constexpr Frame frame{64, 24, s7, s6, s4, s5, ra, fp, s3, s2, s1, s0};
    ROUTINE(0x80129BAC, 27) {
        frame.open();
        entry = a0;
        remaining = a2;
        keep_arguments(gpu::shaded_triangle);
        // The buffer pointer is read once here and written back after the loop. Until then the
        // global is out of date, so nothing called from the loop may take packet space through it.
        packet = prim_buffer_ptr;
        // The count is tested before it is lowered: 2 draws two entries, and 0 skips the loop and
        // returns the first entry's address.
        if (remaining-- != 0) {
            BLOCK(0x80129C18, 3);
            fp = poly_test_word.address, s4 = poly_depth_word.address;
            do {
                JOIN(0x80129C24, 27);
                RUN(0x80129C90, 0x80129F88, draw_entry());
                JOIN(0x8012A01C, 5);
                // Advances for dropped entries too, so the returned address depends only on the
                // count.
                ++entry;
            } while (remaining-- != 0);
        }
        BLOCK(0x8012A030, 15);
        prim_buffer_ptr = packet;
        return frame.ret(entry);
    }
}

}  // namespace triangles

namespace quads {

using QuadEntry = QuadRecord;  // `quad_entry`

constexpr Cursor<QuadEntry> entry{s7, s2, 38};
constexpr Cursor<QuadPacket> packet{s5, s0, 40};
constexpr Local<NibbleMask> colour_mask{20};
constexpr Int remaining{fp}, packed{v1};
// As with the triangles, the last factor is in v1 and must come from the last call; the other
// three are in registers that survive calls.
constexpr Int factor[] = {s4, s3, s1, v1};

/// Projects vertices 0 to 2. The z word of vertex 2 is read before vertex 2, and the mask in the frame after RTPT.
void project_vertices_0_to_2() {
    const u32 z0_z1 = entry->z0_z1();
    gte::load(gte::VXY0, entry->xy0());
    // The low half is z0 and the high half z1, and the GTE takes 16 signed bits of each:
    // 0x0020FFF0 gives z0 = -16 and z1 = 32.
    gte::set(gte::VZ0, z0_z1);
    gte::set(gte::VZ1, z0_z1 >> 16);
    gte::load(gte::VXY1, entry->xy1());
    const u32 z2_z3 = entry->z2_z3();
    gte::load(gte::VXY2, entry->xy2());
    gte::set(gte::VZ2, z2_z3);
    const u32 colours = entry->packed_front();
    // Vertex 0 uses the mask that keeps the top byte, because the GPU reads a polygon's command
    // from the top byte of its first colour word. The other vertices use colour_only.
    packet->vertex(0)->colour() = high_nibble_colour(colours, colour_and_top);
    gte::run(gte::RTPT);
    packet->vertex(1)->colour() = low_nibble_colour(colours, colour_mask);
}

/// Projects vertex 3, its z word read before its point and the mask after both.
void project_vertex_3() {
    const u32 z2_z3 = entry->z2_z3();
    gte::load(gte::VXY0, entry->xy3());
    gte::set(gte::VZ0, z2_z3 >> 16);
    const NibbleMask mask = colour_mask;
    packet->vertex(2)->colour() = high_nibble_colour(packed, mask);
    gte::run(gte::RTPS);
    packet->vertex(3)->colour() = low_nibble_colour(packed, mask);
    packet->vertex(1)->texture() = entry->texture1();
}

/// The depth that the mode picks of vertices 0 and 1 and of vertices 2 and 3, and then of those two.
Answer pick_vertex_depth() {
    constexpr Int pair_01{a3}, pair_23{a1}, other{a0};

    SECTION(0x8012A2F8) {
        if (mode == by_farthest) {
            BLOCK(0x8012A2F8, 7);
            pair_01 = vertex_depths[0];
            other = vertex_depths[1];
            PASS(0x8012A314, 1, pair_01 <= other);
            pair_01 = max(pair_01, other);
            JOIN(0x8012A318, 7);
            pair_23 = vertex_depths[2];
            other = vertex_depths[3];
            PASS(0x8012A334, 3, pair_23 <= other);
            pair_23 = max(pair_23, other);
        } else {
            BLOCK(0x8012A340, 8);
            pair_01 = vertex_depths[0];
            other = vertex_depths[1];
            PASS(0x8012A360, 1, pair_01 >= other);
            pair_01 = min(pair_01, other);
            JOIN(0x8012A364, 7);
            pair_23 = vertex_depths[2];
            other = vertex_depths[3];
            PASS(0x8012A380, 2, pair_23 >= other);
            pair_23 = min(pair_23, other);
        }
        JOIN(0x8012A388, 2);
        if (depth_wins(mode, pair_01, pair_23)) {
            BLOCK(0x8012A390, 2);
            pair_23 = pair_01;
        }
        JOIN(0x8012A398, 2);
        // With by_nearest and depths 400, 900, 600 and 300, the pairs give 400 and 300, the second
        // pair wins, and 300 >> 2 = 75 is stored.
        poly_depth_word = pair_23 >> 2;
        return done();
    }
}

Answer find_factors() {
    SECTION(0x8012A40C) {
        // The same rule as for triangles: a nonzero list factor is shared by all four vertices
        // uncapped, and 0 has each one measured.
        if ((factor[0] = list_factor) != 0) {
            BLOCK(0x8012A40C, 4);
            factor[3] = factor[2] = factor[1] = factor[0];
            return done();
        }
        BLOCK(0x8012A41C, 13);
        CALL(call_80078240(entry, 0), 0x8012A450, 14);
        factor[0] = measured_factor();
        CALL(call_80078240(entry, 1), 0x8012A488, 14);
        factor[1] = measured_factor();
        CALL(call_80078240(entry, 2), 0x8012A4C0, 14);
        factor[2] = measured_factor();
        CALL(call_80078240(entry, 3), 0x8012A4F8, 4);
        factor[3] = measured_factor();
        RUN(0x8012A508, 0x8012A508, limit_factor(factor[0]));
        JOIN(0x8012A50C, 2);
        RUN(0x8012A514, 0x8012A514, limit_factor(factor[1]));
        JOIN(0x8012A518, 2);
        RUN(0x8012A520, 0x8012A520, limit_factor(factor[2]));
        JOIN(0x8012A524, 2);
        RUN(0x8012A52C, 0x8012A52C, limit_factor(factor[3]));
        return done();
    }
}

Answer draw_entry() {
    SECTION(0x8012A160) {
        project_vertices_0_to_2();
        packed = entry->packed();
        if (projection_failed(poly_test_word)) return done();

        BLOCK(0x8012A160, 10);
        gte::run(gte::NCLIP);
        packet->vertex(0)->texture() = entry->texture0();
        if (faces_away(poly_test_word)) return done();

        BLOCK(0x8012A188, 26);
        // Must come before vertex 3 is projected: RTPS pushes a new point into the GTE's
        // three-place queue and drops vertex 0. NCLIP above needs the first three points for the
        // same reason.
        store_points(packet);
        project_vertex_3();
        if (projection_failed(poly_test_word)) return done();

        BLOCK(0x8012A1F0, 6);
        store_point(packet->vertex(3)->point());
        RUN(0x8012A208, 0x8012A280, section::touches_screen(packet));
        if (!passed()) return done();

        BLOCK(0x8012A294, 16);
        // The GTE's depth queue has four places, so after RTPT and RTPS it holds all four
        // vertices. AVSZ4 below relies on the same contents.
        store_depths(vertex_depths, 4);
        // The last use of packed, as mode takes over its register. The colours of vertices 2 and 3
        // were unpacked from it in project_vertex_3.
        mode = depth_mode(depth_mode_byte_of(packed));
        RUN(0x8012A2D4, 0x8012A2EC, choose_depth_mode());
        if (mode == by_average) {
            BLOCK(0x8012A3A0, 2);
            store_average_depth(gte::AVSZ4, poly_depth_word);
        } else {
            RUN(0x8012A2F8, 0x8012A398, pick_vertex_depth());
        }
        JOIN(0x8012A3A8, 11);
        RUN(0x8012A3D4, 0x8012A3D8, section::depth_to_slot(poly_depth_word));
        if (!passed()) return done();

        BLOCK(0x8012A3E8, 9);
        copy_last_uvs(entry, packet);
        RUN(0x8012A40C, 0x8012A52C, find_factors());
        JOIN(0x8012A530, 46);
        cue_and_emit(packet, factor);
        return done();
    }
}

Answer draw_depth_cued_quads() {
    constexpr Frame frame{64, 24, s7, fp, s6, s5, ra, s4, s3, s2, s1, s0};
    ROUTINE(0x8012A06C, 27) {
        frame.open();
        entry = a0;
        remaining = a2;
        s6 = poly_depth_word.address;
        keep_arguments(gpu::shaded_quad);
        packet = prim_buffer_ptr;
        if (remaining-- != 0) {
            BLOCK(0x8012A0D8, 5);
            // Set once for the whole list; project_vertices_0_to_2 and project_vertex_3 read it
            // from the frame for vertices 1 to 3.
            colour_mask = colour_only;
            do {
                JOIN(0x8012A0EC, 29);
                RUN(0x8012A160, 0x8012A530, draw_entry());
                JOIN(0x8012A5E8, 5);
                ++entry;
            } while (remaining-- != 0);
        }
        BLOCK(0x8012A5FC, 15);
        prim_buffer_ptr = packet;
        return frame.ret(entry);
    }
}

}  // namespace quads
}  // namespace

// One body serves three overlays, so a change to it affects all of them. The block addresses
// inside are those of stage_a; both drawers lie 0xB8A0 higher in stage_z and 0x3248 higher in
// stage_f.
BODY(stage_a, func_80129BAC, triangles::draw_depth_cued_triangles());
BODY(stage_z, func_8013544C, triangles::draw_depth_cued_triangles());
BODY(stage_f, func_8012CDF4, triangles::draw_depth_cued_triangles());

BODY(stage_a, func_8012A06C, quads::draw_depth_cued_quads());
BODY(stage_z, func_8013590C, quads::draw_depth_cued_quads());
BODY(stage_f, func_8012D2B4, quads::draw_depth_cued_quads());
