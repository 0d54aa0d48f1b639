// What the block range hand-offs load, in order, before they call resident_overlay_setup: stages T and U read the
// table's entry, its first record and then its count, before the records' base; stage S reads the base first.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

enum Register { a0 = 4, a1, sp = 29, ra = 31 };

struct StageTRangeSetUpChecks : CheckRuns {
    std::string loads_of(const char* module, u32 entry) {
        memory.fill(0);
        ctx.gpr[a0] = 0;
        ctx.gpr[a1] = 0;
        ctx.gpr[sp] = 0x80100080;
        ctx.gpr[ra] = 0x80109000;
        return matches(call(module, entry, 0), "(^|, )(word|half) ([0-9A-F]+)/", "$3");
    }
};

TEST_F(StageTRangeSetUpChecks, TheEntryIsReadBeforeTheBase) {
    EXPECT_EQ(loads_of("stage-t-01", 0x8010C9AC), "CAB4 CAB6 1F80021C");
    EXPECT_EQ(loads_of("stage-t-02", 0x8010C9AC), "CAB4 CAB6 1F80021C");
    EXPECT_EQ(loads_of("stage-u", 0x8010C528), "C644 C646 1F80021C");
    EXPECT_EQ(loads_of("stage-s-01", 0x8010D248), "1F80021C D5C0 D5C2");
}

}  // namespace
