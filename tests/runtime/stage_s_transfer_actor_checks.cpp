// Stage S's transfer actors: what the alias bodies behind the flow controller's entries hold, and the shared tail by
// which the state routines without a side selector go back to their watch.
#include <cstdio>
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 actor = 0x80100000;
enum Register { v0 = 2, v1 = 3, s0 = 16, sp = 29, ra = 31 };

struct StageSTransferActorChecks : CheckRuns {
    /// The refusal that the alias body behind `stub` gives a resume at `point`: "FIRST/POINT", or "" when it is held.
    std::string refusal(const host::Module& module, u32 stub, u32 point) {
        return matches(call(module, stub, point), "bad ([0-9A-F/]+)", "$1");
    }
    static std::string refused_by(u32 first, u32 point) {
        char bad[32];
        std::snprintf(bad, sizeof bad, "%X/%X", first & 0xFFFF, point & 0xFFFF);
        return bad;
    }
    /// The interrupt checks of a run resumed at `resume` with v0 = `answer`, up to the return to the caller.
    std::string checks_from(const host::Module& module, u32 entry, u32 resume, u32 answer) {
        memory.fill(0);
        ctx.gpr[s0] = actor;
        ctx.gpr[sp] = 0x80100080;
        put_word(0x80100080 + 20, 0x80109000);  // the caller's ra in the open frame
        ctx.gpr[v0] = answer;
        return checks_in(call(module, entry, resume));
    }
};

// The set-up's jump to its variant always leaves to the host, which enters the variant, one of the routine's resume
// points, afresh; the body answers the word. The active frame's jump to a handler goes on inside the body.
TEST_F(StageSTransferActorChecks, TheSetUpLeavesForItsVariant) {
    memory.fill(0);
    put_word(0x801090E0, 0x8010B460);  // the variant of link id 0
    ctx.gpr[s0] = actor;
    ctx.gpr[v1] = 0;  // the link id, as the block before read it
    ctx.gpr[sp] = 0x80100080;
    ctx.pc = 0x8010B420;
    const u64 answer = built("stage-s-02").find(0x8010B24C)(&ctx);
    EXPECT_EQ(ctx.pc, 0x8010B460u);
    EXPECT_EQ(ctx.gpr[v0], 0x8010B460u);
    EXPECT_EQ(answer, 0x8010B460u);
}

// Stage-s-01's entry into the set-up holds the offset copies, the variants and the epilogue: not the dispatch, the
// resident_80051B70 call, the active frame or state 3's call of resident_8007A624.
TEST_F(StageSTransferActorChecks, TheSetUpEntryHoldsTheCopiesTheVariantsAndTheEpilogue) {
    const host::Module module = built("stage-s-01");
    for (const u32 refused : {0x8010B24Cu, 0x8010B2A8u, 0x8010B2C8u, 0x8010B2D0u, 0x8010B314u, 0x8010B590u, 0x8010B5C8u,
                              0x8010B874u, 0x8010B8E4u, 0x8010B8FCu})
        EXPECT_EQ(refusal(module, 0x8010B328, refused), refused_by(0x8010B328, refused)) << std::hex << refused;
    for (const u32 held :
         {0x8010B328u, 0x8010B408u, 0x8010B420u, 0x8010B440u, 0x8010B458u, 0x8010B568u, 0x8010B574u, 0x8010B904u})
        EXPECT_EQ(refusal(module, 0x8010B328, held), "") << std::hex << held;
}

// Stage-s-01's entry for area 5 holds the first wait and the epilogue; stage-s-04's holds the epilogue alone.
TEST_F(StageSTransferActorChecks, TheExitSequenceEntriesHoldOnlyWhatTheyRun) {
    const host::Module first = built("stage-s-01"), fourth = built("stage-s-04");
    for (const u32 refused : {0x8010A67Cu, 0x8010A6A0u, 0x8010A6C0u, 0x8010A6D8u, 0x8010A728u, 0x8010A78Cu, 0x8010A794u,
                              0x8010A79Cu, 0x8010A7A4u})
        EXPECT_EQ(refusal(first, 0x8010A704, refused), refused_by(0x8010A704, refused)) << std::hex << refused;
    for (const u32 held : {0x8010A704u, 0x8010A70Cu, 0x8010A714u, 0x8010A7D8u})
        EXPECT_EQ(refusal(first, 0x8010A704, held), "") << std::hex << held;
    for (const u32 refused : {0x8010A67Cu, 0x8010A704u, 0x8010A70Cu, 0x8010A7A4u})
        EXPECT_EQ(refusal(fourth, 0x8010A7D8, refused), refused_by(0x8010A7D8, refused)) << std::hex << refused;
    EXPECT_EQ(refusal(fourth, 0x8010A7D8, 0x8010A7D8), "");
}

// The end of an arrival and of a departure clear the sub-state in the one block that the hold's last step runs into
// (in the second routine, the departure), so they branch there and pass its interrupt check; the epilogue after it
// is run into and checks none.
TEST_F(StageSTransferActorChecks, TheWaysBackToTheWatchShareTheirTail) {
    const host::Module module = built("stage-s-03");
    EXPECT_EQ(checks_from(module, 0x8010ADC4, 0x8010AEA8, 1), "AEB0 B078 9000");  // arrival done
    EXPECT_EQ(checks_from(module, 0x8010ADC4, 0x8010AF3C, 0), "AF50 B078 9000");  // transfer published
    EXPECT_EQ(checks_from(module, 0x8010B08C, 0x8010B150, 1), "B158 B238 9000");  // arrival done
    EXPECT_EQ(checks_from(module, 0x8010B08C, 0x8010B1EC, 0), "B200 9000");       // transfer published
}

}  // namespace
