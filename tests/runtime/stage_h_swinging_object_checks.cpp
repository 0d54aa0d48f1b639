// The order in which stage H's swinging object reads its place and its box while a carry holds it inside: its own x
// before the box's bound, for each bound, as the compiled code compares them. Both in one comparison would leave the
// order to the compiler; these checks hold it.
#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 object = 0x80110000, bounds = 0x80120000, main_actor = 0x800E7E80;
enum Register { v0 = 2, s0 = 16, s1 = 17, s2 = 18, s3 = 19, sp = 29 };

struct StageHSwingingObjectChecks : CheckRuns {
    /// The halves read by the motion's run from the block at `resume` up to its next call, in order.
    std::string halves_read_from(u32 resume) {
        ctx.gpr[s0] = object + 0x60;
        ctx.gpr[s1] = main_actor;
        ctx.gpr[s2] = object;
        ctx.gpr[s3] = bounds;
        ctx.gpr[sp] = 0x801000E0;
        ctx.gpr[v0] = 0;
        return matches(call("stage-h-01", 0x80116E5C, resume), "(^|, )half ([0-9A-F]+)/", "$2");
    }
};

TEST_F(StageHSwingingObjectChecks, TheCarryClampReadsThePlaceBeforeEachBound) {
    // All zero: no bound is passed, so each coordinate meets its lower bound and then its upper one.
    const std::string read = halves_read_from(0x8011727C);
    EXPECT_EQ(read.substr(0, read.find(" 800E7ED8")),
              "8011002E 80120000 8011002E 80120002 80110036 80120004 80110036 "
              "80120006");
}

}  // namespace
