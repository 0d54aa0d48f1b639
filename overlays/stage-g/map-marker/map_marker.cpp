// A small map in the screen's lower right, with a marker, tinted by bit 0x0002 of 0x1F80017C, where the reference
// position lies on it: one pixel for each 182 world units, world x along the screen's x and world z up it.
#include "game/game.h"
#include "game/maths.h"
#include "game/packets.h"

namespace {

constexpr s32 map_scale = 182;
constexpr s32 map_origin_x = 2112, map_origin_z = 2687;      // the world point at the map's lower left corner
constexpr u32 scale_reciprocal = reciprocal(map_scale, 31);  // 0xB40B40B5: the compiled division multiplies by it
constexpr int scale_shift = 7;                               // and shifts the high word of the product by this

constexpr s32 map_x = 240, map_y = 144, map_size = 64, map_bottom = map_y + map_size;
constexpr u8 map_u = 0, map_v = 176;
constexpr u16 map_palette = 0x3D7F;

constexpr s32 marker_size = 8, marker_centre = marker_size / 2;
constexpr u8 marker_u = 64, marker_v = 104;
constexpr u16 marker_palette = 0x3D3F;
// The tint while tint_bit is clear, and while it is set.
constexpr u8 clear_red = 255, clear_green_blue = 32, set_red = 128, set_green_blue = 64;
constexpr u16 tint_bit = 2;  // of scratch_1F80017C: it chooses the marker's tint, each colour byte reading it afresh

constexpr s32 mode_packet_a3 = 15;  // the third of the four that resident_80083DE0 is handed

/// Starts the division of the reference position's x, and runs into draw_map.
Answer start_map() {
    constexpr Int x_offset{v1}, multiplier{a1};

    ROUTINE(0x80113628, 6) {
        multiplier = scale_reciprocal;
        x_offset = ref_position->x() - map_origin_x;
        mul_high(x_offset, multiplier);
        return fall_through(0x80113640);
    }
}

/// Takes the x offset in v1, the multiplier in a1 and the division of the x offset under way, as its head leaves
/// them.
Answer draw_map() {
    constexpr Frame frame{48, 24, s0, s1, s2, s3, ra};
    constexpr Int x_offset{v1}, multiplier{a1}, z_offset{a0}, qx{t0}, qz{v1}, colour{v0}, blue{a2};
    constexpr Int z_high{a1};  // the z offset's product takes the multiplier's place
    constexpr Ref<SpritePacket> marker{a3}, map{s2};
    constexpr Ref<ModePacket> mode{s0};

    ROUTINE(0x80113640, 32) {
        frame.open();
        s3 = prim_buffer_page, s1 = ordering_table_page;
        qx = high_word();
        z_offset = ref_position->z() - map_origin_z;
        mul_high(z_offset, multiplier);
        marker = prim_buffer_ptr;
        marker->command() = gpu::sprite;
        qx = finish_division(x_offset, qx, scale_shift);
        z_high = high_word();
        qz = finish_division(z_offset, z_high, scale_shift);
        colour = clear_red;
        if (scratch_1F80017C & tint_bit) {
            BLOCK(0x801136C0, 1);
            colour = set_red;
        }
        JOIN(0x801136C4, 6);
        marker->red() = colour;
        colour = clear_green_blue;
        if (scratch_1F80017C & tint_bit) {
            BLOCK(0x801136DC, 1);
            colour = set_green_blue;
        }
        JOIN(0x801136E0, 6);
        marker->green() = colour;
        blue = clear_green_blue;
        if (scratch_1F80017C & tint_bit) {
            BLOCK(0x801136F8, 1);
            blue = set_green_blue;
        }
        JOIN(0x801136FC, 57);
        marker->point()->x() = map_x - marker_centre + qx;
        marker->point()->y() = map_bottom - qz - marker_centre;
        marker->palette() = marker_palette;
        marker->u() = marker_u;
        marker->v() = marker_v;
        marker->blue() = blue;
        marker->width() = marker_size;
        marker->height() = marker_size;
        link_packet(marker.get(), ordering_slot(slot_4));

        map = word(marker) + SpritePacket::size;
        prim_buffer_ptr = map;
        map->command() = gpu::sprite | gpu::raw_texture;
        map->point()->x() = map_x;
        map->point()->y() = map_y;
        map->palette() = map_palette;
        map->u() = map_u;
        map->v() = map_v;
        map->width() = map_size;
        map->height() = map_size;
        link_packet(map.get(), ordering_slot(slot_4));

        mode = word(map) + SpritePacket::size;
        prim_buffer_ptr = mode;
        CALL(resident_80083DE0(mode, 0, 0, mode_packet_a3, 0), 0x801137E0, 17);
        link_packet(mode.get(), ordering_slot(slot_4));
        prim_buffer_ptr += ModePacket::size;
        return frame.ret();
    }
}

}  // namespace

BODY(stage_g, func_80113628, start_map());
BODY(stage_g, func_80113640, draw_map());
