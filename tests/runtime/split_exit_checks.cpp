// Exits that store the packet buffer's end between their reloads of the saved registers: ra and the upper registers
// come back first, then the store, then the registers below it.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

enum Register { a2 = 6, s1 = 17, s3 = 19, s6 = 22, sp = 29, ra = 31 };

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

// Where other drawers store the buffer's end among the reloads of their exits. Each is called with sp at 0x80100800
// and no faces to draw, or from its last resume point with the ring's segment counter at its last segment and the
// buffer's end in s1 or s3; the stack words are those of the in-routine sp.
struct SplitExit {
    const char* routine;
    const char* module;
    u32 entry, resume;
    const char* tail;
};

constexpr SplitExit split_exits[] = {
    // ra, fp, s7 to s4, the store of s3, then s3 to s0
    {"stage A's expanding ring", "stage-a", 0x80117E84, 0x801182F8,
     "word:844 word:840 word:83C word:838 word:834 word:830 write32:800BF544 word:82C word:828 word:824 word:820"},
    // s0 alone, from sp+0x10 of a 0x18-byte frame, before the store
    {"stage B's fogged triangles", "stage-b-01", 0x8013D0F8, 0, "word:7F8 write32:800BF544"},
    {"stage B's fogged quads", "stage-b-01", 0x8013D568, 0, "word:7F8 write32:800BF544"},
    // ra and s7 down to s0, then the store of the end that was worked out before s1 came back
    {"stage F's tile layer", "stage-f-01", 0x8012F938, 0x8012FC04,
     "word:840 word:83C word:838 word:834 word:830 word:82C word:828 word:824 word:820 write32:800BF544"},
    // s2, s1 and s0, then the store
    {"stage H's scrolling triangles", "stage-h-01", 0x80114A5C, 0, "word:7F8 word:7F4 word:7F0 write32:800BF544"},
    {"stage H's scrolling quads", "stage-h-01", 0x80114E70, 0, "word:7F8 word:7F4 word:7F0 write32:800BF544"},
    // ra, fp, s7 to s2, the store of s1, then s1 and s0
    {"stage H's tiled backdrop", "stage-h-01", 0x80116778, 0x80116A68,
     "word:84C word:848 word:844 word:840 word:83C word:838 word:834 word:830 write32:800BF544 word:82C word:828"},
    // s1 and s0, then the store
    {"stage J's offset triangles", "stage-j-01", 0x8010F97C, 0, "word:7FC word:7F8 write32:800BF544"},
    {"stage J's offset quads", "stage-j-01", 0x8010FD74, 0, "word:7FC word:7F8 write32:800BF544"},
};

TEST_F(SplitExitChecks, DrawersStoreTheBufferEndWhereTheirExitsDo) {
    for (const SplitExit& exit : split_exits) {
        SCOPED_TRACE(exit.routine);
        ctx.gpr[sp] = 0x80100800;
        ctx.gpr[a2] = 0;
        ctx.gpr[s1] = ctx.gpr[s3] = 0x80100080;
        ctx.gpr[s6] = 6;
        ctx.gpr[ra] = 0x80109000;
        const std::string noted = reads_and_writes(call(exit.module, exit.entry, exit.resume));
        const std::string tail = exit.tail;
        ASSERT_GE(noted.size(), tail.size()) << noted;
        EXPECT_EQ(noted.substr(noted.size() - tail.size()), tail) << noted;
    }
}

}  // namespace
