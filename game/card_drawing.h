// How stage A's card load mode and the card file overlay draw: texts, windows and images through resident routines,
// each in the normal style or the dim (alternate) one, and the two choices side by side (stage A's slot choices, the
// card file overlay's port choices), which the card load mode's mode screen and the card file overlay's two-choice
// port prompt draw alike.
#pragma once

#include "game/card_record.h"
#include "game/game.h"
#include "game/packets.h"

namespace card_files {

/// A box rectangle: four s16 halves, x, y, width and height (stage A's image rectangle has the same
/// layout).
struct Box : Record {
    static constexpr u32 size = 8;
    FIELD(s16, x, 0)
    FIELD(s16, y, 2)
    FIELD(s16, width, 4)
    FIELD(s16, height, 6)
};

/// Stores the box rectangle's four halves, in order.
inline void set_box(Ptr<Box> box, s32 x, s32 y, s32 width, s32 height) {
    box->x() = x;
    box->y() = y;
    box->width() = width;
    box->height() = height;
}

/// The record that resident_8007E6DC is handed with an image: stage A's image parameter block, the card file overlay's
/// image attribute record.
struct ImageRecord : Record {
    FIELD(u8, flags, 0)   // the card file overlay
    FIELD(u8, byte_0, 0)  // stage A, where it has no role
    FIELD(u8, byte_1, 1)
    FIELD(u16, half_2, 2)
};

enum Layer { choice_layer = 3, message_layer, frame_layer };
enum TextStyle { normal_text = 0, dim_text = 6, label_text = 18 };
enum BoxStyle { normal_box = 64, dim_box = 96 };
/// The card file overlay calls the dim style the alternate style, and the box style the shade.
inline constexpr TextStyle alternate_text = dim_text;
inline constexpr BoxStyle alternate_box = dim_box;

/// Entries of message_table (the card file overlay's text_ptr_table, the same table).
enum MessageEntry {
    button_2000_label = 41,  // the button labels, beside the icons of buttons 0x2000, 0x4000 and 0x1000
    button_4000_label,
    button_1000_label,
    first_option_text,  // the two options of the two-option choice
    second_option_text,
    text_46,  // the texts of the two choices side by side
    text_47,
    slot_1_text = text_46,  // stage A's mode screen: the choices of slot 1 and slot 2
    slot_2_text = text_47,
    first_choice_text = text_46,  // the card file overlay's port prompt: its first and second choice
    second_choice_text = text_47,
};

inline constexpr int letter_width = 8, line_height = 16;

// ---- a choice: a text in a window that fits it ----

inline constexpr Int choice_text{s0}, box_style{s1}, text_style{a2}, letters{v0};

inline void normal_style() { text_style = normal_text, box_style = normal_box; }
inline void dim() { text_style = dim_text, box_style = dim_box; }

inline Call draw_choice_text(Ptr<Box> box) {
    const s32 x = box->x(), margin = box->width();
    return resident_80079374(s16(x + margin), s16(box->y()), text_style, choice_text, choice_layer);
}

/// Draws the text and widens the box, which comes with its margin for a width. RUN(first, first + 0x14, ...).
inline Answer fill_choice_box(Ptr<Box> box) {
    SECTION(0) {
        CALL(draw_choice_text(box), 0x00, 5);
        box->width() <<= 1;
        CALL(resident_8009A600(choice_text), 0x14, 9);
        box->width() += letters * letter_width;
        return done();
    }
}

// ---- the two choices: stage A's slot choices, the card file overlay's port choices ----

inline constexpr int choice_y = 100;
inline constexpr int slot_choice_y = choice_y;  // stage A's mode screen
inline constexpr int port_choice_y = choice_y;  // the card file overlay's prompt
inline constexpr int drawn_below = 3;           // a choice is drawn while its byte from +0x4A is below this
/// The x that the first choice's text is centred on, and what the second's is moved right by.
inline constexpr int first_choice_centre = 80, second_choice_shift = 160;

/// Draws each choice whose byte from +0x4A is below 3, side by side, each centred on its own x (80 and 240), the
/// one that +0x44 names (counting from 1) in the normal style and any other dim. The caller has its record in s3, the
/// two text numbers (stage A's table indices) on the stack at sp+24 and the box at sp+32 with its height stored.
/// RUN(first, first + 0xDC, ...) with the loop's head at first.
inline Answer draw_choices() {
    constexpr LocalTable<s16> text_numbers{24};  // stage A: the table indices
    constexpr LocalRecord<Box> box{32};
    constexpr Ref<CardRecord> record{s3};
    constexpr Int index{s2}, x{v1};  // index: stage A's slot, the card file overlay's port

    SECTION(0) {
        index = 0;
        do {
            JOIN(0x00, 5);
            if (record->bytes_4A(index) >= drawn_below) goto next;
            BLOCK(0x14, 8);
            choice_text = message_table[text_numbers[index]];
            CALL(resident_8009A600(choice_text), 0x34, 5);
            x = first_choice_centre - letters * (letter_width / 2);
            if (index != 0) {
                BLOCK(0x48, 2);
                x += second_choice_shift;
            }
            JOIN(0x50, 7);
            box->x() = x;
            box->y() = choice_y;
            box->width() = 0;
            if (record->byte_44() == index + 1) {
                BLOCK(0x6C, 3);
                normal_style();
            } else {
                BLOCK(0x78, 1);
                dim();
            }
            JOIN(0x7C, 10);
            RUN(0xA4, 0xB8, fill_choice_box(box));
            CALL(resident_8005019C(box, box_style, 0, choice_layer), 0xDC);
        next:
            BLOCK(0xDC, 4);
        } while (++index < slot_count);
        return done();
    }
}

}  // namespace card_files
