// The waiting step reads its step byte once for the bound test and the table's index, the placement reads the link
// before the parent, and the end of the ride reads the actor's state once for both of its tests. Its reaction to the
// buttons tests the count that it has just stored, and reads it again only for the long wait.
#include <iterator>
#include <regex>
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000;
enum Register { a0 = 4, a1 = 5, a2 = 6, s0 = 16, s1 = 17, s2 = 18, sp = 29, ra = 31 };

struct WaitingStepChecks : CheckRuns {
    /// All that a run of `entry` in stage-e-01 asks of the host, with the record as the actor, its link and its
    /// parent; from the return address `resume`, if given.
    std::string notes_of(u32 entry, u32 resume = 0) {
        ctx.gpr[a0] = ctx.gpr[a1] = ctx.gpr[s0] = ctx.gpr[s1] = ctx.gpr[s2] = record;
        ctx.gpr[a2] = 0;
        ctx.gpr[sp] = 0x80100100;  // the frame lies clear of the step table, mirrored at 0xA0
        ctx.gpr[ra] = 0x80109000;
        return call("stage-e-01", entry, resume);
    }

    /// How many loads of `address` there are in `seen`; records' offsets stand alone.
    static long loads_of(const std::string& seen, const std::string& address) {
        const std::regex load{"(byte|half|word) " + address + "/"};
        return std::distance(std::sregex_iterator{seen.begin(), seen.end(), load}, std::sregex_iterator{});
    }
};

// Step 0, whose table word (0x80108FA0) leads to its own block: one load of +0x07 before the block's call.
TEST_F(WaitingStepChecks, TheStepReadsItsStepByteOnce) {
    put_word(0x80108FA0, 0x8010A584);
    const std::string seen = notes_of(0x8010A530);
    EXPECT_EQ(loads_of(seen, "7"), 1) << seen;
    EXPECT_NE(seen.find("A584"), std::string::npos) << seen;
}

// Back from the sine with the state +0x05 at 4 and the step +0x07 at 0, the ride goes on: +0x05 is read once for the
// test against 9 and the test against 4.
TEST_F(WaitingStepChecks, TheEndTestReadsTheStateOnce) {
    memory[5] = 4;
    memory[7] = 0;
    const std::string seen = notes_of(0x8010A530, 0x8010A94C);
    EXPECT_EQ(loads_of(seen, "5"), 1) << seen;
    EXPECT_EQ(seen.find("write8 5/"), std::string::npos) << seen;
}

// With step 7, past the table, only the placement runs; without a linked record (+0x158 = 0) it reads that word
// before the parent's +0x10, and places only the height.
TEST_F(WaitingStepChecks, ThePlacementReadsTheLinkBeforeTheParent) {
    memory[7] = 7;
    const std::string seen = notes_of(0x8010A530);
    ASSERT_EQ(loads_of(seen, "158"), 1) << seen;
    EXPECT_LT(seen.find("word 158/"), seen.find("word 10/")) << seen;
    EXPECT_NE(seen.find("write16 32/"), std::string::npos) << seen;
}

// With no mask or button matching, the new count 1 goes by the hand-on test and the choice to the long wait test: two
// loads of +0x42, one before the store of the new count and one after it.
TEST_F(WaitingStepChecks, TheReactionTestsTheCountThatItStored) {
    memory[0x42] = 0;
    const std::string seen = notes_of(0x8010A32C);
    EXPECT_EQ(loads_of(seen, "42"), 2) << seen;
    EXPECT_LT(seen.find("write16 42/1"), seen.rfind("half 42/")) << seen;
    EXPECT_NE(seen.find("check 80062A30"), std::string::npos) << seen;
}

}  // namespace
