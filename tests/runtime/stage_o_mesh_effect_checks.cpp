// Where stage O's mesh effect checks for interrupts: the running step after the set-up's trail fill starts after the
// fill's loop test, so it checks there as it does when the dispatch leads to it.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000;
enum Register { s0 = 16, s1 = 17, s2 = 18, s3 = 19, s4 = 20, s5 = 21, s6 = 22, sp = 29, ra = 31 };

struct StageOMeshEffectChecks : CheckRuns {};

// Back from the last point's third random call (0x801117A8) with the index at 31: the fill's loop ends and the
// running step at 0x801117FC follows.
TEST_F(StageOMeshEffectChecks, TheRunningStepChecksAfterTheTrailFill) {
    ctx.gpr[s0] = 31;
    ctx.gpr[s1] = 0x80126968 + 8 * 31;
    ctx.gpr[s2] = 0x80126A68 + 4 * 31;
    ctx.gpr[s3] = ctx.gpr[s4] = record;
    ctx.gpr[s5] = record + 0x50;
    ctx.gpr[s6] = 0x80126AE8;
    ctx.gpr[sp] = 0x801000C0;
    ctx.gpr[ra] = 0x80109000;
    const std::string checks = checks_in(call("stage-o-01", 0x801116A8, 0x801117A8));
    EXPECT_NE((" " + checks + " ").find(" 801117FC "), std::string::npos) << checks;
}

}  // namespace
