// Loads, stores, multiplies and divides, with their timing.
#include "runtime/values.h"

#include <utility>

#include "runtime/arithmetic.h"
#include "runtime/instruction.h"

// For a debugger, beside the mark: at a store that the running body's table marks, that table and how far the copy
// that runs stands from the addresses that it gives. Nothing here reads them, and a debugger may clear them.
#pragma GCC visibility push(hidden)
extern const u32* g_debug_store_table;
extern u32 g_debug_store_shift;
constinit const u32* g_debug_store_table = nullptr;
constinit u32 g_debug_store_shift = 0;
#pragma GCC visibility pop

namespace psx {
namespace {

constexpr u32 divide_cycles = 37;

/// Ends a multiply or divide, and charges the move that waits for its result.
void deliver(Run& run, u32 cycles) {
    psx_muldiv_set(run.ctx, cycles);
    step_instruction(run, scratch_mask);
    psx_muldiv_stall(run.ctx);
}

u64 multiply(u64 product, u32 operand, u32 (*latency)(u32, u32)) {
    Run& run = *g_run;
    step_instruction(run, scratch_mask);
    run.ctx->hi = u32(product >> 32);
    run.ctx->lo = u32(product);
    deliver(run, latency(operand, 0));
    return product;
}

}  // namespace

template <int bytes>
u32 load_in_full(Address address, u32 target, u32 base) {
    Run& run = *g_run;
    take_instruction(run);
    if constexpr (bytes == 4) return psx_cyc_load_word(run.ctx, address, target, base);
    if constexpr (bytes == 2) return psx_cyc_load_half(run.ctx, address, target, base);
    if constexpr (bytes == 1) return psx_cyc_load_byte(run.ctx, address, target, base);
}

Address listed_store(Run& run, Address taken) {
    const Address shift = run.copy_shift;
    g_debug_store_table = run.store_marks;
    g_debug_store_shift = shift;
    const Address* listed = run.next_store_mark;
    if (const Address from = std::exchange(run.marks_from, 0)) {
        for (listed = run.store_marks; *listed && *listed + shift < from;) ++listed;
    }
    if (!*listed || *listed + shift >= run.end) {
        run.next_store_mark = listed;
        return taken;
    }
    run.next_store_mark = listed + 1;
    return *listed + shift;
}

void skip_stores(u32 count) {
    Run& run = *g_run;
    if (!run.store_marks) return;
    while (count--) listed_store(run, 0);
}

template <int bytes>
void store_in_full(Address address, u32 value, u32 base) {
    Run& run = *g_run;
    psx_context* const ctx = run.ctx;
    g_debug_last_store_pc = store_mark(run, take_instruction(run));
    if (is_quiet(ctx)) {
        if (base > 1) ctx->load_absorb[__builtin_ctz(base)] = 0;
        step_quietly(ctx);
        g_block_cbs.cycle_sink(1);
    } else {
        psx_cyc_step(ctx, base | scratch_mask);
        psx_flush_cycles();
    }
    write<bytes>(ctx, address, value);
}

template u32 load_in_full<1>(Address, u32, u32);
template u32 load_in_full<2>(Address, u32, u32);
template u32 load_in_full<4>(Address, u32, u32);
template void store_in_full<1>(Address, u32, u32);
template void store_in_full<2>(Address, u32, u32);
template void store_in_full<4>(Address, u32, u32);

u32 load_unaligned(Address address) {
    Run& run = *g_run;
    take_instruction(run);
    const u32 upper = psx_lwl(run.ctx, address + 3, 0, scratch_register, 0);
    take_instruction(run);
    return psx_lwr(run.ctx, address, upper, scratch_register, 0);
}

void store_unaligned(Address address, u32 value) {
    Run& run = *g_run;
    g_debug_last_store_pc = store_mark(run, step_instruction(run, scratch_mask));
    psx_swl(run.ctx, address + 3, value);
    g_debug_last_store_pc = store_mark(run, step_instruction(run, scratch_mask));
    psx_swr(run.ctx, address, value);
}

s32 mul(s32 a, s32 b) { return s32(multiply(s64(a) * b, a, psx_mult_latency_s)); }
s32 mul_high(s32 a, s32 b) { return s32(multiply(s64(a) * b, a, psx_mult_latency_s) >> 32); }
u32 mul_unsigned(u32 a, u32 b) { return u32(multiply(u64(a) * b, a, psx_mult_latency_u)); }
u32 mul_unsigned_high(u32 a, u32 b) { return u32(multiply(u64(a) * b, a, psx_mult_latency_u) >> 32); }

s32 divide(s32 dividend, s32 divisor) {
    Run& run = *g_run;
    step_instruction(run, scratch_mask);
    // In 64 bits, so that the most negative word divided by -1 wraps and does not trap.
    run.ctx->lo = divisor ? u32(s64(dividend) / divisor) : dividend < 0 ? 1 : ~0u;
    run.ctx->hi = divisor ? u32(s64(dividend) % divisor) : dividend;
    deliver(run, divide_cycles);
    return quotient();
}

s32 modulo(s32 dividend, s32 divisor) {
    divide(dividend, divisor);
    return high_word();
}

}  // namespace psx
