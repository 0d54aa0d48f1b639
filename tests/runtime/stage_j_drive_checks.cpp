// How stage J's drive member strip drawer takes the half width at its start: it keeps the half in a register for the
// left-hand vertices and reads the right-hand ones back from the frame as a half. And what the scroll tail's entry of
// its own holds, and where the speed machine's table jump goes on.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

enum Register { a0 = 4, sp = 29 };

struct StageJDriveChecks : CheckRuns {};

TEST_F(StageJDriveChecks, TheStripStartReadsTheHalfWidthBackAsAHalf) {
    ctx.gpr[a0] = 0x80110000;
    ctx.gpr[sp] = 0x801000E0;
    put_half(0x8011006C, 40);
    const std::string noted = call("stage-j-01", 0x80114E64, 0);
    // The frame's loads and stores up to the base quad's block, the register saves aside.
    const std::string start = noted.substr(0, noted.find("block 80114EDC"));
    EXPECT_EQ(matches(start, "(^|, )(word|half|write32|write16) (B0|B4|1F8000[0-9A-F]{2})/([0-9A-F]+)", "$2 $3 $4"),
              "write32 B0 28 write32 B0 14 write16 1F800028 FFEC write16 1F800038 FFEC half B0 2 write16 1F800030 14 "
              "half B0 2 write16 1F800040 14")
        << noted;
}

// The scroll tail's entry holds its one block, which runs up to the speed machine: the backward scroll before it is no
// resume point there, and a refused entry is reported as the tail's.
TEST_F(StageJDriveChecks, TheScrollTailEntryHoldsOnlyTheTail) {
    EXPECT_TRUE(call("stage-j-01", 0x80115934, 0x80115934).starts_with("enter 80115934, block 80115934/9"));
    EXPECT_EQ(matches(call("stage-j-01", 0x80115934, 0x801158F8), "bad ([0-9A-F/]+)", "$1"), "80115934/801158F8");
}

// The speed machine's table word: a case continues in the body, and any other word leaves, even one of its own blocks.
TEST_F(StageJDriveChecks, TheSpeedTableLeavesForAnyWordButItsCases) {
    ctx.gpr[a0] = 0x80100000;
    ctx.gpr[sp] = 0x801000E0;
    put_word(0x80109248, 0x80115BFC);
    EXPECT_TRUE(call("stage-j-01", 0x80115958, 0)
                    .ends_with("word 9248/2/0, +1, fetch 801159E0, +4, fetch 801159F0, +1, check 80115BFC"));
    put_word(0x80109248, 0x80115B90);
    EXPECT_NE(call("stage-j-01", 0x80115958, 0).find("check 80115B90, block 80115B90/4"), std::string::npos);
}

}  // namespace
