// The depth-cued renderer pair, the third: every corner is shaded toward the far colour with its depth, by a random
// flicker where the flags ask for it. Triangles can take the wave displacement instead; quads can shade single corners.
#include "overlays/stage-e/model-renderer/face_steps.h"

namespace stage_e_renderer {
namespace {

/// A wave triangle's depth bias: its depth + 150, capped at 2047.
constexpr s32 wave_bias = 150;

// Draws a2 triangle records from a0 and links them into the ordering table a1. The matrix and far
// colour must already be loaded, as draw_model does. Answers the address just past the last
// record, where draw_model starts cued_quads; for a count of 0 that is a0 itself.
Answer cued_triangles() {
    constexpr Frame frame{64, 24, s7, s6, s3, s2, ra, fp, s5, s4, s1, s0};
    // Offset 68 lies beyond the 64-byte frame: it is the home slot of a1 in the MIPS calling
    // convention.
    constexpr Local<u32> stored_multiplier{16}, ordering_table{68};
    constexpr Cursor<TriSourceRecord> face{s7};
    constexpr Cursor<TriPacket> packet{s6};
    constexpr Int remaining{s5}, flags{s4}, packed{t0}, z_pair{t1};

    ROUTINE(0x8012F8D8, 20) {
        frame.open();
        ordering_table = a1;
        face = a0;
        remaining = a2;
        packet = prim_buffer_ptr;
        if (remaining != 0) {
            BLOCK(0x8012F928, 4);
            stored_multiplier = flicker_multiplier;
            do {
                JOIN(0x8012F938, 60);
                remaining = remaining - 1;
                // A rejected triangle can leave colours and texture words in the packet, but the
                // cursor has not moved, so the next record overwrites them.
                if (!project_triangle(face, packet, packed, z_pair, colour_only)) goto next;

                BLOCK(0x8012FAF0, 50);
                packet->vertex(2)->colour() = low_nibble_colour(packed, colour_only);
                flags = render_flags_of(packed);
                store_depths(screen_depths, 3);
                select_depth(depth_mode(flags), screen_depths, 3, poly_depth_word);
                if (!depth_to_slot(poly_depth_word)) goto next;
                packet->vertex(2)->uv() = face->uv2();
                // Tested first, so a wave triangle ignores the hidden and flicker bits and keeps
                // its unshaded colours. Its points move after the screen test, which therefore
                // judged the undisplaced shape.
                if (flags & wave) {
                    BLOCK(0x8012FBB8, 6);
                    RUN(0x8012FBD0, 0x8012FD04, wave_displacement(face, packet));
                    // Comes after depth_to_slot, so the bias cannot drop a triangle: 1897 becomes
                    // 2047, while 1900 would give 2050 and is held at 2047.
                    add_depth_bias(wave_bias);
                    goto scroll;
                }
                BLOCK(0x8012FD34, 4);
                if (flags & hidden_bit) {
                    BLOCK(0x8012FD44, 4);
                    if (polygon_hide_word != 0) goto next;
                    goto scroll;
                }
                BLOCK(0x8012FD54, 3);
                if (flags & flicker) {
                    BLOCK(0x8012FD60, 45);
                    // Each call advances flicker_seed, so the corners take successive values. A
                    // depth of 2000 gives a factor of 500 plus 0 to 1023.
                    for (int i = 0; i < 3; ++i) shade_with_flicker(packet, i, stored_multiplier);
                    goto scroll;
                }
                BLOCK(0x8012FE14, 18);
                // A depth of 8192 gives the factor 2048, halfway to the far colour on the
                // coprocessor's scale of 4096.
                for (int i = 0; i < 3; ++i) shade_by_depth(packet, i, screen_depths);
            scroll:
                JOIN(0x8012FE5C, 3);
                RUN(0x8012FE68, 0x8012FE68, scroll_where_flagged(flags, packet));
                JOIN(0x8012FEC8, 15);
                link_at_depth(packet, ordering_table);
            next:
                JOIN(0x8012FF04, 6);
                ++face;
            } while (remaining != 0);
        }
        BLOCK(0x8012FF1C, 14);
        prim_buffer_ptr = packet;
        v0 = face;
        return frame.ret();
    }
}

// Same contract as cued_triangles, but with no wave path and so no routine calls: ra is not saved,
// and the count can stay in a2 throughout.
Answer cued_quads() {
    constexpr Frame frame{32, 0, s6, s7, s5, s4, s3, s2, s1, s0};
    constexpr Cursor<QuadSourceRecord> face{s1};
    constexpr Cursor<QuadPacket> packet{s2};
    constexpr Int ordering_table{s0}, flags{s3}, remaining{a2}, scratch_base{a1}, packed{t1}, z_pair{t2};
    // RGBC at entry; every shading step loads it afresh from the packet.
    constexpr u32 entry_rgbc = gpu::command(0x3C, gpu::neutral_colour);

    ROUTINE(0x8013000C, 14) {
        frame.open();
        face = a0;
        gte::set(gte::RGBC, entry_rgbc);
        packet = prim_buffer_ptr;
        // v0 keeps the count from before the decrement, and the loop tests that. For 2 quads it
        // reads 2, 1, then 0, which ends the loop.
        v0 = remaining;
        remaining = remaining - 1;
        if (v0 != 0) {
            BLOCK(0x80130044, 4);
            // Must precede the next line, which reuses a1 for the scratchpad address.
            ordering_table = a1;
            scratch_base = poly_test_word.address;
            do {
                JOIN(0x80130054, 70);
                if (!project_quad(face, packet, packed, z_pair, colour_only)) goto next;

                BLOCK(0x801301A0, 40);
                flags = render_flags_of(packed);
                store_depths(screen_depths, 4);
                select_depth(depth_mode(flags), screen_depths, 4, poly_depth_word);
                if (!depth_to_slot(poly_depth_word)) goto next;
                copy_last_uvs(face, packet);
                // Must come before the hidden and scroll tests, because bits 0x40 and 0x10 here
                // select corners 3 and 1. Flags 0xC8 flicker corners 0 and 3 and leave the other
                // two unshaded; the jump to link skips scrolling.
                if (flags & per_corner) {
                    BLOCK(0x80130240, 72);
                    for (int i = 0; i < 4; ++i)
                        if (flags & corner_flicker_bits[i]) shade_with_flicker(packet, i, flicker_multiplier);
                    goto link;
                }
                BLOCK(0x80130360, 4);
                // While polygon_hide_word is 0 the quad is drawn, but unshaded even if its flicker
                // bit is set.
                if (flags & hidden_bit) {
                    BLOCK(0x80130370, 3);
                    if (polygon_hide_word != 0) goto next;
                    goto scroll;
                }
                BLOCK(0x8013037C, 3);
                if (flags & flicker) {
                    BLOCK(0x80130388, 60);
                    for (int i = 0; i < 4; ++i) shade_with_flicker(packet, i, flicker_multiplier);
                    goto scroll;
                }
                BLOCK(0x80130478, 24);
                for (int i = 0; i < 4; ++i) shade_by_depth(packet, i, screen_depths);
            scroll:
                JOIN(0x801304D8, 3);
                RUN(0x801304E4, 0x801304E4, scroll_where_flagged(flags, packet));
            link:
                JOIN(0x80130564, 12);
                link_at_depth(packet, ordering_table);  // in s0 for the whole call
            next:
                JOIN(0x80130594, 6);
                ++face;
                v0 = remaining;
                remaining = remaining - 1;
            } while (v0 != 0);
        }
        BLOCK(0x801305AC, 12);
        // Stored once, after the loop, so rejected quads take no buffer space.
        prim_buffer_ptr = packet;
        v0 = face;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_renderer

BODY(stage_e, func_8012F8D8, stage_e_renderer::cued_triangles());
BODY(stage_e, func_8013000C, stage_e_renderer::cued_quads());
