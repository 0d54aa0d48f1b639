// What stage K's sliding element answers when its step table names a block it does not hold: the word leaves to the
// host and is the body's answer, in place of the interrupt check's; a word it holds runs on in the body.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000, foreign = 0x80124000;
enum Register { a0 = 4, sp = 29, ra = 31 };

struct StageKElementStepChecks : CheckRuns {
    /// Runs the element with step 1 (+7), whose word is the second of the table at 0x80109078 (mirrored at 0x7C).
    std::string run(u32 word) {
        memory.fill(0);
        memory[0x07] = 1;
        put_word(0x8010907C, word);
        ctx.gpr[a0] = record;
        ctx.gpr[sp] = 0x801000C0;
        ctx.gpr[ra] = 0x80109000;
        ctx.pc = 0;
        answer = built_module.find(0x8010D0C0)(&ctx);
        return notes();
    }

    host::Module built_module = built("stage-k");
    u64 answer = 0;
};

TEST_F(StageKElementStepChecks, AForeignStepWordIsTheAnswer) {
    const std::string noted = run(foreign);
    EXPECT_NE(noted.find("check 80124000"), std::string::npos) << noted;
    EXPECT_EQ(answer, foreign);
    EXPECT_EQ(ctx.pc, foreign);

    // The start step's word in the same slot runs on in the body, which returns to its caller.
    run(0x8010D100);
    EXPECT_NE(answer, u64{0x8010D100});
    EXPECT_EQ(memory[0x07], 2);
}

}  // namespace
