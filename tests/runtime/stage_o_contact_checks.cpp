// What stage O's type-71 contact of a chain record reads, in order: the lift adds the chain record's +0x84 to the
// link record's +0x30 and then the listed record's +0x86 less its +0x84.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000;
enum Register { v0 = 2, s1 = 17, s2 = 18, s3 = 19, sp = 29 };

struct StageOContactChecks : CheckRuns {};

// Back from the contact test with the answer 3, a record with placement enabled (+0x5F = 0x10) and an placement class
// of 3 (+0x46 = 6): the three records share the mirrored memory, so only the order of the halves tells them apart.
TEST_F(StageOContactChecks, TheLiftReadsTheListedRecordsSpanTopLast) {
    ctx.gpr[s1] = ctx.gpr[s2] = ctx.gpr[s3] = record;
    ctx.gpr[v0] = 3;
    ctx.gpr[sp] = 0x801000C0;
    memory[0x5F] = 0x10;
    memory[0x46] = 6;
    const std::string noted = call("stage-o-02", 0x8010A9A4, 0x8010A9D0);
    EXPECT_EQ(matches(noted, "(byte|half) ([0-9A-F]+)/", "$2").substr(0, 17), "5F 46 84 30 86 84");
}

}  // namespace
