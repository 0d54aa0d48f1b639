// The pitched dash reads the frozen byte before it opens its frame, and a frozen actor returns from there.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000;
enum Register { a0 = 4, sp = 29, ra = 31 };

struct StageHPitchedDashChecks : CheckRuns {};

TEST_F(StageHPitchedDashChecks, TheFrozenByteIsReadBeforeTheFrameIsSaved) {
    memory.fill(0);
    memory[9] = 1;  // 0x800BF809, mirrored
    ctx.gpr[a0] = record;
    ctx.gpr[sp] = 0x80100100;
    ctx.gpr[ra] = 0x80109000;
    const std::string noted = call("stage-h-01", 0x80111B34, 0);
    const auto frozen = noted.find("byte 800BF809/"), saved = noted.find("write32 ");
    ASSERT_NE(frozen, std::string::npos) << noted;
    ASSERT_NE(saved, std::string::npos) << noted;
    EXPECT_LT(frozen, saved) << noted;
    EXPECT_EQ(noted.find("byte 6/"), std::string::npos) << noted;  // the sub-state is not read
}

}  // namespace
