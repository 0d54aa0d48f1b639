// The lead end turns its set-up heading in two arms, as the partner end does: the other types fall through to an arm
// that jumps past the first type's arm, and both meet at the block that stores the heading.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000;
enum Register { a0 = 4, s0 = 16, sp = 29, ra = 31 };

struct StageJDriveEndChecks : CheckRuns {
    /// The run of `entry` from the return address `resume` of its ground-angles call, for an end of type `type`.
    std::string turn(u32 entry, u32 resume, u8 type) {
        memory.fill(0);
        memory[3] = type;  // +0x03
        ctx.gpr[a0] = record;
        ctx.gpr[s0] = record;
        ctx.gpr[sp] = 0x80100100;
        ctx.gpr[ra] = 0x80109000;
        return call("stage-j-01", entry, resume);
    }
    static bool ran(const std::string& noted, const char* block) { return noted.find(block) != std::string::npos; }
};

TEST_F(StageJDriveEndChecks, TheLeadEndTurnsInAnArmForEachType) {
    const std::string first = turn(0x80114C6C, 0x80114CD8, 0);
    EXPECT_FALSE(ran(first, "block 80114CF0/")) << first;
    EXPECT_TRUE(ran(first, "block 80114CF8/1,")) << first;
    EXPECT_TRUE(ran(first, "block 80114CFC/4,")) << first;
    const std::string other = turn(0x80114C6C, 0x80114CD8, 1);
    EXPECT_TRUE(ran(other, "block 80114CF0/2,")) << other;
    EXPECT_FALSE(ran(other, "block 80114CF8/")) << other;
    EXPECT_TRUE(ran(other, "block 80114CFC/4,")) << other;
}

TEST_F(StageJDriveEndChecks, TheLeadPlacementTurnsInTheSameArms) {
    const std::string first = turn(0x80114D50, 0x80114D6C, 0);
    EXPECT_FALSE(ran(first, "block 80114D84/")) << first;
    EXPECT_TRUE(ran(first, "block 80114D8C/1,")) << first;
    EXPECT_TRUE(ran(first, "block 80114D90/4,")) << first;
    const std::string other = turn(0x80114D50, 0x80114D6C, 1);
    EXPECT_TRUE(ran(other, "block 80114D84/2,")) << other;
    EXPECT_TRUE(ran(other, "block 80114D90/4,")) << other;
}

}  // namespace
