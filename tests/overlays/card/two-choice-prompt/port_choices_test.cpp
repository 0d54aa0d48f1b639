/*
 * Runs the routine that draws up to two port choices and compares its calls with expected lists. A
 * nonzero gate byte suppresses everything; otherwise each port's state decides whether its text
 * appears, and the chosen number decides its style. Each text is measured, drawn and then boxed,
 * with the measured length setting both position and width.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address port_choices = 0x8018CCCC;
constexpr Address resident_80079374 = 0x80079374, resident_8005019C = 0x8005019C, resident_8009A600 = 0x8009A600;
constexpr Address first_text = 0x80030046, second_text = 0x80030047;

constexpr Record card{0x800BF498}, gate_byte = record(0);
constexpr Place chosen = card.u8(0x44), port_0_state = card.u8(0x4A), port_1_state = card.u8(0x4B);

// The two text pointers are neighbours in the table, at entries 0x2E and 0x2F. The gate byte is
// reached through the pointer at card +0x0C.
const Values texts = {{mem.u32(0x800A2854 + 4 * 0x2E), {first_text, second_text}}, {card.u32(0x0C), gate_byte}};

/// A choice of a text 5 columns long.
Calls choice(Address text, int x, bool normal_style) {
    // The length is asked for twice, before the text and before the box. Each column is 8 wide, so
    // 5 columns give a box 40 wide.
    return {{resident_8009A600, text},
            {resident_80079374, x, 100, normal_style ? 0 : 6, text, 3},
            {resident_8009A600, text},
            {resident_8005019C, halves({x, 100, 40, 16}), normal_style ? 0x40 : 0x60, 0, 3}};
}

TEST(PortPrompt, OffersEachPortWhoseStateIsBelow3WithTheChosenOneInTheNormalStyle) {
    // The choice counts from 1, so 0 and 3 highlight neither text. States compare as unsigned,
    // which hides a port at 0xFF. The second text stays at 220 even when the first is hidden.
    play({"card-file", port_choices, {card}, texts, {resident_8009A600, 5}},
         {
             {"the first chosen",
              {chosen, 1},
              {},
              {choice(first_text, 60, true), choice(second_text, 220, false)},
              only()},
             {"the second chosen", {chosen, 2}, {}, {choice(first_text, 60, false), choice(second_text, 220, true)}},
             {"none chosen", {chosen, 0}, {}, {choice(first_text, 60, false), choice(second_text, 220, false)}},
             {"nor by a third", {chosen, 3}, {}, {choice(first_text, 60, false), choice(second_text, 220, false)}},
             {"port 0's state 3",
              {{port_0_state, 3}, {port_1_state, 2}, {chosen, 2}},
              {},
              choice(second_text, 220, true)},
             {"port 1's state 0xFF", {{port_0_state, 1}, {port_1_state, 0xFF}}, {}, choice(first_text, 60, false)},
             {"both states 3 or more", {{port_0_state, 4}, {port_1_state, 3}}, {}, {}},
             {"a nonzero gate byte", {{gate_byte.u8(0), 1}, {chosen, 1}}, {}, {}, only()},
         });
}

TEST(PortPrompt, CentresTheFirstTextOn80ByItsLength) {
    // The left edge is 80 minus 4 per column: 2 columns start at 72, and 25 start at -20 without
    // being clamped. State 3 for port 1 keeps the second text out.
    play({"card-file", port_choices, {card}, texts + Values{{chosen, 1}, {port_1_state, 3}}},
         {
             {"a short text",
              {},
              {resident_8009A600, 2},
              {resident_8009A600,
               {resident_80079374, 72, 100, 0, first_text, 3},
               resident_8009A600,
               {resident_8005019C, halves({72, 100, 16, 16}), 0x40, 0, 3}}},
             {"longer than 20 columns",
              {},
              {resident_8009A600, 25},
              {resident_8009A600,
               {resident_80079374, -20, 100},
               resident_8009A600,
               {resident_8005019C, halves({-20, 100, 200, 16})}}},
         });
}

// The prompt is handed a record, yet finds the gate byte through the word of the card record at 0x800BF498.
TEST(PortPrompt, FindsTheGateByteByItsFixedAddressAndTheChoicesInItsRecord) {
    constexpr Record other = record(1);
    // The two records disagree on purpose. The fixed one would hide port 0 and highlight the first
    // text, yet that text is drawn unhighlighted. In the second case the passed record points to
    // another gate byte, but the fixed record's 1 still blocks all drawing.
    play({"card-file",
          port_choices,
          {other},
          texts + Values{{other.u8(0x44), 2}, {other.u8(0x4B), 3}, {chosen, 1}},
          {resident_8009A600, 5}},
         {
             {"the states and the choice are the record's", {{card.u8(0x4A), 3}}, {}, choice(first_text, 60, false)},
             {"the gate byte is the fixed card record's", {{gate_byte.u8(0), 1}, {other.u32(0x0C), record(2)}}, {}, {}},
         });
}

}  // namespace
}  // namespace test
