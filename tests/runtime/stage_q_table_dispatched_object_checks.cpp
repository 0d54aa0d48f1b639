// Stage Q's table-dispatched object: where its contact block checks for interrupts on the way to its frame's end, and
// what its alias bodies hold.
#include <cstdio>
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000;
enum Register { s0 = 16, sp = 29, ra = 31 };

struct StageQTableDispatchedObjectChecks : CheckRuns {};

// A script that has not ended: the test after the script step sets a0 in its delay slot and so enters the frame's
// end at 0x8010C88C, past the block at 0x8010C888 that sets a0 for the jumps; 0x8010C88C runs into the call of the
// shown frame at 0x8010C890.
TEST_F(StageQTableDispatchedObjectChecks, TheRunningScriptEntersTheFramesEndPastItsFirstInstruction) {
    memory.fill(0);
    memory[0x70] = 2;
    ctx.gpr[s0] = record;
    ctx.gpr[sp] = 0x801000E0;
    ctx.gpr[ra] = 0x80109000;
    EXPECT_EQ(checks_in(call("stage-q-01", 0x8010C6B8, 0x8010C870)), "C88C 80077EBC");
}

// The alias bodies of stage-q-03's behaviour routine and of stage-q-04's appearance routine start at their lowest
// secondary entries.
TEST_F(StageQTableDispatchedObjectChecks, TheAliasBodiesStartAtTheirFirstSecondaryEntries) {
    const struct {
        const char* module;
        u32 stub, before;
    } refused[] = {{"stage-q-03", 0x8010C6E4, 0x8010C6B8}, {"stage-q-04", 0x8010C5A8, 0x8010C588}};
    for (const auto& [module, stub, before] : refused) {
        char bad[32];
        std::snprintf(bad, sizeof bad, "%X/%X", stub & 0xFFFF, before & 0xFFFF);
        EXPECT_EQ(matches(call(module, stub, before), "bad ([0-9A-F/]+)", "$1"), bad) << module;
    }
}

}  // namespace
