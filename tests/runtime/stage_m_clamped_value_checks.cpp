// Where stage M's clamped-value object marks the store of its visible byte: in the delay slot of the call that
// follows it, not at the head of its block.
#include "tests/runtime/check_runs.h"

namespace {

enum Register { a0 = 4, sp = 29, ra = 31 };

struct StageMClampedValueChecks : CheckRuns {};

TEST_F(StageMClampedValueChecks, TheVisibleByteIsMarkedInTheCallsDelaySlot) {
    memory.fill(0);
    memory[0x04] = 1;  // running
    ctx.gpr[a0] = 0x80100000;
    ctx.gpr[sp] = 0x801000E0;
    ctx.gpr[ra] = 0x80109000;
    const host::Module module = built("stage-m-01");
    ASSERT_NE(module.store_mark(), nullptr);
    u32 mark = 0;
    on_note = [&] {
        if (memory[0x01] == 1 && mark == 0) mark = *module.store_mark();
    };
    call(module, 0x80114AA8, 0);
    on_note = nullptr;
    EXPECT_EQ(mark, 0x80114B68u);
}

}  // namespace
