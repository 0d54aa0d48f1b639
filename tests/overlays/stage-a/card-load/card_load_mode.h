// What the tests of the card load mode share.
#pragma once

#include "tests/support/machine.h"

namespace test::card_load_mode {

inline constexpr Record card_file_record{0x800BF498}, mode_record = record(0), message = record(1), title = record(2);
inline constexpr Record slot_1_info{0x800BF114};
inline constexpr Address resident_8001CBA8 = 0x8001CBA8, resident_8009A5B0 = 0x8009A5B0, resident_80074590 = 0x80074590,
                         resident_80080840 = 0x80080840, resident_8009BA90 = 0x8009BA90, resident_8009BAB0 = 0x8009BAB0,
                         resident_bios_file_open = 0x800808B0, resident_bios_file_seek = 0x800808C0,
                         resident_bios_file_read = 0x800808D0, resident_bios_file_close = 0x800808F0;
// The `slot` byte counts from 0 and holds 255 for none, while `selected` counts from 1 and holds 0
// for none: confirming selected 2 stores slot 1. A list given to one place fills the bytes after
// it too, so {mode, {109, 2, 0, 100}} also sets sub_state, the byte at 2 and return_mode.
inline constexpr Place mode = card_file_record.u8(0), sub_state = card_file_record.u8(1),
                       return_mode = card_file_record.u8(3), event = card_file_record.u8(0x3E),
                       sub_code = card_file_record.u8(0x3F), poll_phase = card_file_record.u8(0x40),
                       poll_result = card_file_record.u8(0x41), poll_count = card_file_record.u8(0x43),
                       selected = card_file_record.u8(0x44), slot = card_file_record.u8(0x46),
                       frame_counter = card_file_record.u8(0x50), cursor = card_file_record.u8(0x53),
                       pad_buttons = mem.u16(0x800E7E68), overlay_sub_state = mode_record.u16(0x50);

// A distinct address for each id, so that a copy can be recognised by its source pointer alone;
// text(48) is 0x80030030.
constexpr Address text(int id) { return 0x80030000 + id; }

/// The second slot is confirmed, a title is up, and the event handles are 1 to 8.
inline Values second_slot_confirmed() {
    Values values = {{mem.u32(0x1F800138), mode_record},
                     {card_file_record.u32(0x0C), {message, title}},
                     {card_file_record.u32(0x1C), {1, 2, 3, 4, 5, 6, 7, 8}},
                     {slot, 1}};
    for (int id = 41; id <= 87; ++id) values += {mem.u32(0x800A2854 + 4 * id), text(id)};
    return values;
}

inline Call copies(int id) { return {resident_8009A5B0, message, text(id)}; }
/// The stores that follow it.
inline Values shows(int id) {
    // The halves at 0x18 and 0x1A hold the ids of the texts now in the message and title buffers,
    // -1 standing for none.
    return {{card_file_record.s16(0x18), id}, {title.u8(0), 0}, {card_file_record.s16(0x1A), -1}};
}

/// The reset, with the countdown stored before it.
inline Values resets(int countdown) {
    // Mode 109 counts frame_counter down and then goes to return_mode, so resets(30) puts off the
    // return to mode 100 by 30 counted passes. The statuses of 252 make mode 100 wait until they
    // have been replaced.
    return {{frame_counter, countdown},
            {selected, 0},
            {card_file_record.u8(0x4B), 252},
            {card_file_record.u8(0x4A), 252},
            {card_file_record.u8(0x49), 0},
            {card_file_record.u8(0x4F), 255},
            {return_mode, 100},
            {slot, 255},
            {card_file_record.u8(0x47), 0},
            {mode, 109}};
}

}  // namespace test::card_load_mode
