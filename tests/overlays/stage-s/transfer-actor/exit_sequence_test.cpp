// The exit sequence, step by step, and its secondary entries.
#include "tests/support/machine.h"

namespace test {
namespace {

// One call performs at most one step of the exit sequence, chosen by the actor's byte +5 through a
// table of code addresses at 0x801090B0. The steps run from the notice request and a hold, through
// a resident wait and a wait on three bytes, to a second resident wait that ends in the progress
// values. Step 5 is final, since nothing in the routine puts the step back to 0. The second test
// enters the same code at inner addresses, where the caller must already have set up the register
// and the stack frame.
constexpr Record self = record(0);
constexpr Address run_exit_sequence = 0x8010A67C;
constexpr Address resident_80072F14 = 0x80072F14, resident_80072E60 = 0x80072E60, resident_80074590 = 0x80074590;
// The two main actor bytes are given as plain addresses: 0x800E7E80 + 0x29 is 0x800E7EA9, and
// 0x800E7E80 + 0x17B is 0x800E7FFB.
constexpr Place step = self.u8(5), timer = self.u16(0x40), own_flag_29 = self.u8(0x29), cue = self.u8(0xBF),
                main_flag_29 = mem.u8(0x800E7EA9), main_byte_17B = mem.u8(0x800E7FFB), gate = mem.u8(0x1F800137);

// The routine jumps through these words, so the rows need them in memory. There is one for each of
// the steps 0 to 4; a step of 5 or more must be turned away before the table is read. The last row
// of the first test replaces the word of step 0 to show that the jump follows the table.
const Values steps{mem.u32(0x801090B0), {0x8010A6C0, 0x8010A6D8, 0x8010A704, 0x8010A728, 0x8010A794}};
const Values progress_values_written{{step, 5},
                                     {mem.u8(0x1F800236), 1},
                                     {mem.u8(0x800BF839), 1},
                                     {mem.u8(0x800BF80F), 2},
                                     {mem.u16(0x800BF83A), 0x0106}};

TEST(StageSExitSequence, StepByStep) {
    // This meets the whole condition of step 3, as the main actor's +0x17B is 0 unless a row sets
    // it. The rows before it each leave one part unmet and expect no change.
    const Values both_flags_set{{step, 3}, {own_flag_29, 1}, {main_flag_29, 1}};
    // A timer of 15 gives a hold of 16 calls, because the step moves on when the decrement goes
    // from 0 to 0xFFFF and not when it reaches 0.
    play({"stage-s", run_exit_sequence, {self}, steps},
         {
             {"0 asks for the notice and starts the hold", {}, {}, {}, only({{timer, 15}, {self.u8(7), 1}, {step, 1}})},
             {"1 holds", {{step, 1}, {timer, 15}}, {}, {}, only({timer, 14})},
             {"and ends on its 16th call", {{step, 1}, {timer, 0}}, {}, {}, only({{timer, 0xFFFF}, {step, 2}})},
             {"2 waits", {step, 2}, {}, {{resident_80072F14, self}}, only()},
             {.name = "and sets its kind byte before it goes on",
              .given = {step, 2},
              .answers = {resident_80072F14, 1},
              .stores = {{self.u8(0), 1}, {step, 3}}},
             {"3 waits for the actor's flag byte", {{step, 3}, {main_flag_29, 1}}, {}, {}, only()},
             {"and the main actor's", {{step, 3}, {own_flag_29, 1}}, {}, {}, only()},
             {"and for the main actor's +0x17B at 0", both_flags_set + Values{main_byte_17B, 1}, {}, {}, only()},
             {"then gates the objects and cues",
              both_flags_set + Values{cue, 1},
              {},
              {{resident_80074590, 23, 0, 15}},
              only({{step, 4}, {gate, 2}})},
             {"without the cue flag it only gates", both_flags_set, {}, {}, only({{step, 4}, {gate, 2}})},
             {"4 waits", {step, 4}, {}, {{resident_80072E60, self}}, only()},
             {.name = "and then writes its progress values",
              .given = {step, 4},
              .answers = {resident_80072E60, 1},
              .stores = progress_values_written},
             {"5 is the end", {step, 5}, {}, {}, only()},
             {"and so is anything above", {step, 200}, {}, {}, only()},
             {.name = "a word of no step leaves for it",
              .given = {mem.u32(0x801090B0), 0x80123450},
              .calls = {},
              .holds = only(),
              .exit = 0x80123450},
         });
}

TEST(StageSExitSequence, EntersAtStep2AndAtTheEpilogue) {
    // Stage-s-01 is entered there for area 5, with the actor in s0 and the routine's frame open.
    const Values caller{{s0, self}, {step, 2}, {stack.u32(16), {0x11, 0x80101234}}};
    // 0x8010A704 is the table's word for step 2, so the entry skips the prologue and the step
    // dispatch. The epilogue then takes s0 from sp + 16 and the return address from sp + 20, and
    // raises sp by 24. The caller's frame must have that layout even when the step is still
    // waiting.
    play({"stage-s-01", 0x8010A704, {}, caller}, {
                                                     {.name = "not yet",
                                                      .calls = {{resident_80072F14, self}},
                                                      .holds = only({{s0, 0x11}, {sp, stack + 24}}),
                                                      .exit = 0x80101234},
                                                     {.name = "done",
                                                      .answers = {resident_80072F14, 1},
                                                      .holds = only({{self.u8(0), 1}, {step, 3}}),
                                                      .exit = 0x80101234},
                                                 });
    // Stage-s-04's entry at the epilogue only closes the frame.
    play({"stage-s-04", 0x8010A7D8, {}, {stack.u32(16), {0x11, 0x80101234}}},
         {{.name = "closes", .calls = {}, .holds = only({{s0, 0x11}, {sp, stack + 24}}), .exit = 0x80101234}});
}

}  // namespace
}  // namespace test
