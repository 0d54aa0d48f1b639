// Where stage J's spot chooser makes the two stores of a spot that it keeps: the keep section jumps back to them,
// between the group filter's arms, and they go on at the keep's last block.
#include "tests/runtime/check_runs.h"

namespace {

enum Register { v0 = 2, s0 = 16, s1 = 17, s2 = 18, s3 = 19, s4 = 20, s5 = 21, s6 = 22, s7 = 23, sp = 29, fp = 30 };

struct StageJSpotChooserChecks : CheckRuns {};

TEST_F(StageJSpotChooserChecks, AFreeSlotIsFilledBetweenTheFilterArms) {
    ctx.gpr[sp] = 0x80100080;
    ctx.gpr[s0] = 0;           // the first spot
    ctx.gpr[s1] = 0x8011BA78;  // its record
    ctx.gpr[s2] = 0x1F80025C;
    ctx.gpr[s3] = ctx.gpr[s4] = 0x80100090;
    ctx.gpr[s5] = 0x0FFFFFFF;
    ctx.gpr[s6] = 0;
    ctx.gpr[s7] = 1;
    ctx.gpr[fp] = 0;  // no group filter
    ctx.gpr[v0] = 100;
    for (u32 slot = 0; slot < 4; ++slot) put_half(0x80100090 + 2 * slot, 0xFFFF);
    put_half(0x1F800162, 0);  // the point's y, so that the spot lies above the height window's floor
    put_half(0x8011BA7A, 0);
    // From the square root's answer for the first spot to the next spot's square root.
    const std::string blocks = matches(call("stage-j-01", 0x8010C1A4, 0x8010C328), "(^|, )block ([0-9A-F]+)/", "$2");
    EXPECT_EQ(blocks, "C328 C340 C358 C364 C384 C38C C2AC C430 C434 C43C C444 C454 C27C C2D8 C2DC");
}

}  // namespace
