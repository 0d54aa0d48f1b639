// The strip actor's drawing: a flat textured band in the plane x = 0 at the point 46 along z from its part 2, in
// packets of 120 units and a last, shorter one for the rest.
#include "game/packets.h"
#include "game/scratchpad.h"
#include "game/transform.h"
#include "overlays/stage-d/strip-actor/strip_actor.h"

namespace stage_d::strip_actor {
namespace {

constexpr u8 textured_quad = 0x2D, strip_colour = 128;
constexpr s16 packet_length = 120, origin_z_offset = 46;
constexpr s32 vertex_count = 4;
constexpr Routine run_draw_strip{0x801365C4};

// Draws from the top down with one packet and one block of four vertices, which are reused for
// every piece. Vertices 0 and 1 are the upper row and 2 and 3 the lower one. A length of 300 gives
// the pieces 300 to 180, 180 to 60 and, as the last packet, 60 to 0.
Answer draw_strip() {
    constexpr Frame frame{112, 88, s0, s1, s2, s3, ra};
    constexpr Ref<StripActor> self{a0};
    // The packet fills the frame from 0x10 up to the vertices at 0x38, and the calls below pass
    // both addresses as plain offsets from sp, so these numbers have to change together.
    constexpr LocalRecord<FlatTexturedQuadPacket> packet{0x10};
    constexpr LocalArray<ShortVector> vertex_block{0x38};
    constexpr Int length{a1}, width{v1}, half{v0}, segment{s0}, step{s1}, whole_segments{s2}, rest{s3};

    ROUTINE(0x801365C4, 60) {
        frame.open();
        packet->command() = textured_quad;
        width = self->strip_width();
        packet->vertex(1)->page() = self->texture_page();
        length = s16(length);
        step = packet_length;
        // One division gives both results: 300 leaves 2 whole segments and a rest of 60, and 240
        // leaves 2 and 0.
        divide(length, packet_length);
        whole_segments = quotient();
        rest = high_word();
        packet->vertex(0)->palette() = self->colour_lookup();
        vertex_block[0]->y() = length;
        vertex_block[1]->y() = length;
        packet->red() = strip_colour;
        packet->green() = strip_colour;
        packet->blue() = strip_colour;
        half = s16(width);
        // Adding the sign bit before the shift makes the halving round toward zero: 40 gives 20,
        // 41 also gives 20, and -5 gives -2 rather than -3.
        half = s32(half + (u32(half) >> 31)) >> 1;
        vertex_block[0]->x() = 0;
        vertex_block[1]->x() = 0;
        vertex_block[2]->x() = 0;
        vertex_block[3]->x() = 0;
        vertex_block[2]->y() = length - packet_length;
        vertex_block[3]->y() = length - packet_length;
        vertex_block[0]->z() = -half;
        vertex_block[2]->z() = -half;
        vertex_block[1]->z() = half;
        vertex_block[3]->z() = half;
        // The texels are set once for all packets, so the same piece of texture repeats every 120
        // units, and a shorter last packet squeezes the whole of it into its height.
        packet->vertex(0)->uv() = self->vertex_texel(0);
        packet->vertex(1)->uv() = self->vertex_texel(1);
        packet->vertex(2)->uv() = self->vertex_texel(2);
        packet->vertex(3)->uv() = self->vertex_texel(3);
        segment = 0;
        // A length below 120 has no whole segment and goes straight to the last packet.
        if (s32(whole_segments) <= 0) goto last_packet;
    next_packet:
        BLOCK(0x801366B4, 5);
        CALL(resident_8003B320(sp + 0x10, sp + 0x38, 32), 0x801366C8, 15);
        // Both rows move down by 120 only after the call has used them, so the next packet begins
        // where this one ended.
        for (int i = 0; i < vertex_count; ++i) vertex_block[i]->y() = vertex_block[i]->y() - step;
        segment = segment + 1;
        if (s32(segment) < s32(whole_segments)) goto next_packet;
    last_packet:
        // The rest of the length: for a length of 0 or more, down to y = 0, with both rows at 0 when nothing is left.
        BLOCK(0x80136704, 10);
        vertex_block[2]->y() = vertex_block[0]->y() - rest;
        vertex_block[3]->y() = vertex_block[1]->y() - rest;
        CALL(resident_8003B320(sp + 0x10, sp + 0x38, 32), 0x8013672C, 7);
        return frame.ret();
    }
}

/// Sets up the transform at the point 46 along z from part 2, then draws the band there.
Answer draw() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<StripActor> self{s2};
    constexpr Int transform{s1}, translation{s0};

    ROUTINE(0x80136748, 7) {
        frame.open();
        self = a0;
        CALL(resident_8003CCA4(self), 0x80136764, 19);
        transform =
            scratch_1F8000F8.address;  // set up outside; the drawing's translation is composed in scratch_1F800000
        scratch_1F8000C0->x() = self->part(strip_part)->x();
        scratch_1F8000C0->y() = self->part(strip_part)->y();
        scratch_1F8000C0->z() = self->part(strip_part)->z() + origin_z_offset;
        translation = scratch_1F800000->translation().address;
        // The call gets the address of scratch_1F800000's translation for its result; the
        // transform's own translation is then added to each component, which places the point
        // relative to that transform.
        CALL(resident_80084470(transform, scratch_1F8000C0, translation), 0x801367B0, 16);
        scratch_1F800000->translation()->x() =
            scratch_1F800000->translation()->x() + scratch_1F8000F8->translation()->x();
        {
            const s32 y = scratch_1F800000->translation()->y(), added_y = scratch_1F8000F8->translation()->y();
            const s32 z = scratch_1F800000->translation()->z(), added_z = scratch_1F8000F8->translation()->z();
            scratch_1F800000->translation()->y() = y + added_y;
            scratch_1F800000->translation()->z() = z + added_z;
        }
        // The variable now holds the address of the whole record, no longer that of its
        // translation. The two calls take different records: the first the transform that was set
        // up outside, the second the one with the composed translation.
        translation = scratch_1F800000.address;
        CALL(resident_80084660(transform), 0x801367F0, 2);
        CALL(resident_80084690(translation), 0x801367F8, 3);
        // The length is the half at +0xBA that the set-up fills with 240. It is read on each draw,
        // so a change to it shows in the next one.
        CALL(run_draw_strip(self, self->strip_length()), 0x80136804, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::strip_actor

BODY(stage_d, func_801365C4, stage_d::strip_actor::draw_strip());
BODY(stage_d, func_80136748, stage_d::strip_actor::draw());
