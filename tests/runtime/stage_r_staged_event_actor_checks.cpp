// Stage R's staged event actor: a stage handler word that is none of its own handlers leaves for that word, and the
// body answers the word itself in place of the interrupt check's answer.
#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 actor = 0x80100000, foreign_handler = 0x80123450;
enum Register { a0 = 4, v0 = 2, sp = 29, ra = 31 };

struct StageRStagedEventActorChecks : CheckRuns {};

TEST_F(StageRStagedEventActorChecks, AForeignHandlerWordIsTheBodysAnswer) {
    memory.fill(0);
    memory[4] = 1;                          // running
    memory[5] = 1;                          // stage 1
    put_word(0x800E7FFC, 0x00800000);       // the main actor's word at +0x17C, with bit 23
    put_word(0x801090B4, foreign_handler);  // the stage handler table's word for stage 1
    ctx.gpr[a0] = actor;
    ctx.gpr[sp] = 0x80100080;  // its frame's saves stay clear of the cells above in the mirrored memory
    ctx.gpr[ra] = 0x80109000;
    ctx.pc = 0;
    const u64 answer = built("stage-r").find(0x8010BE40)(&ctx);
    EXPECT_EQ(ctx.pc, foreign_handler);
    EXPECT_EQ(ctx.gpr[v0], foreign_handler);
    EXPECT_EQ(answer, foreign_handler);
}

}  // namespace
