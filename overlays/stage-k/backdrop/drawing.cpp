// Stage K's far background in 2D: two colour-gradient skies whose bands follow the camera's pitch, and the grid of
// textured tiles that fills the screen from the backdrop record's tile map. All of it goes into the last two slots of
// the ordering table.
#include "game/camera.h"
#include "game/packets.h"
#include "game/progress.h"
#include "game/tile_backdrop.h"

namespace stage_k_backdrop {
namespace {

using namespace tiled_backdrop;

// ---- the skies ----

/// A band of the sky: its top and bottom edges about the band base, and the colours at those edges.
struct Band {
    s32 top, bottom;
    u32 top_colour, bottom_colour;
};

constexpr Band four_bands[] = {{-440, -60, 0xAC0606, 0xAC0606},
                               {-60, 0, 0xAC0606, 0xEA9898},
                               {0, 60, 0xEA9898, 0x390000},
                               {60, 480, 0x390000, 0x390000}};
constexpr Band three_bands[] = {
    {0, 60, 0xF8F8A8, 0xF87C54}, {60, 120, 0xF87C54, 0xBA3E2A}, {120, 320, 0xBA3E2A, 0x7C0000}};

/// The band base of each sky at pitch 0.
constexpr s32 four_band_base = 120, three_band_base = 144;
/// The pitch factor of the band edges: they move by -(2280 x pitch) >> 12.
constexpr s32 pitch_factor = 2280;
/// Slot 2046, which the three bands share with their mode packet (the tiles go into slot 2047).
constexpr s32 slot_2046 = last_slot - 1;

/// Where the band base lies: it moves with camera_pitch.
s32 band_base(s32 at_pitch_0) { return at_pitch_0 + (s32(-u32(mul(camera_pitch, pitch_factor))) >> 12); }

void fill_band(Ptr<ShadedQuadPacket> quad, s32 base, const Band& band) {
    quad->vertex(0)->point()->y() = base + band.top;
    quad->vertex(1)->point()->y() = base + band.top;
    quad->vertex(2)->point()->y() = base + band.bottom;
    quad->vertex(3)->point()->y() = base + band.bottom;
    quad->vertex(0)->colour() = band.top_colour;
    quad->vertex(1)->colour() = band.top_colour;
    quad->vertex(2)->colour() = band.bottom_colour;
    quad->vertex(3)->colour() = band.bottom_colour;
}

/// The band spans the screen, its top edge from left to right and then its bottom edge.
void shape_band(Ptr<ShadedQuadPacket> quad) {
    quad->command() = gpu::shaded_quad;
    quad->vertex(0)->point()->x() = 0;
    quad->vertex(1)->point()->x() = screen_width;
    quad->vertex(2)->point()->x() = 0;
    quad->vertex(3)->point()->x() = screen_width;
}

/// The sky of area_section 1: four bands in slot 2047.
Answer draw_four_bands_body() {
    constexpr Int base{v1}, left{t0};
    constexpr Ref<ShadedQuadPacket> first{a1};
    constexpr Cursor<ShadedQuadPacket> quad{a2};

    ROUTINE(0x8010BB64, 61) {
        base = band_base(four_band_base);
        first = prim_buffer_ptr;
        for (int i = 0; i < 4; ++i)
            fill_band(Ptr<ShadedQuadPacket>{word(first) + i * ShadedQuadPacket::size}, base, four_bands[i]);
        quad = first;
        left = 4;
        do {
            JOIN(0x8010BC58, 16);
            shape_band(quad.get());
            emit(quad, ordering_slot(last_slot));
        } while (--left != 0);
        BLOCK(0x8010BC98, 4);
        prim_buffer_ptr = word(first) + 4 * ShadedQuadPacket::size;
        return ret();
    }
}

/// The sky of area_section 5, drawn with its tiles: three bands and a mode packet of their own.
Answer draw_three_bands_body() {
    constexpr Frame frame{40, 24, ra, s1, s0};
    constexpr Int base{v1}, left{s1};
    constexpr Cursor<ShadedQuadPacket> quad{s0};
    constexpr Ref<ModePacket> mode{s0};

    ROUTINE(0x8010BCA8, 58) {
        frame.open();
        base = band_base(three_band_base);
        quad = prim_buffer_ptr;
        for (int i = 0; i < 3; ++i)
            fill_band(Ptr<ShadedQuadPacket>{word(quad) + i * ShadedQuadPacket::size}, base, three_bands[i]);
        left = 3;
        do {
            JOIN(0x8010BD90, 16);
            shape_band(quad.get());
            emit(quad, ordering_slot(slot_2046));
        } while (--left != 0);
        BLOCK(0x8010BDD0, 9);
        prim_buffer_ptr = mode;
        CALL(resident_80083DE0(mode, 0, 1, 0, 0), 0x8010BDF4, 15);
        link_packet(mode.get(), ordering_slot(slot_2046));
        prim_buffer_ptr = word(mode) + ModePacket::size;
        return frame.ret();
    }
}

// ---- the tiles ----

/// The values of area_section, as they choose what is drawn.
enum Section { four_bands_only = 1, tiled_from = 4, three_bands_and_tiles = 5 };
/// The four-band sky is drawn only while the progress byte 0x800BFA55 is below 4.
constexpr s32 last_four_band_value = 3;

constexpr Routine draw_four_bands{0x8010BB64}, draw_three_bands{0x8010BCA8};

constexpr Local<u32> first_sprite{0x18}, rows_enabled{0x30};

/// A tile holds its texture's column, its row and its palette, a nibble each. The sprite is linked to the next one.
void add_sprite(Cursor<Sprite16Packet> sprite, Ref<BackdropRecord> self, u32 tile, s32 x, s32 y) {
    sprite->point()->xy() = u16(x) | u32(y) << 16;
    sprite->uv() = (tile & 0xF) << 4 | (tile & 0xF0) << 8;
    sprite->length() = tag_length<Sprite16Packet> >> 24;
    sprite->colour() = gpu::command(gpu::sprite16 | gpu::raw_texture, gpu::neutral_colour);
    sprite->command() = gpu::sprite16;
    sprite->palette() = self->clut_base() + ((tile & 0xF00) >> 2);
    sprite->tag() = tag_length<Sprite16Packet> | (word(sprite) + Sprite16Packet::size);
    ++sprite;
}

Answer draw_backdrop() {
    constexpr Frame frame{96, 0x38, ra, fp, s7, s6, s5, s4, s3, s2, s1, s0};
    constexpr Ref<BackdropRecord> self{s2};
    constexpr Int row_bytes{s3}, map_bytes{s4}, scroll_x{s5}, scroll_y{s6}, current_section{v1};
    // The start row and column, and byte offsets into the tile map. Only their low halves count.
    constexpr Int row{t1}, row_offset{s0}, column{t2}, first_column_offset{s1}, column_offset{a3};
    constexpr Int screen_base_x{t5}, screen_base_y{t6}, start_x{t9}, start_y{t8};
    constexpr Int x{t0}, x_end{t3}, y{a1}, screen_y{t7}, tile{a2};
    constexpr Cursor<Sprite16Packet> sprite{s7};
    constexpr Ref<ModePacket> mode{s7};

    ROUTINE(0x8010BE30, 27) {
        frame.open();
        self = a0;
        row_bytes = tile_bytes * self->columns();
        map_bytes = mul(self->rows(), row_bytes);
        scroll_x = self->scroll_x();
        scroll_y = self->scroll_y();
        current_section = area_section;
        if (current_section == four_bands_only) {
            BLOCK(0x8010BE9C, 5);
            if (progress_800BFA55 <= last_four_band_value) {
                BLOCK(0x8010BEB0, 2);
                CALL(draw_four_bands(), 0x8010BEB8, 2);
            }
            goto finish;
        }
        BLOCK(0x8010BEC0, 3);
        if (current_section < tiled_from) goto finish;
        BLOCK(0x8010BECC, 2);
        if (current_section == three_bands_and_tiles) {
            BLOCK(0x8010BED4, 2);
            CALL(draw_three_bands(), 0x8010BEDC, 1);
        }

        // The start row and column, and the screen bases.
        BLOCK(0x8010BEE0, 6);
        row = tile_index(scroll_y - centre_y);
        RUN(0x8010BEF8, 0x8010BF38, wrap_index(row, self->rows()));
        PASS(0x8010BF50, 1, passed());
        JOIN(0x8010BF54, 11);
        screen_base_x = s16(centre_x - tile_size / 2 - scroll_x);
        screen_base_y = s16(centre_y - tile_size / 2 - scroll_y);
        row_offset = mul(s16(row), row_bytes);
        column = tile_index(scroll_x - centre_x);
        RUN(0x8010BF80, 0x8010BFC0, wrap_index(column, self->columns()));
        BLOCK(0x8010BFD8, 7);
        first_column_offset = column * tile_bytes;
        sprite = prim_buffer_ptr;
        first_sprite = word(sprite);
        JOIN(0x8010BFF4, 7);
        start_x = scroll_x - centre_x;
        start_y = scroll_y - centre_y;
        rows_enabled = 1;
        y = start_y;

        // Sixteen rows of 22 sprites, each row wrapping at the map's last column and the rows at its last row.
        do {
            JOIN(0x8010C010, 6);
            column_offset = first_column_offset;
            screen_y = screen_base_y + (y & 0xFFF0);
            JOIN(0x8010C028, 6);
            x = start_x;
            x_end = s16(x) + grid_width;
            do {
                JOIN(0x8010C040, 13);
                tile = at<u16>(self->tile_map() + s16(column_offset) + s16(row_offset));
                if (s16(column_offset += tile_bytes) >= row_bytes) {
                    BLOCK(0x8010C074, 1);
                    column_offset = 0;
                }
                JOIN(0x8010C078, 35);
                add_sprite(sprite, self, tile, (x & 0xFFF0) + screen_base_x, screen_y);
            } while (s16(x += tile_size) < x_end);
            BLOCK(0x8010C104, 6);
            if (s16(row_offset += row_bytes) >= map_bytes) {
                BLOCK(0x8010C11C, 1);
                row_offset -= map_bytes;
            }
            JOIN(0x8010C120, 10);
        } while (s16(y += tile_size) < s16(start_y) + grid_height);

        // The chain ends where the slot's list began, and a mode packet leads into it.
        BLOCK(0x8010C148, 14);
        {
            const Ptr<Sprite16Packet> last{word(sprite) - Sprite16Packet::size};
            const u32 length = last->tag() & 0xFF000000;  // the tag is read before the slot
            last->tag() = length | ordering_slot(last_slot);
        }
        CALL(resident_80083DE0(mode, 0, 0, self->texture_page(), 0), 0x8010C180, 10);
        mode->tag() = tag_length<ModePacket> | first_sprite;
        ordering_slot(last_slot) = mode;
        prim_buffer_ptr = word(mode) + ModePacket::size;

    finish:
        BLOCK(0x8010C1A8, 12);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_k_backdrop

BODY(stage_k, func_8010BB64, stage_k_backdrop::draw_four_bands_body());
BODY(stage_k, func_8010BCA8, stage_k_backdrop::draw_three_bands_body());
BODY(stage_k, func_8010BE30, stage_k_backdrop::draw_backdrop());
