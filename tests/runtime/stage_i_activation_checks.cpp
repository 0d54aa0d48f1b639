// Where stage I's activation object checks for interrupts on its way through the threshold step: the release of a
// target that still runs falls straight into the threshold test, which checks only when a branch leads there.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000;
enum Register { s0 = 16, sp = 29, ra = 31 };

struct StageIActivationChecks : CheckRuns {};

// Back from the resident test at 0x80110224 in step 3, with the counter below the threshold of instance 0. The
// memory is mirrored every 256 bytes, so the record is its own target: its +4 of 1 is the target's life.
TEST_F(StageIActivationChecks, TheTargetsReleaseRunsStraightIntoTheThresholdTest) {
    const auto checks_with_target = [&](u32 target) {
        ctx.gpr[s0] = record;
        ctx.gpr[sp] = 0x801000E0;
        ctx.gpr[ra] = 0x80109000;
        memory = {};
        memory[4] = 1;            // the target still runs
        memory[5] = 3;            // the threshold step
        put_word(0x14, target);   // +0x14
        put_word(0x8011C770, 5);  // the threshold of instance 0
        put_word(0x800BF874, 4);  // the counter
        return checks_in(call("stage-i-01", 0x8011014C, 0x80110224));
    };
    EXPECT_EQ(checks_with_target(record), "80110234 8011024C 80110254 80110330 8011034C 80110380 80042310");
    EXPECT_EQ(checks_with_target(0),
              "80110234 8011024C 80110254 80110330 80110354 80110380 80042310");  // no target: the test branches past
}

}  // namespace
