// How stage H's area completion object leaves its two jump tables: the sequence-step table and the exit table by
// area go on in the body at their own blocks, and a word at which no block of the body starts is the next PC that
// the body leaves to, with the interrupt check's answer as at any exit.
#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 object = 0x80100000, foreign = 0x80124000;
constexpr u32 step_table = 0x80109294, exit_table = 0x801092AC, last_step = 0x80118F24, area_12_exit = 0x80118FB4;
enum Register { a0 = 4, sp = 29 };

struct StageHAreaCompletionChecks : CheckRuns {
    /// A fresh run of the driver of stage-h-01 in the last sequence step of area 12. The memory mirrors every 256
    /// bytes: the object sits at offset 0, the area number at 0x70, the tables from 0x94 and the frame from 0xC0.
    std::string run_last_step(u32 step_word, u32 exit_word) {
        memory[0x04] = 2;
        memory[0x05] = 5;
        memory[0x70] = 12;
        put_word(step_table + 4 * 5, step_word);
        put_word(exit_table + 4 * 2, exit_word);
        ctx.gpr[a0] = object;
        ctx.gpr[sp] = 0x801000E8;
        ctx.pc = 0;
        answer = built_module.find(0x80118C98)(&ctx);
        return notes();
    }

    host::Module built_module = built("stage-h-01");
    u64 answer = 0;
};

TEST_F(StageHAreaCompletionChecks, BothTablesGoOnInTheBody) {
    const std::string checks = checks_in(run_last_step(last_step, area_12_exit));
    EXPECT_NE(checks.find("80118F24 80118F5C 80118FB4 80119014 8011903C"), std::string::npos) << checks;
    EXPECT_EQ(ctx.pc, 0u);  // ra as the test left it
}

TEST_F(StageHAreaCompletionChecks, AForeignWordIsTheNextPc) {
    const std::string steps = checks_in(run_last_step(foreign, area_12_exit));
    EXPECT_EQ(steps.substr(steps.size() - 8), "80124000") << steps;
    EXPECT_EQ(ctx.pc, foreign);
    EXPECT_EQ(answer, check_answer);

    const std::string exits = checks_in(run_last_step(last_step, foreign));
    EXPECT_EQ(exits.substr(exits.size() - 17), "80118F5C 80124000") << exits;
    EXPECT_EQ(ctx.pc, foreign);
    EXPECT_EQ(answer, check_answer);
}

}  // namespace
