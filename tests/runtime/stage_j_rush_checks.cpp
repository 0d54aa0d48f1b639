// Where stage J's rush state reads the frozen flag: before it opens its frame and saves its registers.
#include "tests/runtime/check_runs.h"

namespace {

enum Register { a0 = 4, sp = 29 };

struct StageJRushChecks : CheckRuns {};

TEST_F(StageJRushChecks, TheFrozenFlagIsReadBeforeTheFrameIsSaved) {
    ctx.gpr[a0] = 0x80110000;
    ctx.gpr[sp] = 0x801000E0;
    const std::string noted = call("stage-j-01", 0x8010CEE4, 0);
    const std::string order = matches(noted, "(^|, )(byte|write32) ([0-9A-F]+)/", "$2 $3");
    EXPECT_EQ(order.rfind("byte 800BF809 write32 D8 ", 0), 0u) << order;
}

}  // namespace
