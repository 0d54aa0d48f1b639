// The module's side of the host interface: its state, the cycle count and one function for each host service.
//
// A function that lets the host see time pass hands over the pending cycles first.
#pragma once

#include <utility>

#include "runtime/callbacks.h"
#include "runtime/module.h"

OVERLAY_EXPORT s32 overlay_abi();
OVERLAY_EXPORT void overlay_init(const overlay_callbacks* table);
OVERLAY_EXPORT void overlay_flush_cycles();

/// The entries that every block uses, with the empty ones replaced by their fallbacks: they are called untested.
struct block_callbacks {
    void (*cycle_sink)(u32) = [](u32) {};
    void (*icache_fetch)(psx_context*, u32) = [](psx_context*, u32) {};
    u64 (*slice_block)(psx_context*, u32, u32, u32) = [](psx_context*, u32, u32, u32) { return u64{}; };
    u64 (*check_interrupts)(psx_context*, u32) = nullptr;
};

// Declared as the module's own, so that no access goes through its offset table.
#pragma GCC visibility push(hidden)
extern overlay_callbacks g_cbs;
extern block_callbacks g_block_cbs;
extern u32 s_pending_cycles;
extern u32 g_debug_last_store_pc;  // for a debugger; nothing reads it
#pragma GCC visibility pop

// The host's bail counters. No body counts a bail, but the host expects the module to take them.
extern u32* g_psx_call_bail_p;
extern u64* g_psx_bail_first_p;
extern u64* g_psx_bail_resolved_p;

// ---- cycles ----

inline void psx_flush_cycles() {
    if (s_pending_cycles) g_block_cbs.cycle_sink(std::exchange(s_pending_cycles, 0));
}

/// Adds to the pending count and answers it. A count that would overflow is handed over first.
inline u32 psx_advance_cycles(u32 cycles) {
    if (s_pending_cycles + cycles < cycles) [[unlikely]]
        psx_flush_cycles();
    return s_pending_cycles += cycles;
}

/// One instruction other than a load: free in the shadow of a load, else one cycle. It closes the shadows of the
/// `registers` that it names and commits the load that the host left pending.
inline void psx_cyc_step(psx_context* ctx, u32 registers) {
    if (u8& shadow = ctx->load_absorb[ctx->load_absorb_index]) {
        --shadow;
    } else {
        psx_advance_cycles(1);
    }
    for (u32 left = registers & ~1u; left; left &= left - 1) ctx->load_absorb[__builtin_ctz(left)] = 0;

    const u8 target = std::exchange(ctx->pending_load_target, psx_no_load);
    ctx->load_absorb[target] = u8(ctx->pending_load_absorb);
    ctx->load_absorb_index |= target & 31;
    ctx->last_load_target = target;
}

inline void psx_icache_fetch(psx_context* ctx, u32 pc) {
    psx_flush_cycles();
    g_block_cbs.icache_fetch(ctx, pc);
}

/// The time slice has ended when the low half of the answer is not 0.
inline u64 psx_slice_block(psx_context* ctx, u32 pc, u32 instructions, u32 zero) {
    psx_flush_cycles();
    return g_block_cbs.slice_block(ctx, pc, instructions, zero);
}

inline void psx_muldiv_set(psx_context* ctx, u32 cycles) {
    psx_flush_cycles();
    if (g_cbs.muldiv_set) g_cbs.muldiv_set(ctx, cycles);
}

inline void psx_muldiv_stall(psx_context* ctx) {
    psx_flush_cycles();
    if (g_cbs.muldiv_stall) g_cbs.muldiv_stall(ctx);
}

inline u32 psx_mult_latency_s(u32 operand, u32 zero) {
    return g_cbs.mult_latency_s ? g_cbs.mult_latency_s(operand, zero) : 0;
}

inline u32 psx_mult_latency_u(u32 operand, u32 zero) {
    return g_cbs.mult_latency_u ? g_cbs.mult_latency_u(operand, zero) : 0;
}

// ---- guest memory ----

inline u32 psx_cyc_load_word(psx_context* ctx, u32 address, u32 target, u32 base_mask) {
    psx_flush_cycles();
    return g_cbs.load_word ? g_cbs.load_word(ctx, address, target, base_mask) : ctx->read32(address);
}

