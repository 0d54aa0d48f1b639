// How the notation's operations take their place in the current block. For the runtime's own sources and its
// inline block heads.
//
// A block's count is known, the place of each instruction is not: loads, stores and the like take the block's
// instructions from the front, and what is left at its end is charged as register-to-register work.
// Every operation ends with its cycles handed over, so the next one need not flush before it calls the host.
#pragma once

#include "runtime/interface.h"
#include "runtime/run.h"

namespace psx {

inline constexpr u32 line_bytes = 16, scratch_mask = 1u << scratch_register;

/// Fetches the line of the current block that holds `address`.
inline void fetch_line(Run& run, Address address) {
    const Address line_end = (address | (line_bytes - 1)) + 1;
    run.fetched = line_end < run.end ? line_end : run.end;
    g_block_cbs.icache_fetch(run.ctx, address);
}

/// Takes the block's next instruction and fetches its line. Work beyond the block's count stays on its last.
inline Address take_instruction(Run& run) {
    const Address address = run.next;
    if (address == run.fetched) {
        if (address == run.end) return address - 4;
        fetch_line(run, address);
    }
    run.next = address + 4;
    return address;
}

/// Takes the next instruction and makes its cycle step.
inline Address step_instruction(Run& run, u32 registers) {
    const Address address = take_instruction(run);
    psx_cyc_step(run.ctx, registers);
    return address;
}

/// The general form of `load`: one that starts a line, or that the host has no timed load for.
template <int bytes>
u32 load_in_full(Address, u32 target, u32 base);

/// Its usual way, inline at each load, so that it costs no more than the host's call.
template <int bytes>
[[gnu::always_inline]] inline u32 load(Address address, u32 target, u32 base) {
    Run& run = *g_run;
    const auto timed_load = bytes == 4 ? g_cbs.load_word : bytes == 2 ? g_cbs.load_half : g_cbs.load_byte;
    if (run.next == run.fetched || !timed_load) [[unlikely]]
        return load_in_full<bytes>(address, target, base);
    run.next += 4;
    return timed_load(run.ctx, address, target, base);
}

/// No load is pending or casts a shadow, so that every step costs a cycle and leaves the same state behind.
[[gnu::always_inline]] inline bool is_quiet(const psx_context* ctx) {
    const u8 index = ctx->load_absorb_index;
    return __builtin_expect((ctx->pending_load_target ^ psx_no_load) | (index & psx_no_load) | ctx->load_absorb[index],
                            0)
           == 0;
}

/// What any number of steps on the scratch register do to a quiet context.
inline void step_quietly(psx_context* ctx) {
    ctx->load_absorb[scratch_register] = 0;
    ctx->load_absorb[psx_no_load] = u8(ctx->pending_load_absorb);
    ctx->last_load_target = psx_no_load;
}

template <int bytes>
void write(psx_context* ctx, Address address, u32 value) {
    if constexpr (bytes == 4) ctx->write32(address, value);
    if constexpr (bytes == 2) ctx->write16(address, u16(value));
    if constexpr (bytes == 1) ctx->write8(address, u8(value));
}

// ---- store marks ----

/// True when a body's table of store addresses is ascending and word-aligned, and ends at its 0.
consteval bool is_store_table(const Address* at) {
    for (; at[0] && at[1]; ++at) {
        if (at[0] >= at[1] || at[0] % 4) return false;
    }
    return at[0] % 4 == 0;
}

/// The address of a store that the body's table lists: the block's stores take the addresses that the table gives
/// in the block, in order, and then the instructions that they took.
Address listed_store(Run& run, Address taken);

/// The mark of a store that took the instruction `taken`.
inline Address store_mark(Run& run, Address taken) { return run.store_marks ? listed_store(run, taken) : taken; }

/// Spends the listed addresses of `count` stores that the console makes here and the body leaves out, as on a path
/// where it has no record to make them on, so that the block's later stores keep their own. Writes and charges nothing.
void skip_stores(u32 count);

/// The general form of `store`: one that starts a line, whose step a load's shadow may absorb, or whose body lists
/// its stores.
template <int bytes>
void store_in_full(Address, u32 value, u32 base);

/// Its usual way, inline at each store: one cycle, handed over before the write.
template <int bytes>
[[gnu::always_inline]] inline void store(Address address, u32 value, u32 base) {
    Run& run = *g_run;
    psx_context* const ctx = run.ctx;
    const Address next = run.next;
    if (next == run.fetched || !is_quiet(ctx) || run.store_marks) [[unlikely]]
        return store_in_full<bytes>(address, value, base);
    g_debug_last_store_pc = next;
    run.next = next + 4;
    if (base > 1) ctx->load_absorb[__builtin_ctz(base)] = 0;
    step_quietly(ctx);
    g_block_cbs.cycle_sink(1);
    write<bytes>(ctx, address, value);
}

/// The same as `count` cycle steps, at least one; in one go once the context is quiet.
void step_plainly(psx_context*, u32 count);
/// The same, followed by a flush.
void step_and_flush_in_full(psx_context*, u32 count);

/// Its short form, for use while no cycles are pending.
inline void step_plainly_and_flush(psx_context* ctx, u32 count) {
    if (is_quiet(ctx)) {
        step_quietly(ctx);
        g_block_cbs.cycle_sink(count);
    } else {
        step_and_flush_in_full(ctx, count);
    }
}

/// Charges what is left of a block, from `next` where the line up to `fetched` is in, a line at a time; with
/// `flush` it hands over the last line's cycles too. It works on copies, which no callback can change.
template <bool flush = true>
[[gnu::always_inline]] inline void finish_block(psx_context* ctx, Address next, Address fetched, Address end) {
    constexpr auto charge = flush ? step_plainly_and_flush : step_plainly;
    for (;;) {
        if (next != fetched) charge(ctx, (fetched - next) / 4);
        if (fetched == end) return;
        if (!flush) psx_flush_cycles();
        next = fetched;  // the start of a line
        fetched = next + line_bytes < end ? next + line_bytes : end;
        g_block_cbs.icache_fetch(ctx, next);
    }
}

template <bool flush = true>
[[gnu::always_inline]] inline void finish_block(Run& run) {
    finish_block<flush>(run.ctx, run.next, run.fetched, run.end);
    run.next = run.fetched = run.end;
}

}  // namespace psx

/// Above `ROUTINE`: the addresses of the routine's stores, as it is written, for their marks. They move with the copy.
#define STORES(...)                                                                   \
    static constexpr psx::Address psx_store_table[] = {__VA_ARGS__, 0};               \
    static_assert(psx::is_store_table(psx_store_table), "store addresses go upward"); \
    psx::g_run->store_marks = psx_store_table
