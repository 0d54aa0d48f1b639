/*
 * Runs the panel routine and its icon-row routine on a simulated machine and compares the calls
 * they make with expected lists. The byte at +2 of the entry picks the path: 1 shows the stored
 * details, while 0 and 2 give the short free-slot panel. Helpers such as image, box and full build
 * the expected calls from the same x, y and style flag, so one list serves both styles. Both paths
 * end with the box, and texts go through one shared buffer, which makes the order of calls part of
 * what is tested.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address entry_panel = 0x8018C790, alternate_panel = 0x8018C7D8, draw_icon_row = 0x8018C4B4;
constexpr Address resident_print_to_buffer = 0x8009B0C0, resident_80079374 = 0x80079374, resident_80079324 = 0x80079324,
                  resident_8007E6DC = 0x8007E6DC, resident_80078798 = 0x80078798, resident_8005019C = 0x8005019C;
constexpr Address card_text_buffer = 0x801003B8, slot_format = 0x8018A0DC, time_format = 0x8018A0E4,
                  number_format = 0x8018A0F4, panel_label = 0x8018A0FC, two_numbers_format = 0x8018A104,
                  count_format = 0x8018A10C, free_slot_text = 0x8018A110, chosen_text = 0x80031234;
constexpr int x = 100, y = 50, resource_word = 88;

constexpr Record entry = record(0);
constexpr Place number = entry.u8(0), existing_file = entry.u8(2), icon_flags = entry.u8(0x21),
                half_24 = entry.u16(0x24), count_shown = entry.u8(0x27), bytes_28 = entry.u8(0x28),
                play_time = entry.u32(0x34);

// Gives each code its own recognisable word, so a wrong table lookup shows up in the expected
// call: code 0xDB becomes 0x700DB.
constexpr Word image_word(int code) { return 0x70000 + (code & 0xFFF); }

/// The image drawer's words for every code, and the icon slots of the overlay's data.
Values images() {
    // The slots are five pairs of x and y offsets, running leftwards in steps of 16. A sixth icon
    // therefore finds no pair here.
    Values values = {{mem.u32(0x800ECF58), resource_word},
                     {mem.s16(0x8018A0C8), {248, 16, 232, 16, 216, 16, 200, 16, 184, 16}}};
    // The table holds one 4-byte word per code, so code 0x38 is read from 0x80017334 + 0xE0 =
    // 0x80017414.
    for (int code : {0x38, 0x39, 0x3A, 0x3B, 0xD0, 0xD1, 0x115, 0xDB, 0x13D})
        values += {mem.u32(0x80017334 + 4 * code), image_word(code)};
    return values;
}

// The position travels as packed 16-bit halves with a zero width and height. The alternate style
// adds 0x20 to the last argument, just as box goes from 0x40 to 0x60.
Call image(int code, int at_x, int at_y, bool alternate = false) {
    return {resident_8007E6DC, halves({at_x, at_y, 0, 0}), image_word(code), resource_word,
            words({alternate ? 0x520 : 0x500})};
}

/// The box that closes every panel.
Call box(bool alternate = false) { return {resident_8005019C, halves({x, y, 264, 32}), alternate ? 0x60 : 0x40, 0, 5}; }

TEST(EntryPanel, ShowsAFreeSlotByItsNumber) {
    // The entry stores its number from zero, so the 4 given below is printed as 5. The buffer is
    // filled before the first text call reads it; the second text is a constant and needs no
    // formatting.
    const auto free_slot = [](int style, bool alternate) {
        return Calls{{resident_print_to_buffer, card_text_buffer, slot_format, 5},
                     {resident_80079374, x + 4, y + 10, style, card_text_buffer, 5},
                     {resident_80079374, x + 120, y + 10, style, free_slot_text, 5},
                     box(alternate)};
    };
    // The third argument (a2) selects the style: exactly 1 is the alternate one, and 2 falls back
    // to normal. Coordinates count as signed 16-bit values: 0x1FFF6 and 0xFFF6 both become -10, so
    // the texts land at x -6 and 110, both at y 0.
    play({"card-file", entry_panel, {x, y, 0, entry}, {number, 4}},
         {
             {"free", {existing_file, 0}, {}, free_slot(0, false), only()},
             {"neither free nor an existing file", {existing_file, 2}, {}, free_slot(0, false)},
             {"alternate style", {{existing_file, 0}, {a2, 1}}, {}, free_slot(6, true)},
             {"any other style is normal", {{existing_file, 0}, {a2, 2}}, {}, free_slot(0, false)},
             {"only the low halves count",
              {{existing_file, 0}, {a0, 0x1FFF6}, {a1, 0xFFF6}},
              {},
              {{resident_print_to_buffer, card_text_buffer, slot_format, 5},
               {resident_80079374, -6, 0, 0, card_text_buffer, 5},
               {resident_80079374, 110, 0, 0, free_slot_text, 5},
               {resident_8005019C, halves({-10, -10, 264, 32}), 0x40, 0, 5}}},
         });
}

TEST(EntryPanel, ShowsWhatAnExistingFileTells) {
    // Values chosen to sit on edges. 107999 is one tick short of an hour at 30 ticks a second,
    // 1234 must lose its thousands while 999 stays whole, and of the eight bytes at +0x28 just
    // 0x80 and 0xFF have bit 7 set, which gives the count of 2.
    const Values existing = {{existing_file, 1},
                             {play_time, 107999},
                             {entry.u32(0x38), 123456},
                             {entry.u16(0x30), {1234, 999}},
                             {count_shown, 3},
                             {entry.u8(0x22), {7, 9}},
                             {bytes_28, {0x80, 0x7F, 0, 0xFF, 0, 0, 0, 0x01}}};
    // Each formatted text must be drawn before the next print, because all of them reuse
    // card_text_buffer. The pair at +0x22 goes to resident_80078798, whose answer is the text
    // drawn last, right before the box.
    const auto full = [](int style, bool alternate) {
        return Calls{{resident_print_to_buffer, card_text_buffer, slot_format, 1},
                     {resident_80079374, x + 4, y + 10, style, card_text_buffer, 5},
                     {resident_print_to_buffer, card_text_buffer, time_format, 0, 59, 59},
                     {resident_80079374, x + 24, y + 2, style, card_text_buffer, 5},
                     {resident_print_to_buffer, card_text_buffer, number_format, 123456},
                     {resident_80079324, x + 24, y + 20, style, card_text_buffer, 5},
                     {resident_80079324, x + 176, y, style, panel_label, 5},
                     {resident_print_to_buffer, card_text_buffer, two_numbers_format, 234, 999},
                     {resident_80079324, x + 176, y + 8, style, card_text_buffer, 5},
                     {draw_icon_row, entry, alternate ? 1 : 0, x, y},
                     image(0xDB, x + 112, y + 8, alternate),
                     {resident_print_to_buffer, card_text_buffer, count_format, 3},
                     {resident_80079374, x + 124, y + 2, style, card_text_buffer, 5},
                     image(0x13D, x + 148, y + 8, alternate),
                     {resident_print_to_buffer, card_text_buffer, count_format, 2},
                     {resident_80079374, x + 160, y + 2, style, card_text_buffer, 5},
                     {resident_80078798, 7, 9},
                     {resident_80079324, x + 120, y + 16, style, chosen_text, 5},
                     box(alternate)};
    };
    // The lookup of the last text follows directly on the count of 3, so neither image 0x13D nor
    // its count may be drawn when no byte has bit 7.
    const Calls unmarked = {etc,
                            draw_icon_row,
                            image(0xDB, x + 112, y + 8),
                            {resident_print_to_buffer, card_text_buffer, count_format, 3},
                            resident_80079374,
                            resident_80078798,
                            etc};
    // Entering at alternate_panel skips the argument setup: the entry and position must already be
    // in s0 to s2, and the word at stack +104 is 1. With +0x27 at 0, the 0xDB image and its count
    // vanish together with the +0x28 group, although that group still has marked bytes.
    play({"card-file", entry_panel, {x, y, 0, entry}, images() + existing, {resident_80078798, chosen_text}},
         {
             {"normal", {}, {}, full(0, false), only()},
             {"alternate style", {a2, 1}, {}, full(6, true)},
             {.name = "the alternate text style's own entry",
              .given = {{s0, entry}, {s1, x}, {s2, y}, {stack.u32(104), 1}},
              .calls = full(6, true),
              .start = alternate_panel},
             {"+0x27 of 0 hides the +0x28 group", {count_shown, 0}, {}, {etc, draw_icon_row, resident_80078798, etc}},
             {"no bit 7 in the +0x28 group", {bytes_28, {0x7F, 0, 0, 0, 0, 0, 0, 0x40}}, {}, unmarked},
         });
}

TEST(EntryPanel, ShowsThePlayTimeInHoursMinutesAndSeconds) {
    const auto shows = [](int hours, int minutes, int seconds) {
        return Calls{etc, {resident_print_to_buffer, card_text_buffer, time_format, hours, minutes, seconds}, etc};
    };
    // An hour is 108000 ticks, a minute 1800 and a second 30. The division is unsigned and hours
    // wrap at a thousand: 0xFFFFFFFF is 39768 hours, 12 minutes and 56 seconds, shown as 768.
    play({"card-file", entry_panel, {x, y, 0, entry}, {existing_file, 1}},
         {
             {"under an hour", {play_time, 107999}, {}, shows(0, 59, 59)},
             {"an hour", {play_time, 108000}, {}, shows(1, 0, 0)},
             {"hours beyond a thousand", {play_time, 0xFFFFFFFF}, {}, shows(768, 12, 56)},
         });
}

TEST(EntryPanel, DrawsTheIconRowLastCollectedFirst) {
    // Icons are gathered first and then drawn from the last one back, so the first gathered ends
    // up rightmost, at offset 248. With nothing gathered, image 0x38 fills that slot. Flags 0x10
    // and 0x20 share one icon, which caps the row at six. The stack word 0x00400040 is planted so
    // that a leftover offset would push the sixth icon away from the corner.
    play({"card-file", draw_icon_row, {entry, 0, x, y}, images()},
         {
             {"none", {}, {}, {image(0x38, x + 248, y + 16)}, only()},
             {"none, alternate style", {a1, 1}, {}, {image(0x38, x + 248, y + 16, true)}},
             {"two", {icon_flags, 0x09}, {}, {image(0x3A, x + 232, y + 16), image(0xD1, x + 248, y + 16)}},
             {"two, alternate style",
              {{icon_flags, 0x09}, {a1, 1}},
              {},
              {image(0x3A, x + 232, y + 16, true), image(0xD1, x + 248, y + 16, true)}},
             {"one for either of two flags", {icon_flags, 0x30}, {}, {image(0x115, x + 248, y + 16)}},
             {"bit 9 of +0x24", {half_24, 0x200}, {}, {image(0xD0, x + 248, y + 16)}},
             // The sixth has no slot of the table, and takes the panel's corner rather than what the stack held.
             {"all six",
              {{icon_flags, 0x3F}, {half_24, 0x200}, {frame(112).u32(36), 0x00400040}},
              {},
              {image(0x115, x, y), image(0xD0, x + 184, y + 16), image(0x3B, x + 200, y + 16),
               image(0x3A, x + 216, y + 16), image(0x39, x + 232, y + 16), image(0xD1, x + 248, y + 16)}},
         });
}

}  // namespace
}  // namespace test
