// Where the morph actor's steps check for interrupts and in which order they load: the start of a capture and the end
// of the wait run straight on into what follows them, so neither has a check there; the move along +y of the closing
// sequence reads the position before the speed.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100080;
enum Register { s0 = 16, s1 = 17, sp = 29, ra = 31 };

struct StageHMorphActorChecks : CheckRuns {
    void SetUp() override {
        ctx.gpr[s0] = record;
        ctx.gpr[sp] = 0x80100040;
        ctx.gpr[ra] = 0x80109000;
    }
};

TEST_F(StageHMorphActorChecks, TheStartOfACaptureRunsStraightIntoTheBob) {
    // Resumes after resident_80074590's call at the contact; the next check is the call of the sine.
    EXPECT_EQ(checks_in(call("stage-h-01", 0x8011919C, 0x8011926C)), "80083E80");
}

TEST_F(StageHMorphActorChecks, TheEndOfTheWaitRunsStraightIntoTheReturn) {
    // The wait's last frame, entered where it sends the actor back to roaming; the only check is the return's, to the
    // ra of the zeroed frame.
    EXPECT_EQ(checks_in(call("stage-h-05", 0x8011965C, 0)), "0");
}

TEST_F(StageHMorphActorChecks, TheMoveAlongPlusYReadsThePositionBeforeTheSpeed) {
    // Entered where the move along +y has stopped outside area 15: the timer and the sub-state, then the y word (+0x30)
    // and the speed (+0x4A), then the saved registers from ra down.
    const std::string noted = call("stage-h-05", 0x801199DC, 0);
    EXPECT_EQ(matches(noted, "(^|, )(word|half|byte) ([0-9A-F]+)/", "$2:$3"),
              "byte:86 word:B0 half:CA word:5C word:58 word:54 word:50");
}

}  // namespace
