// What stage O's homing object reads as it turns its pitch toward the reference position: on each axis the
// reference's half before the record's, then the heading for the cosine.
#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000;
enum Register { a0 = 4, sp = 29, ra = 31 };

struct StageOHomingChecks : CheckRuns {};

TEST_F(StageOHomingChecks, ThePitchTurnReadsTheReferenceBeforeTheRecordOnEachAxis) {
    ctx.gpr[a0] = record;
    ctx.gpr[sp] = 0x801000C0;
    ctx.gpr[ra] = 0x80109000;
    EXPECT_EQ(matches(call("stage-o-06", 0x8011836C, 0), "half ([0-9A-F]+)/", "$1"),
              "1F800160 2E 1F800162 32 1F800164 36 56");
}

}  // namespace
