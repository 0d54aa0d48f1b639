// The multi-phase object's driver: its set-up, the active phases with their holds and recovery waits, the second
// phase set and the fixed sequence.
#include "tests/overlays/stage-z/multi-phase-object/phase_object.h"

namespace test::phase_object {
namespace {

constexpr Address resident_800519E0 = 0x800519E0, resident_80041194 = 0x80041194, resident_8007A624 = 0x8007A624,
                  drive = 0x80125BA4;
// linked_0 stands first in the link list and is expected to get 72; the links after it get 48.
constexpr Record linked_0 = record(2), linked_1 = record(3), linked_2 = record(4);

// Code addresses the driver branches through, so they must be in memory before it runs. The first
// table has five entries for main_state 0 to 4, the second twelve for the active actions 0 to 11,
// the third seven for the second phase set. In the third, entries 0, 4, 5 and 6 are the same
// address, so sub-state 4 behaves like 0. The first value past each table has a case of its own
// below. +0x38 must point at a record because the active tail reads its halfword +2.
const Values tables{
    {mem.u32(0x80109BDC), {0x80125BEC, 0x80125E34, 0x80126168, 0x80126354, 0x80126364}},
    {mem.u32(0x80109BF4),
     {0x80125EA0, 0x80125EA8, 0x80125EC0, 0x80125EC8, 0x80125EE0, 0x80125EE8, 0x80125F00, 0x80125F08, 0x80125F20,
      0x80125F30, 0x80125F9C, 0x80126074}},
    {mem.u32(0x80109C24), {0x801261A0, 0x801261E4, 0x80126250, 0x80126270, 0x801261A0, 0x801261A0, 0x801261A0}},
    {self.u32(0x38), record_at_38}};

// The tables go in first and `given` after them, so that each test adds just its own state.
Scene scene(Values given = {}, Answers answers = {}) { return {"stage-z-01", drive, {self}, tables + given, answers}; }

// The two calls that end many of the runs below. In the active state they appear when the object
// is held or its byte +1 is set; the second phase set makes them in each case that lists its
// calls.
const Calls closing{{resident_80076D68, self}, {resident_800518FC, self}};

TEST(PhaseObjectDriver, SetsUpInEitherPlacement) {
    // Each source holds a different number, so a result shows where it was read from: 100, 200,
    // 300 and 0x11 belong to variant A, 10, 20, 30 and 0x22 to variant B. The 10 and 50 at +0x84
    // are there to be overwritten.
    const Values links{{self.u8(9), 3},
                       {self.u32(0xC0), {linked_0, linked_1, linked_2}},
                       {self.u8(3), 1},
                       {mem.u16(0x8013EE74 + 6), {100, 200, 300}},
                       {mem.u16(0x8013EE50 + 6), {10, 20, 30}},
                       {mem.u32(0x800ECFC8), 0x11},
                       {mem.u32(0x800ECFC4), 0x22},
                       {mem.u32(0x800ECFD8), 0x33},
                       {self.s16(0x84), {10, 50}},
                       {mem.u8(0x800BF9CA), 9}};
    // Shared by both variants. The four halfwords from +0x80 on include +0x84, so the 10 and 50
    // placed there become 80 and 144.
    const Values set{{self.u32(0x3C), 0x33}, {self.s16(0x80), {72, 144, 80, 144}}, {self.u8(0x0B), 15},
                     {self.u8(0x5F), 0},     {self.u16(0x66), {0, 0, 0}},          {self.u8(0x18), {64, 64, 64}}};
    // The byte at 0x800BF9C3 picks the variant, 1 for A and 2 for B. A stays in main_state 0 and
    // goes idle at sub-state 1 with its links marked. B takes its level from 0x800BF9CA, enters
    // main_state 1 with the chosen action 6 as its sub-state, and leaves its links unmarked.
    // Set-up depends on resident_800519E0 answering 0: any other answer tested ends the run with
    // nothing written, so set-up has not advanced. The hand-over in main_state 3 makes a single
    // call, without the closing pair.
    play(scene(links, {{resident_800519E0, 0}, {choose_next_action, 6}}),
         {{"variant A, placed and idle",
           {mem.u8(0x800BF9C3), 1},
           {},
           {{resident_800519E0, self, 5, 0x11, 0x8013B9EC}, {resident_80077C40, self, table_80142108, 1}},
           set
               + Values{{self.s16(0x2E), 100},
                        {self.s16(0x32), 200},
                        {self.s16(0x36), 300},
                        {self.u16(0x56), 0},
                        {main_state, 0},
                        {driver_sub_state, 1},
                        {self.u8(0x0D), 4},
                        {linked_0.u8(0x3F), 72},
                        {linked_1.u8(0x3F), 48},
                        {linked_2.u8(0x3F), 48}}},
          {.name = "one link",
           .given = {{mem.u8(0x800BF9C3), 1}, {self.u8(9), 1}},
           .holds = {{linked_0.u8(0x3F), 72}, {linked_1.u8(0x3F), 0}}},
          {"variant B, active at once",
           {mem.u8(0x800BF9C3), 2},
           {},
           {{resident_800519E0, self, 5, 0x22, 0x8013B9C4},
            {resident_80041194, self, 40, 0, 0},
            {choose_next_action, self},
            {resident_80077C40, self, table_80142108, 1}},
           set
               + Values{{self.s16(0x2E), 10},
                        {self.s16(0x32), 20},
                        {self.s16(0x36), 30},
                        {zone, 0},
                        {level, 9},
                        {main_state, 1},
                        {driver_sub_state, 6},
                        {self.u8(0), 1},
                        {linked_0.u8(0x3F), 0}}},
          {"resident_800519E0 answers nonzero", {}, {resident_800519E0, 1}, {resident_800519E0}, only()},
          {"idle", {driver_sub_state, 1}, {}, Calls{{resident_8007778C, self}} + closing, only()},
          {.name = "unknown set-up step", .given = {driver_sub_state, 2}, .holds = only()},
          {.name = "beyond its states", .given = {main_state, 5}, .holds = only()},
          {"hand-over", {main_state, 3}, {}, {{resident_8007A624, self}}, only()}});
}

TEST(PhaseObjectDriver, CountsItsLinksUnsigned) {
    // A count of 129 reaches the 128th link: the count is a byte compared as a whole number.
    Values links{{self.u8(9), 129}, {self.u32(0xC0), linked_0}, {mem.u8(0x800BF9C3), 1}};
    // Fills the words for links 1 to 127, from +0xC4 up to +0x2BC; they can share a record because
    // they all expect the same mark.
    for (u32 k = 1; k < 128; ++k) links = links + Values{{self.u32(0xC0 + 4 * k), linked_1}};
    // The last link gets a record of its own, so a 48 in it shows that the loop went all the way
    // to index 128. Read as a signed byte, 129 would be -127 and no link would be marked.
    links = links + Values{{self.u32(0xC0 + 4 * 128), linked_2}};
    play(scene(links, {{resident_800519E0, 0}}),
         {{.name = "the last link",
           .holds = {{linked_0.u8(0x3F), 72}, {linked_1.u8(0x3F), 48}, {linked_2.u8(0x3F), 48}}}});
}

// Bit 0x02 is worked out anew in a run: it is set when the object's zone is below the main actor's
// and cleared when the zones are equal. The other bits placed here, 0x05, are kept.
constexpr Place flags_0D = self.u8(0x0D);

TEST(PhaseObjectDriver, RunsTheChosenActionAndItsTail) {
    // `start` comes before the test for a hold, so a held object still walks its contact lists.
    // The tail's last argument is the negated halfword at +0x84, here -80.
    const Calls start{{resident_8007778C, self}, {walk_contact_lists, self, 0}},
        tail{{resident_800493E8, self, 0, -80}};
    // Equal zones keep bit 0x02 of +0x0D clear and allow the tail's resident_80074590 call, so a
    // case that wants the opposite changes the zone alone.
    const Values active{{main_state, 1}, {self.s16(0x84), 80}, {self.s16(0x80), 100},
                        {zone, 3},       {main_actor_zone, 3}, {flags_0D, 0x05}};
    // Either hold byte is enough here; a held run skips action and tail and keeps the contact
    // answer 0x41, which a full run clears to 0. The aim selector is 0 for toward and 1 for away,
    // and a 9 placed beforehand shows whether an action writes it. The tail's resident_80074590
    // call needs four things together: byte +1 set, the halfword at +2 of the record nonzero,
    // equal zones, and a frame counter whose low three bits are 0, as in 8 but not 9.
    play(scene(active, {{walk_contact_lists, 0x41}, {choose_next_action, 0x103}}),
         {{"held by the gate", {object_gate_byte, 1}, {}, start + closing, only({contact, 0x41})},
          {"held by byte 0x800BF80F", {progress_800BF80F, 2}, {}, start + closing, {{contact, 0x41}}},
          {"run toward",
           {driver_sub_state, 0},
           {},
           start + Calls{0x80123318} + tail,
           {{aim_selector, 0}, {contact, 0}, {flags_0D, 5}}},
          {"run away", {driver_sub_state, 1}, {}, start + Calls{{0x80123318, self}} + tail, {aim_selector, 1}},
          {"rise away", {driver_sub_state, 3}, {}, start + Calls{0x80123880} + tail, {aim_selector, 1}},
          {"hop toward",
           {{driver_sub_state, 4}, {aim_selector, 9}},
           {},
           start + Calls{0x80123CE8} + tail,
           {aim_selector, 0}},
          {"arc away", {driver_sub_state, 7}, {}, start + Calls{0x801240E4} + tail, {aim_selector, 1}},
          {"arc without horizontal movement",
           {{driver_sub_state, 8}, {aim_selector, 9}},
           {},
           start + Calls{0x801244DC} + tail,
           {aim_selector, 9}},
          {"nothing", {driver_sub_state, 11}, {}, start + tail},
          {"beyond its actions", {driver_sub_state, 12}, {}, start + tail},
          {"switch byte set", {{driver_sub_state, 11}, {self.u8(1), 1}}, {}, start + tail + closing},
          {"the tail's resident_80074590 call",
           {{driver_sub_state, 11}, {self.u8(1), 1}, {record_at_38.u16(2), 1}, {frame_counter, 8}},
           {},
           start + tail + closing + Calls{{resident_80074590, 6, 30, -40}}},
          {"the scratchpad counter's low three bits nonzero",
           {{driver_sub_state, 11}, {self.u8(1), 1}, {record_at_38.u16(2), 1}, {frame_counter, 9}},
           {},
           start + tail + closing},
          {"another zone than the main actor's",
           {{driver_sub_state, 11}, {self.u8(1), 1}, {record_at_38.u16(2), 1}, {zone, 4}},
           {},
           start + tail + closing},
          {.name = "a zone below the main actor's",
           .given = {{driver_sub_state, 11}, {zone, 2}},
           .holds = {flags_0D, 0x07}},
          {.name = "the contact bytes cleared",
           .given = {{driver_sub_state, 11}, {collision_bits, 3}, {flags_0D, 0x07}},
           .holds = {{flags_0D, 0x05}, {collision_bits, 0}, {contact, 0}}}});
}

TEST(PhaseObjectDriver, KeepsItsZLimitInZone12) {
    // Zone 12 is where the limit applies. Sub-states 11 and 9 used below run no action in their
    // state, so a change of z comes from the limit itself.
    const Values in_zone_12{{self.s16(0x84), 80}, {self.s16(0x80), 100}, {zone, 12}, {main_actor_zone, 12}};
    // The limit is a lower bound that depends on the state: 16920 when active, 16870 in the second
    // phase set. Raising z also sets mode_half to 1, but just in the active state, and a z exactly
    // at the bound changes nothing. Sub-state 1 of the second phase set skips the limit together
    // with the resident_800493E8 call, so z stays at 0 there.
    play(scene(in_zone_12),
         {{.name = "active, z below the limit",
           .given = {{main_state, 1}, {driver_sub_state, 11}, {self.s16(0x36), 16919}},
           .holds = {{self.s16(0x36), 16920}, {mode_half, 1}}},
          {.name = "active, z at the limit",
           .given = {{main_state, 1}, {driver_sub_state, 11}, {self.s16(0x36), 16920}},
           .holds = {{self.s16(0x36), 16920}, {mode_half, 0}}},
          {.name = "zone 11",
           .given = {{main_state, 1}, {driver_sub_state, 11}, {self.s16(0x36), 0}, {zone, 11}, {main_actor_zone, 11}},
           .holds = {self.s16(0x36), 0}},
          {.name = "second phase set, z below the limit",
           .given = {{main_state, 2}, {driver_sub_state, 9}, {self.s16(0x36), 16869}},
           .holds = {{self.s16(0x36), 16870}, {mode_half, 0}}},
          {"second phase set, back to the active state",
           {{main_state, 2}, {driver_sub_state, 1}, {self.s16(0x36), 0}, {step_06, 1}},
           {},
           {{resident_8007778C, self}, {resident_80076D68, self}, {resident_800518FC, self}},
           {self.s16(0x36), 0}}});
}

TEST(PhaseObjectDriver, HoldsAndWaitsBeforeTheNextChoice) {
    // The tail's last argument is 0 here because no case sets the halfword at +0x84.
    const Calls start{{resident_8007778C, self}, {walk_contact_lists, self, 0}}, tail{{resident_800493E8, self, 0, 0}};
    // Just the low byte of the choice is kept, so the answer 0x105 gives sub-state 5, and step_06
    // returns to 0 for the new action. The hold chooses in the same run in which its wait reaches
    // 0. The recovery wait goes to step 2 first and chooses one run later. Its length is 16 minus
    // the level: 10 at level 6, 9 at level 7, 1 at level 15. At level 16 it would be 0, so the run
    // goes straight to step 2 without the resident_80077C40 call, and no counter is lowered below
    // 0.
    play(scene({{main_state, 1}, {zone, 3}}, {{choose_next_action, 0x105}}),
         {{"hold begins",
           {driver_sub_state, 9},
           {},
           start + Calls{{resident_80077C40, self, table_80142108, 9}} + tail,
           {{step_06, 1}, {wait, 90}}},
          {"hold goes on",
           {{driver_sub_state, 9}, {step_06, 1}, {wait, 2}},
           {},
           start + tail,
           {{wait, 1}, {driver_sub_state, 9}}},
          {"hold ends",
           {{driver_sub_state, 9}, {step_06, 1}, {wait, 1}},
           {},
           start + Calls{{choose_next_action, self}} + tail,
           {{wait, 0}, {driver_sub_state, 5}, {step_06, 0}}},
          {"hold past its steps",
           {{driver_sub_state, 9}, {step_06, 2}, {wait, 1}},
           {},
           start + tail,
           {{wait, 1}, {driver_sub_state, 9}}},
          {"recovery wait, level 6",
           {{driver_sub_state, 10}, {level, 6}},
           {},
           start + Calls{{resident_80077C40, self, table_80142108, 0}} + tail,
           {{wait, 10}, {step_06, 1}}},
          {"recovery wait, level 7",
           {{driver_sub_state, 10}, {level, 7}},
           {},
           start + Calls{resident_80077C40} + tail,
           {{wait, 9}, {step_06, 1}}},
          {.name = "recovery wait, level 15",
           .given = {{driver_sub_state, 10}, {level, 15}},
           .holds = {{wait, 1}, {step_06, 1}}},
          {"no recovery wait at level 16",
           {{driver_sub_state, 10}, {level, 16}},
           {},
           start + tail,
           {{wait, 0}, {step_06, 2}}},
          {"recovery wait goes on",
           {{driver_sub_state, 10}, {step_06, 1}, {wait, 2}},
           {},
           start + tail,
           {{wait, 1}, {step_06, 1}}},
          {"recovery wait ends",
           {{driver_sub_state, 10}, {step_06, 1}, {wait, 1}},
           {},
           start + tail,
           {{wait, 0}, {step_06, 2}}},
          {"then a choice",
           {{driver_sub_state, 10}, {step_06, 2}},
           {},
           start + Calls{choose_next_action} + tail,
           {{driver_sub_state, 5}, {step_06, 0}}},
          {"recovery wait past its steps",
           {{driver_sub_state, 10}, {step_06, 3}},
           {},
           start + tail,
           {{driver_sub_state, 10}, {step_06, 3}}}});
}

TEST(PhaseObjectDriver, RunsTheSecondPhaseSet) {
    // Here the closing pair belongs to the tail and does not depend on byte +1, unlike in the
    // active state.
    const Calls tail{{resident_800493E8, self, 0, 0}, {resident_80076D68, self}, {resident_800518FC, self}};
    // A hold needs both bytes here, where the active state needs just one, and a held run does not
    // walk the contact lists. The flight phase at sub-state 3 makes no contact walk even when it
    // runs. The one-shot signal is guarded by step_06, so a second run makes just the common
    // calls. It clears bytes only if 0x800BF841 is set, and then spares the gate when 0x800BF9C3
    // is nonzero without bit 0x80: 1 keeps it, 0 and 0x81 clear it.
    play(scene({{main_state, 2}, {zone, 3}}, {{walk_contact_lists, 0x41}}),
         {{"gated contact phase",
           {driver_sub_state, 0},
           {},
           Calls{resident_8007778C, {walk_contact_lists, self, 0}, {0x80124828, self}} + tail,
           {{contact, 0}}},
          {"held by both",
           {{driver_sub_state, 0}, {object_gate_byte, 1}, {progress_800BF80F, 1}},
           {},
           Calls{resident_8007778C} + tail},
          {"held by one only",
           {{driver_sub_state, 4}, {object_gate_byte, 1}},
           {},
           Calls{resident_8007778C, walk_contact_lists, 0x80124828} + tail},
          {"contact phase",
           {driver_sub_state, 2},
           {},
           Calls{resident_8007778C, walk_contact_lists, {0x80124FE4, self}} + tail},
          {"gated flight phase", {driver_sub_state, 3}, {}, Calls{resident_8007778C, {0x80124A64, self}} + tail},
          {"gated flight phase held",
           {{driver_sub_state, 3}, {object_gate_byte, 1}, {progress_800BF80F, 1}},
           {},
           Calls{resident_8007778C} + tail},
          {"beyond its actions", {driver_sub_state, 7}, {}, Calls{resident_8007778C} + tail},
          {"one-shot signal",
           {{driver_sub_state, 1}, {mem.u8(0x800BF841), 1}, {object_gate_byte, 1}, {mem.u8(0x800E806C), 1}},
           {},
           Calls{resident_8007778C, {resident_80074590, 139, 0, -40}} + closing,
           {{step_06, 1}, {mem.u8(0x800BF841), 0}, {object_gate_byte, 0}, {mem.u8(0x800E806C), 0}}},
          {.name = "one-shot signal, bit 0x80 of byte 0x800BF9C3",
           .given = {{driver_sub_state, 1}, {mem.u8(0x800BF841), 1}, {object_gate_byte, 1}, {mem.u8(0x800BF9C3), 0x81}},
           .holds = {{object_gate_byte, 0}, {mem.u8(0x800BF841), 0}}},
          {.name = "one-shot signal keeps the gate",
           .given = {{driver_sub_state, 1}, {mem.u8(0x800BF841), 1}, {object_gate_byte, 1}, {mem.u8(0x800BF9C3), 1}},
           .holds = {{object_gate_byte, 1}, {mem.u8(0x800BF841), 0}}},
          {.name = "one-shot signal, byte 0x800BF841 clear",
           .given = {{driver_sub_state, 1}, {object_gate_byte, 1}, {mem.u8(0x800E806C), 1}},
           .holds = {{object_gate_byte, 1}, {mem.u8(0x800E806C), 1}, {step_06, 1}}},
          {"one-shot signal, +6 already set",
           {{driver_sub_state, 1}, {step_06, 1}},
           {},
           Calls{resident_8007778C} + closing}});
}

TEST(PhaseObjectDriver, RunsTheFixedSequenceInOrder) {
    const Calls start{{resident_8007778C, self}};
    // The driver calls the phase selected by driver_sub_state and does not move on by itself; the
    // phases do that, as when the release changes 2 to 3 after marking its links. No hold byte is
    // set in these cases. Sub-state 4 is past the four phases, yet the common calls before and
    // after are still made.
    play(scene({main_state, 4}),
         {{"wait and glide", {driver_sub_state, 0}, {}, start + Calls{{0x801251F4, self}} + closing},
          {"table-point glide", {driver_sub_state, 1}, {}, start + Calls{{0x80125560, self}} + closing},
          {"release", {driver_sub_state, 2}, {}, start + Calls{{0x801257E8, self}} + closing},
          {"closing hold", {driver_sub_state, 3}, {}, start + Calls{{0x80125A20, self}} + closing},
          {"no phase at +5 = 4", {driver_sub_state, 4}, {}, start + closing}});
}

}  // namespace
}  // namespace test::phase_object
