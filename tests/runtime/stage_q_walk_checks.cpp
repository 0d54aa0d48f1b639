// Where stage Q's object walks check for interrupts. The call made for an entry returns to a block of one
// instruction, which runs straight on into the test for the next entry, so that test makes no check of its own.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

enum Register { s0 = 16, s1 = 17, sp = 29, ra = 31 };

struct StageQWalkChecks : CheckRuns {
    // With nothing left to walk; the frame's saves lie at 0x801000D0 and up, the saved return address at 0xDC.
    std::string checks_from(const char* module, u32 entry, u32 resume) {
        memory.fill(0);
        put_word(0x801000DC, 0x80109000);
        ctx.gpr[s0] = 0x80100040;  // a chain record whose next link, at 0x64, is 0
        ctx.gpr[sp] = 0x801000C0;
        return checks_in(call(module, entry, resume));
    }
};

TEST_F(StageQWalkChecks, TheReturnOfAnEntrysCallRunsIntoTheNextEntrysTest) {
    for (const char* module : {"stage-q-01", "stage-q-02"}) {
        SCOPED_TRACE(module);
        // The object walk after kind 103's contact, and the chain walk after a solid object.
        EXPECT_EQ(checks_from(module, 0x80109398, 0x8010958C), "95A0 9000");
        EXPECT_EQ(checks_from(module, 0x801095B8, 0x801096CC), "96E0 96F0 9000");
    }
}

TEST_F(StageQWalkChecks, TheNoticingWindowReadsItsSpanAfterTheHeights) {
    // A walker at 0x80100080 and an object at 0x80100040, in range: from the return of the distance, the halves
    // read are the walker's top (+0x84), the two heights (+0x32) and last the walker's span (+0x86).
    memory.fill(0);
    ctx.gpr[2] = 0;
    ctx.gpr[s0] = 0x80100040;
    ctx.gpr[s1] = 0x80100080;
    ctx.gpr[sp] = 0x801000C0;
    const std::string noted = call("stage-q-01", 0x80109398, 0x80109530);
    EXPECT_EQ(matches(noted, "half ([0-9A-F]+)/", "$1"), "100 104 B2 72 106");
}

}  // namespace
