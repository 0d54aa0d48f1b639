// Where the linked drivers' step and the strip end check for interrupts at the head of the sections that they hold
// more than once: where a branch leads to a copy's first block, and not where the block before it runs into it.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000;
enum Register { a0 = 4, s0 = 16, sp = 29, ra = 31 };

struct LinkedChecks : CheckRuns {
    /// The addresses of the interrupt checks of a run of `entry` in stage-e-01 with the record in a0 and s0; from the
    /// return address `resume`, if given.
    std::string checks_of(u32 entry, u32 resume = 0) {
        ctx.gpr[a0] = ctx.gpr[s0] = record;
        ctx.gpr[sp] = 0x801000E0;
        ctx.gpr[ra] = 0x80109000;
        return checks_in(call("stage-e-01", entry, resume));
    }
};

// The step's turn stands at 0x801270E8 for the driving state, which the entry's first test branches to, and at
// 0x801271EC for the following state, which the two-instruction block at 0x801271E4 runs into. The link record
// (here the record itself) drives with 1, forward; the partner's signal +0x5E is 0.
TEST_F(LinkedChecks, TheStepsTurnChecksWhereItIsBranchedToOnly) {
    memory[0x4A] = 1;
    memory[0x05] = 1;  // driving
    EXPECT_EQ(checks_of(0x8012702C).substr(0, 17), "801270E8 80127154");
    memory[0x05] = 2;  // following
    EXPECT_EQ(checks_of(0x8012702C).substr(0, 44), "80127064 80127080 801271E4 80127258 8012726C");
}

// Back from the resident test call, the strip end in companion mode 1 (+0xBF) below a moving strip (+0x4A, the strip
// being the record itself) tests its variant. Variant 1 runs from 0x801283F4 into its spawn test at 0x801283FC;
// variant 2 branches to its own at 0x80128448.
TEST_F(LinkedChecks, TheStripEndsSpawnTestChecksWhereItIsBranchedToOnly) {
    memory[0xBF] = 1;
    memory[0x4A] = 1;
    memory[0x03] = 1;
    EXPECT_EQ(checks_of(0x80127E94, 0x80128344),
              "80128390 80128398 801283B0 801283C0 801283D0 801283E8 801283F4 80128410 80128430 80112948");
    memory[0x03] = 2;
    EXPECT_EQ(checks_of(0x80127E94, 0x80128344),
              "80128390 80128398 801283B0 801283C0 80128448 8012845C 8012847C 80112948");
}

}  // namespace
