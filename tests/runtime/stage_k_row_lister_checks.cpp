// Where stage K's row lister checks for interrupts in its walk along a row: a listed cell's stores run straight on
// into the step to the next column, so that way has no check there, while an empty cell branches to it and has one.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

enum Register { a0 = 4, a1 = 5, a2 = 6, a3 = 7, ra = 31 };

struct StageKRowListerChecks : CheckRuns {
    // One row of two columns, the list at the bottom of the mirrored memory and its grid at 0x80.
    std::string checks_with(u16 first_cell, u16 second_cell) {
        memory.fill(0);
        put_half(0x08, 2);  // columns
        put_half(0x0A, 1);  // rows
        put_word(0x0C, 0x80100080);
        put_half(0x84, first_cell);
        put_half(0x86, second_cell);
        ctx.gpr[a0] = 0x80100000;
        ctx.gpr[a1] = 0;
        ctx.gpr[a2] = 0;
        ctx.gpr[a3] = 1;
        ctx.gpr[ra] = 0x80109000;
        return checks_in(call("stage-k", 0x8010B4EC, 0));
    }
};

TEST_F(StageKRowListerChecks, OnlyAnEmptyCellBranchesToTheNextColumn) {
    // The first cell is empty, the second listed.
    EXPECT_EQ(checks_with(0xFFFF, 6), "B4F4 B508 B528 B534 B568 B57C B588 B5BC B5F8 B5BC B5CC B5E4 B614 9000");
}

}  // namespace
