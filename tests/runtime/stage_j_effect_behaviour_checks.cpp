// What the effect behaviours leave for the test that picks the set-up: each computes state < 2 into v0 in its entry
// block, so that a run stopped at the next block and resumed there by any runner finds the test's operand set.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000;
enum Register { v0 = 2, v1 = 3, a0 = 4, sp = 29, ra = 31 };

struct StageJEffectBehaviourChecks : CheckRuns {};

TEST_F(StageJEffectBehaviourChecks, TheSetUpTestFindsItsOperandInV0) {
    // Entry, and the block after the test for the running state.
    const std::pair<u32, u32> behaviours[] = {{0x80113904, 0x80113924},
                                              {0x80113AC0, 0x80113AD8},
                                              {0x80113D4C, 0x80113D64},
                                              {0x80113DDC, 0x80113DF8},
                                              {0x80113F84, 0x80113F9C}};
    for (const auto& [entry, test] : behaviours) {
        for (const u8 given : {u8(0), u8(3)}) {
            memory[0x04] = given;
            ctx.gpr[a0] = record;
            ctx.gpr[v0] = 0xEEEE;
            ctx.gpr[sp] = 0x801000C0;
            ctx.gpr[ra] = 0x80109000;
            end_slice_at = test;
            call("stage-j-01", entry, 0);
            EXPECT_EQ(ctx.gpr[v0], given < 2 ? 1u : 0u) << std::hex << entry << " in state " << int(given);
            EXPECT_EQ(ctx.gpr[v1], given) << std::hex << entry;
        }
    }
}

}  // namespace
