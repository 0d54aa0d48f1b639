// Where stage G's steered types check for interrupts: at a block that a test's branch reaches, though the block before
// it in memory runs into it too.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000;
enum Register { v0 = 2, a0 = 4, s1 = 17, sp = 29, ra = 31 };

struct StageGChecks : CheckRuns {
    std::string checks_of(u32 entry, u32 resume) {
        ctx.gpr[a0] = ctx.gpr[s1] = record;
        ctx.gpr[sp] = 0x801000E0;
        ctx.gpr[ra] = 0x80109000;
        return checks_in(call("stage-g-01", entry, resume));
    }
};

// The moving type, back from a refused action request (v0 = 0) at 0x8010D7C4, with the reversal byte +0x149 at 0:
// the stop test at 0x8010D818 branches on the byte it has read straight to the dust test at 0x8010D864, past the
// block at 0x8010D85C that reads it again after a stop or an accepted request; then the step effects' call.
TEST_F(StageGChecks, TheMovingTypesStopTestBranchesStraightToTheDustTest) {
    ctx.gpr[v0] = 0;
    memory[0x49] = 0;
    EXPECT_EQ(checks_of(0x8010D6B4, 0x8010D7C4), "D80C D818 D864 D8CC AEC4");
    ctx.gpr[v0] = 2;  // taken on: the request's answer 2 skips the stop test for the reread
    EXPECT_EQ(checks_of(0x8010D6B4, 0x8010D7C4), "D7D0 D810 D85C D8CC AEC4");
}

}  // namespace
