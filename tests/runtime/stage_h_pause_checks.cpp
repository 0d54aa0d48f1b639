// The pause state's sub-state switch tests for each of its two cases and leaves by a jump of its own for any other
// value: a paused actor goes straight from the second test to its pause, and a sub-state past the pause passes
// through the jump to the end.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000;
enum Register { a0 = 4, sp = 29, ra = 31 };

struct StageHPauseChecks : CheckRuns {
    std::string run_with_sub_state(u8 sub_state) {
        memory.fill(0);
        memory[6] = sub_state;  // +0x06, the frozen flag (mirrored at 0x09) clear and the timer (+0x40) 0
        ctx.gpr[a0] = record;
        ctx.gpr[sp] = 0x80100100;
        ctx.gpr[ra] = 0x80109000;
        return call("stage-h-01", 0x8010FCF0, 0);
    }
};

TEST_F(StageHPauseChecks, TheSubStateSwitchKeepsItsDefaultJump) {
    const std::string past = run_with_sub_state(2);
    EXPECT_NE(past.find("block FD28/"), std::string::npos) << past;
    EXPECT_EQ(past.find("block FD68/"), std::string::npos) << past;
    const std::string paused = run_with_sub_state(1);
    EXPECT_EQ(paused.find("block FD28/"), std::string::npos) << paused;
    EXPECT_NE(paused.find("block FD68/"), std::string::npos) << paused;
}

}  // namespace
