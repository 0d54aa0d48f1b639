// What stage J's layer step reads and multiplies, in order: each span before the view angle that scales it, and the
// span as the multiplier's first operand.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000;
enum Register { a3 = 7, sp = 29, ra = 31 };

struct StageJLayerPositionChecks : CheckRuns {};

// Spans 640 and 2280, wraps 640 and 126, the view turned a half (0x800) and pitched 0x100.
TEST_F(StageJLayerPositionChecks, EachSpanIsReadBeforeItsAngleAndMultipliedByIt) {
    put_half(record + 0x2C, 640);
    put_half(record + 0x2E, 2280);
    put_half(record + 0x30, 640);
    put_half(record + 0x32, 126);
    memory[0x11] = 8;
    memory[0x38] = 1;
    put_half(0x1F8000F0, 0x100);
    put_half(0x1F8000F2, 0x800);
    ctx.gpr[a3] = record;
    ctx.gpr[sp] = 0x801000C0;
    ctx.gpr[ra] = 0x80109000;
    const std::string noted = call("stage-j-01", 0x801141D4, 0);
    EXPECT_EQ(matches(noted, "(half|byte) ([0-9A-F]+)/", "$1:$2"),
              "half:2C half:1F8000F2 half:30 half:2E half:1F8000F0 byte:11 half:32 byte:38");
    EXPECT_EQ(matches(noted, "signed ([0-9A-F]+)", "$1"), "280 8E8");
}

}  // namespace
