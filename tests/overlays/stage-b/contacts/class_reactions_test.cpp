/*
 * Plays rows through four routines that react to the contact class answered by resident_8001F40C.
 * The answer is scripted, so a row picks its class without arranging a geometry, and a row that
 * gives none gets 0. Depending on class, status bits and a few record bytes, a routine pushes the
 * mover out, places it in y, pairs the records or hands over to another resident routine. The
 * routines order and combine these tests differently, so an expectation in one test does not carry
 * over to another.
 */
#include "tests/overlays/stage-b/contacts/pair.h"

namespace test::contacts {
namespace {

constexpr Address resident_8001FDB4 = 0x8001FDB4;
// This byte alone does not decide: in the first routine an answer of -1 still ends the reaction,
// and an answer of 2 still pushes.
const Values handing_over = {mover.u8(0x144), 1};

// The flag is the third argument, and resident_8001F40C receives it as its own third argument.
// other +0 starts at 1, so rows about a different value must set it.
Scene reaction(Address start, int flag = 0) {
    return {"stage-b-01",
            start,
            {mover, other, flag},
            {sizes(), other_at_centre(), {other.u8(0), 1}, {contact_angle, direction}},
            fixed_angles()};
}

TEST(ClassReaction, WhileActive) {
    // y is already 1800 when resident_80022C78 is called. Bit 0x8000 sends the hand-over to
    // 0x8001F054 instead of resident_8001FDB4. Bit 0x04 in the flags suppresses the push, but the
    // turn code is still written.
    play(reaction(0x8010B168),
         {
             {"apart", handing_over, {resident_8001F40C, -1}, {{resident_8001F40C, mover, other, 0}}, only()},
             {"+0 not 1", {other.u8(0), 3}, {}, {resident_8001F40C}, only()},
             {"handed over",
              handing_over,
              {resident_8001F40C, 1},
              {resident_8001F40C, {resident_8001FDB4, other, -32767, 3, 30}},
              only()},
             {"handed to resident_8001F054 with bit 0x8000",
              {handing_over, {status, 0x8000}},
              {},
              {resident_8001F40C, {0x8001F054, mover, other}},
              only()},
             {"beside",
              handing_over,
              {resident_8001F40C, 2},
              {etc, {resident_turn_direction, direction, facing, 1}},
              only({pushed(), {turn_code, 3}})},
             {"beside, bit 0x04 set",
              {flags, 4},
              {},
              {resident_8001F40C, resident_turn_direction},
              only({turn_code, 3})},
             {"class 1: the y placement",
              {},
              {resident_8001F40C, 1},
              {resident_8001F40C, {resident_80022C78, mover, 150, with({y, 1800})}},
              only({y, 1800})},
             {"+0x145 bit 0 set", {byte_145, 1}, {resident_8001F40C, 1}, {resident_8001F40C}, only()},
             {"class 3", {}, {resident_8001F40C, 3}, {resident_8001F40C}, only()},
         });
}

TEST(ClassReaction, WithReset) {
    // A value other than 1 stops the call made for bit 0x8000, yet on contact the routine sets it
    // back to 1 if the flag is given.
    const Values flags_5 = {other.u8(0), 5};
    // Bit 0x0200 wins over 0x8000: with 0x8200 nothing is called. The object gate byte must still
    // be 0 during the hand-over call and becomes 2 afterwards. The reset row pushes in spite of
    // flag bit 0x04 and an answer of 1.
    play(reaction(0x8010B2FC, 1),
         {
             {"bit 0x0200", {status, 0x8200}, {}, {}, only()},
             {"bit 0x8000", {status, 0x8000}, {}, {{resident_8001F830, mover, other}}, only()},
             {"bit 0x8000, +0 not 1", {{status, 0x8000}, flags_5}, {}, {}, only()},
             {"apart", flags_5, {resident_8001F40C, -1}, {{resident_8001F40C, mover, other, 1}}, only()},
             {"handed over",
              handing_over,
              {},
              {resident_8001F40C, {resident_8001FDB4, other, 2, 16, 30, with({object_gate_byte, 0})}},
              only({object_gate_byte, 2})},
             {.name = "reset",
              .given = {flags_5, {flags, 4}},
              .answers = {resident_8001F40C, 1},
              .stores = {{other.u8(0), 1}, {other.u8(4), {2, 0, 0}}, pushed()}},
         });
    // With the third argument at 0, other +0 stays 5 and the push still happens.
    play(reaction(0x8010B2FC, 0), {{.name = "no reset without the flag", .given = flags_5, .stores = pushed()}});
}

TEST(ClassReaction, WithPairing) {
    // Status bit 0x0200 and flags bit 0x04 each prevent the pairing, although a hand-over goes
    // ahead under 0x0200.
    const Values pairing = {{other.u8(0x46), 1}, {mover.u8(4), 1}};
    const Values marked_off_with_2B = {marked_off(other), {other.u8(0x2B), 0x92}};
    // The turn code and other +0x5E carry the same number, 3 here, and must change together.
    const Values beside = {{x, 1100}, {flag_60, 1}, {z, 3051}, {turn_code, 3}, {other.u8(0x5E), 3}};
    // Adds bit 0x08 to both codes, 3 + 8 = 11. The class 3 row clears the side but keeps 198,
    // which shows that +0x46 is not enough alone.
    const Values bit_08_case = {{side, 1}, {mover.u8(0x46), 198}};
    // A set gate byte replaces the whole reaction: resident_80022F04 is asked instead of
    // resident_8001F40C, and its answer of 0 leaves everything as it was. In state 19 the pairing
    // still marks the other record but does not store the state again.
    play(
        reaction(0x8010BA18),
        {
            {"gate byte set",
             {object_gate_byte, 1},
             {resident_80022F04, 1},
             {{resident_80022F04, mover, other}},
             only(marked_off(other))},
            {"gate byte set, resident_80022F04 answers 0", {object_gate_byte, 1}, {}, {resident_80022F04}, only()},
            {"handed over",
             {handing_over, {status, 0x200}},
             {},
             {{resident_8001F40C, mover, other, 0}, {resident_8001FDB4, other, 1, 3, 30}}},
            {"bit 0x0200", {pairing, {status, 0x200}}, {}, {resident_8001F40C}, only()},
            {"bit 0x04 set", {pairing, {flags, 4}}, {}, {resident_8001F40C}, only()},
            {.name = "the pairing", .given = pairing, .stores = {state_19_set(), marked_off_with_2B}},
            {.name = "the pairing in state 19", .given = {pairing, state(19)}, .stores = marked_off_with_2B},
            {"class 0", {}, {}, {resident_8001F40C}, only()},
            {"class 1: the y placement",
             {},
             {resident_8001F40C, 1},
             {resident_8001F40C, {resident_80022C78, mover, 50}},
             only({y, 1800})},
            {.name = "class 3", .given = {bit_08_case, {side, 0}}, .answers = {resident_8001F40C, 3}, .stores = beside},
            {"class 2 with the bit 0x08 case",
             bit_08_case,
             {resident_8001F40C, 2},
             {etc},
             only({beside, {turn_code, 11}, {other.u8(0x5E), 11}})},
        });
}

TEST(ClassReaction, WithWordPlacement) {
    // Written even when bit 0x04 in the flags stops the push itself.
    const Values pushed_out_flags = {{flag_60, 1}, {turn_code, 3}};
    // Here y is stored as a 32-bit word, and only after the call. fine_y starts at 7, so
    // resident_80022C78 still sees y at 0, and the final 1800 << 16 has cleared the 7 from the low
    // half. Class 3 pushes here, and bit 0x8000 leads to resident_8001F830 even with other +0 at
    // 5.
    play(reaction(0x8010BC80),
         {
             {"bit 0x0200", {status, 0x200}, {}, {}, only()},
             {"bit 0x8000", {{status, 0x8000}, {other.u8(0), 5}}, {}, {{resident_8001F830, mover, other}}, only()},
             {"apart", {}, {resident_8001F40C, -1}, {{resident_8001F40C, mover, other, 0}}, only()},
             {"handed over", handing_over, {}, {resident_8001F40C, {resident_8001FDB4, other, -32764, 16, 30}}, only()},
             {"class 1: the y placement",
              {fine_y, 7},
              {resident_8001F40C, 1},
              {resident_8001F40C, {resident_80022C78, mover, with({y, 0})}},
              only({fine_y, 1800 << 16})},
             {"class 3", {}, {resident_8001F40C, 3}, {etc}, only({pushed(), pushed_out_flags})},
             {"bit 0x04 set", {flags, 4}, {}, {resident_8001F40C, resident_turn_direction}, only(pushed_out_flags)},
         });
}

}  // namespace
}  // namespace test::contacts
