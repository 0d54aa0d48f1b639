/*
 * Checks what the stage A card screen draws by playing four routines against expected calls to
 * resident routines and expected memory. The routine at 0x8013F6E4 is the outermost: in each mode
 * tested it first calls the frame at 0x8013F150 and the text boxes at 0x8013F40C. Mode 101 then
 * adds the slot choices at 0x8013F57C, and mode 105 adds two choices of its own. The inner
 * routines are played alone too, so the outer rows need only name them as calls.
 */
#include "tests/overlays/stage-a/card-load/card_load_mode.h"

namespace test::card_load_mode {
namespace {

constexpr Address resident_80079374 = 0x80079374, resident_80079324 = 0x80079324, resident_8005019C = 0x8005019C,
                  resident_8009A600 = 0x8009A600, resident_80033AFC = 0x80033AFC, resident_8007E6DC = 0x8007E6DC,
                  resident_80083DE0 = 0x80083DE0;

TEST(ModeScreenDrawer, DrawsTheFrame) {
    // The word at 0x800BF544 moves from packets to packets + 28: 16 bytes for the first packet and
    // 12 for the one handed to resident_80083DE0. Each packet keeps the old word of table at +20
    // as its link and then replaces it, so the chain runs from packets + 16 to packets to 0x1234.
    // The top byte of a link counts the words after it, 3 and then 2.
    constexpr Record packets = record(3), table = record(4);
    constexpr Address text_6 = 0x80031000;  // the text at word 0x800A3A64
    Calls background;
    // Five rows of seven give 35 calls, with x running fastest; the order matters because the
    // calls are compared in sequence.
    for (int y = 24; y <= 216; y += 48)
        for (int x = 24; x <= 312; x += 48)
            background += {{resident_8007E6DC, halves({x, y, 0, 0}), 77, 88, words({0x600})}};
    // Only the last two of the four labels depend on the mode: 101 shows texts 41 and 43 there,
    // while 107 shows text_6 in both.
    const auto labels = [](Address third, Address fourth) {
        return Calls{{resident_80079324, 180, 56, 18, third, 5}, {resident_80079324, 256, 56, 18, fourth, 5}};
    };
    play({"stage-a",
          0x8013F150,
          {card_file_record},
          {second_slot_confirmed(),
           {mem.u32(0x800BF544), packets},
           {mem.u32(0x800ED8C8), table},
           {table.u32(20), 0x1234},
           {mem.u32(0x800A3A64), text_6},
           {mem.s16(0x8010A4BC), {1, 2, 3, 4}},
           {mem.u32(0x800176F4), 77},
           {mem.u32(0x800ECF58), 88}}},
         {
             {"choosing a slot",
              {mode, 101},
              {},
              {{resident_80079374, 20, 18, 0, 0x8010A4AC, 5},
               {resident_8005019C, 0x8010A4B4, 64, 0, 5},
               {resident_80033AFC, 0x4000, 20, 60, 5},
               {resident_80033AFC, 0x8000, 96, 60, 5},
               {resident_80033AFC, 0x2000, 172, 60, 5},
               {resident_80033AFC, 0x1000, 248, 60, 5},
               {resident_80079324, 28, 56, 18, text(42), 5},
               {resident_80079324, 104, 56, 18, text_6, 5},
               labels(text(41), text(43)),
               {resident_80083DE0, packets + 16, 0, 0, 0, 0},
               background},
              only({{packets.u32(0), {0x03001234, 0x62010101, xy(1, 2), xy(3, 4), packets | 0x02000000}},
                    {table.u32(20), packets + 16},
                    {mem.u32(0x800BF544), packets + 28}})},
             {"reporting", {mode, 107}, {}, {etc, labels(text_6, text_6), etc}},
         });
}

TEST(ModeScreenDrawer, FitsABoxToTheMessage) {
    // The box takes 8 per character of the longest line and 16 per line, centred on x = 160. For
    // "ab", break, "cde" that is 3 * 8 = 24 wide, 2 * 16 = 32 high, at 160 - 12 = 148. A closing
    // break still opens a line, hence the height of 48 below, and 41 characters push x down to -4
    // because nothing clamps it.
    const auto boxed = [](int x, int width, int height) {
        return Calls{{resident_80079374, x, 82, 0, message, 4},
                     {resident_8005019C, halves({x, 82, width, height}), 64, 0, 4}};
    };
    play({"stage-a", 0x8013F40C, {card_file_record}, second_slot_confirmed()},
         {
             {"title alone",
              {title.u8(0), 'a'},
              {},
              {{resident_80079374, 100, 8, 0, title, 4}, {resident_8005019C, 0x8010A4C4, 64, 0, 4}},
              only()},
             {"last line longest", {message.u8(0), {'a', 'b', 10, 'c', 'd', 'e'}}, {}, boxed(148, 24, 32)},
             {"ends in a break", {message.u8(0), {'a', 'b', 10, 'c', 10}}, {}, boxed(152, 16, 48)},
             {"a line longer than 40 bytes", fill(message, 41, 'a'), {}, boxed(-4, 328, 16)},
         });
}

TEST(ModeScreenDrawer, HighlightsTheCurrentChoice) {
    constexpr Address draw_slots = 0x8013F57C;
    // The width 40 comes from the answer 5 of resident_8009A600, at 8 per character. A margin
    // widens the box on both sides and shifts the text: choice 45 has its box at 176, 48 wide, and
    // its text at 180. The current choice is the normal one, with 0 and 64; the other gets 6 and
    // 96.
    const auto choice = [](int id, int x, int y, int margin, bool normal) {
        return Calls{{resident_80079374, x + margin, y, normal ? 0 : 6, text(id), 3},
                     {resident_8009A600, text(id)},
                     {resident_8005019C, halves({x, y, 40 + 2 * margin, 16}), normal ? 64 : 96, 0, 3}};
    };
    const Calls always = {{0x8013F150, card_file_record}, {0x8013F40C, card_file_record}};
    play({"stage-a", 0x8013F6E4, {card_file_record}, second_slot_confirmed(), {resident_8009A600, 5}},
         {
             {"no choices", {mode, 104}, {}, always},
             {"slots", {mode, 101}, {}, {always, {draw_slots, card_file_record}}},
             {"cursor 0",
              {mode, 105},
              {},
              {always, choice(44, 120, 128, 0, true), choice(45, 176, 128, 4, false)},
              only()},
             {"cursor 1",
              {{mode, 105}, {cursor, 1}},
              {},
              {always, choice(44, 120, 128, 0, false), choice(45, 176, 128, 4, true)}},
         });
    // Here selected is 2, so slot 2 is the normal one even when slot 1 is skipped. A message
    // suppresses both slots.
    play({"stage-a", draw_slots, {card_file_record}, {second_slot_confirmed(), {selected, 2}}, {resident_8009A600, 5}},
         {
             {"both",
              {},
              {},
              {{resident_8009A600, text(46)},
               choice(46, 60, 100, 0, false),
               resident_8009A600,
               choice(47, 220, 100, 0, true)}},
             {"slot 1 skipped",
              {card_file_record.u8(0x4A), {3, 2}},
              {},
              {resident_8009A600, choice(47, 220, 100, 0, true)}},
             {"under a message", {message.u8(0), 'a'}, {}, {}},
         });
}

}  // namespace
}  // namespace test::card_load_mode
