// Covers the screen with stage H's backdrop tiles, as one chain of sprites in the ordering table's last slot. A tile's
// texture row counts from v = 0; stages J and M hold the same drawer.
#include "game/packets.h"
#include "game/tile_backdrop.h"

namespace tiled_backdrop {
namespace {

// Scroll less half a screen gives the map position of the first tile; rows and columns wrap, so
// the map repeats in both directions. Sprites are written at the primitive buffer's end, already
// linked in drawing order, and the finished chain goes in front of whatever the ordering slot
// held.
Answer draw_tiles() {
    constexpr Frame frame{80, 40, ra, fp, s7, s6, s5, s4, s3, s2, s1, s0};
    constexpr Ref<TileBackdropRecord> backdrop{a0};
    constexpr Int row_bytes{s0}, map_bytes{s3}, left{s5}, top{s4};
    // The index and its byte offset share a register, as do scroll_x and to_screen_x, and scroll_y
    // and to_screen_y. Each first value must be used up before the second is assigned, so left and
    // top are taken early.
    constexpr Int row{t1}, row_offset{t1}, column{t2}, first_column_offset{t2};
    constexpr Int scroll_x{a2}, scroll_y{a1}, to_screen_x{a2}, to_screen_y{a1}, x_bias{t9}, y_bias{s7};
    constexpr Int x{t0}, x_end{t3}, y{t8}, screen_y{t7}, row_start{t6}, column_offset{a3}, tile{v1};
    constexpr Ref<Sprite16Packet> sprite{s2};
    constexpr Cursor<Sprite16Packet> next_sprite{s1};
    constexpr Int first_sprite{fp};

    ROUTINE(0x80116778, 29) {
        frame.open();
        row_bytes = tile_bytes * backdrop->columns();
        map_bytes = mul(row_bytes, backdrop->rows());
        scroll_x = backdrop->scroll_x();
        scroll_y = backdrop->scroll_y();
        left = scroll_x - centre_x;
        top = scroll_y - centre_y;
        row = tile_index(top);
        RUN(0x801167EC, 0x8011682C, wrap_index(row, backdrop->rows()));
        PASS(0x80116844, 1, passed());
        JOIN(0x80116848, 11);
        to_screen_x = centre_x - tile_size / 2 - scroll_x;
        to_screen_y = centre_y - tile_size / 2 - scroll_y;
        row_offset = mul(s16(row), row_bytes);
        column = tile_index(left);
        RUN(0x80116874, 0x801168B4, wrap_index(column, backdrop->columns()));
        BLOCK(0x801168CC, 7);
        first_column_offset = column * tile_bytes;
        next_sprite = prim_buffer_ptr;
        first_sprite = next_sprite;
        y = top;
        JOIN(0x801168E8, 6);
        y_bias = s16(to_screen_y);
        x_bias = s16(to_screen_x);
        column_offset = first_column_offset;
        do {
            JOIN(0x80116900, 4);
            x = left;
            screen_y = y_bias + tile_start(y);
            JOIN(0x80116910, 6);
            row_start = s16(row_offset);
            // The end is a 32-bit sum but x is compared as 16 bits signed, so the loop ends only
            // if left + grid_width stays within 32767.
            x_end = s16(x) + grid_width;
            do {
                JOIN(0x80116928, 13);
                tile = at<u16>(backdrop->tile_map() + s16(column_offset) + row_start);
                // The tile has been read already, so this prepares the next column: an offset that
                // reaches row_bytes restarts at the map row's first tile.
                if (s16(column_offset += tile_bytes) >= row_bytes) {
                    BLOCK(0x8011695C, 1);
                    column_offset = 0;
                }
                JOIN(0x80116960, 35);
                sprite = next_sprite;
                ++next_sprite;
                sprite->point()->xy() = u16(tile_start(x) + x_bias) | screen_y << 16;
                // The low four bits choose the texture column and the next four the row, in steps
                // of 16: tile 0x123 gives u = 48 and v = 32, stored as 0x2030.
                sprite->uv() = (tile << 4 & 0xF0) | (tile & 0xF0) << 8;
                sprite->length() = tag_length<Sprite16Packet> >> 24;
                sprite->colour() = gpu::command(gpu::sprite16 | gpu::raw_texture, gpu::neutral_colour);
                sprite->command() = gpu::sprite16;
                // Bits 8 to 11 choose the palette in steps of 64: tile 0x123 adds 0x40 to the
                // base.
                sprite->palette() = backdrop->clut_base() + ((tile & 0xF00) >> 2);
                sprite->tag() = tag_length<Sprite16Packet> | word(next_sprite);
            } while (s16(x += tile_size) < x_end);
            BLOCK(0x801169EC, 6);
            // With three rows of 40 bytes, offset 80 becomes 120, which equals map_bytes and wraps
            // to 0. The compare is 16-bit signed, so map_bytes must stay below 32768.
            if (s16(row_offset += row_bytes) >= map_bytes) {
                BLOCK(0x80116A04, 1);
                row_offset -= map_bytes;
            }
            JOIN(0x80116A08, 10);
            column_offset = first_column_offset;
        } while (s16(y += tile_size) < s16(top) + grid_height);
        BLOCK(0x80116A30, 14);
        {
            // The last sprite's tag points at the unused space after it; keeping its length byte
            // and replacing the address joins the chain to the slot's earlier contents.
            const u32 slot_word = ordering_slot(last_slot);
            sprite->tag() = (sprite->tag() & 0xFF000000) | slot_word;
        }
        CALL(resident_80083DE0(next_sprite, 0, 0, backdrop->head_packet_argument(), 0), 0x80116A68, 21);
        {
            constexpr Ref<HeadPacket> head{s1};
            head->tag() = tag_length<HeadPacket> | first_sprite;
            const Address packet = word(head);
            s1 = packet + HeadPacket::size;
            // The slot is overwritten only now, after its old word was saved in the last sprite.
            ordering_slot(last_slot) = packet;
        }
        frame.reload(8);  // ra, fp and s7 down to s2: the buffer's end is stored before s1 comes back
        prim_buffer_ptr = s1;
        return frame.ret_from(8);
    }
}

}  // namespace
}  // namespace tiled_backdrop

// One body serves all three stages, so a change here alters each one's backdrop.
BODY(stage_h, func_80116778, tiled_backdrop::draw_tiles());
BODY(stage_j, func_801142EC, tiled_backdrop::draw_tiles());
BODY(stage_m, func_801141B0, tiled_backdrop::draw_tiles());
