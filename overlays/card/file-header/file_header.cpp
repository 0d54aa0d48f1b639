// The header block of a save file: the magic, the title with the slot, the play time and two counters of the
// progress flags, the PocketStation fields, and the icon palette and images from the overlay's data.
#include "game/card_record.h"
#include "game/copy.h"
#include "game/mode.h"
#include "game/progress.h"

namespace card_files::file_header {
namespace {

/// The first 0x380 bytes of a save file; its data block follows.
struct CardFileHeader : Record {
    static constexpr u32 size = 0x380;
    TABLE(u8, magic, 0x00)
    FIELD(u8, icon_display_flag, 0x02)
    FIELD(u8, block_count, 0x03)
    TABLE(u8, title, 0x04)  // two-byte characters
    FIELD(u16, pocketstation_image_count, 0x50)
    TABLE(u8, pocketstation_52, 0x52)
    TABLE(u8, pocketstation_56, 0x56)
    FIELD(u32, pocketstation_5c, 0x5C)
    TABLE(u8, icon_palette, 0x60)
};

// What the title is built from, in the overlay's data.
constexpr Address title_template = 0x8018A054;
constexpr u32 title_size = 59;
/// Word d: a string whose first two bytes are the character of the digit d.
constexpr Address digit_text_table = 0x8018A02C;
constexpr u32 digit_table_size = 40;

constexpr Address icon_palette = 0x8018FEC4;
constexpr u32 palette_size = 32, image_size = 128;

struct ImageCopy {
    u32 offset;
    Address source;
};
/// The six images in the order of their copies; with the palette, 800 bytes of the overlay's data.
constexpr ImageCopy images[] = {{0x180, 0x8018FFE4}, {0x100, 0x8018FF64}, {0x080, 0x8018FEE4},
                                {0x300, 0x80190164}, {0x280, 0x801900E4}, {0x200, 0x80190064}};

/// The title's number fields: the slot, the play time, and the two counters of the progress flags. Each grows past its
/// width over the template's next characters when its number needs it.
struct NumberField {
    u32 offset, min_digits;
};
constexpr NumberField slot_field{0x14, 2}, hours_field{0x1C, 3}, minutes_field{0x24, 2}, seconds_field{0x2A, 2},
    first_counter_field{0x30, 3}, second_counter_field{0x38, 3};

// The play time counts thirtieths of a second.
constexpr u32 counts_per_second = 30, counts_per_minute = 60 * counts_per_second,
              counts_per_hour = 60 * counts_per_minute;
constexpr u32 hours_shown = 1000;

constexpr u8 magic[] = {'S', 'C'}, icon_display_flag = 0x11, block_count = 1;
constexpr u16 pocketstation_image_count = 3;
constexpr u8 crd0[] = {'C', 'R', 'D', '0'};

constexpr Ref<CardFileHeader> header{s6};
// place: p, the place in the digit buffer; table_copy: the copy of the digit_text_table in the frame
constexpr Int value{s0}, place{s1}, digits_start{s2}, field{s3}, time{s4}, table_copy{s5};
constexpr Int byte{v0}, count{v1};
/// Where a copy's rounds leave it, for the bytes after them.
constexpr CopyRegisters copy;

/// Takes the lowest digit off `value` and has its text copied to the digit buffer.
Call take_lowest_digit() {
    const s32 quotient = divide_by<10>(value);
    // A negative value would give negative digits, which index no text of the table: the digits of its
    // magnitude are shown.
    const s32 lowest = value - 10 * quotient;
    value = quotient;
    return resident_8009A5B0(place, table_copy.table<u32>()[lowest < 0 ? -lowest : lowest]);
}

/// Writes `value` into the field that s3 points at, as two-byte digits, most significant first and padded with
/// zeros to `min_digits`. The digits collect from the least significant one in the buffer at sp+0x10.
/// RUN(first, first + 0xD4, ...); the caller goes on in a BLOCK at first + 0xF8.
Answer write_padded_digits(u32 min_digits) {
    SECTION(0) {
        RUN(0x00, 0x00, section::copy_word_rounds(table_copy, digit_text_table, digit_table_size));
        BLOCK(0x2C, 5);
        copy_words(copy.to, copy.from, digit_table_size % copy.round);
        place = digits_start;
        do {
            JOIN(0x40, 17);
            CALL(take_lowest_digit(), 0x84, 3);
            place += 2;
        } while (value != 0);
        BLOCK(0x90, 4);
        if (place - digits_start < s32(2 * min_digits)) {
            do {
                BLOCK(0xA0, 4);
                CALL(resident_8009A5B0(place, table_copy.table<u32>()[0]), 0xB0, 5);
                place += 2;
            } while (place - digits_start < s32(2 * min_digits));
        }
        BLOCK(0xC4, 4);
        place -= 2;
        if (u32(place) >= u32(digits_start)) {
            do {
                BLOCK(0xD4, 9);
                at<u8>(field) = at<u8>(place);
                at<u8>(field + 1) = at<u8>(place + 1);
                field += 2;
                place -= 2;
            } while (u32(place) >= u32(digits_start));
        }
        return done();
    }
}

void point_at(NumberField where) { field = header + where.offset; }

/// Sets up the clearing of `bytes` bytes from `offset` on, which goes from the last byte down.
void start_clearing(u32 offset, u32 bytes) {
    byte = header + offset + bytes - 1;
    count = bytes - 1;
}

Answer fill_header() {
    constexpr Frame frame{0x78, 0x58, s0, s1, s2, s3, s4, s5, s6, ra};

    ROUTINE(0x8018A428, 13) {
        frame.open();
        header = a0;
        digits_start = sp + 0x10, table_copy = sp + 0x30;
        CALL(resident_fill_bytes(header, 0, CardFileHeader::size), 0x8018A45C, 9);
        header->magic(0) = magic[0];
        header->magic(1) = magic[1];
        header->icon_display_flag() = icon_display_flag;
        header->block_count() = block_count;
        RUN(0x8018A480, 0x8018A480, section::copy_word_rounds(header->title().address, title_template, title_size));
        BLOCK(0x8018A4AC, 17);
        copy_words(copy.to, copy.from, 8);
        copy_cells<u16>(copy.to + 8, copy.from + 8, 1);
        copy_cells<u8>(copy.to + 10, copy.from + 10, 1);
        value = card_record->selected_slot() + 1;  // the selected slot, counted from 1
        point_at(slot_field);
        RUN(0x8018A4F0, 0x8018A5C4, write_padded_digits(slot_field.min_digits));

        BLOCK(0x8018A5E8, 29);
        time = play_time;
        {
            const u32 hours = divide_unsigned_by<counts_per_hour>(time);
            value = hours - divide_unsigned_by<hours_shown>(hours) * hours_shown;
        }
        point_at(hours_field);
        RUN(0x8018A65C, 0x8018A730, write_padded_digits(hours_field.min_digits));

        BLOCK(0x8018A754, 25);
        {
            const u32 minutes = divide_unsigned_by<counts_per_minute>(time);
            value = minutes - divide_unsigned_by<60>(minutes) * 60;
        }
        point_at(minutes_field);
        RUN(0x8018A7B8, 0x8018A88C, write_padded_digits(minutes_field.min_digits));

        BLOCK(0x8018A8B0, 25);
        {
            const u32 seconds = divide_unsigned_by<counts_per_second>(time);
            value = seconds - divide_unsigned_by<60>(seconds) * 60;
        }
        point_at(seconds_field);
        RUN(0x8018A914, 0x8018A9E8, write_padded_digits(seconds_field.min_digits));

        BLOCK(0x8018AA0C, 16);
        value = progress_800BF8AA;
        point_at(first_counter_field);
        RUN(0x8018AA4C, 0x8018AB20, write_padded_digits(first_counter_field.min_digits));

        BLOCK(0x8018AB44, 16);
        value = progress_800BF8A8;
        point_at(second_counter_field);
        RUN(0x8018AB84, 0x8018AC58, write_padded_digits(second_counter_field.min_digits));

        BLOCK(0x8018AC7C, 2);
        start_clearing(0x44, 12);
        do {
            JOIN(0x8018AC84, 4);  // the secondary entry, which finds the count and the byte address as they are
            at<u8>(byte) = 0;
            byte -= 1;
        } while (--count >= 0);

        BLOCK(0x8018AC94, 14);
        header->pocketstation_image_count() = pocketstation_image_count;
        for (u32 i = 0; i < sizeof crd0; ++i) header->pocketstation_52(i) = crd0[i];
        header->pocketstation_56(0) = 0;
        header->pocketstation_56(1) = 0;
        start_clearing(0x58, 4);
        do {
            JOIN(0x8018ACCC, 4);
            at<u8>(byte) = 0;
            byte -= 1;
        } while (--count >= 0);

        BLOCK(0x8018ACDC, 23);
        header->pocketstation_5c() = 0;
        copy_words(header->icon_palette().address, icon_palette, palette_size);
        RUN(0x8018AD38, 0x8018AD38, section::copy_word_rounds(header + images[0].offset, images[0].source, image_size));
        BLOCK(0x8018AD64, 4);
        RUN(0x8018AD74, 0x8018AD74, section::copy_word_rounds(header + images[1].offset, images[1].source, image_size));
        BLOCK(0x8018ADA0, 4);
        RUN(0x8018ADB0, 0x8018ADB0, section::copy_word_rounds(header + images[2].offset, images[2].source, image_size));
        BLOCK(0x8018ADDC, 4);
        RUN(0x8018ADEC, 0x8018ADEC, section::copy_word_rounds(header + images[3].offset, images[3].source, image_size));
        BLOCK(0x8018AE18, 4);
        RUN(0x8018AE28, 0x8018AE28, section::copy_word_rounds(header + images[4].offset, images[4].source, image_size));
        BLOCK(0x8018AE54, 4);
        RUN(0x8018AE64, 0x8018AE64, section::copy_word_rounds(header + images[5].offset, images[5].source, image_size));
        BLOCK(0x8018AE90, 10);
        return frame.ret();
    }
}

}  // namespace
}  // namespace card_files::file_header

BODY(card, func_8018A428, card_files::file_header::fill_header());
