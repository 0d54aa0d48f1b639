// The 64 x 64 map panel at screen position (240, 164), with a marker that alternates between two colours where the
// reference position lies on it: one pixel for each 182 world units, world z along the screen's x and world x along its
// y.
#include "game/game.h"
#include "game/maths.h"
#include "game/packets.h"

namespace {

constexpr s32 map_scale = 182;
constexpr s32 map_origin_x = 2560, map_origin_z = 5760;      // the world point at the panel's top-left corner
constexpr u32 scale_reciprocal = reciprocal(map_scale, 31);  // 0xB40B40B5: the compiled division multiplies by it
constexpr int scale_shift = 7;                               // and shifts the high word of the product by this

constexpr s32 panel_x = 240, panel_y = 164, panel_size = 64;
constexpr u8 panel_u = 192, panel_v = 80;
constexpr u16 panel_clut = 0x7527;

constexpr s32 marker_size = 8, marker_centre = marker_size / 2;
constexpr u8 marker_u = 80, marker_v = 88;
constexpr u16 marker_clut = 0x74E7;
constexpr u8 marker_red = 255, marker_green_blue = 32, alternate_red = 128, alternate_green_blue = 64;
constexpr u16 alternate_bit = 2;  // of scratch_1F80017C: the marker takes its second colour while it is set

constexpr s32 mode_argument_3 = 25;

/// Starts the division of the reference position's z, and runs into draw_map_panel.
Answer start_map_panel() {
    constexpr Int z_offset{v1}, multiplier{a1};

    ROUTINE(0x801140A0, 6) {
        v0 = scratchpad;
        multiplier = scale_reciprocal;
        z_offset = ref_position->z() - map_origin_z;
        mul_high(z_offset, multiplier);
        return fall_through(0x801140B8);
    }
}

/// Takes the z offset in v1, the multiplier in a1 and the division of the z offset under way, as its starter leaves
/// them, and leaves the advanced buffer value in v0.
Answer draw_map_panel() {
    constexpr Frame frame{48, 24, s3, ra, s2, s1, s0};
    constexpr Int z_offset{v1}, multiplier{a1}, x_offset{a0}, qz{t0}, qx{v1}, colour{v0}, blue{a2};
    constexpr Int x_high{a1};  // the x offset's product takes the multiplier's place
    constexpr Ref<TexturedRectanglePacket> marker{a3}, panel{s1};
    constexpr Ref<DrawModePacket> draw_mode{s0};
    constexpr Int panel_at{s2};

    STORES(0x801140C8, 0x801140E4, 0x801140E8, 0x801140EC, 0x801140F0, 0x801140F4, 0x80114134, 0x80114150, 0x80114170,
           0x80114178, 0x80114184, 0x8011418C, 0x80114194, 0x80114198, 0x8011419C, 0x801141A0, 0x801141BC, 0x801141C0,
           0x801141D8, 0x801141DC, 0x801141E4, 0x801141EC, 0x801141F4, 0x801141FC, 0x80114204, 0x80114208, 0x8011420C,
           0x80114224, 0x80114228, 0x80114244, 0x8011424C, 0x80114264, 0x80114268, 0x80114278);
    ROUTINE(0x801140B8, 30) {
        frame.open(1);
        qz = high_word();
        x_offset = ref_position->x() - map_origin_x;
        mul_high(x_offset, multiplier);
        marker = prim_buffer_ptr;
        frame.save_from(1);
        marker->command() = gpu::textured_rectangle;
        qz = finish_division(z_offset, qz, scale_shift);
        x_high = high_word();
        qx = finish_division(x_offset, x_high, scale_shift);
        colour = marker_red;
        if (scratch_1F80017C & alternate_bit) {
            BLOCK(0x80114130, 1);
            colour = alternate_red;
        }
        JOIN(0x80114134, 6);
        marker->red() = colour;
        colour = marker_green_blue;
        if (scratch_1F80017C & alternate_bit) {
            BLOCK(0x8011414C, 1);
            colour = alternate_green_blue;
        }
        JOIN(0x80114150, 6);
        marker->green() = colour;
        blue = marker_green_blue;
        if (scratch_1F80017C & alternate_bit) {
            BLOCK(0x80114168, 1);
            blue = alternate_green_blue;
        }
        JOIN(0x8011416C, 57);
        marker->point()->x() = qz + panel_x - marker_centre;
        marker->point()->y() = qx + panel_y - marker_centre;
        marker->clut_identifier() = marker_clut;
        marker->v() = marker_v;
        marker->blue() = blue;
        marker->u() = marker_u;
        marker->width() = marker_size;
        marker->height() = marker_size;
        link_packet(marker.get(), ordering_slot(slot_4));

        panel = prim_buffer_ptr + TexturedRectanglePacket::size;
        prim_buffer_ptr = panel;
        panel->command() = gpu::textured_rectangle | gpu::raw_texture;
        panel->point()->x() = panel_x;
        panel->point()->y() = panel_y;
        panel->clut_identifier() = panel_clut;
        panel->u() = panel_u;
        panel->v() = panel_v;
        panel->width() = panel_size;
        panel->height() = panel_size;
        link_packet(panel.get(), ordering_slot(slot_4));

        panel_at = prim_buffer_ptr;
        draw_mode = panel_at + TexturedRectanglePacket::size;
        prim_buffer_ptr = draw_mode;
        CALL(resident_80083DE0(draw_mode, 0, 0, mode_argument_3, 0), 0x80114250, 17);
        link_packet(Ptr<DrawModePacket>{word(panel_at) + TexturedRectanglePacket::size}, ordering_slot(slot_4));
        v0 = prim_buffer_ptr + DrawModePacket::size;  // the new buffer value stays in v0
        prim_buffer_ptr = v0;
        return frame.ret();
    }
}

}  // namespace

BODY(stage_f, func_801140A0, start_map_panel());
BODY(stage_f, func_801140B8, draw_map_panel());
