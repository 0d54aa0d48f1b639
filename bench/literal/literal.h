// The yardstick for the notation: one line for each MIPS instruction, with all of the timing inlined, as a
// translator's per-instruction glue would write it. Each translation is built and loaded like any other module.
#pragma once

#include <utility>

#include "runtime/interface.h"

namespace literal {

// clang-format off
enum Register {
    at = 1, v0, v1, a0, a1, a2, a3, t0, t1, t2, t3, t4, t5, t6, t7,
    s0, s1, s2, s3, s4, s5, s6, s7, t8, t9, sp = 29, ra = 31,
};
// clang-format on

/// A cycle step whose mask is unrolled into one store for each register.
template <int... registers>
inline void step(psx_context* ctx) {
    if (u8& shadow = ctx->load_absorb[ctx->load_absorb_index])
        --shadow;
    else
        psx_advance_cycles(1);
    ((registers ? ctx->load_absorb[registers] = 0 : 0), ...);
    const u8 target = std::exchange(ctx->pending_load_target, psx_no_load);
    ctx->load_absorb[target] = u8(ctx->pending_load_absorb);
    ctx->load_absorb_index |= target & 31;
    ctx->last_load_target = target;
}

// The coprocessor's registers that are plain words in the context record; the host applies the others' rules.
inline constexpr u32 gte_written_directly = 1u << 0 | 1u << 2 | 1u << 4 | 1u << 6 | 1u << 20 | 1u << 21 | 1u << 22;
inline constexpr u32 gte_read_directly = 7u << 12 | 7u << 20 | 15u << 24;

inline void gte_write(psx_context* ctx, u32 number, u32 value) {
    if (gte_written_directly >> number & 1)
        ctx->gte_data[number] = value;
    else
        gte_write_data(ctx, number, value);
}

inline u32 gte_read(psx_context* ctx, u32 number) {
    return gte_read_directly >> number & 1 ? ctx->gte_data[number] : gte_read_data(ctx, number);
}

inline u64 leave_to(psx_context* ctx, u32 target) {
    const u64 answer = psx_check_interrupts_at(ctx, target);
    ctx->pc = target;
    return answer;
}

}  // namespace literal

// clang-format off
#define HEAD(address, count)                                                                    \
    at_##address:                                                                               \
    if (const u64 answer = psx_slice_block(ctx, address, count, 0); u32(answer)) return answer; \
    psx_icache_fetch(ctx, address)
#define LINE(address) psx_icache_fetch(ctx, address)
#define GO(address) do { psx_check_interrupts_at(ctx, address); goto at_##address; } while (false)
#define RESUME(address) case address: goto at_##address
#define STEP(...) literal::step<__VA_ARGS__>(ctx)

#define LOAD(type, size, target, offset, base) \
    r[target] = type(psx_cyc_load_##size(ctx, r[base] + (offset), target, 1u << (base)))
#define STORE(bits, address, source, offset, base)                                            \
    STEP(source, base), g_debug_last_store_pc = address, psx_flush_cycles(),                \
        ctx->write##bits(r[base] + (offset), u##bits(r[source]))
#define SW(address, source, offset, base) STORE(32, address, source, offset, base)
#define SH(address, source, offset, base) STORE(16, address, source, offset, base)
#define SB(address, source, offset, base) STORE(8, address, source, offset, base)

// The geometry coprocessor: a command, moves to and from it, and its loads and stores.
#define COP2(command) STEP(), gte_execute(ctx, command)
#define MTC2(source, number) STEP(source), psx_gte_stall(ctx), literal::gte_write(ctx, number, r[source])
#define CFC2(target, number) \
    STEP(target), psx_gte_read(ctx, target), r[target] = gte_read_ctrl(ctx, number)
#define LWC2(number, offset, base) \
    STEP(base), psx_gte_stall(ctx), literal::gte_write(ctx, number, psx_cyc_lwc2_read(ctx, r[base] + (offset)))
#define SWC2(address, number, offset, base)                                                         \
    do {                                                                                            \
        STEP(base); psx_gte_stall(ctx);                                                             \
        const u32 value = literal::gte_read(ctx, number);                                           \
        g_debug_last_store_pc = address, psx_flush_cycles(), ctx->write32(r[base] + (offset), value); \
        gte_precision_store_word(r[base] + (offset), number);                                       \
    } while (false)

// A call, with ra and the delay slot set, and the return: both leave to the host.
// A jal is followed by its delay slot and then LEAVE(its target).
#define JAL(back) STEP(ra), r[ra] = back
#define LEAVE(target) return literal::leave_to(ctx, target)
#define JR_RA() STEP(ra); const u32 target = r[ra]; STEP(); LEAVE(target)
/// A branch target that the timed path never takes: it leaves to the host there, so that the reports differ.
#define OFF_PATH(address) at_##address: return literal::leave_to(ctx, address)

#define ENTRY_SWITCH(entry, ...)                                                                   \
    switch (const u32 pc = std::exchange(ctx->pc, 0)) {                                          \
        case 0: case entry: debug_server_log_call_entry(entry); goto at_##entry;                  \
        __VA_ARGS__                                                                                \
        default: ctx->pc = pc; return psx_native_bad_entry(ctx, entry, pc);                      \
    }
// clang-format on
