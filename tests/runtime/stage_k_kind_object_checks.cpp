// Where stage K's kind-object behaviour and its two part set-ups check for interrupts (not where a block without a
// branch runs into the next, and still where a branch or jump leads there), how the lowering part is read, and what
// the behaviour answers when a table word takes it to the host.
#include <string>
#include <utility>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000, stack = 0x801000E0;
constexpr u32 kind_object_behaviour = 0x80111744, set_up_two_parts = 0x801107DC, set_up_craft = 0x80110918;
enum Register { v0 = 2, a0 = 4, s0 = 16, sp = 29, ra = 31 };

// The recorder's memory is a mirror of 256 bytes: a field shows as its offset, and a global as its low byte.
struct StageKKindObjectChecks : CheckRuns {
    /// The run of `entry` from `resume`, with the record in s0 and an open frame of `frame` bytes whose saved ra, at
    /// `ra_at`, is 0x80109000.
    std::string run(u32 entry, u32 resume, u32 frame, u32 ra_at) {
        ctx.gpr[s0] = record;
        ctx.gpr[sp] = stack - frame;
        put_word(stack - frame + ra_at, 0x80109000);
        return call("stage-k", entry, resume);
    }
    std::string checks_of_behaviour(u32 resume) { return checks_in(run(kind_object_behaviour, resume, 24, 20)); }
    std::string checks_of_set_up(u32 entry, u32 resume) { return checks_in(run(entry, resume, 40, 32)); }

    /// The answer of the behaviour from its entry, for a record of kind 2 in state `state` whose table entry at
    /// `table` holds `word`, and the pc that it leaves.
    std::pair<u64, u32> answer_for(u8 state, u32 table, u32 word) {
        memory[3] = 2;
        memory[4] = state;
        put_word(table + 8, word);
        ctx.gpr[a0] = record;
        ctx.gpr[sp] = stack;
        ctx.gpr[ra] = 0x80109000;
        ctx.pc = 0;
        const u64 answer = built("stage-k").find(kind_object_behaviour)(&ctx);
        return {answer, ctx.pc};
    }
};

// The label's number: the one-instruction load of the plain number runs into the call's block, which the sum jumps
// to; back from the call, the copies run into the test of the sequence step.
TEST_F(StageKKindObjectChecks, TheNumberLabelChecksOnlyAfterBranches) {
    EXPECT_EQ(checks_of_behaviour(0x8011181C), "8011182C 80111870 80079634");
    memory[5] = 0;     // the phase, which the first run set
    memory[0x5C] = 3;  // the count word
    EXPECT_EQ(checks_of_behaviour(0x8011181C), "8011182C 8011184C 80111874 80079634");
    memory[0x36] = 1;  // z, copied to +0x58, which is also the sequence step here
    EXPECT_EQ(checks_of_behaviour(0x8011187C), "801118AC 80111BE4 9000");
}

// The set-ups from the table at 0x8011A6D4: each choice of the entry runs into the next test or into the call.
TEST_F(StageKKindObjectChecks, TheTableSetUpsRunIntoTheirCalls) {
    EXPECT_EQ(checks_of_behaviour(0x801118C0), "801118EC 80077B38");
    memory[0x58] = 1;  // the sequence step
    memory[0x5E] = 1;  // the variant
    EXPECT_EQ(checks_of_behaviour(0x80111934), "80111958 8011196C 80077B38");
}

// The bouncing piece's size of the sine, and the lowering part's tail: the one-instruction blocks run on.
TEST_F(StageKKindObjectChecks, TheFrameStepsRunOnAfterOneInstructionBlocks) {
    ctx.gpr[v0] = 0xFFFFF000;  // sin -4096
    EXPECT_EQ(checks_of_behaviour(0x80111B60), "80111B70 80083F50");
    put_word(record + 0xC4, record);
    put_half(record + 8, 0xF980);  // -1664, which the step takes below its floor
    EXPECT_EQ(checks_of_behaviour(0x80111AAC), "80111AE0 80077E7C");
}

// Both set-ups run from their tails into the return.
TEST_F(StageKKindObjectChecks, TheSetUpsRunIntoTheirReturns) {
    EXPECT_EQ(checks_of_set_up(set_up_two_parts, 0x801108C0), "801108D4 9000");  // no part left to link
    EXPECT_EQ(checks_of_set_up(set_up_craft, 0x80110A20), "9000");
}

// The lowering block reads the link word +0xC4 once, the half +8 through it, stores the lowered half and reads it back.
TEST_F(StageKKindObjectChecks, TheLoweringReadsItsLinkOnce) {
    put_word(record + 0xC4, record);
    put_half(record + 8, 0xF980);
    const std::string noted = run(kind_object_behaviour, 0x80111AAC, 24, 20);
    const std::string order = matches(noted, "(^|, )(word|half|write16) ([0-9A-F]+)", "$2 $3");
    EXPECT_EQ(order, "word C4 half 8 write16 8 half 8") << noted;
}

// A table word that leaves to the host is the body's answer, not the interrupt check's: every set-up word, the body's
// own handler starts too, and any per-frame word but the six starts.
TEST_F(StageKKindObjectChecks, AWordThatLeavesIsTheAnswer) {
    for (const u32 word : {0x801117CCu, 0x80111A00u, 0x80112000u}) {
        EXPECT_EQ(answer_for(0, 0x80109118, word), std::pair(u64{word}, word)) << std::hex << word;
    }
    for (const u32 word : {0x80111A6Cu, 0x80112000u}) {
        EXPECT_EQ(answer_for(1, 0x80109138, word), std::pair(u64{word}, word)) << std::hex << word;
    }
}

}  // namespace