inline u32 psx_cyc_load_half(psx_context* ctx, u32 address, u32 target, u32 base_mask) {
    psx_flush_cycles();
    return u16(g_cbs.load_half ? g_cbs.load_half(ctx, address, target, base_mask) : ctx->read16(address));
}

inline u32 psx_cyc_load_byte(psx_context* ctx, u32 address, u32 target, u32 base_mask) {
    psx_flush_cycles();
    return u8(g_cbs.load_byte ? g_cbs.load_byte(ctx, address, target, base_mask) : ctx->read8(address));
}

// The two halves of an unaligned word access. The loads answer `current` with their bytes merged in.
u32 psx_lwl(psx_context*, u32 address, u32 current, u32 target, u32 base_mask);
u32 psx_lwr(psx_context*, u32 address, u32 current, u32 target, u32 base_mask);
void psx_swl(psx_context*, u32 address, u32 value);
void psx_swr(psx_context*, u32 address, u32 value);

// ---- the geometry coprocessor ----

void psx_gte_stall(psx_context*);
void psx_gte_read(psx_context*, u32 destination);
u32 psx_cyc_lwc2_read(psx_context*, u32 address);
void gte_execute(psx_context*, u32 command);
u32 gte_read_data(psx_context*, u32 number);
u32 gte_read_ctrl(psx_context*, u32 number);
void gte_write_data(psx_context*, u32 number, u32 value);
void gte_write_ctrl(psx_context*, u32 number, u32 value);
void gte_precision_store_word(u32 address, u32 number);

// ---- transfers to the host ----

inline u64 psx_check_interrupts_at(psx_context* ctx, u32 pc) {
    psx_flush_cycles();
    return g_block_cbs.check_interrupts(ctx, pc);
}

inline u64 debug_server_log_call_entry(u32 entry) { return g_cbs.log_call_entry ? g_cbs.log_call_entry(entry) : 0; }

u64 psx_check_interrupts(psx_context*);
u64 psx_native_bad_entry(psx_context*, u32 entry, u32 pc);
/// A body may run on into the one at `next_entry` when the low half of the answer is not 0.
u64 psx_game_text_native_ok(u32 next_entry);
u64 psx_dispatch_call(psx_context*, u32 target);
u64 psx_syscall(psx_context*, u32 value);
u64 psx_unknown_dispatch(psx_context*, u32 first, u32 second);
u64 psx_restore_state_escape();
u64 psx_rfe_mark_escape();

// ---- wide screen ----

/// The pixels by which the picture extends beyond the game's 320 on each side.
s32 psx_ws_x_margin();

// The game's screen tests, widened by the margin. Each answers 1 or 0, like the instruction that it is named for.
u32 psx_ws_cull_sltiu(u32 x, u32 limit);
u32 psx_ws_cull_slti(u32 x, u32 limit);
u32 psx_ws_cull_slti_lower(u32 x, u32 limit);
u32 psx_ws_cull_bltz(u32 x);
u32 psx_ws_cull_vxrange(u32 x, u32 range);

// Values that the host may replace. Without its hook the game's own value stays.
u32 psx_ws_angle_widen(u32 value);
u64 psx_ws_backdrop_x(u64 x, u64 = 0, u64 = 0, u64 = 0);
u64 psx_ws_sprite_tag(u64 = 0, u64 = 0, u64 = 0, u64 = 0);
u64 psx_ws_backdrop_value(u64 value, u64 = 0, u64 = 0, u64 = 0);
u64 psx_ws_player_x_bound(u64 value, u64 = 0, u64 = 0, u64 = 0);
u64 psx_ws_depth_bound(u64 value, u64 = 0, u64 = 0, u64 = 0);
u64 psx_ws_plane_nx(u64 value, u64 = 0, u64 = 0, u64 = 0);
u64 psx_ws_xclip_bound(u64 value, u64 = 0, u64 = 0, u64 = 0);
u64 psx_ws_cull_keep_result(u64 value, u64 = 0, u64 = 0, u64 = 0);
u64 psx_ws_aspect_cone_result(u64, u64 value, u64 = 0, u64 = 0);
