// Where stage O's flyer drift checks for interrupts on its way out: after each heading test, and not where the
// heading's store runs into the return.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000;
enum Register { s0 = 16, s1 = 17, sp = 29, ra = 31 };

struct StageOFlyerChecks : CheckRuns {
    /// The interrupt checks of the drift's run back from its last probe at 0x80117A80.
    std::string checks_after_the_probes() {
        ctx.gpr[s0] = record;
        ctx.gpr[s1] = 0x1F800000;
        ctx.gpr[sp] = 0x801000E0;
        put_word(0x801000E0 + 0x18, 0x80109000);
        return checks_in(call("stage-o-08", 0x8011796C, 0x80117A80));
    }
};

// No half turn (+0x6E = -1). Facing ahead (+0xBE = 0), the facing test leaves for the store at 0x80117AB0; facing
// back, the half turn's arm at 0x80117AA8 runs into it. Either way the store runs into the return at 0x80117AB4,
// which a running half turn (+0x6E = 0) reaches by its test.
TEST_F(StageOFlyerChecks, TheHeadingStoreRunsIntoTheReturnWithoutACheck) {
    put_half(0x6E, 0xFFFF);
    EXPECT_EQ(checks_after_the_probes(), "80117A98 80117AB0 9000");
    memory[0xBE] = 1;
    EXPECT_EQ(checks_after_the_probes(), "80117A98 80117AA8 9000");
    put_half(0x6E, 0);
    EXPECT_EQ(checks_after_the_probes(), "80117AB4 9000");
}

}  // namespace
