// Where the dot cloud checks for interrupts: the arm that writes a dot runs straight on into the step of the point
// and colour cursors, so a drawn dot has no check there.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100080;
enum Register { s0 = 16, s1 = 17, sp = 29, ra = 31 };

struct StageHDotCloudChecks : CheckRuns {};

TEST_F(StageHDotCloudChecks, ADrawnDotRunsStraightIntoTheCursorsStep) {
    // Resumes after the second resident call with one dot (byte +6 = 4, mirrored at 0x86). The recorder's depth
    // (0xD13) lies on the ordering table, which ot_base_ptr (0x800ED8C8, mirrored at 0xC8) puts at 0x801000E0.
    memory[0x86] = 4;
    put_word(0xC8, 0x801000E0);
    ctx.gpr[s0] = record;
    ctx.gpr[s1] = 0x80100000;  // the packet
    ctx.gpr[sp] = 0x80100040;
    ctx.gpr[ra] = 0x80109000;
    // The return takes its address from the frame, where the mirrored byte +6 makes it 0x00040000.
    EXPECT_EQ(checks_in(call("stage-h-01", 0x801135EC, 0x80113668)),
              "8011382C 80113874 80113888 8011389C 801138CC 8011391C 40000");
}

}  // namespace
