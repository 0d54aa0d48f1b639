// Exits that store the packet buffer's end between their reloads of the saved registers: ra and the upper registers
// come back first, then the store, then the registers below it.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

enum Register { s1 = 17, s3 = 19, sp = 29, ra = 31 };

struct SplitExitChecks : CheckRuns {
    /// The stack reads and the writes of a run, in order: "r4C" for a word read at sp+0x4C, "w800BF544" for a write.
    static std::string reads_and_writes(const std::string& noted) {
        return matches(noted, "(^|, )(word|write32) ([0-9A-F]+)", "$2:$3");
    }
};

// Stage D's tile layer, back from the packet call: its mode packet and the ordering-table slot, then ra, fp and s7
// down to s2, the buffer's end, and s1 and s0 last.
TEST_F(SplitExitChecks, TheTileLayerStoresTheBufferEndBeforeItReloadsS1AndS0) {
    ctx.gpr[sp] = 0x80100000;
    ctx.gpr[s1] = 0x80100080;
    ctx.gpr[ra] = 0x80109000;
    const std::string noted = reads_and_writes(call("stage-d-12", 0x80115598, 0x8011588C));
    const std::string tail = noted.substr(noted.find("word:4C"));
    EXPECT_EQ(tail, "word:4C word:48 word:44 word:40 word:3C word:38 word:34 word:30 write32:800BF544 word:2C word:28")
        << noted;
}

// Stage O's glow ribbon at its exit block: ra, fp and s7 down to s4, the buffer's end from s3, then s3 down to s0.
TEST_F(SplitExitChecks, TheGlowRibbonStoresTheBufferEndBeforeItReloadsS3) {
    ctx.gpr[sp] = 0x80100000;
    ctx.gpr[s3] = 0x80100080;
    ctx.gpr[ra] = 0x80109000;
    const std::string noted = reads_and_writes(call("stage-o-01", 0x80111DE4, 0));
    EXPECT_EQ(noted,
              "word:4C word:48 word:44 word:40 word:3C word:38 write32:800BF544 word:34 word:30 word:2C word:28");
}

}  // namespace
