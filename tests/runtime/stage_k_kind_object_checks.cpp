// How stage K's kind-object behaviour lowers its part: one read of the link word for the lowering, and the half read
// back signed after its store.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000, stack = 0x801000E0;
enum Register { s0 = 16, sp = 29 };

struct StageKKindObjectChecks : CheckRuns {};

// From its block, the lowering block reads the link word +0xC4 once, the half +8 through it, stores the lowered
// half and reads it back signed.
TEST_F(StageKKindObjectChecks, TheLoweringReadsItsLinkOnce) {
    ctx.gpr[s0] = record;
    ctx.gpr[sp] = stack - 24;
    put_word(record + 0xC4, record);
    put_half(record + 8, 0xF980);  // -1664
    const std::string noted = call("stage-k", 0x80111744, 0x80111AAC);
    // The recorder's memory is a mirror of 256 bytes, so the addresses show as their low byte.
    const std::string order = matches(noted, "(^|, )(word|half|write16) ([0-9A-F]+)", "$2 $3");
    EXPECT_EQ(order, "word C4 half 8 write16 8 half 8") << noted;
}

}  // namespace
