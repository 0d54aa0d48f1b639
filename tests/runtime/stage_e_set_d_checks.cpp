// Where set D's part layout and set-up check for interrupts: after each test, where its branch lands, at the block
// after each layout loop's last test, and not where the loop's set-up runs into its head.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000;
enum Register { v0 = 2, a0 = 4, a1 = 5, s0 = 16, sp = 29, ra = 31 };

struct SetDChecks : CheckRuns {
    /// The addresses of the interrupt checks of a run of `entry` in stage-e-01 with the record in a0 and s0, slot 4
    /// in a1; from the return address `resume`, if given, with `answer` in v0.
    std::string checks_of(u32 entry, u32 resume = 0, u32 answer = 0) {
        ctx.gpr[v0] = answer;
        ctx.gpr[a0] = ctx.gpr[s0] = record;
        ctx.gpr[a1] = 4;
        ctx.gpr[sp] = 0x801000E0;
        ctx.gpr[ra] = 0x80109000;
        return checks_in(call("stage-e-01", entry, resume));
    }
};

// The pose word (behind +0x38, here the record's own +4) gives variant 0 and the slot +0x68 holds 255. The tests of
// 1 and of 2 fall through to the test of 0, which branches to the first layout's set-up at 0x8011DAA8; that runs into
// the loop's head at 0x8011DAC0 without a check; each of the four passes back to the head checks there.
TEST_F(SetDChecks, TheLayoutLoopChecksOnlyOnItsWayBack) {
    memory[0x68] = 0xFF;
    EXPECT_EQ(checks_of(0x8011D9E4),
              "8011DA04 8011DA0C 8011DA14 8011DAA8 8011DAC0 8011DAC0 8011DAC0 8011DAC0 8011DB10 8011DB80 9000");
}

// Back from the model's set-up with a refusal, the set-up branches to its return block at 0x8011C840.
TEST_F(SetDChecks, TheSetUpLeavesThroughItsReturnBlockWhileItsModelIsRefused) {
    EXPECT_EQ(checks_of(0x8011C6E4, 0x8011C714, 1).substr(0, 8), "8011C840");
}

}  // namespace
