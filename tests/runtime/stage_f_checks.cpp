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

namespace {

// The landing and fall step of the actor set, after the ground probe's return. The face-partner state (probe back at
// 0x8010F200) checks on the ground at 0x8010F210 and, above a fall speed of 0x1400, at the thud's call 0x8010F224; in
// the air at 0x8010F238 and at the cap 0x8010F25C, which runs on into the y step at 0x8010F260 without a check. Resumed
// inside the body, the return goes to the zero that the frame's ra slot holds.
struct ActorSetFallChecks : CheckRuns {
    std::string checks_from(u32 entry, u32 resume, u8 contact, u16 fall_speed) {
        ctx.gpr[a0] = ctx.gpr[s0] = record;
        ctx.gpr[sp] = 0x801000E0;
        ctx.gpr[ra] = 0x80109000;
        memory[0x29] = contact;
        put_half(record + 0x50, fall_speed);
        return checks_in(call("stage-f-01", entry, resume));
    }
};

TEST_F(ActorSetFallChecks, TheFacePartnerStepChecksWhereItsCopiesHaveBlocks) {
    EXPECT_EQ(checks_from(0x8010F08C, 0x8010F200, 0x81, 0x1401), "F210 F224 80074590");
    EXPECT_EQ(checks_from(0x8010F08C, 0x8010F200, 0x81, 0x1400), "F210 F230 F274 0");
    EXPECT_EQ(checks_from(0x8010F08C, 0x8010F200, 0, 0x2C00), "F238 F25C 0");
}

// The second dispatcher's return to main state 1 has the same step after its probe at 0x80111D74; its last block also
// jumps to the common return at 0x8011220C, which follows the handler's table case there.
TEST_F(ActorSetFallChecks, TheDispatchersStepEndsWithTheJumpOut) {
    EXPECT_EQ(checks_from(0x80111B10, 0x80111D74, 0, 0x2C00), "80111DAC 80111DD0 8011220C 0");
    EXPECT_EQ(checks_from(0x80111B10, 0x80111D74, 0x81, 0), "80111D84 80111DA4 8011220C 0");
}

// Both direction calls of the waypoint travels load the stored dz (+0x4C) before dx (+0x48), in either variant.
TEST_F(StageFChecks, TheWaypointTravelsLoadTheWaysDzBeforeItsDx) {
    for (const u32 resume : {0x8012FDD0u, 0x8012FDE8u, 0x80130154u, 0x8013016Cu}) {
        ctx.gpr[s0] = record;
        ctx.gpr[sp] = 0x801000E0;
        const u32 entry = resume < 0x8012FFD4 ? 0x8012FC50 : 0x8012FFD4;
        EXPECT_EQ(matches(call("stage-f-01", entry, resume), "(^|, )half ([0-9A-F]+)/", "$2"), "4C 48")
            << std::hex << resume;
    }
}

}  // namespace
