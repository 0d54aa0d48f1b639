// The backdrop layers that are drawn after the grid cells: the rectangle pairs that copy the fade levels back, the
// band and the gradient.
#include "game/draw.h"
#include "overlays/stage-b/scene-drawing/fade_levels.h"

namespace {

using namespace stage_b_fade_levels;

// ---- rectangle pairs ----

constexpr s32 first_pair_slot = 256, pair_slot_spacing = 884;  // the latter in sixteenths

constexpr Cursor<RectPrimitive> primitive{s0};

/// Has `primitive` made to copy one level of the block back over the block.
Call copy_level(PaletteBlock block, s32 level) {
    constexpr LocalRecord<VramRect> source{16};

    set_vram_rect(source, level_x(level), block.faded_y, palette_width, block.rows);
    return resident_setup_rect_primitive(primitive, source, block.x, block.y);
}

void link_first_primitive(s32 slot) {
    prim_buffer_ptr = word(primitive) + RectPrimitive::size;
    link_packet_masked(primitive, ordering_slot(slot));
    ++primitive;
}

void link_second_primitive(s32 slot) {
    link_packet_masked(primitive, ordering_slot(slot));
    prim_buffer_ptr = word(primitive) + RectPrimitive::size;
}

/// The pairs of the sixteen fade levels at the slots from 256 to 1084, and one more pair at slot 2047.
Answer draw_rectangle_pairs() {
    constexpr Frame frame{64, 24, s5, s4, fp, s7, ra, s6, s3, s2, s1, s0};
    constexpr Int level{s5}, slot_offset{s4}, slot{s1};  // slot_offset in sixteenths of a slot

    ROUTINE(0x80117F68, 16) {
        frame.open();
        level = 0;
        slot_offset = 0;
        do {
            JOIN(0x80117FA8, 3);
            PASS(0x80117FB4, 1, slot_offset < 0);
            JOIN(0x80117FB8, 19);
            slot = first_pair_slot + slot_offset / 16;
            primitive = prim_buffer_ptr;
            CALL(copy_level(first_block, level), 0x80118004, 30);
            link_first_primitive(slot);
            CALL(copy_level(second_block, level), 0x8011807C, 21);
            link_second_primitive(slot);
            slot_offset += pair_slot_spacing;
        } while (++level < level_count);

        BLOCK(0x801180D0, 17);
        primitive = prim_buffer_ptr;
        CALL(copy_level(first_block, level_count - 1), 0x80118114, 27);
        link_first_primitive(last_slot);
        CALL(copy_level(second_block, level_count - 1), 0x80118180, 26);
        link_second_primitive(last_slot);
        return frame.ret();
    }
}

// ---- band ----

constexpr s32 band_slot = 9, band_quad_width = 160, base_to_top = 96, base_to_bottom = 48;
// The band starts at 31 * (view heading - 1024) / 100 + ((10591 - view z) >> 2) - 320.
constexpr s32 start_view_z = 10591, start_heading_factor = 31;
constexpr s32 band_cell_size = 64, texture_page_size = 256, calls_per_cell = 2;
constexpr u16 band_clut = 0x39F7, band_page = 0x002C;

constexpr Ptr<ShortVector> band_point{0x80140BD4}, previous_band_point{0x80140BDC};
constexpr Cell<u16> saved_reference_x{0x801442CC}, saved_reference_z{0x801442CE};
constexpr Cell<s16> band_u{0x80140BF4}, band_v{0x80140BF6}, band_countdown{0x80140BF8};

/// The band point takes the reference x and z of this call and of the one before.
void store_band_points() {
    const s32 x = ref_position->x(), z = ref_position->z();
    const s32 previous_x = saved_reference_x, previous_z = saved_reference_z;
    band_point->x() = x;
    band_point->z() = z;
    saved_reference_z = z;
    saved_reference_x = x;
    previous_band_point->x() = previous_x;
    previous_band_point->z() = previous_z;
}

s16 band_start() {
    const s32 heading_term = divide_by<100>(start_heading_factor * (view_heading - quarter_turn));
    return s16(heading_term + ((start_view_z - view_record->z()) >> 2) - screen_width);
}

/// The image is mirrored from left to right.
void build_band_quad(Ptr<QuadPacket> packet, s32 s, s32 sy) {
    for (int i = 0; i < QuadPacket::vertices; ++i) {
        const bool right = i & 1, lower = i & 2;
        const Ptr<TexturedVertex> corner = packet->vertex(i);
        corner->colour() = gpu::neutral_colour;
        corner->point()->x() = right ? s + band_quad_width : s;
        corner->point()->y() = lower ? sy + base_to_bottom : sy - base_to_top;
        corner->u() = at<u8>(band_u.address) + (right ? 0 : band_cell_size - 1);
        corner->v() = at<u8>(band_v.address) + (lower ? band_cell_size - 1 : 0);
    }
    packet->command() = gpu::shaded_quad | gpu::textured | gpu::translucent;
    packet->vertex(0)->clut() = band_clut;
    packet->vertex(1)->page() = band_page;
}

/// Steps through the sixteen cells of the texture page's 4 x 4 grid.
Answer animate_band() {
    SECTION(0x801183E8) {
        if (--band_countdown > 0) return done();
        BLOCK(0x801183E8, 10);
        band_countdown = calls_per_cell;
        if ((band_u += band_cell_size) < texture_page_size) return done();
        BLOCK(0x80118410, 9);
        band_u = 0;
        if ((band_v += band_cell_size) < texture_page_size) return done();
        BLOCK(0x80118434, 1);
        band_v = 0;
        return done();
    }
}

/// A row of semi-transparent quads across the screen, at the screen height that resident_80084700 answers for the band
/// point.
Answer draw_band() {
    constexpr Frame frame{48, 40, s0, ra};
    // The three places that resident_80084700 writes: the halfword +2 of the first is the base height, the word at
    // output_36 is negative when nothing is to be drawn, and output_32 is not read.
    constexpr LocalRecord<ScreenPoint> output_16{16};
    constexpr LocalTable<s32> output_32{32}, output_36{36};
    constexpr Cursor<QuadPacket> packet{s0};
    constexpr Int s{a2}, sy{a3};

    ROUTINE(0x801181E8, 25) {
        frame.open();
        packet = prim_buffer_ptr;
        store_band_points();
        CALL(resident_80084700(band_point, output_16, output_32, output_36), 0x8011824C, 4);
        if (output_36[0] < 0) goto finish;

        BLOCK(0x8011825C, 24);
        s = band_start();
        sy = output_16->y();
        if (s < screen_width) {
            BLOCK(0x801182BC, 8);
            do {
                JOIN(0x801182DC, 2);
                if (s >= -band_quad_width) {
                    BLOCK(0x801182E4, 52);
                    build_band_quad(packet, s, sy);
                    emit(packet, ordering_slot(band_slot));
                }
                JOIN(0x801183B4, 4);
            } while ((s += band_quad_width) < screen_width);
            BLOCK(0x801183C4, 1);
        }
        JOIN(0x801183C8, 8);
        prim_buffer_ptr = packet;
        RUN(0x801183E8, 0x80118434, animate_band());
    finish:
        JOIN(0x80118438, 4);
        return frame.ret();
    }
}

// ---- gradient ----

/// The y of corners 0 and 1 of one quad of the gradient and of corners 2 and 3 of the one before, and their colour.
struct GradientEdge {
    s32 from_height;
    u32 colour;
};

constexpr u32 colour_a = 0xEA9898, colour_b = 0xCB4F4F, colour_c = 0xAC0606;
constexpr GradientEdge gradient_edges[] = {
    {-320, colour_a}, {-120, colour_a}, {0, colour_b}, {240, colour_c}, {480, colour_c}};
constexpr s32 gradient_quads = 4, height_shift_per_turn = -2280, height_at_angle_0 = 120;

void shade_gradient(Array<ShadedQuadPacket> quads) {
    const s32 h = (height_shift_per_turn * second_view_angle >> 12) + height_at_angle_0;
    for (int quad = 0; quad < gradient_quads; ++quad) {
        for (int i = 0; i < ShadedQuadPacket::vertices; ++i) {
            const GradientEdge edge = gradient_edges[quad + i / 2];
            quads[quad]->vertex(i)->point()->y() = h + edge.from_height;
            quads[quad]->vertex(i)->colour() = edge.colour;
        }
    }
}

Answer draw_gradient() {
    constexpr Frame frame{40, 24, s1, ra, s0};
    constexpr Cursor<ShadedQuadPacket> packet{s1};
    constexpr Int quad{a2};

    ROUTINE(0x80118448, 66) {
        frame.open();
        packet = prim_buffer_ptr;
        shade_gradient({word(packet)});
        quad = 0;
        do {
            JOIN(0x80118550, 16);
            packet->command() = gpu::shaded_quad;
            for (int i = 0; i < ShadedQuadPacket::vertices; ++i) packet->vertex(i)->point()->x() = i % 2 * screen_width;
            emit(packet, ordering_slot(last_slot));
        } while (++quad < gradient_quads);
        BLOCK(0x80118590, 9);
        prim_buffer_ptr = packet;
        CALL(resident_80083DE0(packet, 0, 1, 0, 0), 0x801185B4, 15);
        link_packet(packet.as<ModePacket>(), ordering_slot(last_slot));
        prim_buffer_ptr = word(packet) + ModePacket::size;
        return frame.ret();
    }
}

}  // namespace

BODY(stage_b, func_80117F68, draw_rectangle_pairs());
BODY(stage_b, func_801181E8, draw_band());
BODY(stage_b, func_80118448, draw_gradient());
