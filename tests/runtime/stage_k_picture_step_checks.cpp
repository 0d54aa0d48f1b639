// Where stage K's picture step checks for interrupts on its way from the sway ramp to the fade: the falling arm's
// one-instruction store of the amplitude runs straight on into the fade, so that way has no check there, while the
// rising arm and a sway already at rest branch to it and have one.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

enum Register { s3 = 19, sp = 29, ra = 31 };

struct StageKPictureStepChecks : CheckRuns {
    // Resumes back from the sway layer with picture 0, and runs up to the first strip's set-up call. The state words
    // sit in the mirrored memory at the low bytes of their addresses: the amplitude at 0xCC, sway_falling at 0xD0.
    std::string checks_with(u32 amplitude, u32 falling) {
        memory.fill(0);
        put_word(0xCC, amplitude);
        put_word(0xD0, falling);
        ctx.gpr[s3] = 0;
        ctx.gpr[sp] = 0x80100000;  // its words at sp+24..+32 clear of the state words
        ctx.gpr[ra] = 0x80109000;
        return checks_in(call("stage-k", 0x8010CC68, 0x8010CC9C));
    }
};

TEST_F(StageKPictureStepChecks, TheFallingAmplitudeRunsStraightIntoTheFade) {
    EXPECT_EQ(checks_with(10, 1), "CCA4 CCBC CCFC CD0C CD3C CD44 CD7C CD98 CDEC CE20 80083CC0");
    EXPECT_EQ(checks_with(0, 1), "CCA4 CCBC CCFC CD14 CD3C CD44 CD7C CD98 CDEC CE20 80083CC0");
    EXPECT_EQ(checks_with(0, 0), "CCA4 CCBC CCD4 CD14 CD3C CD44 CD7C CD98 CDEC CE20 80083CC0");
}

}  // namespace
