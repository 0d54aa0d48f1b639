// How the notation's operations take their place in the current block. For the runtime's own sources.
//
// A block's count is known, the place of each instruction is not: loads, stores and the like take the block's
// instructions from the front, and what is left at its end is charged as register-to-register work.
#pragma once

#include "runtime/interface.h"
#include "runtime/run.h"

namespace psx {

inline constexpr u32 line_bytes = 16, scratch_mask = 1u << scratch_register;

/// Takes the block's next instruction and fetches its line. Work beyond the block's count stays on its last.
inline Address take_instruction(Run& run) {
    if (run.next == run.end) return run.end - 4;
    const Address address = std::exchange(run.next, run.next + 4);
    if (address % line_bytes == 0 && address != run.head) psx_icache_fetch(run.ctx, address);
    return address;
}

/// Takes the next instruction and makes its cycle step.
inline Address step_instruction(Run& run, u32 registers) {
    const Address address = take_instruction(run);
    psx_cyc_step(run.ctx, registers);
    return address;
}

/// The same as `count` cycle steps, in one go once no load is pending or casts a shadow.
inline void step_plainly(psx_context* ctx, u32 count) {
    const auto quiet = [ctx] {
        const u8 index = ctx->load_absorb_index;
        return ctx->pending_load_target == psx_no_load && index != psx_no_load && ctx->load_absorb[index] == 0;
    };
    while (!quiet() || s_pending_cycles + count < count) {
        psx_cyc_step(ctx, scratch_mask);
        if (--count == 0) return;
    }
    s_pending_cycles += count;
    ctx->load_absorb[scratch_register] = 0;
    ctx->load_absorb[psx_no_load] = u8(ctx->pending_load_absorb);
    ctx->last_load_target = psx_no_load;
}

/// Charges what is left of the block, a line at a time.
inline void finish_block(Run& run) {
    const Address end = run.end;
    for (Address next = std::exchange(run.next, end); next != end;) {
        if (next % line_bytes == 0 && next != run.head) psx_icache_fetch(run.ctx, next);
        const u32 in_line = line_bytes - next % line_bytes, bytes = end - next < in_line ? end - next : in_line;
        step_plainly(run.ctx, bytes / 4);
        next += bytes;
    }
}

}  // namespace psx
