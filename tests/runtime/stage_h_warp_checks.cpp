// Where the state actor's warp checks for interrupts on its way to the ground query of the placement that stays below
// the reference point: the arm that lowers the placed y to the reference point's runs straight on into the query, so
// that way has no check at the query's block, while the way past the arm branches to it and has one.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000;
enum Register { v0 = 2, a0 = 4, s0 = 16, sp = 29, ra = 31 };

struct StageHWarpChecks : CheckRuns {
    // Resumes after the destination worker with point 0, in area 10, whose placement word (0x801090B4) names the
    // placement below the reference point; the point's y is 100 and the main actor is not in a jump (0x800E7FC5).
    std::string checks_with_reference_y(s16 reference_y) {
        memory.fill(0);
        memory[0x70] = 10;                 // area_number 0x800BF870
        put_word(0xB4, 0x8010EFE0);        // the area table's first word
        put_half(0xAE, 100);               // warp point 0's y (0x8011EBAE)
        put_half(0x62, u16(reference_y));  // y of the reference point, 0x1F800162
        ctx.gpr[s0] = record;
        ctx.gpr[v0] = 0;
        ctx.gpr[sp] = 0x801000E0;
        ctx.gpr[ra] = 0x80109000;
        return checks_in(call("stage-h-01", 0x8010EDF8, 0x8010EFA8));
    }
};

TEST_F(StageHWarpChecks, TheReferenceLimitRunsStraightIntoTheGroundQuery) {
    EXPECT_EQ(checks_with_reference_y(50), "EFC4 EFE0 F034 F050 80048894");
    EXPECT_EQ(checks_with_reference_y(150), "EFC4 EFE0 F034 F054 80048894");
}

}  // namespace
