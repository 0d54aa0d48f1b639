// Where stage Q's ten-phase sequence checks for interrupts. Seven of its blocks are common tails that the block
// before them in memory runs straight into, after an arm or after the load of the number that they raise: arriving
// so, they make no check; arriving by a branch, they do.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

enum Register { v0 = 2, s0 = 16, s1 = 17, sp = 29, ra = 31 };

struct StageQSequenceChecks : CheckRuns {
    // The record lies at 0x80100000 and a linked record at 0x80100040; the frame's saves lie at 0x801000D0 and up,
    // the saved return address at 0xD8.
    StageQSequenceChecks() {
        put_word(0x801000D8, 0x80109000);
        ctx.gpr[s1] = 0x80100000;
    }
    std::string checks_from(u32 resume) {
        ctx.gpr[sp] = 0x801000C0;
        return checks_in(call("stage-q-01", 0x801097C8, resume));
    }
};

TEST_F(StageQSequenceChecks, TheLevelPhaseRunsIntoItsCopyAndItsJudgement) {
    ctx.gpr[s0] = 2;  // the level is full, the mark has not come
    EXPECT_EQ(checks_from(0x80109950), "9970 9C8C 9000");
    ctx.gpr[s0] = 1;  // the mark has come, and no level rises: the phase ends through the shared advance
    EXPECT_EQ(checks_from(0x8010996C), "997C 9C58 9C8C 9000");
}

TEST_F(StageQSequenceChecks, TheCallsOfTheOptionsAndTheLoadRunIntoWhatFollowsThem) {
    EXPECT_EQ(checks_from(0x80109A4C), "9C5C 9C8C 9000");  // the third call's countdown, then the sub-phase's clearing
    ctx.gpr[v0] = 0x80100040;
    EXPECT_EQ(checks_from(0x80109AE0), "9AEC 80074590");  // the linked record marked, then the sound
    put_word(0x80100010, 0x80100040);
    EXPECT_EQ(checks_from(0x80109BD4), "9BE4 80057FD4");  // the linked record sent on, then the end of the load
    EXPECT_EQ(checks_from(0x80109BAC), "9C8C 9000");      // the next sub-phase
}

}  // namespace
