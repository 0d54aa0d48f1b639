// Where the swinging class of stage G checks for interrupts and what its swing reads: its stand-alone set-ups run
// straight from their field stores into their returns, and the swing's limit test reads the angle +0x58 once for
// both limits.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000;
enum Register { v0 = 2, a0 = 4, s0 = 16, sp = 29, ra = 31 };

struct StageGSwingChecks : CheckRuns {
    /// The noted run of `entry` of stage-g-01 from its return address `resume`, with the record in a0 and s0, `answer`
    /// in v0, and a frame already open whose saved ra is the return 0x80109000.
    std::string run(u32 entry, u32 resume, u32 answer) {
        ctx.gpr[a0] = ctx.gpr[s0] = record;
        ctx.gpr[v0] = answer;
        ctx.gpr[sp] = 0x801000C0;
        ctx.gpr[ra] = 0x80109000;
        put_word(0x801000D4, 0x80109000);  // sp+0x14: the 24-byte frames' ra
        return call("stage-g-01", entry, resume);
    }
};

// The set-ups back from the model call: an answer of 0 falls into the field stores, whose block runs on into the
// return without a check; a nonzero answer branches to the return, which checks there.
TEST_F(StageGSwingChecks, TheStandAloneSetUpsRunOnIntoTheirReturns) {
    EXPECT_EQ(checks_in(run(0x8011AB34, 0x8011AB50, 0)), "8011AB58 9000");
    EXPECT_EQ(checks_in(run(0x8011AB34, 0x8011AB50, 1)), "8011ABB8 9000");
    EXPECT_EQ(checks_in(run(0x8011ABC8, 0x8011ABE4, 0)), "8011ABEC 9000");
    EXPECT_EQ(checks_in(run(0x8011ABC8, 0x8011ABE4, 1)), "8011ABFC 9000");
}

// The swing step (+5 = 1, through the step table word at 0x801096C4) with +0x58 = 5 between the limits -16 and 100:
// the halves read are the update's +0x58, +0x4C, +0x54, +0x48, then +0x58 and +0x60 for the lower limit, +0x62 alone
// for the upper, and the timer +0x40 before and after its count and the roll speed +0x4C of the period's end.
TEST_F(StageGSwingChecks, TheSwingReadsItsAngleOnceForBothLimits) {
    put_word(0x801096C4, 0x8011A520);
    memory[0x05] = 1;
    put_half(record + 0x58, 5);
    put_half(record + 0x60, 0xFFF0);
    put_half(record + 0x62, 100);
    const std::string noted = run(0x8011A410, 0x8011A428, 1);
    EXPECT_EQ(matches(noted, "half ([0-9A-F]+)/", "$1"), "58 4C 54 48 58 60 62 40 40 4C");
    EXPECT_EQ(checks_in(noted).substr(0, 53), "8011A430 8011A444 8011A520 8011A550 8011A56C 8011A584");
}

}  // namespace
