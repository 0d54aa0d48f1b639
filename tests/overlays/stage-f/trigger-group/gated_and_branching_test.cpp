/*
 * Drives two state machines that react when the main actor's trigger code names their object. The
 * gated sequence plays an optional opening, waits for the trigger, stops the main actor and, once
 * a resident call reports completion, writes a set of end values. The branching machine picks a
 * path from two flag bits of the main actor, may run the six-step sequence, and then watches until
 * the trigger goes away. Both take a single step per call, so each case puts the object in one
 * phase and checks the move to the next.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), main_actor{0x800E7E80};
constexpr Address gated_sequence = 0x80119DA0, branching_machine = 0x80119F74, six_step_sequence = 0x801199C0;
constexpr Address resident_80054198 = 0x80054198, resident_80074590 = 0x80074590, resident_80072E60 = 0x80072E60,
                  resident_80072EFC = 0x80072EFC, resident_80072F14 = 0x80072F14, resident_80040B48 = 0x80040B48,
                  resident_8004ED94 = 0x8004ED94;
// The two machines keep their phase in different bytes, +6 for the gated sequence and +5 for the
// branching machine. The dispatcher reaches the gated sequence with +5 at 1, so that machine must
// leave +5 as it is.
constexpr Place sub_state = self.u8(6), step_state = self.u8(5), cue_switch = self.u8(0xBF);
constexpr Place trigger_code = main_actor.u16(0x6A), busy = main_actor.u8(0x17B), flag_bits = main_actor.u8(0x174);
constexpr Place progress_800BF871 = mem.u8(0x800BF871), object_gate_byte = mem.u8(0x1F800137),
                progress_800BF80E = mem.u8(0x800BF80E), progress_800BF873 = mem.u8(0x800BF873),
                progress_800BF81E = mem.u8(0x800BF81E);

// Covers sub_state 0 to 4. The value 5 stored on completion lies beyond it, which is how a
// finished sequence does nothing on later calls.
const Values gated_table{mem.u32(0x80109668), {0x80119DE8, 0x80119E2C, 0x80119E60, 0x80119E8C, 0x80119F20}};
const Values branching_table{mem.u32(0x80109680), {0x80119FCC, 0x8011A07C, 0x8011A0B0, 0x8011A0C8, 0x8011A114}};
// Number 5 matches the low byte of 0x2005, so the trigger is present unless a case changes it. The
// 9 and the 4 are there so that the stores of 0 into the main actor can be seen.
const Values actor_5_triggered{
    {self.u8(3), 5}, {trigger_code, 0x2005}, {main_actor.u8(0x145), 9}, {main_actor.u8(5), 4}};

TEST(GatedSequence, RunsTheOpeningWhile800BF871Is2AndWritesTheEndValues) {
    // The opening stores sub_state and 1024 before its resident call, and the count of 15 after
    // it. The wait tests the count before lowering it: calls find 15 down to 0, so the sixteenth
    // moves on and leaves -1. Completing the opening turns 0x800BF871 from 2 into 1, so a fresh
    // start goes straight to phase 3. There, a wrong number or a busy value of 2 leaves everything
    // untouched. The cue depends on bytes outside the trigger test, so the main actor is stopped
    // with or without it.
    play({"stage-f-01", gated_sequence, {self}, gated_table + actor_5_triggered},
         {
             {"0x800BF871 not 2: the opening is skipped", {progress_800BF871, 1}, {}, {}, only({sub_state, 3}), 3},
             {"0x800BF871 at 2: the opening first",
              {progress_800BF871, 2},
              {},
              {{resident_80072EFC, self, with({{sub_state, 1}, {self.u16(0x50), 1024}})}},
              only({{sub_state, 1}, {self.u16(0x50), 1024}, {self.s16(0x42), 15}}),
              15},
             {"the opening wait", {{sub_state, 1}, {self.s16(0x42), 3}}, {}, {}, only({self.s16(0x42), 2}), 2},
             {"the sixteenth call",
              {{sub_state, 1}, {self.s16(0x42), 0}},
              {},
              {},
              only({{sub_state, 2}, {self.s16(0x42), -1}}),
              2},
             {"opening complete",
              {{sub_state, 2}, {progress_800BF871, 2}},
              {resident_80072F14, 1},
              {{resident_80072F14, self}},
              only({{sub_state, 3}, {progress_800BF871, 1}}),
              1},
             {"opening not complete yet", {{sub_state, 2}, {progress_800BF871, 2}}, {}, {resident_80072F14}, only(), 0},
             {"the trigger halts the main actor, whatever the phase, and sets object_gate_byte",
              {{sub_state, 3}, {cue_switch, 1}, {mem.u8(0x800BF818), 5}},
              {},
              {{resident_80054198, main_actor}, {resident_80074590, 23, 0, 15}},
              {{sub_state, 4},
               {mem.u16(0x1F8001C6), 1},
               {object_gate_byte, 2},
               {main_actor.u8(0x145), 0},
               {main_actor.u8(5), 0},
               {main_actor.u8(6), 0},
               {main_actor.u8(7), 0}}},
             {"without a cue", {sub_state, 3}, {}, {resident_80054198}, {{sub_state, 4}, {object_gate_byte, 2}}, 0},
             {"another number", {{sub_state, 3}, {trigger_code, 0x2006}}, {}, {}, only(), 6},
             {"busy", {{sub_state, 3}, {busy, 2}}, {}, {}, only(), 2},
             {.name = "complete: the end values",
              .given = {sub_state, 4},
              .answers = {resident_80072E60, 1},
              .calls = {{resident_80072E60, self}},
              .result = 0x800BF808,
              .stores = {{sub_state, 5},
                         {mem.u8(0x1F800236), 1},
                         {mem.u8(0x800BF80F), 2},
                         {mem.u8(0x800BF839), 1},
                         {mem.u16(0x800BF83A), 285}}},
             {"resident_80072E60 answers 0", {sub_state, 4}, {}, {resident_80072E60}, only(), 0},
             {"finished", {sub_state, 5}, {}, {}, only(), 0x80110000},
         });
}

TEST(BranchingMachine, BranchesOnTheMainActorsFlagBits) {
    // Shared by both flag branches. The path with neither bit set writes none of this and goes
    // directly to phase 4.
    const Values branch_writes{{object_gate_byte, 2}, {main_actor.u8(6), 2}};
    // Flag bits of 3 take the bit 0 path, so bit 0 is tested first. Both branches then wait on
    // 0x800BF80E. The bit 0 path goes through the six-step sequence and back to phase 0 when that
    // answers 1; the bit 1 path releases the gate byte and joins the closing pair. The `with`
    // entries fix the order: the new phase, or the cleared gate, must be stored before
    // resident_80074590 is called. In phase 4, 0x1005 has lost the trigger kind and resets the
    // machine, while 0x2007 merely names another number and keeps it watching. Bit 0 there can
    // lead back to phase 1.
    play({"stage-f-01", branching_machine, {self}, branching_table + actor_5_triggered},
         {
             {"bit 0 wins",
              {flag_bits, 3},
              {},
              {{resident_80040B48, 86}},
              only(branch_writes + Values{{step_state, 1}, {main_actor.u8(5), 56}}),
              56},
             {"bit 1",
              {flag_bits, 2},
              {},
              {{resident_80040B48, 86}},
              only(branch_writes + Values{{step_state, 3}, {main_actor.u8(5), 57}}),
              57},
             {"neither: the closing pair at once",
              {},
              {},
              {resident_80040B48, {resident_80074590, 25, 0, 15}, {resident_8004ED94, 81, 65}},
              only({step_state, 4})},
             {"another number", {trigger_code, 0x2004}, {}, {}, only(), 4},
             {"a busy main actor", {busy, 3}, {}, {}, only(), 3},
             {"at rest with progress_800BF873 set", {progress_800BF873, 1}, {}, {}, only(), 0x800E0000},
             {"the bit-0 branch, progress_800BF80E clear", {step_state, 1}, {}, {}, only(), 0},
             {"the bit-0 branch, progress_800BF80E set",
              {{step_state, 1}, {progress_800BF80E, 1}},
              {},
              {{resident_80074590, 141, 0, 0, with({step_state, 2})}, {resident_8004ED94, 79, 65}},
              only({step_state, 2})},
             {"the six-step sequence runs", {step_state, 2}, {}, {{six_step_sequence, self}}, only(), 0},
             {"the six-step sequence ends",
              {step_state, 2},
              {six_step_sequence, 1},
              {six_step_sequence},
              only({step_state, 0}),
              1},
             {"the bit-1 branch, progress_800BF80E set",
              {{step_state, 3}, {progress_800BF80E, 1}, {object_gate_byte, 2}},
              {},
              {{resident_80074590, 25, 0, 15, with({object_gate_byte, 0})}, {resident_8004ED94, 81, 65}},
              only({{step_state, 4}, {object_gate_byte, 0}})},
             {"watching, the trigger gone",
              {{step_state, 4}, {trigger_code, 0x1005}},
              {},
              {},
              only({step_state, 0}),
              0x1000},
             {"watching, another number still in the trigger code",
              {{step_state, 4}, {trigger_code, 0x2007}},
              {},
              {},
              only(),
              0},
             {"watching, bit 0 comes before progress_800BF80E",
              {{step_state, 4}, {flag_bits, 1}, {progress_800BF81E, 3}},
              {},
              {},
              only({{object_gate_byte, 2}, {progress_800BF81E, 0}}),
              0x800BF808},
             {"watching, bit 0 and progress_800BF80E",
              {{step_state, 4}, {flag_bits, 1}, {progress_800BF80E, 1}},
              {},
              {},
              only({{object_gate_byte, 2}, {step_state, 1}}),
              1},
             {"past its table", {step_state, 5}, {}, {}, only(), 0x80110000},
         });
}

}  // namespace
}  // namespace test
