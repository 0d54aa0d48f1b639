// The counter digit display: a count of 30 a second split into minutes, tens and units of seconds, tenths and a
// hundredths digit, then two fixed images and a row of six marks.
#include "game/game.h"
#include "game/maths.h"

namespace {

/// The position record of a drawing call.
struct PositionRecord : Record {
    FIELD(u16, half_0, 0)  // from the position tables
    FIELD(u16, half_2, 2)
    FIELD(u32, word_4, 4)
};

/// The attribute record of a drawing call.
struct AttributeRecord : Record {
    FIELD(u8, byte_0, 0)
    FIELD(u8, byte_1, 1)
    FIELD(u16, attribute, 2)
};

constexpr int counts_per_second = 30, counts_per_minute = 60 * counts_per_second;
constexpr int digit_count = 5, mark_count = 6, position_half_2 = 208;
constexpr u16 digit_attribute = 0x28DE, attribute_0 = 0, attribute_0x8000 = 0x8000;
constexpr u32 reciprocal_of_minute = 0x91A2B3C5, reciprocal_of_30 = 0x88888889, reciprocal_of_300 = 0x1B4E81B5,
              reciprocal_of_3 = 0x55555556, reciprocal_of_10 = 0x66666667, unsigned_reciprocal_of_10 = 0xCCCCCCCD;

constexpr Table<u16> digit_positions{0x8013C3A4}, mark_positions{0x8013C398};
constexpr Cell<u16> first_image_position{0x8013C3AE}, second_image_position{0x8013C3B0};
constexpr Table<u8> digit_images{0x8013C3B4};
/// The first and the second fixed image, by their numbers in counter_image_words.
constexpr s32 first_fixed_image = 269, second_fixed_image = 268;
constexpr Cell<Address> mark_images{0x80140E44};  // a pair of image words: (scratch_1F80017C mod 10) / 5 picks one

s32 sign(s32 value) { return value >> 31; }

/// Reads the count and divides it into minutes; the rest is divided by the next routine, which it runs into.
Answer start_counter_digits() {
    constexpr Int minutes{a0}, rest{a1}, multiplier{a3};

    ROUTINE(0x801121AC, 19) {
        const s32 count = display_count;  // 30 a second
        v1 = mul_high(count, s32(reciprocal_of_minute));
        minutes = finish_division(count, v1, 10);
        v0 = minutes * counts_per_minute;
        rest = count - v0;
        multiplier = reciprocal_of_30;
        mul_high(rest, multiplier);
        return fall_through(0x801121F8);
    }
}

/// Takes the minutes and the rest as its starter leaves them, with the rest's division by 30 under way.
Answer draw_counter_digits() {
    constexpr Frame frame{112, 88, s1, s2, s0, s3, s4, ra};
    constexpr LocalRecord<AttributeRecord> attributes{16};
    constexpr LocalRecord<PositionRecord> position{24};
    constexpr LocalTable<s32> digits{64};
    constexpr Int minutes{a0}, rest{a1}, multiplier{a3};  // the last as the starter leaves it
    constexpr Int index{s0}, mark_image{s3};

    ROUTINE(0x801121F8, 73) {
        frame.open();
        {
            const s32 r = rest;
            const s32 seconds = finish_division(r, high_word(), 4);
            const s32 in_second = r - seconds * counts_per_second;
            const s32 tens = (mul_high(r, reciprocal_of_300) >> 5) - sign(r);
            const s32 hundred_times = 100 * in_second;
            const s32 hundredths = finish_division(hundred_times, mul_high(hundred_times, multiplier), 4);
            const s32 tenths = mul_high(in_second, reciprocal_of_3) - sign(in_second);
            const s32 hundredths_tens = (mul_high(hundredths, reciprocal_of_10) >> 2) - sign(hundredths);
            digits[0] = minutes;
            digits[1] = tens;
            digits[2] = seconds - 10 * tens;
            digits[3] = tenths;
            digits[4] = hundredths - 10 * hundredths_tens;
        }
        attributes->byte_0() = 0;
        attributes->byte_1() = 0;
        attributes->attribute() = digit_attribute;
        position->half_2() = position_half_2;
        position->word_4() = 0;
        s4 = digit_count;
        index = 0;

    next_digit:
        JOIN(0x8011231C, 17);
        position->half_0() = digit_positions[index];
        CALL(resident_8007E6DC(position, counter_image_words[digit_images[digits[index]]], resource_ptr_table[0],
                               attributes),
             0x80112360, 5);
        if (++index < digit_count) goto next_digit;

        BLOCK(0x80112374, 12);
        attributes->attribute() = attribute_0;
        position->half_0() = first_image_position;
        CALL(resident_8007E6DC(position, counter_image_words[first_fixed_image], resource_ptr_table[0], attributes),
             0x801123A4, 7);
        position->half_0() = second_image_position;
        CALL(resident_8007E6DC(position, counter_image_words[second_fixed_image], resource_ptr_table[0], attributes),
             0x801123C0, 23);
        {
            const u16 scratch_17C = scratch_1F80017C;
            const u32 remainder_10 =
                scratch_17C - 10 * (mul_unsigned_high(scratch_17C, unsigned_reciprocal_of_10) >> 3);
            mark_image = mark_images + (mul_unsigned_high(remainder_10, unsigned_reciprocal_of_10) & 0x3FFFC);
        }
        attributes->byte_0() = 0;
        attributes->byte_1() = 0;
        position->word_4() = 0;
        position->half_2() = position_half_2;
        index = 0;

    next_mark:
        JOIN(0x8011241C, 6);
        if (u32(index) < marks_without_0x8000) {
            BLOCK(0x80112434, 1);
            v1 = attribute_0;
        } else {
            v1 = attribute_0x8000;
        }
        JOIN(0x80112438, 18);
        attributes->attribute() = v1;
        position->half_0() = mark_positions[index];
        CALL(resident_8007E6DC(position, mark_image, resource_ptr_table[10], attributes), 0x80112480, 3);
        if (++index < mark_count) goto next_mark;

        BLOCK(0x8011248C, 8);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_801121AC, start_counter_digits());
BODY(stage_z, func_801121F8, draw_counter_digits());
