// The linked object's state machine reads its state byte once: the bound test and the table's index come from the
// same load. Its reaction to the buttons tests the count that it has just stored, and reads it again only for the
// long wait.
#include <iterator>
#include <regex>
#include <string>
#include <utility>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000;
enum Register { a0 = 4, a1 = 5, a2 = 6, sp = 29, ra = 31 };

struct StageHLinkedChecks : CheckRuns {
    /// All that a run of `entry` in `module` asks of the host, with the record as the object and its link.
    std::string notes_of(const std::string& module, u32 entry, u32 resume = 0) {
        ctx.gpr[a0] = ctx.gpr[a1] = record;
        ctx.gpr[a2] = 0;
        ctx.gpr[sp] = 0x80100100;  // the frame lies clear of the state table, mirrored at 0xC0
        ctx.gpr[ra] = 0x80109000;
        return call(module, entry, resume);
    }

    /// How many loads of `address` there are in `seen`; records' offsets stand alone.
    static long loads_of(const std::string& seen, const std::string& address) {
        const std::regex load{"(byte|half|word) " + address + "/"};
        return std::distance(std::sregex_iterator{seen.begin(), seen.end(), load}, std::sregex_iterator{});
    }
};

// State 0, whose table word (0x80108FC0, mirrored at 0xC0) leads to its own routine: one load of +0x07 before the
// routine's call.
TEST_F(StageHLinkedChecks, TheStateMachineReadsItsStateOnce) {
    put_word(0x80108FC0, 0x8010B53C);
    std::string seen = notes_of("stage-h-01", 0x8010B4E8);
    EXPECT_EQ(loads_of(seen, "7"), 1) << seen;
    EXPECT_NE(seen.find("B53C"), std::string::npos) << seen;
    put_word(0x80108FC0, 0x8010ACD8);
    seen = notes_of("stage-j-01", 0x8010AC84);
    EXPECT_EQ(loads_of(seen, "7"), 1) << seen;
}

// State 6 (table word 0x8010B75C) with a move bit and neither mask: the masks are tested against the bits read at
// the state's start, and only the move test reads them again.
TEST_F(StageHLinkedChecks, TheChoiceTestsTheMasksAgainstTheBitsThatItRead) {
    memory[7] = 6;
    put_word(0x80108FC0 + 4 * 6, 0x8010B75C);
    put_half(0x800ECF54, 0x10);
    std::string seen = notes_of("stage-h-01", 0x8010B4E8);
    EXPECT_EQ(loads_of(seen, "800ECF54"), 2) << seen;
    EXPECT_EQ(loads_of(seen, "1F80016C") + loads_of(seen, "1F80016E"), 2) << seen;
    EXPECT_GT(seen.find("half 800ECF54", seen.find("block B7FC")), seen.find("block B7FC")) << seen;
    memory[7] = 6;
    put_word(0x80108FC0 + 4 * 6, 0x8010AEF8);
    seen = notes_of("stage-j-01", 0x8010AC84);
    EXPECT_EQ(loads_of(seen, "800ECF54"), 2) << seen;
}

// With no mask or button matching, the new count 1 goes by the hand-on test and the choice to the long wait test: two
// loads of +0x42, one before the store of the new count and one after it.
TEST_F(StageHLinkedChecks, TheReactionTestsTheCountThatItStored) {
    for (const auto& [module, entry] : {std::pair{"stage-h-01", 0x8010B2F8u}, std::pair{"stage-j-01", 0x8010AA94u}}) {
        memory[0x42] = 0;
        const std::string seen = notes_of(module, entry);
        EXPECT_EQ(loads_of(seen, "42"), 2) << seen;
        EXPECT_LT(seen.find("write16 42/1"), seen.rfind("half 42/")) << seen;
        EXPECT_NE(seen.find("check 80062A30"), std::string::npos) << seen;
    }
}

}  // namespace
