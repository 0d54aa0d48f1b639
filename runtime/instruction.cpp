/*
 * Charges cycle steps one by one until the context is quiet, then adds the rest to the pending
 * count at once.
 */
#include "runtime/instruction.h"

namespace psx {

void step_plainly(psx_context* ctx, u32 count) {
    // The sum is less than `count` only if the addition wraps, and then the steps go on singly.
    while (!is_quiet(ctx) || s_pending_cycles + count < count) {
        psx_cyc_step(ctx, scratch_mask);
        if (--count == 0) return;
    }
    s_pending_cycles += count;
    step_quietly(ctx);
}

void step_and_flush_in_full(psx_context* ctx, u32 count) {
    step_plainly(ctx, count);
    psx_flush_cycles();
}

}  // namespace psx
