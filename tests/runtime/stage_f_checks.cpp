// Where stage F's steered actor bodies check for interrupts: where the sub-state table leads, and not where the start
// of the partner wait runs straight on into the wait; and the order in which a copy in stage G saves its frame.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000;
enum Register { v0 = 2, a0 = 4, s0 = 16, s1 = 17, s2 = 18, sp = 29, ra = 31 };

struct StageFChecks : CheckRuns {
    /// The addresses of the interrupt checks of one call of the partner approach, fresh or from `resume`, with the
    /// actor and its partner both at `record`.
    std::string checks_of(u32 resume) {
        ctx.gpr[a0] = ctx.gpr[s0] = ctx.gpr[s1] = ctx.gpr[s2] = record;
        ctx.gpr[sp] = 0x801000E0;
        ctx.gpr[ra] = 0x80109000;
        return checks_in(call("stage-f-01", 0x8010E864, resume));
    }
};

// The partner approach's table at 0x80109178 leads sub-state 7 to the wait at 0x8010ED84, which checks there. Back
// from the direction call at 0x8010ED7C, the start of the wait stores the heading and runs on into the same block
// without a check, as far as the facing call.
TEST_F(StageFChecks, ThePartnerWaitChecksWhenTheTableLeadsThereAndNotWhenItsStartRunsOn) {
    put_word(0x80109178 + 4 * 7, 0x8010ED84);
    memory[0x06] = 7;
    EXPECT_EQ(checks_of(0).substr(0, 9), "E894 ED84");
    EXPECT_EQ(checks_of(0x8010ED7C).find("ED84"), std::string::npos) << checks_of(0x8010ED7C);
}

// The ground wait saves s0, s1 and ra at sp+16, +20 and +24 from a stack at 0x801000E0; stage G's copy saves ra
// before s1.
TEST_F(StageFChecks, TheGroundWaitOfStageGSavesRaBeforeS1) {
    const auto saves_of = [&](const char* name, u32 entry) {
        ctx.gpr[a0] = record;
        ctx.gpr[sp] = 0x801000E0;
        ctx.gpr[ra] = 0x80109000;
        return matches(call(name, entry, 0), "write32 ([0-9A-F]+)/", "$1");
    };
    EXPECT_EQ(saves_of("stage-f-01", 0x8010E244), "D0 D4 D8");
    EXPECT_EQ(saves_of("stage-g-01", 0x8010B8B8), "D0 D8 D4");
}

// Two blocks that end where the next marker is: the probe's, back from the cosine at 0x8010E05C, holds the ahead
// query's call and delay slot (11 instructions, to its return at 0x8010E088); the wait's step at 0x8010EC70 runs up
// to the finish at 0x8010EC84 (5).
TEST_F(StageFChecks, TheProbeAndTheWaitStepRunUpToTheNextMarker) {
    ctx.gpr[a0] = ctx.gpr[s0] = ctx.gpr[s1] = ctx.gpr[s2] = record;
    ctx.gpr[sp] = 0x801000E0;
    ctx.gpr[ra] = 0x80109000;
    EXPECT_EQ(matches(call("stage-f-01", 0x8010DF90, 0x8010E05C), "block (E05C/[0-9A-F]+)", "$1"), "E05C/B");
    ctx.gpr[v0] = 1;  // the animation has run its course
    EXPECT_EQ(matches(call("stage-f-01", 0x8010E864, 0x8010EC64), "block (EC70/[0-9A-F]+)", "$1"), "EC70/5");
}

// The partner approach keeps the actor in s2 and its partner in s0, as stage I's copy is told to: back from the
// animation call of the wait with v0 = 1, it steps the sub-state +6 of the actor (at 0x80100000), not of the partner
// (at 0x80100080).
TEST_F(StageFChecks, ThePartnerApproachKeepsTheActorInS2AndThePartnerInS0) {
    ctx.gpr[s2] = record;
    ctx.gpr[s0] = record + 0x80;
    ctx.gpr[sp] = 0x801000E0;
    ctx.gpr[ra] = 0x80109000;
    ctx.gpr[v0] = 1;
    memory[0x06] = memory[0x86] = 3;
    call("stage-f-01", 0x8010E864, 0x8010EC64);
    EXPECT_EQ(memory[0x06], 4);
    EXPECT_EQ(memory[0x86], 3);
}

// The ground wait sets its constant s1 = 1 back from the animation call at 0x8010E25C, so the call finds the caller's
// s1.
TEST_F(StageFChecks, TheGroundWaitSetsItsConstantAfterTheAnimationCall) {
    ctx.gpr[a0] = record;
    ctx.gpr[s1] = 0x77;
    ctx.gpr[sp] = 0x801000E0;
    ctx.gpr[ra] = 0x80109000;
    call("stage-f-01", 0x8010E244, 0);
    EXPECT_EQ(ctx.gpr[s1], 0x77u);
}

}  // namespace
