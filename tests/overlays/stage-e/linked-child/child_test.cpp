/*
 * Follows a child record through its setup, its phases and the five-step sequence that phase 2
 * runs. Byte +4 selects the main state: setup, phases, idle or a hand-over to resident_8007A624.
 * In the phases a progress bit moves the child on, and the sequence's answer of 1 ends phase 2.
 * The sequence keeps its place in sequence_step and takes the code for that step from a table in
 * memory, so the tests fill the table first. Once the offset is 0, some progress bytes shorten the
 * per-frame work.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), linked_record = record(2);
constexpr Address resident_80051B70 = 0x80051B70, resident_800517F8 = 0x800517F8, resident_80077EBC = 0x80077EBC,
                  step_sequence = 0x801279AC, offset_worker = 0x801276E4, resident_8007A624 = 0x8007A624;
constexpr Place main_state = self.u8(4), phase = self.u8(5), offset = self.s16(0x58),
                progress_800BF873 = mem.u8(0x800BF873), progress_800BF9FA = mem.u8(0x800BF9FA),
                progress_800BF871 = mem.u8(0x800BF871), progress_800BFA06 = mem.u8(0x800BFA06),
                progress_800BF9F0 = mem.u8(0x800BF9F0), sequence_step = self.u8(0x5E);

// The child reaches both other records through these pointers: the parent, whose +0x4A the
// sequence waits on, and the record at +0xC0, which setup writes into.
const Values linked = {{self.u32(0x10), parent}, {self.u32(0xC0), linked_record}};

TEST(LinkedChild, SetsUpByTheProgressBytes) {
    // The list at +0x80 fills four halfwords in a row, +0x80 to +0x86. These values are the same
    // whichever progress byte is set.
    const Values common = {{self.u8(0x0D), 4},
                           {linked_record.u8(0x3F), 16},
                           {self.u8(0), 1},
                           {main_state, 1},
                           {self.u16(0x80), {0x470, 0x8E0, 0x28, 0x50}},
                           {self.s16(0x32), -6810},
                           {self.u16(0x36), 0x2340}};
    // The 0xEE fill covers +0x44 to +0x63, and +0xBF gets the same value, so a field expected to
    // be 0 must really have been cleared. The two starting positions balance: 0x4408 + 0x420
    // equals 0x4828 + 0. The call to resident_80051B70 decides first; when it answers nonzero
    // nothing is written, and main state 0 lets a later call try again.
    play({"stage-e-02", 0x80127AF8, {self}, linked + fill(self + 0x44, 0x20, 0xEE) + Values{{self.u8(0xBF), 0xEE}}},
         {
             {"byte 0x800BF873 clear",
              {},
              {},
              {{resident_80051B70, self, 12, 4}},
              {common,
               {linked_record.u16(0), 0x420},
               {self.u16(0x2E), 0x4408},
               {offset, -1024},
               {self.u16(0x44), 0},
               {self.u16(0x4A), 0},
               {self.u32(0x54), 0},
               {self.u8(0x5E), 0},
               {self.u16(0x60), 0},
               {self.u8(0xBF), 0}}},
             {"byte 0x800BF873 set",
              {progress_800BF873, 1},
              {},
              {resident_80051B70},
              {common, {linked_record.u16(0), 0}, {self.u16(0x2E), 0x4828}, {offset, 0}}},
             {"byte 0x800BF9FA at 24", {progress_800BF9FA, 24}, {}, {resident_80051B70}, {{offset, 0}}},
             {"byte 0x800BF871 at 13", {progress_800BF871, 13}, {}, {resident_80051B70}, {{offset, 0}}},
             {"a nonzero resident_80051B70 keeps state 0", {}, {resident_80051B70, 1}, {resident_80051B70}, only()},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"idle", {main_state, 2}, {}, {}, only()},
         });
}

TEST(LinkedChild, RunsItsPhases) {
    // The byte at +1 is expected to be 1 by the time resident_80077EBC is called, not merely at
    // the end. The offset worker runs before both resident calls.
    const Calls tail = {
        {offset_worker, self}, {resident_80077EBC, self, with({{self.u8(1), 1}})}, {resident_800517F8, self}};
    // The short path needs the offset at 0 as well as the progress byte. It leaves out the offset
    // worker and the phases, and calls the two resident routines in the opposite order. Bit 2 is
    // the value 4: in phase 0 it skips straight to 3, in phase 1 it starts the sequence. Phase 1
    // resets sequence_step on leaving, so a stale 3 cannot make the sequence begin in the middle.
    // The answer 1 then moves phase 2 to 3 and sets 0x800BF9F0 back from 3 to 1.
    play({"stage-e-02", 0x80127AF8, {self}, linked + Values{{main_state, 1}, {offset, -1024}}, {step_sequence, 0}},
         {
             {"byte 0x800BF9FA at 24 and +0x58 at 0: the short path",
              {{progress_800BF9FA, 24}, {offset, 0}},
              {},
              {{resident_800517F8, self}, {resident_80077EBC, self, with({{self.u8(1), 1}})}},
              only({{self.u8(1), 1}})},
             {"byte 0x800BF873 set and +0x58 at 0, too",
              {{progress_800BF873, 1}, {offset, 0}},
              {},
              {resident_800517F8, resident_80077EBC},
              only({{self.u8(1), 1}})},
             {"phase 0 to 1", {}, {}, tail, only({{phase, 1}, {self.u8(1), 1}})},
             {"phase 0 to 3 with bit 2 of 0x800BFA06",
              {progress_800BFA06, 4},
              {},
              tail,
              only({{phase, 3}, {self.u8(1), 1}})},
             {"phase 1 waits", {phase, 1}, {}, tail, only({{self.u8(1), 1}})},
             {"bit 2 of 0x800BFA06 ends phase 1",
              {{phase, 1}, {progress_800BFA06, 4}, {sequence_step, 3}},
              {},
              tail,
              only({{phase, 2}, {progress_800BF9F0, 2}, {sequence_step, 0}, {self.u8(1), 1}})},
             {"in the step sequence",
              {{phase, 2}, {progress_800BF9F0, 3}},
              {},
              {{step_sequence, self}, etc},
              only({{self.u8(1), 1}})},
             {"the step sequence answers 1",
              {{phase, 2}, {progress_800BF9F0, 3}},
              {step_sequence, 1},
              {step_sequence, etc},
              only({{phase, 3}, {progress_800BF9F0, 1}, {self.u8(1), 1}})},
             {"phase 3 stays", {phase, 3}, {}, tail, only({{self.u8(1), 1}})},
         });
}

TEST(LinkedChild, TheSequenceStepsThroughItsTable) {
    constexpr Address step_table = 0x80109CB0;
    // One address per step, four bytes apart, so step 3 is read from step_table + 12.
    const Values steps = {{mem.u32(step_table), {0x801279F4, 0x80127A3C, 0x80127A64, 0x80127A8C, 0x80127AC0}}};
    constexpr Address resident_8006E1C0 = 0x8006E1C0, resident_8006CC1C = 0x8006CC1C, resident_8006CDCC = 0x8006CDCC,
                      resident_8006E1E4 = 0x8006E1E4, resident_80042310 = 0x80042310;
    // Holds the destination of the three reference coordinates and, at +0x66, the byte that ends
    // the sequence: 0x800E8008 + 0x66 is 0x800E806E.
    const Record record_800E8008{0x800E8008};
    // A step that is still waiting writes nothing and answers 0, so the same step runs again on
    // the next call. Step 1 accepts just the answer 1; 2 is nonzero but still repeats. The
    // countdown is loaded once, tested, and stored as 48 - 1 = 47; a call that finds 0 moves on
    // instead. The last step answers 1 without changing sequence_step, which leaves the reset to
    // phase 1.
    play({"stage-e-02", step_sequence, {self}, linked + steps},
         {
             {"ref_position into the record at 0x800E8008",
              {mem.s16(0x1F800160), {10, 20, 30}},
              {},
              {{resident_8006E1C0, 7}, {resident_8006CC1C, record_800E8008, 0x80137660, 64}},
              only({{record_800E8008.s16(0x3A), 10},
                    {record_800E8008.s16(0x3E), 20},
                    {record_800E8008.s16(0x42), 30},
                    {sequence_step, 1}}),
              0},
             {"resident_8006CDCC answers 1",
              {sequence_step, 1},
              {resident_8006CDCC, 1},
              {{resident_8006CDCC, record_800E8008}},
              only({{sequence_step, 2}}),
              0},
             {"any other answer repeats the step",
              {sequence_step, 1},
              {resident_8006CDCC, 2},
              {resident_8006CDCC},
              only(),
              0},
             {"waits for the parent", {{sequence_step, 2}, {parent.s16(0x4A), 5}}, {}, {}, only(), 0},
             {"+0x4A at 0: the countdown starts",
              {sequence_step, 2},
              {},
              {},
              only({{sequence_step, 3}, {self.s16(0x40), 48}}),
              0},
             {"counts down", {{sequence_step, 3}, {self.s16(0x40), 48}}, {}, {}, only({{self.s16(0x40), 47}}), 0},
             {.name = "counts down from the count it tested",
              .given = {{sequence_step, 3}, {self.s16(0x40), 48}},
              .accesses = {etc, load(mem.u32(step_table + 12)), load(self.s16(0x40)), store(self.s16(0x40), 47), etc}},
             {"the countdown over: resident_8006E1E4",
              {sequence_step, 3},
              {},
              {resident_8006E1E4},
              only({{sequence_step, 4}}),
              0},
             {"waits for byte 0x800E806E at 3", {{sequence_step, 4}, {record_800E8008.u8(0x66), 2}}, {}, {}, only(), 0},
             {"ends", {{sequence_step, 4}, {record_800E8008.u8(0x66), 3}}, {}, {resident_80042310}, only(), 1},
             {"past the table", {sequence_step, 5}, {}, {}, only(), 0},
         });
    // The jump leaves with the 48-byte frame still open, so the target inherits a lowered sp.
    play({"stage-e-02", step_sequence, {self}, linked + Values{{mem.u32(step_table), 0x80050000}}},
         {{.name = "a foreign step", .holds = {{sp, stack - 48}}, .exit = 0x80050000}});
}

// Only the five step blocks continue in the body; a table word that leads elsewhere, even to a block of the body's
// own, goes through the host.
TEST(LinkedChild, TheSequenceLeavesForAnyOtherTableWord) {
    Machine machine("stage-e-02");
    const Record child = machine.record(), parent_record = machine.record();
    // 0x80127AB0 lies between the last two step blocks, at 0x80127A8C and 0x80127AC0, but starts
    // neither, so the jump is expected to reach the host.
    machine.given({{child.u32(0x10), parent_record}, {mem.u32(0x80109CB0), 0x80127AB0}});
    machine.call(0x801279AC, child);
    EXPECT_EQ(machine.jumps(), std::vector<Address>{0x80127AB0});
    // Table word 0 now names the block usually reached from step 2. It is accepted from any slot,
    // since the address decides and not the index. The parent's +0x4A at 1 keeps that block
    // waiting.
    machine.given({{mem.u32(0x80109CB0), 0x80127A64}, {child.u8(0x5E), 0}, {parent_record.s16(0x4A), 1}});
    machine.call(0x801279AC, child);
    EXPECT_TRUE(machine.jumps().empty());
}

}  // namespace
}  // namespace test
