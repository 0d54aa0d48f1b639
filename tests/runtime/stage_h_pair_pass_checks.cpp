// The order of the memory accesses in the entry block of stage H's pass over list 0 against list 1: it saves s3, reads
// the two lists' counts, and only then saves the other registers, before the count store in the branch's delay slot.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

enum Register { sp = 29, ra = 31 };

struct StageHPairPassChecks : CheckRuns {};

TEST_F(StageHPairPassChecks, TheEntrySavesS3BeforeReadingTheCountsAndTheRestAfter) {
    ctx.gpr[sp] = 0x801000E0;  // the frame's saves go to 0x801000C8-0x801000DC
    ctx.gpr[ra] = 0x80109000;
    const std::string noted = call("stage-h-01", 0x8010A2D4, 0);  // list 1 is empty: it returns after the entry
    const std::string entry =
        "write32 D4 word 1F80013C byte 1F800144 half 1F800150 "
        "write32 DC write32 D8 write32 D0 write32 CC write32 C8 write8 1F800183";
    EXPECT_EQ(matches(noted, "(^|, )((word|half|byte) [0-9A-F]+|write[0-9]+ [0-9A-F]+)", "$2").substr(0, entry.size()),
              entry);
}

}  // namespace
