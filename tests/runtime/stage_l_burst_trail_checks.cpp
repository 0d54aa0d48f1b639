// Where stage L's burst and trail check for interrupts on their way into the run step: the set-up runs straight on
// into it, so that way has no check at the run step's first block, while a record that is already running branches
// there from the entry and has one.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000, run_burst = 0x80111548, run_trail = 0x80111CA8;
enum Register { a0 = 4, s0 = 16, s1 = 17, sp = 29, ra = 31 };

struct StageLBurstTrailChecks : CheckRuns {
    // The record's lifecycle byte is `state`; the burst resumes with its last particle.
    std::string checks_from(u32 entry, u32 resume, u8 state) {
        memory.fill(0);
        memory[4] = state;
        ctx.gpr[a0] = record;
        ctx.gpr[s0] = record;
        ctx.gpr[s1] = 2;
        ctx.gpr[sp] = 0x801000C0;
        ctx.gpr[ra] = 0x80109000;
        return checks_in(call("stage-l-01", entry, resume));
    }
    static bool has(const std::string& checks, const std::string& address) {
        return (" " + checks + " ").find(" " + address + " ") != std::string::npos;
    }
};

TEST_F(StageLBurstTrailChecks, TheSetUpRunsStraightIntoTheRunStep) {
    // The burst from the size of its last particle, and from its entry while running, up to the resident test call.
    EXPECT_EQ(checks_from(run_burst, 0x80111648, 0), "80111680 8002B278");
    EXPECT_EQ(checks_from(run_burst, 0, 1), "801116A8 8002B278");
    // The trail from its entry: the set-up's last block runs on into the history shift.
    const std::string setting_up = checks_from(run_trail, 0, 0), running = checks_from(run_trail, 0, 1);
    EXPECT_TRUE(has(setting_up, "80111D5C")) << setting_up;
    EXPECT_FALSE(has(setting_up, "80111D64")) << setting_up;
    EXPECT_TRUE(has(running, "80111D64")) << running;
}

}  // namespace
