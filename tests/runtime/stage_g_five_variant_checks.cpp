// Where the five-variant object's bodies check for interrupts: after each test's branch, taken or not, and not where
// a block that ends without a branch runs into the next.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000;
enum Register { v0 = 2, a0 = 4, s0 = 16, s1 = 17, s2 = 18, s3 = 19, sp = 29, ra = 31 };

struct StageGFiveVariantChecks : CheckRuns {
    std::string checks_of(u32 entry, u32 resume = 0) {
        ctx.gpr[a0] = ctx.gpr[s0] = record;
        if (resume != 0) ctx.gpr[s1] = 1;
        ctx.gpr[sp] = 0x801000E0;
        ctx.gpr[ra] = 0x80109000;
        return checks_in(call("stage-g-01", entry, resume));
    }
};

// The spawning variant, back from the allocator at 0x80119A88 with a record: the record's set-up at 0x80119A94 runs
// straight into the random reload at 0x80119AB4, which so checks only when the allocator gave nothing.
TEST_F(StageGFiveVariantChecks, TheSpawningVariantsReloadChecksOnlyWhenNothingWasMade) {
    ctx.gpr[v0] = record + 0x80;
    EXPECT_EQ(checks_of(0x801199EC, 0x80119A88), "80119A94 8009A450");  // then the call of resident_rand
    ctx.gpr[v0] = 0;
    EXPECT_EQ(checks_of(0x801199EC, 0x80119A88), "80119AB4 8009A450");
}

// The first set's replacement in sub-state 0 with the phase bit 0x80 of 0x800BF9FE set and the id +0x60 = 0x92: the
// test for 0x92 at 0x80118D48 falls through into the id store at 0x80118D50, which so checks, as a branch's block.
TEST_F(StageGFiveVariantChecks, TheReplacementChecksAfterTheSingleKeyTest) {
    memory[0x06] = 0;
    memory[0xFE] = 0x80;
    put_half(record + 0x60, 0x92);
    EXPECT_EQ(checks_of(0x80118C54), "80118C84 80118C90 80118CBC 80118D04 80118D48 80118D50 80118EB4 80119E68");
}

}  // namespace
