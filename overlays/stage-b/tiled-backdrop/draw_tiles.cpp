// Covers the screen with the backdrop's tiles, as one chain of sprites in the farthest slot.
#include "game/packets.h"
#include "game/progress.h"
#include "game/stage-b/assets.h"
#include "game/tile_backdrop.h"

namespace tiled_backdrop {
namespace {

constexpr Ref<Backdrop> self{t5};
constexpr Cursor<Sprite16Packet> sprite{s1};

// The scroll position and the starts of the column and row counters; then, in place of the first, what takes a tile
// to the screen.
constexpr Int scroll_x{t9}, scroll_y{s3}, left{s2}, top{a1}, to_screen_x{t9}, to_screen_y{s3};
// Offsets into the tile map. Only their low halves count.
constexpr Int row_bytes{t8}, map_bytes{s4}, row_offset{t1}, first_column_offset{t2};
constexpr Int first_sprite{s7};

// No caller reads v0: the drawers leave 0x800E0000 (main_actor_page) in it on their early returns, and 0x800C0000
// (prim_buffer_page) after drawing.

/// A tile holds its texture's column, its row and its palette, a nibble each. The sprite is linked to the next one.
void add_sprite(u32 tile, s32 x, s32 y) {
    sprite->point()->x() = x;
    sprite->v() = tile & 0xF0;
    sprite->point()->y() = y;
    sprite->u() = tile << 4 & 0xF0;
    sprite->length() = tag_length<Sprite16Packet> >> 24;
    sprite->colour() = gpu::command(gpu::sprite16 | gpu::raw_texture, gpu::neutral_colour);
    sprite->command() = gpu::sprite16;
    sprite->tag() = tag_length<Sprite16Packet> | (word(sprite) + Sprite16Packet::size);
    sprite->clut() = self->clut_base() + ((tile & 0xF00) >> 2);
    ++sprite;
}

/// The byte at 0x800E7EAA (+0x2A of main_actor) must be below 44. Leaves its verdict in v0, where the game leaves it
/// when it is not.
bool byte_800E7EAA_below_44() {
    constexpr int limit_44 = 44;
    v0 = main_actor->byte_2A() < limit_44;
    return v0 != 0;
}

Ptr<Sprite16Packet> last_sprite() { return Ptr<Sprite16Packet>{word(sprite) - Sprite16Packet::size}; }

Answer draw_grid() {
    constexpr Int column_counter{t0}, column_end{t6}, row_counter{t3}, row_end{s5}, screen_y{t7}, row_start{s0},
        column_offset{a3}, tile{a2};

    SECTION(0x8013F278) {
        row_counter = top;
        BLOCK(0x8013F278, 4);
        row_end = s16(row_counter) + grid_height;
        s6 = 1, t4 = -tile_size;
        do {
            JOIN(0x8013F288, 2);
            column_counter = left;
            column_offset = first_column_offset;
            BLOCK(0x8013F290, 7);
            row_start = s16(row_offset);
            screen_y = tile_start(row_counter) + to_screen_y;
            column_end = s16(column_counter) + grid_width;
            do {
                JOIN(0x8013F2AC, 13);
                tile = at<u16>(self->tile_map() + row_start + s16(column_offset));
                if (s16(column_offset += tile_bytes) >= row_bytes) {
                    BLOCK(0x8013F2E0, 1);
                    column_offset = 0;
                }
                JOIN(0x8013F2E4, 32);
                add_sprite(tile, tile_start(column_counter) + to_screen_x, screen_y);
            } while (s16(column_counter += tile_size) < column_end);
            BLOCK(0x8013F364, 6);
            if (s16(row_offset += row_bytes) >= map_bytes) {
                BLOCK(0x8013F37C, 1);
                row_offset -= map_bytes;
            }
            JOIN(0x8013F380, 7);
        } while (s16(row_counter += tile_size) < row_end);
        return done();
    }
}

constexpr Int first_row{t1};

void start_counters() {
    left = scroll_x - centre_x;
    top = scroll_y - centre_y;
    first_row = tile_index(top - tile_size);
}

/// Finds the map row and column of the first cell, wrapped into the map. The rows start one higher than the columns.
Answer find_first_tile() {
    constexpr Int row{first_row}, column{t2}, count_again{a0};

    SECTION(0x8013F164) {
        RUN(0x8013F164, 0x8013F1A4, wrap_index_reading_count_again(row, self->rows(), count_again));
        PASS(0x8013F1BC, 1, passed());
        JOIN(0x8013F1C0, 14);
        to_screen_x = centre_x - tile_size / 2 - scroll_x;
        to_screen_y = centre_y - tile_size / 2 - scroll_y;
        row_offset = mul(s16(row), row_bytes);
        column = tile_index(left);
        RUN(0x8013F1F8, 0x8013F238, wrap_index_reading_count_again(column, self->columns(), count_again));
        BLOCK(0x8013F250, 10);
        first_column_offset = column * tile_bytes;
        return done();
    }
}

/// Which of the last two stores comes first: the advanced buffer pointer, or the mode packet into the farthest slot.
/// With `slot_then_exit` the buffer pointer is left to the exit, which stores it once the saved registers are back.
enum LastStores { buffer_then_slot, slot_then_buffer, slot_then_exit };

/// Which registers the closing leaves as the game's code does: stage B's keeps the ordering table's page in s0 and
/// the sprite's length in v1 for the call, and ends with the buffer's new end in v1 and ot_base_ptr in a0.
enum LinkRegisters { open_registers, stage_b_registers };

/// Closes the chain on the farthest slot's old list, puts a mode packet before it and links it in.
/// `back_count` is the length of the block that the call returns to.
Answer link_chain(u32 back_count, LastStores order, LinkRegisters registers = open_registers) {
    constexpr Ref<ModePacket> mode{sprite};

    SECTION(0x8013F39C) {
        BLOCK(0x8013F39C, 12);
        if (registers == stage_b_registers) {
            s0 = ordering_table_page, v1 = tag_length<Sprite16Packet>;
            v0 = ordering_slot(last_slot) | v1;
            last_sprite()->tag() = v0;
        } else {
            last_sprite()->tag() = tag_length<Sprite16Packet> | ordering_slot(last_slot);
        }
        // +4: stage B's mode value, stage F's texture-page value; stage Z gives it no role
        CALL(resident_80083DE0(mode, 0, 0, self->mode_value(), 0), 0x8013F3CC, back_count);
        mode->tag() = tag_length<ModePacket> | first_sprite;
        if (order == buffer_then_slot) {
            prim_buffer_ptr = word(mode) + ModePacket::size;
            const Cell<u32> farthest = ordering_slot(last_slot);
            farthest = mode;
            if (registers == stage_b_registers) {
                v1 = word(mode) + ModePacket::size;
                a0 = farthest.address - 4 * last_slot;  // the ordering table's base, as loaded
            }
        } else {
            ordering_slot(last_slot) = mode;
            if (order == slot_then_buffer) prim_buffer_ptr = word(mode) + ModePacket::size;
        }
        v0 = prim_buffer_page;
        return done();
    }
}

/// The drawers of stages B, Z and F keep the same frame and registers.
constexpr Frame frame{0x48, 0x20, ra, s7, s6, s5, s4, s3, s2, s1, s0};

void read_backdrop() {
    self = a0;
    row_bytes = tile_bytes * self->columns();
    map_bytes = mul(self->rows(), row_bytes);
    scroll_x = self->scroll_x();
    scroll_y = self->scroll_y();
}

/// Stage B reads bit 0x10 of progress_800BFE56 between the two scroll values; answers whether it is set.
bool read_backdrop_and_bit_0x10() {
    self = a0;
    row_bytes = tile_bytes * self->columns();
    v1 = self->rows();  // left there on the early returns
    map_bytes = mul(v1, row_bytes);
    scroll_x = self->scroll_x();
    const bool bit_0x10_set = stage_b_assets::progress_800BFE56_bit_0x10();
    scroll_y = self->scroll_y();
    v0 = main_actor_page;
    return bit_0x10_set;
}

Answer draw_tiles() {
    STORES(0x8013F0E4, 0x8013F0E8, 0x8013F0EC, 0x8013F0F0, 0x8013F0F4, 0x8013F0F8, 0x8013F0FC, 0x8013F100, 0x8013F104,
           0x8013F2F4, 0x8013F304, 0x8013F310, 0x8013F314, 0x8013F320, 0x8013F328, 0x8013F330, 0x8013F33C, 0x8013F358,
           0x8013F3B8, 0x8013F3C8, 0x8013F3DC, 0x8013F3E4, 0x8013F3E8);
    ROUTINE(0x8013F0DC, 23) {
        frame.open();
        IF (read_backdrop_and_bit_0x10(), AND(0x8013F138, 5, byte_800E7EAA_below_44())) {
            BLOCK(0x8013F14C, 6);
            start_counters();
            RUN(0x8013F164, 0x8013F250, find_first_tile());
            sprite = prim_buffer_ptr;
            first_sprite = sprite;
            RUN(0x8013F278, 0x8013F380, draw_grid());
            RUN(0x8013F39C, 0x8013F3CC, link_chain(8, buffer_then_slot, stage_b_registers));
        }
        JOIN(0x8013F3EC, 11);
        return frame.ret();
    }
}

/// Stage Z draws nothing while the progress byte 0x800BF871 is 1, 2 or 3. Like stage F, it links the mode packet in
/// before it moves the buffer on.
Answer draw_tiles_unless_progress_1_to_3() {
    ROUTINE(0x80136F28, 26) {
        frame.open();
        read_backdrop();
        if (u32(progress_800BF871 - 1) >= 3) {
            BLOCK(0x80136F90, 6);
            start_counters();
            RUN(0x80136FA8, 0x80137094, find_first_tile());
            sprite = prim_buffer_ptr;
            first_sprite = sprite;
            RUN(0x801370BC, 0x801371C4, draw_grid());
            RUN(0x801371E0, 0x80137210, link_chain(8, slot_then_buffer));
        }
        JOIN(0x80137230, 11);
        return frame.ret();
    }
}

/// Stage F draws its tile layer without a gate, with the sprites of stage B; it links the mode packet in, and moves the
/// buffer on only after the saved registers have come back.
Answer draw_tiles_always() {
    STORES(0x8012FB2C, 0x8012FB3C, 0x8012FB48, 0x8012FB4C, 0x8012FB58, 0x8012FB60, 0x8012FB68, 0x8012FB74, 0x8012FB90);
    ROUTINE(0x8012F938, 25) {
        frame.open();
        read_backdrop();
        start_counters();
        RUN(0x8012F99C, 0x8012FA88, find_first_tile());
        sprite = prim_buffer_ptr;
        first_sprite = sprite;
        RUN(0x8012FAB0, 0x8012FBB8, draw_grid());
        RUN(0x8012FBD4, 0x8012FC04, link_chain(19, slot_then_exit));
        {
            const Address buffer_end = word(sprite) + ModePacket::size;
            frame.close();
            prim_buffer_ptr = buffer_end;
        }
        return ret();
    }
}

/// Stage D draws its layer without a gate, as stage F does. It stores each sprite's point and texture as one word
/// each, and it adds 8 to each tile's texture row.
Answer draw_tiles_with_word_stores() {
    constexpr Frame frame{80, 40, ra, fp, s7, s6, s5, s4, s3, s2, s1, s0};
    constexpr Ref<TileLayerRecord> layer{a0};
    constexpr Int row_bytes{s0}, map_bytes{s3}, left{s5}, top{s4};
    constexpr Int row{t1}, row_offset{t1}, column{t2}, first_column_offset{t2}, count_again{a3};
    constexpr Int to_screen_x{a2}, to_screen_y{a1}, x_bias{t9}, y_bias{s7};
    constexpr Int x{t0}, x_end{t3}, y{t8}, screen_y{t7}, row_start{t6}, column_offset{a3}, tile{v1};
    constexpr Ref<Sprite16Packet> sprite{s2};
    constexpr Cursor<Sprite16Packet> next_sprite{s1};
    constexpr Int first_sprite{fp};
    constexpr s32 texture_row_offset = 8;

    ROUTINE(0x80115598, 29) {
        frame.open();
        row_bytes = tile_bytes * layer->columns();
        map_bytes = mul(row_bytes, layer->rows());
        s2 = 0;
        left = layer->scroll_x() - centre_x;
        top = layer->scroll_y() - centre_y;
        row = tile_index(top);
        RUN(0x8011560C, 0x8011564C, wrap_index_reading_count_again(row, layer->rows(), count_again));
        PASS(0x80115664, 1, passed());
        JOIN(0x80115668, 11);
        to_screen_x = centre_x - tile_size / 2 - layer->scroll_x();
        to_screen_y = centre_y - tile_size / 2 - layer->scroll_y();
        row_offset = mul(s16(row), row_bytes);
        column = tile_index(left);
        RUN(0x80115694, 0x801156D4, wrap_index_reading_count_again(column, layer->columns(), count_again));
        BLOCK(0x801156EC, 7);
        first_column_offset = column * tile_bytes;
        next_sprite = prim_buffer_ptr;
        first_sprite = next_sprite;
        y = top;
        v0 = 1;
        JOIN(0x80115708, 6);
        y_bias = s16(to_screen_y);
        x_bias = s16(to_screen_x);
        s6 = 1;
        column_offset = first_column_offset;
        do {
            JOIN(0x80115720, 4);
            x = left;
            screen_y = y_bias + tile_start(y);
            JOIN(0x80115730, 6);
            row_start = s16(row_offset);
            x_end = s16(x) + grid_width;
            a2 = word(next_sprite) - Sprite16Packet::size;
            do {
                JOIN(0x80115748, 13);
                tile = at<u16>(layer->tile_map() + s16(column_offset) + row_start);
                if (s16(column_offset += tile_bytes) >= row_bytes) {
                    BLOCK(0x8011577C, 1);
                    column_offset = 0;
                }
                JOIN(0x80115780, 36);
                sprite = next_sprite;
                ++next_sprite;
                sprite->point()->xy() = u16(tile_start(x) + x_bias) | screen_y << 16;
                sprite->uv() = (tile << 4 & 0xF0) | ((tile & 0xF0) + texture_row_offset) << 8;
                sprite->length() = tag_length<Sprite16Packet> >> 24;
                sprite->colour() = gpu::command(gpu::sprite16 | gpu::raw_texture, gpu::neutral_colour);
                sprite->command() = gpu::sprite16;
                sprite->clut() = layer->clut_base() + ((tile & 0xF00) >> 2);
                sprite->tag() = tag_length<Sprite16Packet> | word(next_sprite);
            } while (s16(x += tile_size) < x_end);
            BLOCK(0x80115810, 6);
            if (s16(row_offset += row_bytes) >= map_bytes) {
                BLOCK(0x80115828, 1);
                row_offset -= map_bytes;
            }
            JOIN(0x8011582C, 10);
            column_offset = first_column_offset;
        } while (s16(y += tile_size) < s16(top) + grid_height);
        BLOCK(0x80115854, 14);
        sprite->tag() = (sprite->tag() & 0xFF000000) | ordering_slot(last_slot);
        // +0x04, the first of the halves copied from the data block, goes to resident_80083DE0 as it stands
        CALL(resident_80083DE0(next_sprite, 0, 0, layer->header(0), 0), 0x8011588C, 21);
        {
            constexpr Ref<ModePacket> leading{s1};
            leading->tag() = tag_length<ModePacket> | first_sprite;
            const Address packet = word(leading);
            s1 = packet + ModePacket::size;
            ordering_slot(last_slot) = packet;
        }
        frame.reload(8);  // ra, fp and s7 down to s2: the buffer's end is stored before s1 comes back
        prim_buffer_ptr = s1;
        return frame.ret_from(8);
    }
}

}  // namespace
}  // namespace tiled_backdrop

BODY(stage_b, func_8013F0DC, tiled_backdrop::draw_tiles());
BODY(stage_z, func_80136F28, tiled_backdrop::draw_tiles_unless_progress_1_to_3());
BODY(stage_f, func_8012F938, tiled_backdrop::draw_tiles_always());
BODY(stage_d, func_80115598, tiled_backdrop::draw_tiles_with_word_stores());
