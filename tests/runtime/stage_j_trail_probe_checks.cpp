// The blocks of the trail probes as routines of their own: the first runs from the entry through the direction test,
// since nothing branches into it, and the next is the branch target past the reversed turn.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000, frame = 0x801000C0;
enum Register { a0 = 4, sp = 29, ra = 31 };

struct StageJTrailProbeChecks : CheckRuns {
    /// The blocks that a call entered, as address/count.
    static std::string blocks_in(const std::string& noted) { return matches(noted, "(^|, )block ([0-9A-F/]+)", "$2"); }
};

TEST_F(StageJTrailProbeChecks, EachRunsFromItsEntryThroughItsDirectionTestInOneBlock) {
    ctx.gpr[a0] = record;
    ctx.gpr[sp] = frame;
    ctx.gpr[ra] = 0x80109000;
    memory[0x46] = 0;  // not reversed: the test branches past the turn
    // The ground probe, up to its call.
    EXPECT_EQ(blocks_in(call("stage-j-01", 0x80118754, 0)), "80118754/B 80118784/C");
    for (const char* holder : {"stage-j-01", "stage-j-04"}) {
        SCOPED_TRACE(holder);
        ctx.gpr[sp] = frame;
        // The obstacle pair, up to its first call.
        EXPECT_EQ(blocks_in(call(holder, 0x801187E8, 0)), "801187E8/F 8011882C/E");
    }
}

}  // namespace
