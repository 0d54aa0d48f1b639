// The simplest renderer pair: every corner is cued by its own depth, and the flags byte is nothing but the depth mode.
// Both are leaves that keep the corners' depths on their own small stack frame.
#include "overlays/stage-e/model-renderer/face_steps.h"

namespace stage_e_renderer {
namespace {

// Turns a counted run of triangle or quad records into packets in the primitive buffer. A face is
// projected, given one sort depth through poly_depth_word, shaded corner by corner and linked into
// the ordering table under that depth. A face that fails projection or the depth step leaves the
// packet cursor where it is, so the next face writes over it. The buffer pointer is stored back
// only after the loop, and the returned record cursor lets the quads carry on where the triangles
// ended.
constexpr Frame frame{16};
constexpr LocalTable<s32> depths{0};
constexpr Int ordering_table{a1}, remaining{a2}, link_length{a0}, packed{t1}, z_pair{t2}, mode{t3};

/// The whole byte is the mode, so a face with other bits set is averaged.
DepthMode whole_byte_mode(u32 flags) {
    return flags == by_maximum || flags == by_minimum ? DepthMode(flags) : by_average;
}

Answer leaf_triangles() {
    constexpr Cursor<TriSourceRecord> face{t7};
    constexpr Cursor<TriPacket> packet{t0};

    ROUTINE(0x80132690, 6) {
        frame.open();
        // Must be copied out of a0 before the loop, because link_length uses that register for the
        // tag length.
        face = a0;
        packet = prim_buffer_ptr;
        v0 = remaining;
        // The count is tested before it is decremented: with 3 faces v0 runs 3, 2, 1 and then 0
        // ends the loop. A count of zero draws nothing and returns the argument unchanged.
        remaining = remaining - 1;
        if (v0 != 0) {
            do {
                BLOCK(0x801326A8, 60);
                if (!project_triangle(face, packet, packed, z_pair, colour_and_top)) goto next;

                BLOCK(0x80132798, 30);
                packet->vertex(2)->colour() = low_nibble_colour(packed, colour_and_top);
                store_depths(depths, 3);
                mode = render_flags_of(packed);
                select_depth(whole_byte_mode(mode), depths, 3, poly_depth_word);
                // The word is turned from a depth into a table slot in place, so the link below
                // indexes with the converted value.
                if (!depth_to_slot(poly_depth_word)) goto next;

                BLOCK(0x801328A0, 64);
                for (int i = 0; i < 3; ++i) shade_by_depth(packet, i, depths);
                packet->vertex(2)->uv() = face->uv2();
                link_length = tag_length<TriPacket>;
                link_packet(packet.get(), ordering_slot(ordering_table, poly_depth_word));
                ++packet;
            next:
                JOIN(0x801329A0, 5);
                ++face;
                v0 = remaining;
                remaining = remaining - 1;
            } while (v0 != 0);
        }
        BLOCK(0x801329B4, 4);
        prim_buffer_ptr = packet;
        // Points just past the last record read, drawn or rejected; the model drawing passes it to
        // leaf_quads as its first record.
        return frame.ret(face);
    }
}

Answer leaf_quads() {
    constexpr Cursor<QuadSourceRecord> face{t7};
    constexpr Cursor<QuadPacket> packet{t0};

    ROUTINE(0x801329C4, 6) {
        frame.open();
        face = a0;
        packet = prim_buffer_ptr;
        v0 = remaining;
        remaining = remaining - 1;
        if (v0 != 0) {
            do {
                BLOCK(0x801329DC, 70);
                if (!project_quad(face, packet, packed, z_pair, colour_and_top)) goto next;

                BLOCK(0x80132B20, 30);
                // All four depths must be stored before this step, since both the depth selection
                // and the shading of each corner read them.
                store_depths(depths, 4);
                mode = render_flags_of(packed);
                select_depth(whole_byte_mode(mode), depths, 4, poly_depth_word);
                if (!depth_to_slot(poly_depth_word)) goto next;

                BLOCK(0x80132C40, 87);
                for (int i = 0; i < 4; ++i) shade_by_depth(packet, i, depths);
                copy_last_uvs(face, packet);
                link_length = tag_length<QuadPacket>;
                link_packet(packet.get(), ordering_slot(ordering_table, poly_depth_word));
                ++packet;
            next:
                JOIN(0x80132D9C, 5);
                ++face;
                v0 = remaining;
                remaining = remaining - 1;
            } while (v0 != 0);
        }
        BLOCK(0x80132DB0, 4);
        prim_buffer_ptr = packet;
        return frame.ret(face);
    }
}

}  // namespace
}  // namespace stage_e_renderer

BODY(stage_e, func_80132690, stage_e_renderer::leaf_triangles());
BODY(stage_e, func_801329C4, stage_e_renderer::leaf_quads());
