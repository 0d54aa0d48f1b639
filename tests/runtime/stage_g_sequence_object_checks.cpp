// Where four of stage G's sequence objects check for interrupts, and what they answer: the hand-over steps end their
// answer-1 step with a jump over the one-instruction answer 0 into the return; the switches on the state and life
// bytes pass the compiled compare trees; and a step-table word that no step starts at is the body's answer.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000, foreign = 0x80124000;
enum Register { v0 = 2, a0 = 4, s0 = 16, sp = 29, ra = 31 };

struct StageGSequenceObjectChecks : CheckRuns {
    /// The noted run of `entry` of stage-g-01 from `resume` (0: a fresh call), with the record in a0 and s0 and a
    /// frame whose saved ra, at sp+0x14 or sp+0x28, is the return 0x80109000.
    std::string run(u32 entry, u32 resume = 0) {
        ctx.gpr[a0] = ctx.gpr[s0] = record;
        ctx.gpr[sp] = 0x801000C0;
        ctx.gpr[ra] = 0x80109000;
        put_word(0x801000D4, 0x80109000);
        put_word(0x801000E8, 0x80109000);
        ctx.pc = resume;
        answer = built_module.find(entry)(&ctx);
        return notes();
    }

    host::Module built_module = built("stage-g-01");
    u64 answer = 0;
};

// The hand-over steps (0x8011F120) through their table at 0x8010973C: the last step answers 1 and jumps over the
// one-instruction answer 0 at 0x8011F228 into the return at 0x8011F22C, which checks there; a waiting step branches
// to the answer 0, which runs on into the return without a check. The body ends at 0x8011F238, before the next.
TEST_F(StageGSequenceObjectChecks, TheHandOverStepsAnswerThroughTheReturnBlock) {
    put_word(0x8010973C + 4 * 3, 0x8011F1DC);
    put_word(0x8010973C + 4 * 4, 0x8011F210);
    memory[0x78] = 4;
    EXPECT_EQ(checks_in(run(0x8011F120)), "8011F144 8011F210 8011F22C 9000");
    EXPECT_EQ(ctx.gpr[v0], 1u);
    memory[0x78] = 3;  // +0x79 = 0: the step waits
    EXPECT_EQ(checks_in(run(0x8011F120)), "8011F144 8011F1DC 8011F228 9000");
    EXPECT_EQ(ctx.gpr[v0], 0u);
}

// The drivers' life switch and the handlers' state switches pass the compiled compare trees: a driver's set-up
// (life 0) calls the state-table set-up from the block 0x8011F558, its release (life 3) leaves from 0x8011F624; the
// wandering object's wait (state 0) calls the resident test from 0x8011F28C; the companion object's wait begins
// at 0x8011FA0C and its table step at 0x8011FA44.
TEST_F(StageGSequenceObjectChecks, TheSwitchesPassTheCompiledCompareTrees) {
    EXPECT_EQ(checks_in(run(0x8011F504)), "8011F524 8011F52C 8011F558 80040CDC");
    memory[0x04] = 3;
    EXPECT_EQ(checks_in(run(0x8011F504)), "8011F524 8011F53C 8011F548 8011F624 8007A624");
    memory[0x04] = 0;
    EXPECT_EQ(checks_in(run(0x8011F8E0)), "8011F900 8011F908 8011F934 80040CDC");
    EXPECT_EQ(checks_in(run(0x80120070)), "80120090 80120098 801200C4 80040CDC");
    EXPECT_EQ(checks_in(run(0x8011F23C)), "8011F260 8011F268 8011F28C 8007778C");
    EXPECT_EQ(checks_in(run(0x8011F9B4)), "8011F9DC 8011F9E8 8011FA0C 8011FFCC 80041098");
    memory[0x05] = 1;
    EXPECT_EQ(checks_in(run(0x8011F9B4)).substr(0, 17), "8011FA44 8011FA58");
}

// A step-table word that leads to no step of the body leaves to it and is the body's answer, in place of the
// interrupt check's: the progress-selected object's scene choice (0x800BF9F9 = 3: the word at 0x80109758), back from
// its submit call, and the companion object's step table (+6 = 0: the word at 0x80109768). The hand-over steps
// answer the check as any exit does.
TEST_F(StageGSequenceObjectChecks, AForeignStepWordIsTheAnswer) {
    memory[0x70] = 255;
    memory[0xF9] = 3;
    put_word(0x80109758, foreign);
    EXPECT_EQ(checks_in(run(0x8011F6EC, 0x8011F790)), "8011F7A0 8011F7B0 8011F7BC 8011F7D8 80124000");
    EXPECT_EQ(answer, foreign);
    EXPECT_EQ(ctx.pc, foreign);

    memory[0x05] = 1;
    put_word(0x80109768, foreign);
    EXPECT_EQ(checks_in(run(0x8011F9B4)), "8011FA44 8011FA58 80124000");
    EXPECT_EQ(answer, foreign);
    EXPECT_EQ(ctx.pc, foreign);

    memory[0x78] = 2;
    put_word(0x8010973C + 4 * 2, foreign);
    EXPECT_EQ(checks_in(run(0x8011F120)), "8011F144 80124000");
    EXPECT_EQ(answer, check_answer);
}

}  // namespace
