// A grey, semi-transparent textured quad above a base line and its mirror image below it, both cut from one fixed
// rectangle of texture and linked into one fixed slot of the ordering table. Its early exit, taken when the grey
// level is 0 or less, is a body of its own that hands the buffer back untouched.
#include "game/game.h"
#include "game/packets.h"

namespace stage_g::mirrored_quad_pair {
namespace {

using Quad = FlatTexturedQuadPacket;

/// The texture rectangle: columns 185 to 231, rows 81 to 103 of the page at (320, 256), 4-bit texels, mode 1.
constexpr u8 left_u = 185, right_u = 231, top_v = 81, bottom_v = 103;
constexpr u16 texture_page = 53;
/// The colour table lies at x 368 in the row 496 plus the caller's offset.
constexpr s32 palette_first_row = 496;
constexpr u32 palette_column = 0x17;
constexpr u32 semi_transparent_textured_quad = 0x2E00;  // the command, before its shift into the top byte
constexpr u32 quad_tag_length = tag_length<Quad>;
constexpr s32 quad_slot = 4;

constexpr Local<s32> height{16}, palette_row{24};
constexpr Local<s16> level{20};
constexpr Local<u32> shade{20};

constexpr Ref<Quad> quad{t7};
constexpr Int base_y{t8}, quad_height{t9}, left_x{a2}, right_x{a1}, colour{a0}, palette{v1}, half_width{a3}, table{a3};

/// Texture corners in the order the game stores them; `first_v` on the upper edge of the quad as drawn.
void write_texture(u8 first_v, u8 second_v) {
    quad->vertex(2)->u() = left_u;
    quad->vertex(0)->u() = left_u;
    quad->vertex(3)->u() = right_u;
    quad->vertex(1)->u() = right_u;
    quad->vertex(1)->v() = first_v;
    quad->vertex(0)->v() = first_v;
    quad->vertex(3)->v() = second_v;
    quad->vertex(2)->v() = second_v;
}

void write_page_and_palette() {
    quad->vertex(1)->page() = texture_page;
    quad->vertex(0)->palette() = u16(palette);
}

/// The corners' screen points, left and right on the two edges.
void write_points(s32 top, s32 bottom) {
    quad->vertex(2)->point()->x() = left_x;
    quad->vertex(0)->point()->x() = left_x;
    quad->vertex(3)->point()->x() = right_x;
    quad->vertex(1)->point()->x() = right_x;
    quad->vertex(1)->point()->y() = top;
    quad->vertex(0)->point()->y() = top;
    quad->vertex(3)->point()->y() = bottom;
    quad->vertex(2)->point()->y() = bottom;
}

/// a0: the buffer; a1, a2: the centre x and the base line's y; a3: the half-width; on the stack the height, the
/// shade and the palette row. Answers the buffer past the two quads.
Answer draw_quad_pair() {
    ROUTINE(0x80127034, 8) {
        quad = a0;
        base_y = a2;
        quad_height = height;
        palette = palette_row;
        a2 = level;
        colour = shade;
        t2 = left_u;
        if (s32(a2) <= 0) goto nothing_drawn;

        BLOCK(0x80127054, 69);
        t1 = right_u, t3 = top_v, t0 = bottom_v, t6 = texture_page;
        colour = ((u32(colour) | semi_transparent_textured_quad) << 16) | (u32(a2) << 8) | u32(a2);
        palette = (u32(palette + palette_first_row) << 6) | palette_column;
        left_x = right_x - half_width;
        right_x = right_x + half_width;
        t5 = ordering_table_page;

        write_texture(top_v, bottom_v);
        quad->colour() = colour;
        table = ot_base_ptr;
        v0 = base_y - quad_height;
        write_page_and_palette();
        write_points(v0, base_y);
        t4 = quad_tag_length;
        v0 = ordering_slot(table, quad_slot) | quad_tag_length;
        quad->tag() = v0;
        ordering_slot(table, quad_slot) = quad;

        quad = word(quad) + Quad::size;
        write_texture(bottom_v, top_v);
        quad->colour() = colour;
        write_page_and_palette();
        a0 = ot_base_ptr;
        v0 = quad_height + base_y;
        write_points(base_y, v0);
        v1 = ordering_slot(a0, quad_slot) | quad_tag_length;
        v0 = word(quad) + Quad::size;
        quad->tag() = v1;
        ordering_slot(a0, quad_slot) = quad;
        return ret();

    nothing_drawn:
        BLOCK(0x80127168, 2);
        return ret(quad);
    }
}

}  // namespace
}  // namespace stage_g::mirrored_quad_pair

BODY(stage_g, func_80127034, stage_g::mirrored_quad_pair::draw_quad_pair());
// stage H: the twins of stages H, J, L, M and W are each "the sprite-pair routine".
BODY(stage_h, func_80114288, stage_g::mirrored_quad_pair::draw_quad_pair());
BODY(stage_j, func_801130A0, stage_g::mirrored_quad_pair::draw_quad_pair());
BODY(stage_l, func_80112F3C, stage_g::mirrored_quad_pair::draw_quad_pair());
BODY(stage_m, func_801120AC, stage_g::mirrored_quad_pair::draw_quad_pair());
BODY(stage_q, func_8010D7D4, stage_g::mirrored_quad_pair::draw_quad_pair());
BODY(stage_w, func_80112EE4, stage_g::mirrored_quad_pair::draw_quad_pair());
