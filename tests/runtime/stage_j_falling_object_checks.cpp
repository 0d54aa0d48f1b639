// Where stage J's falling object keeps its position while it probes around its point: the x word in the frame's
// slot 16 and the z word in its slot 24, both before the object moves for the forward probe.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000, frame = 0x801000C0;
enum Register { v0 = 2, s0 = 16, s1 = 17, s2 = 18, s4 = 20, sp = 29, ra = 31 };

struct StageJFallingObjectChecks : CheckRuns {};

// Back from the sine call, with the position words 0x0190ABCD and 0x03841234 and both reaches 0 (the recorder
// notes addresses within its mirror).
TEST_F(StageJFallingObjectChecks, ThePositionWordsGoToTheirSlotsBeforeTheForwardMove) {
    put_word(record + 0x2C, 0x0190ABCD);
    put_word(record + 0x34, 0x03841234);
    ctx.gpr[s0] = record;
    ctx.gpr[s1] = 0x80100100;
    ctx.gpr[s4] = 0x1F800000;
    ctx.gpr[sp] = frame;
    ctx.gpr[ra] = 0x80109000;
    for (const char* holder : {"stage-j-01", "stage-j-04"}) {
        SCOPED_TRACE(holder);
        ctx.gpr[s2] = 0;
        ctx.gpr[v0] = 0;
        const std::string noted = call(holder, 0x801188C0, 0x801189A4);
        EXPECT_EQ(matches(noted, "(^|, )(write[0-9]+ [0-9A-F/]+)", "$2"),
                  "write32 D0/190ABCD write32 D8/3841234 write16 2E/190 write16 36/384")
            << noted;
    }
}

}  // namespace
