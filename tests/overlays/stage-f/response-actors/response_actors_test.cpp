/*
 * Tests two actors that wait for trigger code 3 and then respond in steps. Each dispatcher selects
 * by main_state and, while running, calls its state routine, which selects by state and sub_state.
 * On a trigger the wide test chooses between a heading step and a longer response; the four-slot
 * actor bases that response on a free slot, the home-placed one on three progress bytes. Steps of
 * a response start a sequence, store 2 in sequence_status and go on when it reads 255. Bit 0x80 of
 * progress_800BFE56 selects a variant with other heights or sequences.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address four_slot_actor = 0x80123294, home_placed_actor = 0x80123698, four_slot_state_routine = 0x80122F88,
                  home_placed_state_routine = 0x801233A4, choose_slot = 0x80122E90;
constexpr Address resident_object_set_state_table = 0x80040CDC, resident_80041718 = 0x80041718,
                  resident_8007778C = 0x8007778C, resident_80077E7C = 0x80077E7C, resident_80041098 = 0x80041098,
                  resident_80041438 = 0x80041438, resident_8004190C = 0x8004190C, resident_800518FC = 0x800518FC,
                  resident_8007A624 = 0x8007A624, resident_80040D68 = 0x80040D68, wide_test = 0x80130CF8,
                  wide_choice = 0x80130D80;
// Starting a sequence stores 2 in sequence_status, and the steps that follow do nothing of their
// own until it reads 255. result_byte carries the outcome of a choice and is written before the
// sequence call.
constexpr Place main_state = self.u8(4), state = self.u8(5), sub_state = self.u8(6), trigger_code = self.u8(0x2B),
                sequence_status = self.u8(0x70), result_byte = self.u8(0x7A), byte_01 = self.u8(1),
                progress_800BFE56 = mem.u16(0x800BFE56);

// The long tail ends a frame of the responding states. The short tail ends a waiting frame in
// which resident_8007778C answered nonzero, and a frame with a state past the last. When that
// routine answers 0, neither tail runs.
const Calls long_tail = {{resident_80041098, self}, {resident_8004190C, self}},
            short_tail = {{resident_8004190C, self}};

TEST(ResponseActors, Dispatchers) {
    const Calls four_slot_set_up = {{resident_object_set_state_table, self, 0x8014005C, 0x800A3D18},
                                    {resident_80041718, self, 23, 0}};
    // The 0xEE fill covers the three halfwords at +0x54 to +0x58, so that set-up has to store its
    // zeros there for the rows to pass instead of finding them already in memory.
    const Values given = {fill(self + 0x54, 6, 0xEE), {self.u16(0x32), 0}};
    // These are the values without the variant bit. Rows append their own entries with +, and a
    // later entry for the same place replaces the earlier one.
    const Values set_up = {{self.u8(0x7B), 23}, {self.u16(0x54), {0, 1400, 0}}, {main_state, 1}};
    // The byte at +0x7B is stored before resident_80041718 gets the same number, 23 or, with the
    // variant bit, 1. The y of 0 lowered by 32 wraps to 0xFFE0. In main state 1 trigger_code is
    // cleared, which must come after the state routine has read it; a code therefore lasts one
    // running frame. Main states 2 and 4 leave it at 3.
    play({"stage-f-01", four_slot_actor, {self}, given},
         {
             {"set up", {}, {}, four_slot_set_up, only(set_up)},
             {"set up with the variant bit set, y lowered by 32",
              {progress_800BFE56, 0x80},
              {},
              {{resident_object_set_state_table, self, 0x8014005C, 0x800A3D18},
               {resident_80041718, self, 1, 0, with({self.u8(0x7B), 1})}},
              only(set_up + Values{{self.u8(0x7B), 1}, {self.u16(0x32), 0xFFE0}})},
             {"running",
              {{main_state, 1}, {trigger_code, 3}},
              {},
              {{four_slot_state_routine, self}},
              only({trigger_code, 0})},
             {"running, +0x01 set",
              {{main_state, 1}, {byte_01, 1}},
              {},
              {{four_slot_state_routine, self}, {resident_800518FC, self}},
              only()},
             {"main state 2", {{main_state, 2}, {trigger_code, 3}}, {}, {}, only()},
             {"main state 3: resident_8007A624 only", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"past the states", {{main_state, 4}, {trigger_code, 3}}, {}, {}, only()},
         });
    // This set-up ignores the variant bit: it passes 23 and leaves y alone, because its state
    // routine places the actor later and applies the bit there. It also differs in storing 0
    // instead of 1400 at +0x56.
    play({"stage-f-01", home_placed_actor, {self}, given},
         {
             {"set up, also with the variant bit set",
              {progress_800BFE56, 0x80},
              {},
              {{resident_object_set_state_table, self, 0x8014005C, 0x800A3D18},
               {resident_80041718, self, 23, 0, with({self.u8(0x7B), 23})}},
              only(set_up + Values{{self.u16(0x56), 0}})},
             {"running, +0x01 set",
              {{main_state, 1}, {byte_01, 1}, {trigger_code, 3}},
              {},
              {{home_placed_state_routine, self}, {resident_800518FC, self}},
              only({trigger_code, 0})},
             {"main state 2", {main_state, 2}, {}, {}, only()},
             {"main state 3: resident_8007A624 only", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"past the states", {main_state, 9}, {}, {}, only()},
         });
}

// The slot bytes in the order of their values 0 to 3; a set bit of 0x800BF9C0 excludes its slot.
constexpr Place slot_bits = mem.u8(0x800BF9C0), progress_800BF925 = mem.u8(0x800BF925);
// Slot 2 is at 0x800BFAF1 and slot 3 at 0x800BFAF0, the reverse of address order, so a slot's
// address cannot be computed as a base plus its number.
const Place slots[] = {mem.u8(0x800BFAEE), mem.u8(0x800BFAEF), mem.u8(0x800BFAF1), mem.u8(0x800BFAF0)};

TEST(ResponseActors, SlotChooser) {
    // A slot is free when its exclusion bit is clear and its slot byte is 0. One free slot is
    // answered by its number, several by 0x80 plus the lowest, none by 255. With bits 0x03 slots 2
    // and 3 would be left, so the row's answer 0x81 depends on more than that mask.
    play({"stage-f-01", choose_slot, {}},
         {
             {.name = "all four free", .holds = only(), .result = 0x80},
             {.name = "0x800BF925 at 255", .given = {progress_800BF925, 255}, .holds = only(), .result = 255},
             {.name = "only slot 3 not excluded", .given = {slot_bits, 0x07}, .result = 3},
             {.name = "slots 3 and 1 not excluded", .given = {slot_bits, 0x03}, .result = 0x81},
             {.name = "only slot 2 not excluded", .given = {slot_bits, 0x0D}, .result = 2},
             {.name = "slots with nonzero slot bytes are not free",
              .given = {{slots[0], 1}, {slots[1], 2}, {slots[3], 3}},
              .result = 2},
             {.name = "nothing free", .given = {{slot_bits, 0x0E}, {slots[0], 1}}, .result = 255},
         });
}

TEST(ResponseActors, FourSlotFrame) {
    // In state 0 a 0 from resident_8007778C ends the frame at once, even with code 3 pending. A
    // trigger resets sub_state, which the given 9 makes visible, and leads to state 1 or 2. In
    // both of these byte_01 is set before resident_80077E7C is called, also in frames that just
    // wait for the sequence. The 1400 passed to resident_80041438 matches what set-up stores at
    // +0x56, but the routine supplies it itself, as no row gives that halfword.
    play({"stage-f-01", four_slot_state_routine, {self}, {{sub_state, 9}}},
         {
             {"resident_8007778C answers 0", {trigger_code, 3}, {}, {{resident_8007778C, self}}, only()},
             {"another trigger code",
              {trigger_code, 1},
              {resident_8007778C, 1},
              {resident_8007778C, short_tail},
              only()},
             {"the wide test answers 0",
              {trigger_code, 3},
              {resident_8007778C, 1},
              {resident_8007778C, {wide_choice, 1}, wide_test, {resident_80040D68, self, 0x8013F730}, short_tail},
              only({{state, 1}, {sub_state, 0}, {sequence_status, 2}})},
             {"the wide test answers nonzero",
              {trigger_code, 3},
              {{resident_8007778C, 1}, {wide_test, 1}},
              {resident_8007778C, {wide_choice, 1}, wide_test, {resident_80040D68, self, 0x800A3D18}, short_tail},
              only({{state, 2}, {sub_state, 0}, {sequence_status, 2}})},
             {"the heading step waits for the sequence",
              {{state, 1}, {sequence_status, 2}},
              {},
              {{resident_80077E7C, self, with({byte_01, 1})}, long_tail},
              only({byte_01, 1})},
             {"the heading step ends when resident_80041438 answers nonzero",
              {{state, 1}, {sequence_status, 255}},
              {resident_80041438, 1},
              {resident_80077E7C, {resident_80041438, self, 1400, 256}, long_tail},
              only({{byte_01, 1}, {state, 0}})},
             {"the slot response waits for the sequence",
              {{state, 2}, {sub_state, 1}, {sequence_status, 2}},
              {},
              {resident_80077E7C, long_tail},
              only({byte_01, 1})},
             {"sub-state 0",
              {{state, 2}, {sub_state, 0}, {sequence_status, 255}, {result_byte, 5}},
              {},
              {resident_80077E7C, {resident_80040D68, self, 0x801346F0, with({result_byte, 0})}, long_tail},
              only({{byte_01, 1}, {result_byte, 0}, {sequence_status, 2}, {sub_state, 1}})},
             {"sub-state 0 with the variant bit set",
              {{state, 2}, {sub_state, 0}, {sequence_status, 255}, {progress_800BFE56, 0x80}},
              {},
              {resident_80077E7C, {resident_80040D68, self, 0x801346F8}, long_tail},
              only({{byte_01, 1}, {sequence_status, 2}, {sub_state, 1}})},
             {"past the states", {state, 3}, {}, short_tail, only()},
         });
}

TEST(ResponseActors, FourSlotChoice) {
    constexpr Place slot_table = mem.u8(0x80134750);
    // Table entries are two bytes apart, and the 99s between them would show up in result_byte if
    // the index were not doubled. Slot 2 reads offset 4 and gets 12.
    const Values choosing = {
        {state, 2}, {sub_state, 1}, {sequence_status, 255}, {slot_table, {10, 99, 11, 99, 12, 99, 13, 99}}};
    const Values chosen = {{byte_01, 1}, {sub_state, 2}, {sequence_status, 2}};
    // Bit 0x80 of the answer selects the sequence for several slots, and the remaining bits index
    // the table: 0x81 means slot 1, offset 2, value 11. The answer is read as a byte, so 0x1FF
    // counts as 255, no slot; result_byte then keeps its 7 and sub_state goes straight to 3. A
    // found slot passes through sub-state 2, which starts the same closing sequence as the no-slot
    // case. Sub-state 3 waits for that one and returns to state 0.
    play({"stage-f-01", four_slot_state_routine, {self}, choosing},
         {
             {"one slot",
              {},
              {choose_slot, 2},
              {resident_80077E7C,
               {choose_slot, self},
               {resident_80040D68, self, 0x801346F0, with({result_byte, 12})},
               long_tail},
              only(chosen + Values{{result_byte, 12}})},
             {"one slot with the variant bit set",
              {progress_800BFE56, 0x80},
              {choose_slot, 3},
              {resident_80077E7C, choose_slot, {resident_80040D68, self, 0x801346F8}, long_tail},
              only(chosen + Values{{result_byte, 13}})},
             {"several slots",
              {},
              {choose_slot, 0x81},
              {resident_80077E7C,
               choose_slot,
               {resident_80040D68, self, 0x80134700, with({result_byte, 11})},
               long_tail},
              only(chosen + Values{{result_byte, 11}})},
             {"several slots with the variant bit set",
              {progress_800BFE56, 0x80},
              {choose_slot, 0x80},
              {resident_80077E7C, choose_slot, {resident_80040D68, self, 0x80134710}, long_tail},
              only(chosen + Values{{result_byte, 10}})},
             {"no slot",
              {result_byte, 7},
              {choose_slot, 0x1FF},
              {resident_80077E7C, {choose_slot, self}, {resident_80040D68, self, 0x80134720}, long_tail},
              only({{byte_01, 1}, {sub_state, 3}, {sequence_status, 2}})},
             {"no slot with the variant bit set",
              {progress_800BFE56, 0x80},
              {choose_slot, 255},
              {resident_80077E7C, choose_slot, {resident_80040D68, self, 0x80134738}, long_tail},
              only({{byte_01, 1}, {sub_state, 3}, {sequence_status, 2}})},
             {"sub-state 2",
              {sub_state, 2},
              {},
              {resident_80077E7C, {resident_80040D68, self, 0x80134720}, long_tail},
              only({{byte_01, 1}, {sub_state, 3}, {sequence_status, 2}})},
             {"sub-state 2 with the variant bit set",
              {{sub_state, 2}, {progress_800BFE56, 0x80}},
              {},
              {resident_80077E7C, {resident_80040D68, self, 0x80134738}, long_tail},
              only({{byte_01, 1}, {sub_state, 3}, {sequence_status, 2}})},
             {"sub-state 3", {sub_state, 3}, {}, {resident_80077E7C, long_tail}, only({{byte_01, 1}, {state, 0}})},
             {"past the sub-states", {sub_state, 4}, {}, {resident_80077E7C, long_tail}, only({byte_01, 1})},
         });
}

TEST(ResponseActors, HomePlacedFrame) {
    // State 0 stores these and moves on to state 1. The routine's base values put 77 at +0x56, so
    // the 0 expected here must really be written.
    const Values placed = {{self.u16(0x2E), 6810}, {self.u16(0x36), 9274}, {self.u16(0x56), 0}, {state, 1}};
    // Placing falls through into the waiting state, so a trigger can be taken in the same frame.
    // At +0x0B the low six bits are cleared, bit 0x40 is kept and bit 0x80 is set: 0x3F becomes
    // 0x80 and 0x40 becomes 0xC0. The variant's y, 0xF560, is 32 below 0xF580. The state numbers
    // are one higher than in the four-slot routine. The heading step goes back to state 0 and
    // places the actor again, while the code response returns to state 1 and does not.
    play({"stage-f-01", home_placed_state_routine, {self}, {{self.u16(0x56), 77}, {sub_state, 9}}},
         {
             {"placed, then resident_8007778C answers 0",
              {{self.u8(0x0B), 0x3F}, {trigger_code, 3}},
              {},
              {{resident_8007778C, self}},
              only(placed + Values{{self.u8(0x0B), 0x80}, {self.u16(0x32), 0xF580}})},
             {"placed at the variant bit's y, then triggered",
              {{self.u8(0x0B), 0x40}, {progress_800BFE56, 0x80}, {trigger_code, 3}},
              {{resident_8007778C, 1}, {wide_test, 1}},
              {resident_8007778C, {wide_choice, 1}, wide_test, {resident_80040D68, self, 0x800A3D18}, short_tail},
              only(placed
                   + Values{{self.u8(0x0B), 0xC0},
                            {self.u16(0x32), 0xF560},
                            {state, 3},
                            {sub_state, 0},
                            {sequence_status, 2}})},
             {"the wide test answers 0",
              {{state, 1}, {trigger_code, 3}},
              {resident_8007778C, 1},
              {resident_8007778C, {wide_choice, 1}, wide_test, {resident_80040D68, self, 0x8013F730}, short_tail},
              only({{state, 2}, {sub_state, 0}, {sequence_status, 2}})},
             {"another trigger code",
              {{state, 1}, {trigger_code, 2}},
              {resident_8007778C, 1},
              {resident_8007778C, short_tail},
              only()},
             {"the heading step ends when resident_80041438 answers nonzero, to be placed again",
              {{state, 2}, {sequence_status, 255}},
              {resident_80041438, 1},
              {resident_80077E7C, {resident_80041438, self, 0, 256}, long_tail},
              only({{byte_01, 1}, {state, 0}})},
             {"the heading step goes on while resident_80041438 answers 0",
              {{state, 2}, {sequence_status, 255}},
              {},
              {resident_80077E7C, {resident_80041438, self, 0, 256}, long_tail},
              only({byte_01, 1})},
             {"sub-state 0",
              {{state, 3}, {sub_state, 0}, {sequence_status, 255}},
              {},
              {resident_80077E7C,
               {resident_80040D68, self, 0x801347B8, with({{result_byte, 1}, {sub_state, 1}})},
               long_tail},
              only({{byte_01, 1}, {result_byte, 1}, {sub_state, 1}, {sequence_status, 2}})},
             {"the code response waits for the sequence",
              {{state, 3}, {sequence_status, 1}},
              {},
              {resident_80077E7C, long_tail},
              only({byte_01, 1})},
             {"sub-state 2 ends when resident_80041438 answers nonzero",
              {{state, 3}, {sub_state, 2}, {sequence_status, 255}},
              {resident_80041438, 1},
              {resident_80077E7C, {resident_80041438, self, 0, 256}, long_tail},
              only({{byte_01, 1}, {state, 1}})},
             {"past the sub-states",
              {{state, 3}, {sub_state, 3}, {sequence_status, 255}},
              {},
              {resident_80077E7C, long_tail},
              only({byte_01, 1})},
             {"past the states", {state, 4}, {}, short_tail, only()},
         });
}

TEST(ResponseActors, HomePlacedCode) {
    constexpr Place progress_800BF91C = mem.u8(0x800BF91C), progress_800BFA39 = mem.u8(0x800BFA39),
                    all_read_255 = self.u8(0xBF);
    // The 9 in all_read_255 makes its reset to 0 visible, and result_byte holds the 1 that
    // sub-state 0 leaves there.
    const Values choosing = {{state, 3}, {sub_state, 1}, {sequence_status, 255}, {result_byte, 1}, {all_read_255, 9}};
    const Calls table_801347A8 = {resident_80077E7C, {resident_80040D68, self, 0x801347A8}, long_tail};
    const Values chosen = {{byte_01, 1}, {all_read_255, 0}, {sub_state, 2}, {sequence_status, 2}};
    // Bit 0x01 of 0x800BFA39 is tested first: with all three bytes at 0 the result would be 2, yet
    // that row gets 8. Otherwise the first byte that is not 255 decides, so {255, 7, 0} gives 5
    // and the last 0 plays no part. With all three at 255 result_byte stays 1, another sequence
    // starts, and the bit is added to the others, 0x40 becoming 0x41. A later pass then takes the
    // first branch, which clears all_read_255 again.
    play({"stage-f-01", home_placed_state_routine, {self}, choosing},
         {
             {"bit 0x01 of 0x800BFA39 set",
              {{progress_800BFA39, 0x41}, {progress_800BF91C, {0, 0, 0}}},
              {},
              table_801347A8,
              only(chosen + Values{{result_byte, 8}})},
             {"0x800BF91C at 0 decides",
              {progress_800BF91C, {0, 0, 0}},
              {},
              table_801347A8,
              only(chosen + Values{{result_byte, 2}})},
             {"0x800BF91C at another value",
              {progress_800BF91C, {1, 0, 0}},
              {},
              table_801347A8,
              only(chosen + Values{{result_byte, 3}})},
             {"0x800BF91D at another value",
              {progress_800BF91C, {255, 7, 0}},
              {},
              table_801347A8,
              only(chosen + Values{{result_byte, 5}})},
             {"0x800BF91E at 0",
              {progress_800BF91C, {255, 255, 0}},
              {},
              table_801347A8,
              only(chosen + Values{{result_byte, 6}})},
             {"0x800BF91E at another value",
              {progress_800BF91C, {255, 255, 9}},
              {},
              table_801347A8,
              only(chosen + Values{{result_byte, 7}})},
             {"all three at 255",
              {{progress_800BF91C, {255, 255, 255}}, {progress_800BFA39, 0x40}},
              {},
              {resident_80077E7C,
               {resident_80040D68, self, 0x801347C0, with({{all_read_255, 1}, {progress_800BFA39, 0x41}})},
               long_tail},
              only(chosen + Values{{all_read_255, 1}, {progress_800BFA39, 0x41}})},
         });
}

}  // namespace
}  // namespace test
