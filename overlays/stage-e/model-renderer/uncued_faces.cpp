// The renderer pair without depth cue: every colour is the face's own. The flags byte picks the depth, hides a face,
// scrolls its texture and, for triangles, displaces its points as a wave with a depth bias of 128.
#include "overlays/stage-e/model-renderer/face_steps.h"

namespace stage_e_renderer {
namespace {

/// A wave triangle's depth bias: its depth + 128, capped at 2047.
constexpr s32 wave_bias = 128;

// Projects each triangle, drops it if hidden or out of depth range, then applies either the wave
// or the scroll step and links it. Values needed beyond the loop's steps sit in saved registers or
// the stack, while packed, z_pair and flags are temporaries that are set again for every face.
Answer uncued_triangles() {
    constexpr Frame frame{56, 16, s6, s5, s2, s3, fp, ra, s7, s4, s1, s0};
    // Offset 60 is four bytes past the 56-byte frame, which is the caller's home slot for the
    // second argument, so the table address takes no room in the frame itself.
    constexpr Local<u32> ordering_table{60};
    // Where the average depth is taken the body has a second entry, which finds these registers as set here.
    constexpr Cursor<TriSourceRecord> face{s6, s1, 32};
    constexpr Cursor<TriPacket> packet{s3, s0, 37};
    constexpr Int remaining{s5}, depth_address{s2}, test_address{s7}, test_address_too{fp}, page_80140000{s4};
    constexpr Int packed{t0}, z_pair{t1}, flags{t2};

    ROUTINE(0x80130838, 20) {
        frame.open();
        ordering_table = a1;
        face = a0;
        remaining = a2;
        packet = prim_buffer_ptr;
        depth_address = poly_depth_word.address;
        test_address = poly_test_word.address;
        test_address_too = poly_test_word.address;
        page_80140000 = 0x80140000;
        // This guard is needed because the loop decrements first: a count of zero would become -1
        // and the loop would run on.
        if (remaining != 0) {
            do {
                BLOCK(0x80130888, 60);
                // Counted down before any test, so a rejected face that jumps to next is still
                // counted.
                remaining = remaining - 1;
                if (!project_triangle(face, packet, packed, z_pair, colour_only)) goto next;

                BLOCK(0x80130A40, 14);
                packet->vertex(2)->colour() = low_nibble_colour(packed, colour_only);
                store_depths(screen_depths, 3);
                flags = render_flags_of(packed);
                if (hidden_now(flags)) goto next;
                // Only the maximum and minimum are worked out from the stored depths; every other
                // mode falls to the average below.
                if (depth_mode(flags) == by_maximum || depth_mode(flags) == by_minimum) {
                    BLOCK(0x80130A78, 19);
                    select_depth(depth_mode(flags), screen_depths, 3, poly_depth_word);
                    goto compress;
                }
                BLOCK(0x80130AC4, 3);
                // AVSZ3 averages the three depths that the projection left in the coprocessor, so
                // no other projection may come between the two. The result goes to the same word
                // as the other branch, and both meet at compress.
                store_average_depth(gte::AVSZ3, poly_depth_word);
            compress:
                JOIN(0x80130AD0, 16);
                if (!depth_to_slot(poly_depth_word)) goto next;
                // Has to be in place before the scroll step, which works on the packet's texture
                // coordinates.
                packet->vertex(2)->uv() = face->uv2();
                flags = face->flags();  // afresh, for the second entry finds only the saved registers
                // Wave and scroll exclude each other: a triangle with the wave flag jumps past the
                // scroll step even if its scroll flags are set.
                if (flags & wave) {
                    BLOCK(0x80130B24, 6);
                    RUN(0x80130B3C, 0x80130C70, wave_displacement(face, packet));
                    // Added after the depth has become a slot, so it moves the face by table
                    // slots: 100 becomes 228, while 1950 stops at 2047. No range test follows, so
                    // the cap is what bounds the index.
                    add_depth_bias(wave_bias);
                    goto link;
                }
                BLOCK(0x80130CA0, 3);
                RUN(0x80130CAC, 0x80130CAC, scroll_where_flagged(flags, packet));
            link:
                JOIN(0x80130D0C, 15);
                link_at_depth(packet, ordering_table);
            next:
                JOIN(0x80130D48, 6);
                ++face;
            } while (remaining != 0);
        }
        BLOCK(0x80130D60, 15);
        // Publishes the space used by the linked packets only; rejected faces never advanced the
        // cursor.
        prim_buffer_ptr = packet;
        v0 = face;
        return frame.ret();
    }
}

// The same loop for quads, without a wave branch. Flags stay in a saved register here, so one read
// serves the hiding test, the depth mode and the scroll step.
Answer uncued_quads() {
    constexpr Frame frame{24, 0, s3, s4, s2, s1, s0};
    constexpr Cursor<QuadSourceRecord> face{s0};
    constexpr Cursor<QuadPacket> packet{s1};
    constexpr Int remaining{s2}, flags{s3}, ordering_table{s4}, packed{t0}, z_pair{t1};

    ROUTINE(0x80130D9C, 12) {
        frame.open();
        ordering_table = a1;
        face = a0;
        remaining = a2;
        packet = prim_buffer_ptr;
        if (remaining != 0) {
            do {
                BLOCK(0x80130DCC, 70);
                remaining = remaining - 1;
                if (!project_quad(face, packet, packed, z_pair, colour_only)) goto next;

                BLOCK(0x80130F14, 30);
                flags = render_flags_of(packed);
                // Tested before the depths are stored, so a hidden quad costs no depth work and
                // its packet space is reused.
                if (hidden_now(flags)) goto next;
                store_depths(screen_depths, 4);
                select_depth(depth_mode(flags), screen_depths, 4, poly_depth_word);
                if (!depth_to_slot(poly_depth_word)) goto next;

                BLOCK(0x80131010, 10);
                copy_last_uvs(face, packet);
                // Follows copy_last_uvs so that the corners filled in last are scrolled along with
                // the others.
                RUN(0x80131038, 0x80131038, scroll_where_flagged(flags, packet));
                JOIN(0x801310B8, 66);
                link_at_depth(packet, ordering_table);  // in s4 for the whole call
            next:
                JOIN(0x801311C0, 5);
                ++face;
            } while (remaining != 0);
        }
        BLOCK(0x801311D4, 10);
        prim_buffer_ptr = packet;
        // The record after the last one read, or the first argument itself when the count was
        // zero.
        v0 = face;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_renderer

BODY(stage_e, func_80130838, stage_e_renderer::uncued_triangles());
BODY(stage_e, func_80130D9C, stage_e_renderer::uncued_quads());
