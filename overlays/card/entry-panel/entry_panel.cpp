// The entry panel: one entry of the card slot table in a box, its slot number and, for a slot that holds an existing
// file, its play time, numbers, texts and images, with the icon row.
#include "game/card_drawing.h"

using namespace card_files;

namespace {

constexpr int value_5 = 5;  // the 5 that every text, image and box draw is given
constexpr int panel_width = 264, panel_height = 32;

/// An image code holds the index into image_ptr_table and, in bit 15, the alternate style, which its attribute record
/// carries as a flag.
constexpr u32 alternate_style_bit = 0x8000, image_index_mask = 0xFFF;
constexpr u8 alternate_style_flag = 0x20;

/// The images that the panel shows beside the entry's two counts, and the one that the icon row draws when it has
/// collected no code.
constexpr u32 count_image = 0xDB, bit_7_count_image = 0x13D, no_icons_image = 0x38;

/// The row's icons, named for the flags that add them, in the order in which the row collects them.
constexpr u32 flag_3_icon = 0xD1, flag_1_icon = 0x39, flag_0_icon = 0x3A, flag_2_icon = 0x3B, bit_9_icon = 0xD0,
              flag_4_or_5_icon = 0x115;
constexpr u32 bit_9 = 0x200, flags_4_and_5 = 0x3000;  // icon_flags' bits 4 and 5, in the word that holds them
constexpr u8 bit_7 = 0x80;
constexpr int group_size = 8, icon_slot_count = 5;

constexpr u32 counts_per_second = 30, counts_per_minute = 60 * counts_per_second,
              counts_per_hour = 60 * counts_per_minute;
constexpr u32 shown_modulus = 1000;  // the hours and the two side-by-side numbers are shown modulo this

// Texts of the overlay: format texts for resident_print_to_buffer, and two fixed texts.
constexpr Address slot_format = 0x8018A0DC, time_format = 0x8018A0E4, number_format = 0x8018A0F4,
                  panel_label = 0x8018A0FC, two_numbers_format = 0x8018A104, count_format = 0x8018A10C,
                  free_slot_text = 0x8018A110;
constexpr Address icon_slot_table = 0x8018A0C8;

constexpr Routine draw_icon_row{0x8018C4B4};

/// Where an icon goes, from the panel's corner.
struct IconSlot : Record {
    static constexpr u32 size = 4;
    FIELD(s16, dx, 0)
    FIELD(s16, dy, 2)
};

/// Where resident_8007E6DC draws an image; the two halves after the place are given 0.
struct ImagePosition : Record {
    FIELD(s16, x, 0)
    FIELD(s16, y, 2)
    FIELD(s16, half_4, 4)
    FIELD(s16, half_6, 6)
};

/// The image draw step: the image of a code at a place; its attribute record, then its position record, are stored
/// first.
Call draw_code_image(LocalRecord<ImageRecord> image_attribute, LocalRecord<ImagePosition> image_position, u32 code,
                     s32 x, s32 y) {
    image_attribute->flags() = code & alternate_style_bit ? alternate_style_flag : 0;
    image_attribute->byte_1() = value_5;
    image_attribute->half_2() = 0;
    image_position->x() = x;
    image_position->y() = y;
    image_position->half_4() = 0;
    image_position->half_6() = 0;
    const u32 image = image_ptr_table[code & image_index_mask];
    const u32 resource = resource_ptr_table[0];
    return resident_8007E6DC(image_position, image, resource, image_attribute);
}

u32 modulo_shown(u32 number) { return number - divide_unsigned_by<shown_modulus>(number) * shown_modulus; }

/// The icons of the entry's flags at their slots, the last collected first, or one image for none.
Answer draw_icon_row_body() {
    constexpr Frame frame{112, 72, ra, fp, s7, s6, s5, s4, s3, s2, s1, s0};
    constexpr LocalArray<IconSlot> slots{16};
    constexpr LocalTable<u16> icons{40};
    constexpr LocalRecord<ImagePosition> image_position{56};
    constexpr LocalRecord<ImageRecord> image_attribute{64};
    constexpr Ref<CardSlotEntry> entry{s0};
    constexpr Int style{s1}, x{s2}, y{s3}, count{s4}, index{s5}, icon_x{a0}, icon_y{a1};
    constexpr Var<u32> code{v1};

    ROUTINE(0x8018C4B4, 44) {
        frame.open();
        entry = a0;
        style = a1;
        x = a2;
        y = a3;
        {
            const u32 word_0 = load_unaligned(icon_slot_table), word_1 = load_unaligned(icon_slot_table + 4),
                      word_2 = load_unaligned(icon_slot_table + 8);
            store_unaligned(slots.get(), word_0);
            store_unaligned(slots.get() + 4, word_1);
            store_unaligned(slots.get() + 8, word_2);
            const u32 word_3 = load_unaligned(icon_slot_table + 12), word_4 = load_unaligned(icon_slot_table + 16);
            store_unaligned(slots.get() + 12, word_3);
            store_unaligned(slots.get() + 16, word_4);
        }
        // All six icons would take a sixth slot past the table, and land wherever the stack's leftovers put them:
        // that one goes to the panel's corner.
        slots[icon_slot_count]->dx() = 0;
        slots[icon_slot_count]->dy() = 0;

        count = 0;
        if (entry->icon_flags() & 1u << 3) {
            BLOCK(0x8018C564, 5);
            icons[count++] = flag_3_icon;
        }
        JOIN(0x8018C578, 5);
        if (entry->icon_flags() & 1u << 1) {
            BLOCK(0x8018C58C, 5);
            icons[count++] = flag_1_icon;
        }
        JOIN(0x8018C5A0, 5);
        if (entry->icon_flags() & 1u << 0) {
            BLOCK(0x8018C5B4, 5);
            icons[count++] = flag_0_icon;
        }
        JOIN(0x8018C5C8, 5);
        if (entry->icon_flags() & 1u << 2) {
            BLOCK(0x8018C5DC, 5);
            icons[count++] = flag_2_icon;
        }
        JOIN(0x8018C5F0, 5);
        if (u16(entry->half_24()) & bit_9) {
            BLOCK(0x8018C604, 5);
            icons[count++] = bit_9_icon;
        }
        JOIN(0x8018C618, 5);
        if (entry->flags_word() & flags_4_and_5) {
            BLOCK(0x8018C62C, 5);
            icons[count++] = flag_4_or_5_icon;
        }
        JOIN(0x8018C640, 2);
        index = count - 1;
        if (count == 0) {
            BLOCK(0x8018C648, 3);
            code = no_icons_image;
            if (style == 1) {
                BLOCK(0x8018C654, 1);
                code |= alternate_style_bit;
            }
            JOIN(0x8018C658, 24);
            CALL(draw_code_image(image_attribute, image_position, code, x + 248, y + 16), 0x8018C6B8, 2);
            goto finish;
        }
        do {
            BLOCK(0x8018C6C0, 7);
            code = icons[index];
            if (style == 1) {
                BLOCK(0x8018C6DC, 1);
                code |= alternate_style_bit;
            }
            JOIN(0x8018C6E0, 29);
            icon_x = x + slots[index]->dx();
            icon_y = y + slots[index]->dy();
            CALL(draw_code_image(image_attribute, image_position, code, icon_x, icon_y), 0x8018C754, 3);
        } while (--index >= 0);
    finish:
        BLOCK(0x8018C760, 12);
        return frame.ret();
    }
}

/// Draws the panel of an entry at a place, in the alternate style when asked for with 1. Kept in the caller's slot,
/// that choice is read from there again wherever it counts. The secondary entry is the choice of the alternate text
/// style.
Answer entry_panel() {
    constexpr Frame frame{96, 56, ra, fp, s7, s6, s5, s4, s3, s2, s1, s0};
    constexpr Local<s32> style{104};  // the caller's third argument slot
    constexpr LocalRecord<ImagePosition> image_position{24};
    constexpr LocalRecord<Box> box{40};
    constexpr LocalRecord<ImageRecord> image_attribute{32};
    constexpr Ref<CardSlotEntry> entry{s0};
    constexpr Int x{s1}, y{s2}, panel_text_style{s3}, counted{fp}, index_28{v1}, shade{a1};
    constexpr Var<u32> time{v1}, whole_minutes{t0}, hours{a2}, minutes{a3}, seconds{t1}, code{v1};

    ROUTINE(0x8018C790, 18) {
        frame.open();
        style = a2;
        entry = a3;
        x = a0;
        y = a1;
        if (a2 == 1) {
            BLOCK(0x8018C7D8, 3);
            panel_text_style = alternate_text;
        } else {
            BLOCK(0x8018C7E4, 1);
            panel_text_style = normal_text;
        }
        JOIN(0x8018C7E8, 9);
        CALL(resident_print_to_buffer(card_text_buffer, slot_format, entry->number() + 1), 0x8018C80C, 10);
        CALL(resident_80079374(s16(x + 4), s16(y + 10), panel_text_style, card_text_buffer, value_5), 0x8018C834, 4);
        if (entry->existing_file() != 1) goto free_slot;

        BLOCK(0x8018C844, 49);
        time = entry->play_time();
        hours = divide_unsigned_by<counts_per_hour>(time);
        whole_minutes = divide_unsigned_by<counts_per_minute>(time);
        minutes = whole_minutes - hours * 60;
        seconds = divide_unsigned_by<counts_per_second>(time);
        seconds = seconds - whole_minutes * 60;
        hours = modulo_shown(hours);
        CALL(resident_print_to_buffer(card_text_buffer, time_format, hours, minutes, seconds), 0x8018C908, 10);
        CALL(resident_80079374(s16(x + 24), s16(y + 2), panel_text_style, card_text_buffer, value_5), 0x8018C930, 6);
        CALL(resident_print_to_buffer(card_text_buffer, number_format, entry->shown_number()), 0x8018C948, 10);
        CALL(resident_80079324(s16(x + 24), s16(y + 20), panel_text_style, card_text_buffer, value_5), 0x8018C970, 10);
        CALL(resident_80079324(s16(x + 176), s16(y), panel_text_style, panel_label, value_5), 0x8018C998, 34);
        a2 = modulo_shown(entry->first_shown_number());
        a3 = modulo_shown(entry->second_shown_number());
        CALL(resident_print_to_buffer(card_text_buffer, two_numbers_format, a2, a3), 0x8018CA20, 10);
        CALL(resident_80079324(s16(x + 176), s16(y + 8), panel_text_style, card_text_buffer, value_5), 0x8018CA48, 5);
        CALL(draw_icon_row(entry, style, x, y), 0x8018CA5C, 4);

        if (entry->count_shown() == 0) goto call_80078798;
        BLOCK(0x8018CA6C, 4);
        code = count_image;
        if (style == 1) {
            BLOCK(0x8018CA7C, 1);
            code |= alternate_style_bit;
        }
        JOIN(0x8018CA80, 20);
        CALL(draw_code_image(image_attribute, image_position, code, x + 112, y + 8), 0x8018CAD0, 6);
        CALL(resident_print_to_buffer(card_text_buffer, count_format, entry->count_shown()), 0x8018CAE8, 10);
        CALL(resident_80079374(s16(x + 124), s16(y + 2), panel_text_style, card_text_buffer, value_5), 0x8018CB10, 2);
        counted = 0;
        index_28 = 0;
        do {
            JOIN(0x8018CB18, 6);
            if (entry->bytes_28(index_28) & bit_7) {
                BLOCK(0x8018CB30, 1);
                ++counted;
            }
            JOIN(0x8018CB34, 4);
        } while (++index_28 < group_size);
        BLOCK(0x8018CB44, 3);
        if (s16(counted) == 0) goto call_80078798;
        BLOCK(0x8018CB50, 4);
        code = bit_7_count_image;
        if (style == 1) {
            BLOCK(0x8018CB60, 1);
            code |= alternate_style_bit;
        }
        JOIN(0x8018CB64, 20);
        CALL(draw_code_image(image_attribute, image_position, code, x + 148, y + 8), 0x8018CBB4, 6);
        CALL(resident_print_to_buffer(card_text_buffer, count_format, s16(counted)), 0x8018CBCC, 10);
        CALL(resident_80079374(s16(x + 160), s16(y + 2), panel_text_style, card_text_buffer, value_5), 0x8018CBF4);

    call_80078798:
        BLOCK(0x8018CBF4, 4);
        a0 = entry->header_bytes(0);
        a1 = entry->header_bytes(1);
        CALL(resident_80078798(a0, a1), 0x8018CC04, 10);
        CALL(resident_80079324(s16(x + 120), s16(y + 16), panel_text_style, v0, value_5), 0x8018CC2C, 2);
        goto boxed;

    free_slot:
        BLOCK(0x8018CC34, 11);
        CALL(resident_80079374(s16(x + 120), s16(y + 10), panel_text_style, free_slot_text, value_5), 0x8018CC60);

    boxed:
        BLOCK(0x8018CC60, 4);
        shade = normal_box;
        if (style == 1) {
            BLOCK(0x8018CC70, 1);
            shade = alternate_box;
        }
        JOIN(0x8018CC74, 10);
        set_box(box, x, y, panel_width, panel_height);
        CALL(resident_8005019C(box, shade, 0, value_5), 0x8018CC9C, 12);
        return frame.ret();
    }
}

}  // namespace

BODY(card, func_8018C4B4, draw_icon_row_body());
BODY(card, func_8018C790, entry_panel());
