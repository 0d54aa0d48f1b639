// The order of guest reads and writes in stage L's map pass: in the view wedge, back from each side's sine or cosine,
// the stored reach is read for the product before the apex's coordinate that the product moves; in the background,
// each band's link reads the ordering table afresh.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 stack = 0x801000C0;
enum Register { v0 = 2, a1 = 5, s0 = 16, s1 = 17, s2 = 18, sp = 29 };

struct StageLMapPassChecks : CheckRuns {};

struct CornerReads {
    u32 back;
    const char* reads;  // the recorder shows the frame's words by their low byte: the apex at 90 and 94
};

TEST_F(StageLMapPassChecks, EachCornerReadsTheReachBeforeTheApex) {
    const CornerReads runs[] = {
        {0x80114AE8, "word 800A3F90 word 90"},
        {0x80114B10, "word 800A3F90 word 94 half 1F8000F2 word 800A3F94"},
        {0x80114B4C, "word 800A3F90 word 90"},
        {0x80114B74, "word 800A3F90 word 94 half 1F8000F0"},
    };
    for (const CornerReads& run : runs) {
        ctx.gpr[s0] = 0x1F8000D0;
        ctx.gpr[s1] = ctx.gpr[s2] = 0x800A0000;
        ctx.gpr[sp] = stack - 64;
        ctx.gpr[v0] = 0x1000;
        const std::string noted = call("stage-l-01", 0x80114A78, run.back);
        EXPECT_EQ(matches(noted, "(^|, )(word|half) ([0-9A-F]+)", "$2 $3"), run.reads)
            << std::hex << run.back << ": " << noted;
    }
}

// Each pass of the background's band loop spans the screen, reads the ordering table's base afresh and then its
// farthest slot, and links the band; after the last, the buffer moves to the mode packet before the fifth argument.
TEST_F(StageLMapPassChecks, EachBandReloadsTheOrderingTable) {
    ctx.gpr[s0] = 0x80100000;  // the band
    ctx.gpr[a1] = 3;           // the last pass
    ctx.gpr[sp] = stack - 40;
    put_word(0x800ED8C8, 0x80100040);
    const std::string noted = call("stage-l-01", 0x80114178, 0x8011427C);
    EXPECT_EQ(matches(noted, "(^|, )(word|half|write8|write16|write32) ([0-9A-F]+)", "$2 $3"),
              "write8 7 write16 8 write16 18 write16 10 write16 20 word 800ED8C8 word 203C write32 0 write32 203C "
              "write32 800BF544 write32 A8")
        << noted;
}

}  // namespace
