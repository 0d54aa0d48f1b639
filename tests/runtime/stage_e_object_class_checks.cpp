// Where built stage E bodies of the sequence objects, the facing object and its steps check for interrupts, and what
// their last blocks count: a block after a test's branch checks whichever way the test went, and a body's last block
// runs to the body's end.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000, stack = 0x801000C0;
enum Register { v0 = 2, a0 = 4, s0 = 16, s1 = 17, sp = 29, ra = 31 };

struct StageEObjectClassChecks : CheckRuns {
    /// Runs `entry` of the module `name` from `resume` (0: the entry), with the record in a0, s0 and s1, `answer` in
    /// v0, and frames at `stack` whose ra words (at +20, +24 and +28) are 0x80109000.
    void run(const char* name, u32 entry, u32 resume = 0, u32 answer = 0) {
        ctx.gpr[a0] = ctx.gpr[s0] = ctx.gpr[s1] = record;
        ctx.gpr[v0] = answer;
        ctx.gpr[sp] = stack;
        ctx.gpr[ra] = 0x80109000;
        for (const u32 at : {20u, 24u, 28u}) put_word(stack + at, 0x80109000);
        seen = call(name, entry, resume);
    }

    /// The addresses of the interrupt checks of the last run, in order.
    std::string checks() const { return checks_in(seen); }
    /// The blocks that the last run started, as address/count.
    std::string blocks() const { return matches(seen, "(^|, )block ([0-9A-F]+/[0-9A-F]+)", "$2"); }

    std::string seen;
};

// The staged interaction object's second stage (+5 = 1) awaiting its trigger (+6 = 0) finds the value 3 in +0x2B:
// the block at 0x8011A8B8 follows the trigger's test and checks; it runs straight into the shared start of the scene
// at 0x8011A8BC, which calls the resident scene routine.
TEST_F(StageEObjectClassChecks, TheStagedObjectChecksAfterItsTriggerTest) {
    memory[0x04] = 1;
    memory[0x05] = 1;
    memory[0x2B] = 3;
    run("stage-e-01", 0x8011A61C);
    const std::string seen_checks = checks();
    EXPECT_NE(seen_checks.find("8011A8A8 8011A8B8 80042354"), std::string::npos) << seen_checks;
}

// The facing object's set-up, back from its model call at 0x8011BB34 with v0 = 0: the variant flag's store at
// 0x8011BB3C follows the answer's test, so it checks; then it runs on into the fields of 0x8011BB40 and their call.
TEST_F(StageEObjectClassChecks, TheFacingSetUpChecksAfterTheModelAnswersTest) {
    run("stage-e-01", 0x8011B91C, 0x8011BB34, 0);
    EXPECT_EQ(checks(), "8011BB3C 8004130C");
}

// The extent rule with the variant flag +0x5E at 0 and slot index +3 = 1: the large top's block follows the slot's
// test and checks, both in the facing object's phase state (from 0x8011BD60) and in the stand-alone extent step.
TEST_F(StageEObjectClassChecks, TheExtentRuleChecksAfterTheSlotTest) {
    memory[0x03] = 1;
    run("stage-e-01", 0x8011B91C, 0x8011BD60);
    EXPECT_EQ(checks(), "8011BD80 8011BD90 8011BDB4 9000");
    run("stage-e-01", 0x8011C158);
    EXPECT_EQ(checks(), "8011C178 8011C188 9000");
}

// Each return block runs to its routine's last instruction: the summoned object's run step ends at 0x8011A27B, the
// summoning spawner at 0x8011A4AB, the height band at 0x8011AFEF.
TEST_F(StageEObjectClassChecks, TheLastBlocksRunToTheRoutinesEnds) {
    run("stage-e-01", 0x8011A168, 0x8011A268);
    EXPECT_EQ(blocks(), "8011A268/5");
    run("stage-e-01", 0x8011A43C, 0x8011A494);
    EXPECT_EQ(blocks(), "8011A494/1 8011A498/5");
    run("stage-e-01", 0x8011AE9C, 0x8011AFE0);
    EXPECT_EQ(blocks(), "8011AFE0/4");
}

// A block ends where the next resume point begins: the staged object's start of a sequence (back at 0x8011A8F0) before
// the playing step at 0x8011A8F8, the two-sequence object's start of its second sequence (back at 0x8011AD44) before
// the return to waiting at 0x8011AD54.
TEST_F(StageEObjectClassChecks, TheSequenceStartsEndBeforeTheNextResumePoint) {
    memory[0x06] = 1;
    run("stage-e-01", 0x8011A61C, 0x8011A8F0);
    EXPECT_EQ(blocks().substr(0, 12), "8011A8F0/2 8");
    run("stage-e-01", 0x8011AB80, 0x8011AD44);
    EXPECT_EQ(blocks().substr(0, 12), "8011AD44/4 8");
}

}  // namespace
