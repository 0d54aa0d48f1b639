// The order of reads in stage L's view wedge: back from each side's sine or cosine, the stored reach is read for the
// product before the apex's coordinate that the product moves.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 stack = 0x801000C0;
enum Register { v0 = 2, s0 = 16, s1 = 17, s2 = 18, sp = 29 };

struct StageLViewWedgeChecks : CheckRuns {};

struct CornerReads {
    u32 back;
    const char* reads;  // the recorder shows the frame's words by their low byte: the apex at 90 and 94
};

TEST_F(StageLViewWedgeChecks, EachCornerReadsTheReachBeforeTheApex) {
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

}  // namespace
