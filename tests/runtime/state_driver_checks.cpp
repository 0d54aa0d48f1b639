// Where the state actor drivers of stages J, L and M check for interrupts in the first step of their set-up: the block
// that writes a companion record runs straight into the one after it, which checks only when the test that finds no
// record branches there.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000, companion = 0x80100080;
enum Register { v0 = 2, s0 = 16, sp = 29, ra = 31 };

struct StateDriverChecks : CheckRuns {
    /// From the return address `resume` of a call that answered `made`, up to the next call; the progress byte is
    /// clear, so the set-up goes on to hand the record to its first sequence.
    std::string checks_from(const char* module, u32 entry, u32 resume, u32 made) {
        memory.fill(0);
        ctx.gpr[v0] = made;
        ctx.gpr[s0] = record;
        ctx.gpr[sp] = 0x801000E0;
        ctx.gpr[ra] = 0x80109000;
        return checks_in(call(module, entry, resume));
    }
};

// From the marker's allocation to the state table call: the marker's 11-instruction block runs into the block that
// reads the resource word, and only the way without a marker checks there.
TEST_F(StateDriverChecks, TheMarkersBlockRunsIntoTheResourceWord) {
    struct Row {
        const char* module;
        u32 driver, resume;
        const char* with_marker;
        const char* without;
    };
    for (const Row& row : {
             Row{"stage-j-01", 0x8010F238, 0x8010F35C, "F368 F3D4 80040CDC", "F394 F3D4 80040CDC"},
             Row{"stage-l-01", 0x8010F9B4, 0x8010FAC0, "FACC FB38 80040CDC", "FAF8 FB38 80040CDC"},
             Row{"stage-m-01", 0x8010FC1C, 0x8010FD2C, "FD38 FDA4 80040CDC", "FD64 FDA4 80040CDC"},
         }) {
        EXPECT_EQ(checks_from(row.module, row.driver, row.resume, companion), row.with_marker) << row.module;
        EXPECT_EQ(checks_from(row.module, row.driver, row.resume, 0), row.without) << row.module;
    }
}

// Stage J's effect record: the one-instruction block that gives it its parent runs into the marker's allocation.
TEST_F(StateDriverChecks, TheEffectsParentRunsIntoTheMarkersAllocation) {
    EXPECT_EQ(checks_from("stage-j-01", 0x8010F238, 0x8010F344, companion), "F34C 8007A980");
    EXPECT_EQ(checks_from("stage-j-01", 0x8010F238, 0x8010F344, 0), "F350 8007A980");
}

}  // namespace
