// Stage I's on-screen timer and item counter: the timer as minutes, seconds, tenths and hundredths on one row (y 208),
// and on a second row (y 16) an icon, a label and item_count in up to three digits without leading zeros.
#include "game/game.h"
#include "game/glyphs.h"
#include "game/maths.h"
#include "game/progress.h"
#include "game/resources.h"

namespace stage_i::timer_display {
namespace {

/// The draw parameter block's start, which the drawer takes in a3.
struct DrawBlock : Record {
    FIELD(u8, byte_00, 0)
    FIELD(u8, byte_01, 1)
    FIELD(u16, attribute, 2)
};

/// Where it goes: the block's +8, which the drawer takes in a0.
struct GlyphPlace : Record {
    FIELD(u16, x, 0)
    FIELD(u16, y, 2)
    FIELD(u32, word_0C, 4)
};

constexpr int units_per_second = 30;
constexpr int timer_digit_count = 5, counter_digit_count = 3;
constexpr u16 timer_row_y = 208, counter_row_y = 16;
constexpr u16 icon_x = 128, glyph_step = 16;  // the label and the counter digits follow the icon by this
constexpr u16 timer_attribute = 0x28DE, attribute_0 = 0, counter_attribute = 0x289E;
constexpr u32 reciprocal_of_minute = 0x91A2B3C5, reciprocal_of_30 = 0x88888889, reciprocal_of_300 = 0x1B4E81B5,
              reciprocal_of_3 = 0x55555556, reciprocal_of_10 = 0x66666667, reciprocal_of_100 = 0x51EB851F;

constexpr Table<u16> timer_digit_x{0x801187B0};
/// Entries 5 and 6 of the position table, the separators' x.
constexpr Cell<u16> separator_x_5{0x801187BA}, separator_x_6{0x801187BC};
constexpr Table<u8> digit_glyphs{0x801187C0};  // by digit value, a sprite descriptor index
constexpr Cell<u32> label_descriptor = sprite_descriptor_table[267],
                    separator_descriptor_268 = sprite_descriptor_table[268],
                    separator_descriptor_269 = sprite_descriptor_table[269];
constexpr Cell<u32> icon_descriptor{0x8011FC44};
constexpr Cell<u32> icon_resource = resource_ptr_table[10];

s32 sign(s32 value) { return value >> 31; }

/// Reads the timer and divides it into minutes; the rest's division by 30 is left under way for the routine that it
/// runs into.
Answer start_timer_display() {
    constexpr Int time{t1}, minutes{a0}, multiplier{a2};

    ROUTINE(0x8010F8CC, 19) {
        time = timer_word;
        v1 = mul_high(time, s32(reciprocal_of_minute));
        v0 = sign(time);
        minutes = finish_division(time, v1, 10);
        v0 = ((minutes * 8 - minutes) * 32 + minutes) * 8;  // the units of those minutes, 1800 each
        time = time - v0;
        multiplier = reciprocal_of_30;
        mul_high(time, multiplier);
        return fall_through(0x8010F918);
    }
}

/// Takes the minutes in a0 and the rest of the timer in t1, with its division by 30 under way in hi and lo.
Answer draw_timer_and_counter() {
    constexpr Frame frame{112, 88, s0, s1, s2, s3, s4, ra};
    constexpr LocalRecord<DrawBlock> block{16};
    constexpr LocalRecord<GlyphPlace> place{24};
    constexpr LocalTable<s32> digits{64};
    constexpr Int minutes{a0}, rest{t1}, multiplier{a2};  // as the first body leaves them
    constexpr Int index{s0};

    ROUTINE(0x8010F918, 75) {
        frame.open();
        {
            const s32 r = rest;
            const s32 seconds = finish_division(r, high_word(), 4);
            const s32 units_in_second = r - seconds * units_per_second;
            const s32 tens = (mul_high(r, s32(reciprocal_of_300)) >> 5) - sign(r);
            const s32 tenths = mul_high(units_in_second, s32(reciprocal_of_3)) - sign(units_in_second);
            const s32 hundred_f = ((units_in_second * 3) * 8 + units_in_second) * 4;
            const s32 h = finish_division(hundred_f, mul_high(hundred_f, multiplier), 4);
            const s32 h_over_10 = (mul_high(h, s32(reciprocal_of_10)) >> 2) - sign(h);
            digits[0] = minutes;
            digits[1] = tens;
            digits[2] = seconds - 10 * tens;
            digits[3] = tenths;
            digits[4] = h - 10 * h_over_10;
        }
        block->byte_00() = 0;
        block->byte_01() = 0;
        place->word_0C() = 0;
        block->attribute() = timer_attribute;
        place->y() = timer_row_y;
        index = 0;

    next_timer_digit:
        JOIN(0x8010FA44, 15);
        place->x() = timer_digit_x[index];
        a1 = sprite_descriptor_table[digit_glyphs[digits[index]]];
        a2 = resource_ptr_table_0;
        CALL(resident_8007E6DC(place, a1, a2, block), 0x8010FA80, 3);
        if (s32(++index) < timer_digit_count) goto next_timer_digit;

        BLOCK(0x8010FA8C, 14);
        block->attribute() = attribute_0;
        place->x() = separator_x_5;
        a1 = separator_descriptor_269;
        a2 = resource_ptr_table_0;
        CALL(resident_8007E6DC(place, a1, a2, block), 0x8010FAC4, 7);
        place->x() = separator_x_6;
        a1 = separator_descriptor_268;
        a2 = resource_ptr_table_0;
        CALL(resident_8007E6DC(place, a1, a2, block), 0x8010FAE0, 15);
        place->y() = counter_row_y;
        place->x() = icon_x;
        block->byte_00() = 0;
        block->byte_01() = 0;
        block->attribute() = attribute_0;
        place->word_0C() = 0;
        a1 = icon_descriptor;
        a2 = icon_resource;
        CALL(resident_8007E6DC(place, a1, a2, block), 0x8010FB1C, 10);
        block->attribute() = counter_attribute;
        place->x() = u16(place->x() + glyph_step);
        a1 = label_descriptor;
        a2 = resource_ptr_table_0;
        CALL(resident_8007E6DC(place, a1, a2, block), 0x8010FB44, 33);
        {
            const s32 count = item_count;
            const s32 hundreds = (mul_high(count, s32(reciprocal_of_100)) >> 5) - sign(count);
            const s32 m = count - ((hundreds * 3) * 8 + hundreds) * 4;
            const s32 tens = (mul_high(m, s32(reciprocal_of_10)) >> 2) - sign(m);
            digits[0] = hundreds;
            digits[1] = tens;
            digits[2] = m - 10 * tens;
        }
        index = 0;

    next_counter_digit:
        JOIN(0x8010FBC8, 5);
        place->x() = u16(place->x() + glyph_step);
        if (index != 0) goto not_hundreds;
        BLOCK(0x8010FBDC, 3);
        v0 = digits[0];
        goto draw_unless_zero;

    not_hundreds:
        BLOCK(0x8010FBE8, 3);
        v0 = 1;
        if (index != v0) goto draw_counter_digit;  // the units are always drawn
        BLOCK(0x8010FBF4, 4);
        v0 = digits[0];
        if (v0 != 0) goto draw_counter_digit;
        BLOCK(0x8010FC04, 1);
        v0 = digits[1];
    draw_unless_zero:
        JOIN(0x8010FC08, 3);
        if (v0 == 0) goto counter_digit_done;

    draw_counter_digit:
        BLOCK(0x8010FC14, 11);
        a1 = sprite_descriptor_table[digit_glyphs[digits[index]]];
        a2 = resource_ptr_table_0;
        CALL(resident_8007E6DC(place, a1, a2, block), 0x8010FC40);
    counter_digit_done:
        BLOCK(0x8010FC40, 4);
        if (s32(++index) < counter_digit_count) goto next_counter_digit;

        BLOCK(0x8010FC50, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_i::timer_display

BODY(stage_i, func_8010F8CC, stage_i::timer_display::start_timer_display());
BODY(stage_i, func_8010F918, stage_i::timer_display::draw_timer_and_counter());
