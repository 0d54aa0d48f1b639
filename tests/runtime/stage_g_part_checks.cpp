// Where stage G's ramp parts check for interrupts around their last window: a miss falls through to a block of its
// own that jumps to the return, and a hit branches over it to the cross-axis bounds (the ramp along x) or to the z
// distance test (the ramp along z), which check where they begin.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000;
enum Register { a0 = 4, a1 = 5, a2 = 6, sp = 29, ra = 31 };

// Mover, object and part are one record of zeroes in the mirrored memory: every window holds it, the reach is 50,
// and the mode word 0x1F800094 (mirrored at +0x94) is 0, so both routines take their ramp modes.
struct StageGPartChecks : CheckRuns {
    std::string checks_of(u32 entry) {
        ctx.gpr[a0] = ctx.gpr[a1] = ctx.gpr[a2] = record;
        ctx.gpr[sp] = 0x80100100;
        ctx.gpr[ra] = 0x80109000;
        return checks_in(call("stage-g-01", entry, 0));
    }
};

TEST_F(StageGPartChecks, TheRampAlongXChecksAtTheBoundsAfterItsLastWindowAndAtTheMissBlock) {
    constexpr u32 ramp_along_x_or_block = 0x80110E20;
    // At the ramp's foot (u = 0 < 260) it only holds the mover on z and returns.
    EXPECT_EQ(checks_of(ramp_along_x_or_block),
              "80110E58 80110F6C 80110FAC 80110FD8 8011100C 80111028 8011103C 80111168 9000");
    put_half(record + 0x36, 200);  // m.z 200: dz + 190 lies beyond the span 380
    EXPECT_EQ(checks_of(ramp_along_x_or_block), "80110E58 80110F6C 80110FAC 80110FD8 80111004 80111168 9000");
}

TEST_F(StageGPartChecks, TheRampAlongZChecksAtTheDistanceTestAfterItsLastWindowAndAtTheMissBlock) {
    constexpr u32 ramp_along_z_or_block = 0x80111184;
    EXPECT_EQ(checks_of(ramp_along_z_or_block).substr(0, 44), "801111B8 801112F8 80111338 80111364 8011139C");
    put_half(record + 0x36, 101);  // m.z 101: dz + 50 lies beyond the span 100
    EXPECT_EQ(checks_of(ramp_along_z_or_block), "801111B8 801112F8 80111338 80111364 80111394 80111498 9000");
}

}  // namespace
