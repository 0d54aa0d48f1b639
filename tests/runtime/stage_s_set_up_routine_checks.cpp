// Stage S's stage set-up routine: back from the spawner, one instruction runs straight on into the test of the progress
// byte, which a running set-up routine with no list due reaches through a branch, so only the branch checks for
// interrupts there.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000, stage_set_up_routine = 0x8010BB58;
constexpr u32 progress_byte = 0x16;  // 0x800BF916 in the mirrored memory
enum Register { v0 = 2, s0 = 16, sp = 29, ra = 31 };

struct StageSSetUpRoutineChecks : CheckRuns {
    std::string checks_from(u32 resume) {
        memory.fill(0);
        memory[progress_byte] = 0xFF;  // no resident_80040C00 call: the test goes on to the last call
        ctx.gpr[v0] = 0;               // no list is due
        ctx.gpr[s0] = record;
        ctx.gpr[sp] = 0x80100080;
        ctx.gpr[ra] = 0x80109000;
        return checks_in(call("stage-s-01", stage_set_up_routine, resume));
    }
};

TEST_F(StageSSetUpRoutineChecks, BackFromTheSpawnerItRunsIntoTheProgressTestWithoutACheck) {
    EXPECT_EQ(checks_from(0x8010BBFC), "BC18 80026A68");
}

TEST_F(StageSSetUpRoutineChecks, WithNoListDueItBranchesToTheProgressTest) {
    EXPECT_EQ(checks_from(0x8010BBE8), "BC00 BC18 80026A68");
}

}  // namespace
