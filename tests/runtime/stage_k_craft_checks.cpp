// What stage K's craft sequence answers when its phase table holds a word that no handler starts at: the word itself,
// in place of the interrupt check's answer, with pc at it.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 craft = 0x80100000, foreign = 0x80124000;
enum Register { a0 = 4, sp = 29, ra = 31 };

struct StageKCraftChecks : CheckRuns {};

// Phase 2 takes the word at 0x80109100, which the mirrored memory keeps clear of the phase byte +5.
TEST_F(StageKCraftChecks, AForeignPhaseWordIsTheAnswer) {
    ctx.gpr[a0] = craft;
    ctx.gpr[sp] = 0x801000C0;
    ctx.gpr[ra] = 0x80109000;
    memory[0x05] = 2;
    put_word(0x80109100, foreign);
    const host::Module module = built("stage-k");
    const u64 answer = module.find(0x80110BA0)(&ctx);
    const std::string noted = notes();
    EXPECT_EQ(checks_in(noted), "80110BD4 80124000") << noted;
    EXPECT_EQ(answer, foreign);
    EXPECT_EQ(ctx.pc, foreign);
}

}  // namespace
