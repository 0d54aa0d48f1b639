// Draws a drive member as a strip of textured quads along its y axis, 80 units each, one for every 80 units of its
// linked record's extent. Roles 0 and 1 get a slanted base quad and a body that sways along half a sine period by
// their wobble; while the member's trigger byte is set, the segment that holds the reference height writes the main
// actor's offset from the member's two bases. Role 2 is a plain column whose first quad ends at half the extent.
#include "game/draw.h"
#include "game/packets.h"
#include "game/stage-j/drive.h"

namespace stage_j::drive_member {
namespace {

constexpr u8 textured_quad_command = 0x2D;
constexpr s16 segment_height = 80, base_y_span = 50, base_z = 20;
constexpr u8 base_v_span = 10;
constexpr s32 sway_angle_shift = 11;  // the sway's sine runs half a turn down the strip
constexpr s32 half_turn = 1 << sway_angle_shift;
constexpr u32 segments_multiplier = 0xCCCCCCCD;  // with a shift of 6: a division by 80

constexpr Ref<DriveMember> self{s3};
constexpr Ref<DriveLink> link{fp};
constexpr Int segment{s2}, segments{s7}, segments_and_one{s5}, sway_angle{s4};
// sway_amplitude and offset share s0, so working out offset destroys the amplitude; that is why
// the loop rebuilds it from the wobble for each segment. sine is v0, where resident_sin leaves its
// result, so a product with one sine has to be taken before the next call.
constexpr Int sway_amplitude{s0}, offset{s0}, dividend{v1}, angle{a0}, sine{v0};
constexpr Int origin_y{v1}, ref_y{a1};  // the attachment test's y origin and ref_position's y
constexpr Int width{v0}, half{v0};
constexpr Local<s32> half_width{0x10}, minus_half_width{0x14};
constexpr Local<s16> half_width_low{0x10};  // vertices 1 and 3 take its low halfword

/// resident_8003B320 with the template, the four vertices and 0.
Call draw_strip_quad() { return resident_8003B320(strip_quad_packet.address, strip_quad_vertices.address, 0); }

// Rounds down: 250 gives a high word of 200, and 200 >> 6 is 3; an extent below 80 gives 0.
u32 segments_of(u16 extent) { return (mul_unsigned_high(extent, segments_multiplier) >> 6) & 0xFFFF; }

// Vertices 0 and 1 form the edge with the smaller y, 2 and 3 the edge with the larger y.
void set_edge_heights(s32 smaller_y, s32 larger_y) {
    strip_quad_vertices[0]->y() = s16(smaller_y);
    strip_quad_vertices[1]->y() = s16(smaller_y);
    strip_quad_vertices[2]->y() = s16(larger_y);
    strip_quad_vertices[3]->y() = s16(larger_y);
}

// Works toward smaller y and leaves x, z and texture as they were.
void move_on_one_segment() {
    for (int k = 0; k < 4; ++k) strip_quad_vertices[k]->y() = s16(u16(strip_quad_vertices[k]->y()) - segment_height);
}

void take_body_texture() {
    for (int k = 0; k < 4; ++k) strip_quad_packet->vertex(k)->uv() = self->texture_pair(k);
}

// The GPU's textured quad carries the palette beside the first vertex's texture coordinates and
// the page beside the second's.
void take_command_page_and_palette() {
    strip_quad_packet->command() = textured_quad_command;
    strip_quad_packet->vertex(1)->page() = self->texture_page();
    strip_quad_packet->vertex(0)->palette() = self->palette();
}

// Expects the member in a0. The quads share one packet template and one set of four vertices,
// changed in place between draws, so whatever a step does not rewrite carries over to the next
// quad.
Answer draw_strip() {
    constexpr Frame frame{64, 0x18, s3, s1, ra, fp, s7, s6, s5, s4, s2, s0};

    ROUTINE(0x80114E64, 30) {
        frame.open();
        self = a0;
        s1 = strip_quad_vertices.address;
        s6 = strip_quad_packet.address;
        width = self->strip_width();
        half_width = width;
        half = width / 2;
        // Replaces the full width stored just before; it must come ahead of the writes to vertices
        // 1 and 3, which read this local's low halfword. An odd width loses a unit: 25 gives edges
        // at -12 and 12.
        half_width = half;
        link = self->link();
        s0 = -half;
        strip_quad_vertices[0]->x() = s16(s0);
        strip_quad_vertices[2]->x() = s16(s0);
        strip_quad_vertices[1]->x() = half_width_low;
        strip_quad_vertices[3]->x() = half_width_low;
        if (self->drive_role() == column_role) goto column;

        BLOCK(0x80114EDC, 48);
        take_command_page_and_palette();
        strip_quad_packet->vertex(0)->uv() = self->texture_pair(2);
        strip_quad_packet->vertex(1)->uv() = self->texture_pair(3);
        strip_quad_packet->vertex(2)->u() = strip_quad_packet->vertex(0)->u();
        strip_quad_packet->vertex(3)->u() = strip_quad_packet->vertex(1)->u();
        strip_quad_packet->vertex(2)->v() = u8(strip_quad_packet->vertex(0)->v() + base_v_span);
        strip_quad_packet->vertex(3)->v() = u8(strip_quad_packet->vertex(1)->v() + base_v_span);
        {
            const u16 extent = link->extent();
            // The base runs from y = extent at z 0 to y = extent + 50 at z 20, so its smaller-y
            // edge meets the body's first segment.
            set_edge_heights(extent, extent + base_y_span);
            strip_quad_vertices[0]->z() = 0;
            strip_quad_vertices[1]->z() = 0;
            strip_quad_vertices[2]->z() = base_z;
            strip_quad_vertices[3]->z() = base_z;
        }
        CALL(draw_strip_quad(), 0x80114F9C, 38);
        // Flattens the edge the base had slanted; vertices 0 and 1 are at z 0 already.
        strip_quad_vertices[2]->z() = 0;
        strip_quad_vertices[3]->z() = 0;
        strip_quad_vertices[0]->y() = s16(link->extent() - segment_height);
        strip_quad_vertices[1]->y() = s16(link->extent() - segment_height);
        strip_quad_vertices[2]->y() = s16(link->extent());
        strip_quad_vertices[3]->y() = s16(link->extent());
        segments = segments_of(link->extent());
        take_body_texture();
        segment = 0;
        // At least 1 even for a short extent, so the divisions below never divide by zero.
        segments_and_one = segments + 1;
        minus_half_width = -half_width;
        sway_angle = half_turn;

    next_segment:
        JOIN(0x80115034, 3);
        // Without a wobble the x values stay at plus and minus half the width, and the attachment
        // test is skipped too, so the main actor's offset is not written.
        if (self->wobble_amplitude() == 0) goto draw_segment;
        BLOCK(0x80115040, 3);
        CALL(resident_sin(self->wobble_phase()), 0x8011504C, 3);
        // Angle of the smaller-y edge, (segment + 1) * 2048 / (segments + 1). For an extent of 240
        // there are 3 segments, and segments 0 to 3 give 512, 1024, 1536 and 2048.
        RUN(0x80115058, 0x80115070, checked_divide(sway_angle, segments_and_one));
        JOIN(0x80115074, 7);
        angle = quotient();
        sway_amplitude = s16(mul(s32(self->wobble_amplitude()), sine) >> 12);
        CALL(resident_sin(angle), 0x80115090, 4);
        dividend = segment << sway_angle_shift;
        // Angle of the larger-y edge, the one the previous segment used for its smaller-y edge, so
        // neighbours join without a gap. For segment 0 it is 0, which keeps the strip still where
        // it meets the base.
        RUN(0x801150A0, 0x801150B8, checked_divide(dividend, segments_and_one));
        JOIN(0x801150BC, 14);
        angle = quotient();
        {
            const s32 offset_1 = mul(sway_amplitude, sine) >> 12;
            strip_quad_vertices[0]->x() = s16(minus_half_width + offset_1);
            strip_quad_vertices[1]->x() = s16(half_width + offset_1);
        }
        CALL(resident_sin(angle), 0x801150F4, 12);
        offset = mul(sway_amplitude, sine) >> 12;
        strip_quad_vertices[2]->x() = s16(minus_half_width + offset);
        strip_quad_vertices[3]->x() = s16(half_width + offset);
        if (self->trigger() == 0) goto draw_segment;
        BLOCK(0x80115124, 9);
        origin_y = link->origin_y();
        ref_y = ref_position->y();
        // The range includes the smaller y and excludes the larger, so a height on a shared edge
        // belongs to one segment. The test needs this segment's heights, hence its place before
        // the move to the next.
        if (ref_y < origin_y + strip_quad_vertices[0]->y()) goto draw_segment;
        BLOCK(0x80115148, 6);
        if (ref_y >= origin_y + strip_quad_vertices[2]->y()) goto draw_segment;
        BLOCK(0x80115160, 6);
        if (!(main_actor->byte_147() & 1)) goto from_base_82;
        BLOCK(0x80115178, 6);
        // Takes the sway of the segment's larger-y edge, with no blending across the segment.
        main_actor->sideways_offset() = s16(self->offset_base_80() + offset);
        goto draw_segment;
    from_base_82:
        BLOCK(0x80115190, 5);
        {
            const u16 base_82 = self->offset_base_82();
            // Mirrors the other case: with bases 100 and 500 and a sway of 12, that one stores 112
            // and this one 500 - 112 = 388.
            main_actor->sideways_offset() = s16(base_82 - (self->offset_base_80() + offset));
        }

    draw_segment:
        JOIN(0x801151A4, 8);
        CALL(draw_strip_quad(), 0x801151C4, 16);
        sway_angle = sway_angle + half_turn;
        segment = segment + 1;
        move_on_one_segment();
        // Segments 0 to segments + 2 are drawn here, six for an extent of 240. Past segment number
        // segments the angle exceeds half a turn, so the sway changes sides.
        if (segment <= segments + 2) goto next_segment;
        BLOCK(0x80115204, 5);
        // One more quad, 80 units further on, with the x values of the last pass.
        CALL(draw_strip_quad(), 0x80115218, 2);
        goto finish;

    column:
        BLOCK(0x80115220, 38);
        take_command_page_and_palette();
        {
            const u16 extent = link->extent();
            const s32 middle = extent >> 1;
            // Starting at half the extent centres the column on y 0: an extent of 240 gives three
            // quads from 120 to -120.
            set_edge_heights(middle - segment_height, middle);
            for (int k = 0; k < 4; ++k) strip_quad_vertices[k]->z() = 0;
        }
        take_body_texture();
        segments = segments_of(link->extent());
        segment = 0;
        // Tested ahead of the loop, whose body draws before it checks the count; an extent below
        // 80 draws nothing.
        if (segments == 0) goto finish;
    next_column_segment:
        BLOCK(0x801152B8, 5);
        CALL(draw_strip_quad(), 0x801152CC, 15);
        segment = segment + 1;
        move_on_one_segment();
        if (segment < segments) goto next_column_segment;

    finish:
        BLOCK(0x80115308, 12);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_j::drive_member

BODY(stage_j, func_80114E64, stage_j::drive_member::draw_strip());
