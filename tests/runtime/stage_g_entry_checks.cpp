// What stage G's overlay entry routine answers when its selector table leads out of the routine, and where it checks
// for interrupts on the way to the resident set-up.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 foreign = 0x80124000;
enum Register { a0 = 4, a1 = 5, sp = 29, ra = 31 };

struct StageGEntryChecks : CheckRuns {
    std::string run(u32 entry, u32 resume = 0) {
        ctx.gpr[sp] = 0x801000C0;
        ctx.gpr[ra] = 0x80109000;
        ctx.pc = resume;
        answer = built_module.find(entry)(&ctx);
        return notes();
    }

    host::Module built_module = built("stage-g-01");
    u64 answer = 0;
};

// Selector 0 reads the word at 0x8010A4C4: one that is none of the 25 case blocks is left to, and it is the body's
// answer in place of the interrupt check's; a case block's word stays in the body, and a four-instruction case checks
// where it jumps to the zero base.
TEST_F(StageGEntryChecks, AForeignSelectorWordIsTheAnswer) {
    ctx.gpr[a0] = 0;
    ctx.gpr[a1] = 0;
    put_word(0x8010A4C4, foreign);
    EXPECT_EQ(checks_in(run(0x8012816C)), "80128184 80124000");
    EXPECT_EQ(answer, foreign);
    EXPECT_EQ(ctx.pc, foreign);

    put_word(0x8010A4C4, 0x801281A4);
    EXPECT_EQ(checks_in(run(0x8012816C)), "80128184 801281A4 8012836C 8001D2A8");
}

}  // namespace
