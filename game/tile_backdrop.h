// A backdrop of 16 by 16-pixel tiles that wraps at all four edges, scrolled by the halves at 0x1F8000F2 and 0x1F8000F0.
// Several stages hold the record and the scroll step's pieces.
#pragma once

#include "game/camera.h"
#include "game/game.h"
#include "game/maths.h"
#include "game/packets.h"
#include "game/resources.h"
#include "runtime/wide_screen.h"

namespace tiled_backdrop {

inline constexpr s32 tile_size = 16;

struct Backdrop : Record {
    FIELD(u8, state, 0x00)
    FIELD(u8, byte_00, 0x00)                // where its role is not known
    FIELD(u8, ready, 0x03)                  // stage D: the countdown-expired flag
    FIELD(u8, scroll_state, 0x03)           // stage Z
    TABLE(u16, header, 0x04)                // six halves from its data, of which the drawer reads these two:
    FIELD(u16, mode_value, 0x04)            // stage B: the mode value, a3 of resident_80083DE0 for the mode packet
    FIELD(u16, texture_page, 0x04)          // stage K's drawer: the texture-page value of the tiles' mode packet
    FIELD(u16, head_packet_argument, 0x04)  // stage H: the argument for the head packet, a3 of resident_80083DE0
    FIELD(u16, clut_base, 0x06)
    FIELD(u8, columns, 0x10)
    FIELD(u8, map_columns, 0x10)  // stage Z
    FIELD(u8, rows, 0x11)
    FIELD(u8, map_rows, 0x11)    // stage Z
    FIELD(u8, count_n, 0x11)     // stage J's layer
    FIELD(u32, tile_map, 0x14)   // a halfword for each tile, row by row
    FIELD(u32, word_18, 0x18)    // where its role is not known
    FIELD(u32, section_1, 0x18)  // stage B: the address of section 1
    FIELD(u32, block_1, 0x18)    // stage Z: the address of block 1 of the source
    FIELD(u32, word_1C, 0x1C)    // where its role is not known
    FIELD(u32, section_3, 0x1C)  // stage B: the address of section 3
    FIELD(u32, block_3, 0x1C)    // stage Z: the address of block 3 of the source
    FIELD(u16, scroll_x, 0x28)
    FIELD(u16, scroll_y, 0x2A)
    FIELD(u16, screen_x, 0x28)         // stage J's layer: the horizontal screen position
    FIELD(u16, screen_y, 0x2A)         // stage J's layer
    FIELD(u16, half_2C, 0x2C)          // x takes (the half at 0x1F8000F2 x this) >> 12
    FIELD(u16, span_x, 0x2C)           // stage H: the horizontal span of one full turn; stage Z's `span_x`
    FIELD(u16, scroll_factor_x, 0x2C)  // stage B: the horizontal scroll factor
    FIELD(u16, half_2E, 0x2E)          // y takes (the half at 0x1F8000F0 x this) >> 12
    FIELD(u16, span_y, 0x2E)           // stage H: the vertical span; stage Z's `span_y`
    FIELD(u16, scroll_factor_y, 0x2E)  // stage B: the vertical scroll factor
    FIELD(u16, base_x, 0x2C)           // stage J's layer: the horizontal base x
    FIELD(u16, base_y, 0x2E)           // stage J's layer
    FIELD(u16, wrap_width, 0x30)       // stage D: the x wrap size
    FIELD(u16, period_x, 0x30)         // stage Z
    FIELD(u16, wrap_height, 0x32)      // stage D: the y wrap size
    FIELD(u16, period_y, 0x32)         // stage Z
    FIELD(u16, width, 0x30)            // stage J's layer: w
    FIELD(u16, height, 0x32)           // stage J's layer: h
    FIELD(u32, word_34, 0x34)          // the same address as +0x1C
    FIELD(u32, section_3_copy, 0x34)   // stage B
    FIELD(u32, block_3_copy, 0x34)     // stage Z
    FIELD(s8, countdown, 0x38)
    FIELD(s8, scroll_countdown, 0x38)  // stage Z
    FIELD(s8, delay, 0x38)             // stage J's layer: the delay byte
};
using BackdropRecord = Backdrop;      // stages B and K's `backdrop_record`
using TileBackdropRecord = Backdrop;  // stage H's name
using ScrollRecord = Backdrop;        // stage Z's name
using LayerRecord = Backdrop;         // stage J's `layer_record`
using TileLayerRecord = Backdrop;     // stages D and F's `tile_layer_record`

/// Three sections follow, of which the second is the tile map.
struct BackdropData : Record {
    static constexpr u32 size = 0x14;
    static constexpr int header_halves = 6;
    TABLE(u16, header, 0x00)
    FIELD(u8, columns, 0x0C)
    FIELD(u8, rows, 0x0D)
    FIELD(u16, tile_map_bytes, 0x0E)
    FIELD(u16, byte_length_0E, 0x0E)   // stage H: a byte length
    FIELD(u16, byte_length_10, 0x10)   // stage H: a byte length; the tile map begins that many bytes into the data
    FIELD(u16, section_1_bytes, 0x10)  // stage B: the byte length of section 1
    FIELD(u16, block_1_bytes, 0x10)    // stage Z: the byte length of block 1
};
using BackdropDescriptor = BackdropData;  // stage H's name

enum State { set_up_pending, running };

inline constexpr Cell<u32> backdrop_data = resource_ptr_table[11];
inline constexpr Cell<u32> backdrop_descriptor = resource_ptr_table[11];  // stage H's name
/// A set-up's wrap size is a tile count times a span, divided by this.
inline constexpr s32 wrap_divisor = 144;

/// The drawers cover 22 by 16 tiles about the screen's centre.
inline constexpr s32 grid_width = 22 * tile_size, grid_height = 16 * tile_size;
inline constexpr s32 centre_x = screen_width / 2, centre_y = screen_height / 2;
inline constexpr s32 tile_bytes = 2;

inline constexpr s32 tile_index(s32 pixel) { return s16(pixel) >> 4; }
inline constexpr s32 tile_start(s32 pixel) { return pixel & -tile_size; }

/// Brings a row or a column into the map, a step at a time. True: it lay beyond the end.
/// A count of 0 would keep either loop going for ever, so then the index is left as it is and the drawer goes on.
inline Answer wrap_index(Int index, Cell<u8> count) {
    constexpr Int step{v1};

    SECTION(0) {
        if (index < 0) {
            BLOCK(0x00, 3);
            step = count;
            if (step != 0) {
                do {
                    JOIN(0x0C, 4);
                } while (s16(index += step) < 0);
            }
        }
        BLOCK(0x1C, 6);
        step = count;
        if (step == 0 || s16(index) < step) return done(false);
        BLOCK(0x34, 3);
        do {
            JOIN(0x40, 6);
        } while (s16(index -= step) >= step);
        return done(true);
    }
}

/// The same, as the drawers write it whose subtracting loop reads the count once more, into `again`, and takes that
/// away while it compares with the count read before. A count of 0 leaves the index as it is here too.
inline Answer wrap_index_reading_count_again(Int index, Cell<u8> count, Int again) {
    constexpr Int step{v1};

    SECTION(0) {
        if (index < 0) {
            BLOCK(0x00, 3);
            step = count;
            if (step != 0) {
                do {
                    JOIN(0x0C, 4);
                } while (s16(index += step) < 0);
            }
        }
        BLOCK(0x1C, 6);
        step = count;
        if (step == 0 || s16(index) < step) return done(false);
        BLOCK(0x34, 3);
        again = count;
        do {
            JOIN(0x40, 6);
        } while (s16(index -= again) >= step);
        return done(true);
    }
}

/// The update's registers, the same wherever it stands.
namespace update {

inline constexpr Frame frame{8};
inline constexpr Ref<Backdrop> self{a3};
inline constexpr Ref<BackdropData> data{t0};
inline constexpr Int state{v1}, x{t3}, y{a1};

/// How a stage's copy of the scroll step is written: the registers of the position, of the size that it adds while
/// the position is below 0 and of the size that it takes away while the position is past it; which operand the
/// multiplies take first; and whether its caller may read what it leaves in v0 and t1.
struct StepForm {
    Int x{t3}, y{a1};
    Int adding{v1}, x_size{v1}, y_size{v1};
    bool span_first = false;
    bool answers = false;  // v0 = 1, and the second product's low word in t1
};
inline constexpr StepForm stage_h_form{};

/// Brings `value` into 0 to size - 1, a step at a time. The last block has `last_count` instructions.
/// A size of 0 would keep either loop going for ever, so then the value is left as it is and the step goes on.
inline Answer wrap(Int value, Cell<u16> size, u32 last_count, Int adding = v1, Int step = v1) {
    SECTION(0) {
        if (value < 0) {
            BLOCK(0x00, 3);
            adding = size;
            if (adding != 0) {
                do {
                    JOIN(0x0C, 2);
                } while ((value += adding) < 0);
            }
            BLOCK(0x14, 1);
        }
        JOIN(0x18, 5);
        step = size;
        if (step != 0 && value >= step) {
            BLOCK(0x2C, 1);
            do {
                JOIN(0x30, 3);
            } while ((value -= step) >= step);
            BLOCK(0x3C, last_count);
        }
        return done();
    }
}

/// Wraps y, counts down to readiness and stores the position.
inline Answer finish_scroll(u32 store_count, StepForm form = stage_h_form) {
    SECTION(0) {
        RUN(0x00, 0x3C, wrap(form.y, self->wrap_height(), 1, form.adding, form.y_size));
        JOIN(0x40, 7);
        if (--self->countdown() <= 0) {
            BLOCK(0x5C, 1);
            self->ready() = true;
        }
        if (form.answers) v0 = 1;
        JOIN(0x60, store_count);
        self->scroll_x() = form.x;
        self->scroll_y() = form.y;
        return done();
    }
}

}  // namespace update
}  // namespace tiled_backdrop
