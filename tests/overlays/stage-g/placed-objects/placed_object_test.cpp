/*
 * Checks the routine that runs objects placed from a list entry, along with two step routines that
 * are also entered directly. In lifecycle 0 the type byte decides whether the record stays a
 * placed object or takes another routine's address from a table. In lifecycle 1 the mode byte
 * picks standing or roaming steps, and the driver then clears the bytes at 0x29 and 0x2B, so what
 * they ask for lasts a single run. Standing and roaming share the closing sequence, which is
 * called again and again until it answers nonzero. Lifecycle 3 ends the record.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), entry = record(1), link_word = record(2);
constexpr Address placed_object_behaviour = 0x8011D4E8, roaming_steps = 0x8011D390, stand = 0x8011DBD8;
constexpr Address resident_800519E0 = 0x800519E0, resident_80051B04 = 0x80051B04,
                  resident_object_set_state_table = 0x80040CDC, resident_80041718 = 0x80041718,
                  search_ground_height = 0x80126C18, resident_8007778C = 0x8007778C, resident_80076D68 = 0x80076D68,
                  resident_80042354 = 0x80042354, closing_sequence = 0x8011CD14, wander = 0x8011CE8C,
                  resident_80041768 = 0x80041768, resident_800518FC = 0x800518FC, resident_8007A624 = 0x8007A624;
// flag_byte is what the steps act on: 3 starts the sequence for both kinds of object, 1 sets a
// roaming object going, and bit 1 stops one that is roaming. object_gate_byte is global, and a
// nonzero value holds objects back whatever their flag_byte says.
constexpr Place kind_active = self.u8(0), byte_01 = self.u8(1), type = self.u8(3), lifecycle = self.u8(4),
                state = self.u8(5), sub_state = self.u8(6), link_number = self.u8(9), flag_29 = self.u8(0x29),
                flag_byte = self.u8(0x2B), heading = self.u16(0x56), mode = self.u8(0x5F), stop_index = self.u8(0x7B),
                object_gate_byte = mem.u8(0x1F800137), placement_request = mem.u8(0x800BFA05);

// The first word is copied to self + 0x3C. Bit 6 of the type chooses between the other two as an
// argument of resident_800519E0: 0x2000 when clear, 0x2100 when set.
const Values resources{{mem.u32(0x800ECF90), 0x1400}, {mem.u32(0x800ECFA8), 0x2000}, {mem.u32(0x800ECFAC), 0x2100}};
// The entry supplies two values at set-up: byte 3 is a link id, with 0xFF for none, and the word
// at 0xC goes to resident_object_set_state_table. stop_index 4 comes back as an argument both at
// set-up and when roaming stops.
const Values placed{{self.u32(0x14), entry},     {entry.u8(3), 5}, {entry.u32(0xC), 0x80131000}, {link_number, 2},
                    {self.u32(0xC4), link_word}, {stop_index, 4}};

// Bit 7 of the type is set in these cases, which keeps the record a placed object. Bit 5 raises
// the second argument of resident_800519E0 from 15 to 16, so 0xE5, with bits 5 and 6 set, gives 16
// and 0x2100, while 0x85 gives 15 and 0x2000.
TEST(PlacedObject, SetsUpFromItsEntry) {
    // The three calls that end set-up. They are made with or without a link id, and also when
    // resident_800519E0 answers nonzero.
    const Calls linked{{resident_object_set_state_table, self, 0x80139240, 0x80131000},
                       {resident_80041718, self, 4, 0},
                       {search_ground_height, self}};
    // A nonzero answer from resident_800519E0 skips the block of field stores, so kind_active
    // keeps 7 and flag_byte keeps 3, but lifecycle still becomes 1 and set-up is not repeated.
    play({"stage-g-01", placed_object_behaviour, {self}, resources + placed + Values{{type, 0x85}, {lifecycle, 0}}},
         {
             {"a placed object",
              {},
              {},
              Calls{{resident_800519E0, self, 15, 0x2000, 0x80129158}, {resident_80051B04, link_word, 27, 5}} + linked,
              {},
              any,
              {{self.u32(0x3C), 0x1400},
               {self.u8(0x0B), 0x40},
               {kind_active, 9},
               {self.u16(0x80), 170},
               {self.u16(0x82), 340},
               {self.u16(0x84), 200},
               {self.u16(0x58), 0},
               {self.u16(0x54), 0},
               {self.u16(0x86), 360},
               {flag_byte, 0},
               {flag_29, 0},
               {lifecycle, 1}}},
             {"bits 5 and 6: a1 16 and resource word 21, and no link id",
              {{type, 0xE5}, {entry.u8(3), 0xFF}},
              {},
              Calls{{resident_800519E0, self, 16, 0x2100, 0x80129158}} + linked},
             {"resident_800519E0 answering nonzero keeps the fields",
              {{kind_active, 7}, {flag_byte, 3}},
              {{resident_800519E0, 1}},
              Calls{resident_800519E0, resident_80051B04} + linked,
              only({{self.u32(0x3C), 0x1400}, {lifecycle, 1}})},
         });
}

// Without bit 7 in the type, the record takes a new routine address at self + 0x1C. Lifecycle is
// left at 0, so that routine starts from its own lifecycle 0, and the heading is cleared for it. A
// table entry of 0 sends the record to resident_8007A624 instead and leaves the heading at 9.
TEST(PlacedObject, HandsItselfOver) {
    // The low bits of the type index this table of word addresses: 0x25 picks entry 5. Type 0x46
    // picks entry 6, which is not filled here and reads as 0.
    const Values behaviours{{mem.u32(0x8012AD0C + 4 * 5), 0x8011B904}};
    play({"stage-g-01",
          placed_object_behaviour,
          {self},
          resources + placed + behaviours + Values{{type, 0x25}, {lifecycle, 0}, {heading, 9}}},
         {
             {"to the entry's routine",
              {},
              {},
              {{resident_800519E0, self, 16, 0x2000, 0x80129158}},
              {{self.u32(0x1C), 0x8011B904}, {heading, 0}, {lifecycle, 0}}},
             {"an empty entry ends the record",
              {type, 0x46},
              {},
              {{resident_800519E0, self, 15, 0x2100, 0x80129158}, {resident_8007A624, self}},
              {{self.u32(0x1C), 0}, {heading, 9}, {lifecycle, 0}}},
         });
}

// The two flag bytes start nonzero so that their clearing shows: lifecycle 1 clears them even when
// no step runs, while 2, 3 and 4 leave them alone. With the request byte at 2 the object still
// runs its step for that call, and only then goes to lifecycle 3 with state 0.
TEST(PlacedObject, DriverRunsAndEnds) {
    play({"stage-g-01",
          placed_object_behaviour,
          {self},
          placed + Values{{lifecycle, 1}, {state, 2}, {flag_byte, 5}, {flag_29, 6}}},
         {
             {"a standing object past its states", {}, {}, {}, only({{flag_29, 0}, {flag_byte, 0}})},
             {"byte +1 set: resident_800518FC",
              {byte_01, 1},
              {},
              {{resident_800518FC, self}},
              only({{flag_29, 0}, {flag_byte, 0}})},
             {"request byte 2 still runs it",
              {{placement_request, 2}, {state, 1}},
              {{closing_sequence, 1}},
              {{closing_sequence, self}},
              only({{lifecycle, 3}, {state, 0}, {flag_29, 0}, {flag_byte, 0}})},
             {"a roaming object", {mode, 0x11}, {}, {{roaming_steps, self}}, only({{flag_29, 0}, {flag_byte, 0}})},
             {"idle", {lifecycle, 2}, {}, {}, only()},
             {"ending", {lifecycle, 3}, {}, {{resident_8007A624, self}}, only()},
             {"past ending", {lifecycle, 4}, {}, {}, only()},
         });
}

// The standing steps, inline in the driver and as a body of their own.
TEST(PlacedObject, StandingStepsWaitAndPlay) {
    // Both start addresses must behave alike, so the same cases run on each. A change to the
    // standing steps has to hold in both places.
    for (const Address start : {placed_object_behaviour, stand}) {
        // The one expected difference: the driver clears the two flag bytes after its steps,
        // whereas the separate body leaves them as they were.
        const Values after_run = start == placed_object_behaviour ? Values{{flag_29, 0}, {flag_byte, 0}} : Values{};
        // State 0 passes its tests in a fixed order: resident_8007778C must answer nonzero,
        // resident_80076D68 is then called, and only after that do the gate and flag_byte count.
        // So a held object still makes both calls. sub_state starts at 4 to make its reset to 0
        // visible when the sequence begins.
        play({"stage-g-01",
              start,
              {self},
              placed + Values{{lifecycle, 1}, {state, 0}, {sub_state, 4}},
              {{resident_8007778C, 1}}},
             {
                 {"resident_8007778C answers 0",
                  {flag_byte, 3},
                  {{resident_8007778C, 0}},
                  {{resident_8007778C, self}},
                  only(after_run)},
                 {"the gate holds it",
                  {{flag_byte, 3}, {object_gate_byte, 1}},
                  {},
                  {resident_8007778C, {resident_80076D68, self}},
                  only(after_run)},
                 {"+0x2B at 2 starts nothing",
                  {flag_byte, 2},
                  {},
                  {resident_8007778C, resident_80076D68},
                  only(after_run)},
                 {"+0x2B at 3 starts the sequence",
                  {flag_byte, 3},
                  {},
                  {resident_8007778C, resident_80076D68, {resident_80042354, 1, 1}},
                  only(Values{{sub_state, 0}, {state, 1}} + after_run)},
                 {"the sequence goes on", {state, 1}, {}, {{closing_sequence, self}}, only(after_run)},
                 {"and finishes",
                  {state, 1},
                  {{closing_sequence, 1}},
                  {closing_sequence},
                  only(Values{{state, 0}} + after_run)},
             });
    }
}

// State 0 waits, 1 plays the sequence, 2 roams. The sequence starts only from state 0, so a
// roaming object that finds bit 1 set first stops and returns to 0. Starting to roam changes
// kind_active from 9 to 3.
TEST(PlacedObject, RoamingStepsWaitRoamAndStop) {
    // In state 2 the gate and bit 1 are looked at before wander is called, so the call that stops
    // the object does not move it as well. It passes stop_index, here 4, to resident_80041768
    // instead.
    play({"stage-g-01",
          roaming_steps,
          {self},
          placed + Values{{state, 0}, {sub_state, 4}, {kind_active, 9}},
          {{resident_8007778C, 1}}},
         {
             {"resident_8007778C answers 0", {}, {{resident_8007778C, 0}}, {{resident_8007778C, self}}, only()},
             {"the gate holds it", {object_gate_byte, 1}, {}, {resident_8007778C, {resident_80076D68, self}}, only()},
             {"starts roaming",
              {flag_byte, 1},
              {},
              {resident_8007778C, resident_80076D68},
              only({{kind_active, 3}, {sub_state, 0}, {state, 2}})},
             {"bit 1 of +0x2B set: it waits", {flag_byte, 2}, {}, {resident_8007778C, resident_80076D68}, only()},
             {"+0x2B at 3 starts the sequence",
              {flag_byte, 3},
              {},
              {resident_8007778C, resident_80076D68, {resident_80042354, 1, 1}},
              only({{sub_state, 0}, {state, 1}})},
             {"the sequence finishes",
              {state, 1},
              {{closing_sequence, 1}},
              {{closing_sequence, self}},
              only({state, 0})},
             {"roams", {state, 2}, {}, {resident_8007778C, resident_80076D68, {wander, self}}, only()},
             {"not while resident_8007778C answers 0",
              {state, 2},
              {{resident_8007778C, 0}},
              {resident_8007778C},
              only()},
             {"bit 1 of +0x2B set: it stops",
              {{state, 2}, {flag_byte, 2}},
              {},
              {resident_8007778C, resident_80076D68, {resident_80041768, self, 4, 8}},
              only({{kind_active, 9}, {state, 0}})},
             {"so does the gate",
              {{state, 2}, {object_gate_byte, 1}},
              {},
              {resident_8007778C, resident_80076D68, resident_80041768},
              only({state, 0})},
             {"past its states", {state, 3}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
