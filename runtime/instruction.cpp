#include "runtime/instruction.h"

namespace psx {

void step_plainly(psx_context* ctx, u32 count) {
    while (!is_quiet(ctx) || s_pending_cycles + count < count) {
        psx_cyc_step(ctx, scratch_mask);
        if (--count == 0) return;
    }
    s_pending_cycles += count;
    step_quietly(ctx);
}

}  // namespace psx
