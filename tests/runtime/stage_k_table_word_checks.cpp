// How stage K's six-phase effect and launched object leave their jump tables: a word at which the body holds no
// target is the next PC, and the body answers that word itself, not the interrupt check's answer. Also where the
// effect's last offset case runs on into the shared lowering step without an interrupt check.
#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 object = 0x80100000, foreign = 0x80124000;
constexpr u32 scale_table = 0x8010908C, offset_table = 0x801090AC, anchored_table = 0x801090CC;
constexpr u32 behave = 0x8010D590, launched = 0x8010DB68;
enum Register { a0 = 4, s0 = 16, sp = 29, ra = 31 };

struct StageKTableWordChecks : CheckRuns {
    /// One running frame of the effect with direction 0 and the two table words given. The memory mirrors every 256
    /// bytes: the record sits at offset 0, the tables at 0x8C and 0xAC, the frame at 0xD8.
    std::string run_effect(u32 scale_word, u32 offset_word) {
        memory[0x03] = 0;
        memory[0x04] = 1;
        put_word(scale_table, scale_word);
        put_word(offset_table, offset_word);
        ctx.gpr[a0] = object;
        ctx.gpr[sp] = 0x801000F0;
        ctx.gpr[ra] = 0x80109000;
        ctx.pc = 0;
        answer = module.find(behave)(&ctx);
        return notes();
    }

    host::Module module = built("stage-k");
    u64 answer = 0;
};

TEST_F(StageKTableWordChecks, TheEffectAnswersAForeignScaleWord) {
    const std::string checks = checks_in(run_effect(foreign, 0x8010D7AC));
    EXPECT_EQ(checks.substr(checks.size() - 8), "80124000") << checks;
    EXPECT_EQ(ctx.pc, foreign);
    EXPECT_EQ(answer, foreign);
}

TEST_F(StageKTableWordChecks, TheEffectAnswersAForeignOffsetWord) {
    const std::string checks = checks_in(run_effect(0x8010D6CC, foreign));
    EXPECT_EQ(checks.substr(checks.size() - 8), "80124000") << checks;
    EXPECT_EQ(ctx.pc, foreign);
    EXPECT_EQ(answer, foreign);
}

// The last offset case lies just before the lowering step and runs straight into it; the others jump there.
TEST_F(StageKTableWordChecks, OnlyAJumpToTheLoweringStepChecksForInterrupts) {
    const std::string fallen = checks_in(run_effect(0x8010D6CC, 0x8010D80C));
    EXPECT_NE(fallen.find("D80C"), std::string::npos) << fallen;
    EXPECT_EQ(fallen.find("D820"), std::string::npos) << fallen;

    const std::string jumped = checks_in(run_effect(0x8010D6CC, 0x8010D7AC));
    EXPECT_NE(jumped.find("D7AC D820"), std::string::npos) << jumped;
}

// Back from the motion step in the anchored section, sub-state 1 takes the table's second word.
TEST_F(StageKTableWordChecks, TheLaunchedObjectAnswersAForeignAnchoredWord) {
    memory[0x04] = 1;
    memory[0x05] = 1;
    memory[0x71] = 5;  // area_section 0x800BF871
    put_word(anchored_table + 4, foreign);
    ctx.gpr[s0] = object;
    ctx.gpr[sp] = 0x801000E0;
    ctx.pc = 0x8010DCC4;
    answer = module.find(launched)(&ctx);
    const std::string checks = checks_in(notes());
    EXPECT_EQ(checks.substr(checks.size() - 8), "80124000") << checks;
    EXPECT_EQ(ctx.pc, foreign);
    EXPECT_EQ(answer, foreign);
}

}  // namespace
