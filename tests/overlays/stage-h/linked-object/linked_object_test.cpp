/*
 * Runs a linked object's state machine on prepared memory, in its stage-h-01 and stage-j-01
 * copies, and compares calls, stores and answers with rows. The state rows and the access-order
 * rows are shared, so a test supplies only the copy's entry and, for the state rows, the address
 * its decisions call goes to. state_table fills the table the machine jumps through, linked() the
 * parent and link it reads, and placed() the position it should reach. The last test covers the
 * guard in front of the machine.
 */
#include "tests/overlays/stage-h/linked-object/linked_object.h"

namespace test::linked_object {
namespace {

/// The state table of the state machine at `entry`, and its rows with its answer to the control_bits at `decisions`.
Values state_table(Address entry) {
    // Distance of this copy from the one at 0x8010B4E8. For 0x8010AC84 it is -0x864, so 0x8010B53C
    // becomes 0x8010ACD8; this works only while both copies have the same layout.
    const Address s = entry - 0x8010B4E8;
    // The table's address is the same for both modules; only its words shift. Seven words serve
    // states 0 to 6, so with a state byte of 7 or 255 the machine goes straight to placing.
    return {mem.u32(0x80108FC0),
            {0x8010B53C + s, 0x8010B54C + s, 0x8010B55C + s, 0x8010B588 + s, 0x8010B5E4 + s, 0x8010B670 + s,
             0x8010B75C + s}};
}

// State 2 stores 90 and goes on into the countdown, so one call leaves 89. When state 4 expires,
// the expected timers fit 90 plus 30 times the draw's low two bits: 4 gives 90, 1 gives 120, 7
// gives 180; the counter is raised to at least 8. In state 6, mask bit 0x100 resets with side 0
// and 0x200 with side 1, so 0x140 with side 1 goes on to bit 0x40. Heading 0x7C00 plus half a
// turn, 0x800, is 0x8400, which is passed as -31744.
Rows state_rows(Address decisions) {
    return {
        {"placing only",
         {{state_byte, 3}, {a2, 1}},
         {},
         {{resident_80062A30, self, link, 3}, resident_cos, resident_sin},
         only({placed(), {self.u8(0x160), 0}}),
         0},
        {"no state", {state_byte, 7}, {}, {resident_cos, resident_sin}, only({placed(), {self.u8(0x160), 0}}), 0},
        {"no state either", {state_byte, 255}, {}, {resident_cos, resident_sin}, {placed()}, 0},
        {"turned past half a turn",
         {{state_byte, 7}, {self.u16(0x56), 0x7C00}},
         {},
         {{resident_cos, -31744}, {resident_sin, -31744}},
         {{x, 1000}, {y, 2040}, {z, 2900}},
         0},
        {"unlinked", {{state_byte, 7}, {link_word, 0}}, {}, {}, only({{y, 2040}, {self.u8(0x160), 0}}), 1},
        {"state 0", {state_byte, 0}, {}, {{0x80063098, self}, {resident_80076D68, self}, resident_cos, resident_sin}},
        {"state 1", {state_byte, 1}, {}, {{0x80063158, self}, resident_80076D68, resident_cos, resident_sin}},
        {"starts and counts once",
         {{state_byte, 2}, {counter, 9}, {self.u8(0x5E), 1}},
         {},
         {{resident_object_change_state, self, 41, 4},
          {decisions, self, link},
          resident_80076D68,
          resident_cos,
          resident_sin},
         {{state_byte, 3}, {countdown, 89}, {counter, 0}, {self.u8(0x5E), 0}}},
        {"counts the timer",
         {{state_byte, 3}, {countdown, 5}},
         {},
         {{decisions, self, link}, resident_80076D68, resident_cos, resident_sin},
         {{state_byte, 3}, {countdown, 4}}},
        {"countdown wraps", {{state_byte, 3}, {countdown, 0}}, {}, {decisions, etc}, {{countdown, 0xFFFF}}},
        {"odd draw",
         {{state_byte, 3}, {countdown, 1}},
         {resident_rand, 3},
         {resident_rand,
          {resident_object_change_state, self, 39, 0},
          decisions,
          resident_80076D68,
          resident_cos,
          resident_sin},
         {{state_byte, 4}, {countdown, 90}}},
        {"even draw",
         {{state_byte, 3}, {countdown, 1}},
         {resident_rand, 2},
         {resident_rand, {resident_object_change_state, self, 40, 0}, etc}},
        {"state 4 expires, timer 90",
         {{state_byte, 4}, {countdown, 1}, {counter, -5}},
         {resident_rand, 4},
         {resident_rand,
          {resident_object_change_state, self, 41, 4},
          decisions,
          resident_80076D68,
          resident_cos,
          resident_sin},
         {{state_byte, 3}, {countdown, 90}, {counter, 8}}},
        {"state 4 expires, timer 180",
         {{state_byte, 4}, {countdown, 1}, {counter, 7}},
         {resident_rand, 7},
         {etc},
         {{countdown, 180}, {counter, 8}}},
        {"state 4 expires, a count of 8 or more kept",
         {{state_byte, 4}, {countdown, 1}, {counter, 200}},
         {resident_rand, 1},
         {etc},
         {{countdown, 120}, {counter, 200}}},
        {"bit 0x10: mode 0",
         {{state_byte, 5}, {control_bits, 0x50}},
         {},
         {{resident_80076D68, self},
          {resident_80074590, 39, -5, -70},
          {resident_object_change_state, self, 52, 0},
          {resident_80062A30, self, link, 0},
          resident_cos,
          resident_sin},
         {{state_byte, 5}}},
        {"bit 0x40 off the tick",
         {{state_byte, 5}, {control_bits, 0x40}, {scratch_tick, 1}},
         {},
         {resident_80076D68,
          {resident_object_change_state, self, 61, 0},
          {resident_80062A30, self, link, 1},
          resident_cos,
          resident_sin},
         {{state_byte, 5}}},
        {"bit 0x40 on the tick",
         {{state_byte, 5}, {control_bits, 0x40}, {scratch_tick, 4}},
         {},
         {resident_80076D68, {resident_80074590, 39, -3, -70}, etc}},
        {"neither bit: back to state 3",
         {{state_byte, 5}},
         {},
         {resident_80076D68,
          {resident_object_change_state, self, 41, 4},
          {resident_80062A30, self, link, 3},
          resident_cos,
          resident_sin},
         {{state_byte, 3}, {counter, 8}, {countdown, 90}}},
        {"no bit of 0xF0",
         {{state_byte, 6}, {control_bits, 0x300}, {side_selector, 0}},
         {},
         {{resident_object_change_state, self, 169, 0}, {resident_80062A30, self, link, 3}, resident_cos, resident_sin},
         {{state_byte, 3}, {counter, 8}, {countdown, 90}}},
        {"mask a with the side byte 0 resets",
         {{state_byte, 6}, {control_bits, 0x110}, {self.u8(0), 0x21}, {self.u16(0x154), 5}, {counter, 3}},
         {},
         {{resident_object_change_state, self, 55, 0}, resident_cos, resident_sin},
         {{state_byte, 0}, {counter, 0}, {self.u16(0x154), 0}, {self.u8(0), 0x25}}},
        {"mask b with the side byte 1 resets",
         {{state_byte, 6}, {control_bits, 0x220}, {side_selector, 1}},
         {},
         {{resident_object_change_state, self, 55, 0}, resident_cos, resident_sin}},
        {"both masks with the side byte 1 reset",
         {{state_byte, 6}, {control_bits, 0x330}, {side_selector, 1}},
         {},
         {{resident_object_change_state, self, 55, 0}, resident_cos, resident_sin}},
        {"no side: the bits decide",
         {{state_byte, 6}, {control_bits, 0x310}, {side_selector, 2}},
         {},
         {{resident_object_change_state, self, 52, 0}, {resident_80062A30, self, link, 0}, resident_cos, resident_sin},
         {{state_byte, 5}}},
        {"bit 0x40 in state 6",
         {{state_byte, 6}, {control_bits, 0x140}, {side_selector, 1}},
         {},
         {{resident_object_change_state, self, 61, 0}, {resident_80062A30, self, link, 1}, resident_cos, resident_sin},
         {{state_byte, 5}}},
        {"no mask or bit: state 6 stays",
         {{state_byte, 6}, {control_bits, 0x20}},
         {},
         {{resident_80076D68, self}, {resident_80062A30, self, link, 3}, resident_cos, resident_sin},
         {{state_byte, 6}}},
        {.name = "a word of its own",
         .given = {{state_byte, 0}, {mem.u32(0x80108FC0), 0x80109000}},
         .calls = {},
         .exit = 0x80109000},
    };
}

// The byte at +0x160 starts at 7 so that its clearing shows. A third argument of 0 lets the state
// run; the first row passes 1, and the object is placed without counting down. Without a link the
// answer is 1, and y still follows the parent while x and z stay.
TEST(LinkedObject, RunsItsStateThenPlacesTheObject) {
    play({"stage-h-01", 0x8010B4E8, {self, link, 0}, {linked(), state_table(0x8010B4E8), {self.u8(0x160), 7}}},
         state_rows(0x8010B2F8));
}

// Final memory could look the same with a load and a store swapped, so these rows pin the sequence
// itself, with etc spanning the stretches left open.
TEST(LinkedObject, ReadsWhatItTestsBeforeTheStoresOfItsBlock) {
    // The state, the count and the kind/active byte are read ahead of the countdown or the state stored beside them.
    const Rows rows{
        {.name = "state 2",
         .given = {state_byte, 2},
         .accesses = {etc, resident_object_change_state, load(state_byte), store(countdown, 90), store(state_byte, 3),
                      load(countdown), etc}},
        {.name = "the timer's end draws a state change",
         .given = {{state_byte, 3}, {countdown, 1}},
         .accesses = {etc, store(countdown, 0), load(state_byte), store(countdown, 90), store(state_byte, 4),
                      resident_rand, etc}},
        {.name = "state 4's expiry reads the count before it stores the countdown",
         .given = {{state_byte, 4}, {countdown, 1}, {counter, -5}},
         .accesses = {etc, resident_rand, load(counter), store(countdown, 90), store(counter, 8),
                      resident_object_change_state, etc}},
        {.name = "the reset by mask a reads the kind/active byte first",
         .given = {{state_byte, 6}, {control_bits, 0x110}, {side_selector, 0}},
         .accesses = {etc, load(side_selector), load(self.u8(0)), store(state_byte, 0), store(self.u16(0x154), 0),
                      store(counter, 0), store(self.u8(0)), resident_object_change_state, etc}},
    };
    // No row names a decisions address, so one list fits both modules.
    play({"stage-h-01", 0x8010B4E8, {self, link, 0}, {linked(), state_table(0x8010B4E8)}}, rows);
    play({"stage-j-01", 0x8010AC84, {self, link, 0}, {linked(), state_table(0x8010AC84)}}, rows);
}

// Entry and decisions both lie 0x864 below their stage-h-01 addresses. A row added to state_rows
// has to hold for both copies.
TEST(LinkedObject, StandsInStageJ) {
    play({"stage-j-01", 0x8010AC84, {self, link, 0}, {linked(), state_table(0x8010AC84), {self.u8(0x160), 7}}},
         state_rows(0x8010AA94));
}

// The guard takes the link from the object's link word and tests two of its bytes, +0xC for 4 and
// +2 for 23. If both match, it passes the object, the link and its own second argument, here 5, to
// the machine and returns the machine's answer.
TEST(LinkedObject, RunsOnlyForALinkOfKind23InMode4) {
    const Values given{linked(), {link.u8(0xC), 4}, {link.u8(2), 23}};
    // The machine answers 1 and a refusal gives 0, so the first row also shows that the answer is
    // handed on. The other two each break one condition.
    const Rows rows{
        {"its kind", {}, {{0x8010B4E8, 1}}, {{0x8010B4E8, self, link, 5}}, only(), 1},
        {"another kind", {link.u8(2), 22}, {}, {}, only(), 0},
        {"another mode", {link.u8(0xC), 5}, {}, {}, only(), 0},
    };
    play({"stage-h-01", 0x8010BA04, {self, 5}, given}, rows);
    // This guard does not follow the 0x864 shift, which would give 0x8010B1A0, so its address
    // can't be derived from the other one.
    play({"stage-j-01", 0x8010B3DC, {self, 5}, given},
         {{"its kind", {}, {{0x8010AC84, 1}}, {{0x8010AC84, self, link, 5}}, only(), 1}});
}

}  // namespace
}  // namespace test::linked_object
