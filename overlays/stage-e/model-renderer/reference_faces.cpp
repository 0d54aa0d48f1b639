// The renderer pair cued from the reference position: a corner is shaded toward the far colour by twice what
// resident_80078240 answers for its model point less that position, capped at 0x4000, or by one factor that the
// caller gives for every corner.
#include "overlays/stage-e/model-renderer/face_steps.h"

namespace stage_e_renderer {
namespace {

/// A face with the depth-bias flag: its selected depth + 128, capped at 2047, before the depth compression.
constexpr s32 depth_bias = 128;

constexpr Local<u32> ordering_table{68};
constexpr Local<s32> fixed_factor{76};

Answer reference_triangles() {
    constexpr Frame frame{64, 24, s7, s6, s4, s5, ra, fp, s3, s2, s1, s0};
    constexpr Cursor<TriSourceRecord> face{s7};
    constexpr Cursor<TriPacket> packet{s6};
    constexpr Int remaining{fp}, flags{s2}, packed{t0}, z_pair{t1}, fixed{v0};
    constexpr Int factors[] = {s3, s4, s5};

    ROUTINE(0x801316A8, 20) {
        frame.open();
        ordering_table = a1;
        fixed_factor = a3;
        face = a0;
        remaining = a2;
        packet = prim_buffer_ptr;
        if (remaining != 0) {
            do {
                BLOCK(0x801316F8, 60);
                remaining = remaining - 1;
                if (!project_triangle(face, packet, packed, z_pair, colour_only)) goto next;

                BLOCK(0x801318B0, 50);
                packet->vertex(2)->colour() = low_nibble_colour(packed, colour_only);
                store_depths(screen_depths, 3);
                flags = render_flags_of(packed);
                if (hidden_now(flags)) goto next;
                select_depth(depth_mode_3_as_maximum(flags), screen_depths, 3, poly_depth_word);
                if (flags & depth_bias_flag) add_depth_bias(depth_bias);
                if (!depth_to_slot(poly_depth_word)) goto next;
                packet->vertex(2)->uv() = face->uv2();
                fixed = fixed_factor;  // read once, and copied to every corner
                if (fixed != 0) {
                    BLOCK(0x801319E8, 4);
                    for (const Int& factor : factors) factor = fixed;
                    goto shade;
                }
                BLOCK(0x801319F8, 14);
                RUN(0x80131A30, 0x80131AA0, reference_factors(face, factors));
                for (const Int& factor : factors) cap_factor(factor);
            shade:
                JOIN(0x80131AD8, 34);
                for (int i = 0; i < 3; ++i) shade_corner(packet, i, factors[i]);
                link_at_depth(packet, ordering_table);
            next:
                JOIN(0x80131B60, 6);
                ++face;
            } while (remaining != 0);
        }
        BLOCK(0x80131B78, 14);
        prim_buffer_ptr = packet;
        v0 = face;
        return frame.ret();
    }
}

Answer reference_quads() {
    constexpr Frame frame{64, 24, s7, fp, s5, s6, ra, s4, s3, s2, s1, s0};
    constexpr Local<u32> nibble_mask{20};
    // Where the depth is compressed the body has a second entry, which finds these registers as set here.
    constexpr Cursor<QuadSourceRecord> face{s7, s2, 38};
    constexpr Cursor<QuadPacket> packet{s6, s0, 40};
    constexpr Int remaining{fp}, depth_address{s5}, packed{t0}, z_pair{t1}, flags{t2}, fixed{v0};
    constexpr Int factors[] = {s1, s3, s4, t3};  // the last is set after the last call

    ROUTINE(0x80131BB0, 20) {
        frame.open();
        ordering_table = a1;
        fixed_factor = a3;
        face = a0;
        remaining = a2;
        packet = prim_buffer_ptr;
        depth_address = poly_depth_word.address;
        if (remaining != 0) {
            BLOCK(0x80131C00, 3);
            nibble_mask = colour_only;
            do {
                JOIN(0x80131C0C, 70);
                remaining = remaining - 1;
                if (!project_quad(face, packet, packed, z_pair, nibble_mask)) goto next;

                BLOCK(0x80131E60, 53);
                flags = render_flags_of(packed);
                if (hidden_now(flags)) goto next;
                store_depths(screen_depths, 4);
                select_depth(depth_mode_3_as_maximum(flags), screen_depths, 4, poly_depth_word);
                if (flags & depth_bias_flag) add_depth_bias(depth_bias);

                JOIN(0x80131F34, 24);
                if (!depth_to_slot(poly_depth_word)) goto next;
                copy_last_uvs(face, packet);
                fixed = fixed_factor;  // read once, and copied to every corner
                if (fixed != 0) {
                    BLOCK(0x80131F94, 4);
                    for (const Int& factor : factors) factor = fixed;
                    goto shade;
                }
                BLOCK(0x80131FA4, 14);
                RUN(0x80131FDC, 0x80132084, reference_factors(face, factors));
                for (const Int& factor : factors) cap_factor(factor);
            shade:
                JOIN(0x801320BC, 41);
                for (int i = 0; i < 4; ++i) shade_corner(packet, i, factors[i]);
                link_at_depth(packet, ordering_table);
            next:
                JOIN(0x80132160, 6);
                ++face;
            } while (remaining != 0);
        }
        BLOCK(0x80132178, 19);
        prim_buffer_ptr = packet;
        v0 = face;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_renderer

BODY(stage_e, func_801316A8, stage_e_renderer::reference_triangles());
BODY(stage_e, func_80131BB0, stage_e_renderer::reference_quads());
