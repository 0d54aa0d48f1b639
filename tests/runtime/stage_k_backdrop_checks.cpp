// What stage K's backdrop drawers read, in order: the drawer reads the record and area_section before it chooses, and
// the four-band sky looks the ordering table up afresh for every band it links.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000;
enum Register { a0 = 4, sp = 29, ra = 31 };

struct StageKBackdropChecks : CheckRuns {
    static std::string reads(const std::string& noted) {
        return matches(noted, "(word|half|byte) ([0-9A-F]+)/", "$1:$2");
    }
};

// area_section 1 with the byte 0x800BFA55 at 0: the drawer leaves to the four-band sky after its reads.
TEST_F(StageKBackdropChecks, TheDrawerReadsTheRecordBeforeTheSection) {
    memory[0x10] = 1;  // one column, one row
    memory[0x11] = 1;
    memory[0x71] = 1;  // area_section
    memory[0x55] = 0;  // the byte 0x800BFA55
    ctx.gpr[a0] = record;
    ctx.gpr[sp] = 0x801000C0;
    ctx.gpr[ra] = 0x80109000;
    EXPECT_EQ(reads(call("stage-k", 0x8010BE30, 0)), "byte:10 byte:11 half:28 half:2A byte:800BF871 byte:800BFA55");
}

TEST_F(StageKBackdropChecks, EachBandLooksTheSlotUpAfresh) {
    ctx.gpr[sp] = 0x801000C0;
    ctx.gpr[ra] = 0x80109000;
    std::string lookups;
    for (int band = 0; band < 4; ++band) lookups += " word:800ED8C8 word:1FFC";
    EXPECT_EQ(reads(call("stage-k", 0x8010BB64, 0)), "half:1F8000F0 word:800BF544" + lookups);
}

}  // namespace
