// Where built stage E bodies of the kind-switched object check for interrupts: not where a block without a branch
// runs into the next.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000, stack = 0x801000E0;
enum Register { s0 = 16, sp = 29, ra = 31 };

struct StageEKindChecks : CheckRuns {
    /// The addresses of the interrupt checks of the run from `resume` in the module `name`, with the record in s0 and
    /// a frame of 24 bytes at `stack` whose ra is 0x80109000.
    std::string checks_of(const char* name, u32 entry, u32 resume) {
        ctx.gpr[s0] = record;
        ctx.gpr[sp] = stack;
        put_word(stack + 20, 0x80109000);
        return checks_in(call(name, entry, resume));
    }
};

// The counted finish: back from its last call at 0x80112F2C, the count's block runs straight into the release at
// 0x80112F54, which stores the state and returns; only the return checks.
TEST_F(StageEKindChecks, TheCountedFinishRunsIntoItsReleaseWithoutACheck) {
    EXPECT_EQ(checks_of("stage-e-02", 0x80112EFC, 0x80112F2C), "9000");
}

}  // namespace
