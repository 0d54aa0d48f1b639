// Where stage K's orbit script reads the view's origin and the target as it sets the orbit up (the two z halves
// before the two x halves), and where an orbit frame stores the origin's x (after the sine call).
#include "tests/runtime/check_runs.h"

namespace {

enum Register { a0 = 4, s2 = 18, s3 = 19, sp = 29, ra = 31 };

struct StageKOrbitChecks : CheckRuns {};

// Back from the target's position call, the set-up takes dz and then dx for the angle call.
TEST_F(StageKOrbitChecks, TheSetUpTakesDzBeforeDx) {
    ctx.gpr[a0] = ctx.gpr[s2] = ctx.gpr[s3] = 0x80100000;
    ctx.gpr[sp] = 0x801000E0;
    ctx.gpr[ra] = 0x80109000;
    const std::string noted = call("stage-k", 0x8010A200, 0x8010A3FC);
    const std::string order = matches(noted, "(^|, )half ([0-9A-F]+)/", "$2");
    EXPECT_EQ(order, "1F8000DA 36 1F8000D2 2E") << noted;
}

// Back from the cosine, the orbit frame keeps its x until the sine call has been made.
TEST_F(StageKOrbitChecks, TheFrameStoresXOnlyAfterTheSineCall) {
    ctx.gpr[a0] = ctx.gpr[s2] = ctx.gpr[s3] = 0x80100000;
    ctx.gpr[sp] = 0x801000E0;
    ctx.gpr[ra] = 0x80109000;
    const std::string noted = call("stage-k", 0x8010A200, 0x8010A488);
    EXPECT_EQ(noted.find("write16 1F8000D2"), std::string::npos) << noted;
}

}  // namespace
