// The textured column's drawer: a short slanted cap at the column height H, then segments 80 units tall stacked
// towards smaller y from H, each handed to the resident program as one textured quad built in the scratchpad.
#include "game/draw.h"
#include "game/packets.h"
#include "game/vector.h"
#include "overlays/stage-f/textured-column/column.h"

namespace stage_f_textured_column {
namespace {

constexpr u8 textured_quad = 0x2D;
constexpr s32 segment_height = 80, cap_span = 50, cap_z = 20;  // the cap spans y = H to H + 50, at z = 0 to 20
constexpr u8 cap_rows = 10;                                    // v2 = v0 + 10, v3 = v1 + 10
constexpr s32 bound_over_n = 2;                                // the loop bound b = n + 2

// Sends the packet and the four vertices as they stand at the moment of the call, so whatever is
// to change between two quads must be written before this runs.
Call draw_column_quad() { return resident_8003B320(column_quad_packet, column_quad_vertices, 0); }

void decrease_vertex_y() {
    // All four corners move by the same 80, which keeps the quad's shape. The u16 read leaves the
    // low 16 bits of the result right across zero: 0 - 80 ends in 0xFFB0, which is -80 as a signed
    // half.
    for (s32 i = 0; i < 4; ++i) column_quad_vertices[i]->y() = u16(column_quad_vertices[i]->y()) - segment_height;
}

// The cap and the segments share one packet and one set of vertices, changed in place between
// draws. The x values, texture page and palette are written once, before the cap, and the segments
// rely on them still being there.
Answer draw_column() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<ColumnActor> self{s0};
    constexpr Ref<ColumnPart> part{s1};
    // quad_counter takes s0 over from self and bound takes s1 over from part, so the last read
    // through either record has to come before these are assigned.
    constexpr Int quad_counter{s0}, bound{s1}, half_width{v1}, height_div_80{v0};

    ROUTINE(0x8011AB3C, 64) {
        frame.open();
        s3 = column_quad_packet;
        s2 = column_quad_vertices;
        self = a0;
        part = self->part()[0];
        column_quad_packet->command() = textured_quad;
        half_width = s16(self->column_width());
        // Adding the sign bit before the shift rounds the half toward zero: a width of 5 gives 2,
        // and -5 gives (-5 + 1) >> 1 = -2.
        half_width = s32(half_width + (u32(half_width) >> 31)) >> 1;
        column_quad_vertices[0]->x() = -s32(half_width);
        column_quad_vertices[1]->x() = half_width;
        column_quad_vertices[2]->x() = -s32(half_width);
        column_quad_vertices[3]->x() = half_width;
        column_quad_packet->vertex(1)->page() = self->texture_page();
        column_quad_packet->vertex(0)->palette() = self->palette();
        // Pairs 2 and 3 are also what the first segment uses along y = H, so the cap and the
        // segment agree on the texture at their shared edge. Corners 2 and 3 are derived from
        // these two, which must therefore be written first.
        column_quad_packet->vertex(0)->uv() = self->coordinate_pair()[2];
        column_quad_packet->vertex(1)->uv() = self->coordinate_pair()[3];
        column_quad_packet->vertex(2)->u() = column_quad_packet->vertex(0)->u();
        column_quad_packet->vertex(3)->u() = column_quad_packet->vertex(1)->u();
        column_quad_packet->vertex(2)->v() = column_quad_packet->vertex(0)->v() + cap_rows;
        column_quad_packet->vertex(3)->v() = column_quad_packet->vertex(1)->v() + cap_rows;
        column_quad_vertices[0]->y() = part->column_height();
        column_quad_vertices[0]->z() = 0;
        column_quad_vertices[1]->y() = part->column_height();
        column_quad_vertices[1]->z() = 0;
        column_quad_vertices[2]->y() = part->column_height() + cap_span;
        column_quad_vertices[2]->z() = cap_z;
        column_quad_vertices[3]->y() = part->column_height() + cap_span;
        column_quad_vertices[3]->z() = cap_z;
        CALL(draw_column_quad(), 0x8011AC3C, 38);

        a0 = self->coordinate_pair()[0];
        a1 = self->coordinate_pair()[1];
        a2 = self->coordinate_pair()[2];
        a3 = self->coordinate_pair()[3];
        // The cap left these two corners at z = 20; without the reset the segments would slant as
        // well.
        column_quad_vertices[2]->z() = 0;
        column_quad_vertices[3]->z() = 0;
        column_quad_vertices[0]->y() = part->column_height() - segment_height;
        column_quad_vertices[1]->y() = part->column_height() - segment_height;
        column_quad_vertices[2]->y() = part->column_height();
        column_quad_vertices[3]->y() = part->column_height();
        // The high word followed by a shift of 6 divides by 2^38 in all, and 0xCCCCCCCD / 2^38 is
        // 1/80, so this is H / 80 rounded down: 200 gives 2.
        height_div_80 = (mul_unsigned_high(part->column_height(), 0xCCCCCCCD) >> 6) & 0xFFFF;
        quad_counter = 0;
        column_quad_packet->vertex(0)->uv() = a0;
        column_quad_packet->vertex(1)->uv() = a1;
        column_quad_packet->vertex(2)->uv() = a2;
        column_quad_packet->vertex(3)->uv() = a3;
        bound = height_div_80 + bound_over_n;
        if (s32(bound) < 0) goto last_segment;
        // The counter rises before the test, so the loop draws b + 1 quads and the call after it
        // one more. For H = 200, n = 2 and b = 4: five quads here and a sixth below, which spans y
        // = -280 to -200.
        do {
            BLOCK(0x8011ACD4, 2);
            CALL(draw_column_quad(), 0x8011ACDC, 17);
            ++quad_counter;
            decrease_vertex_y();
        } while (s32(quad_counter) <= s32(bound));
    last_segment:
        BLOCK(0x8011AD20, 2);
        CALL(draw_column_quad(), 0x8011AD28, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_textured_column

BODY(stage_f, func_8011AB3C, stage_f_textured_column::draw_column());
