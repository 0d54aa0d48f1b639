/*
 * Passes the module's requests to the host through a table of function pointers that overlay_init
 * copies. Most functions first flush the pending cycles, so that the host sees the right time, and
 * then call their entry. Optional entries are tested and have a fallback; the rest are called
 * untested, so overlay_init must run first, with those filled in. The unaligned accesses and the
 * screen tests do their arithmetic here and ask the host only for memory and the margin.
 */
#include "runtime/interface.h"

namespace {

// Targets for the bail counter pointers until the host supplies its own, so that the pointers can
// be followed at any time.
u32 s_bail_dummy;
u64 s_ctr_dummy0, s_ctr_dummy1;

constexpr u32 aligned(u32 address) { return address & ~3u; }
constexpr u32 bits_below(u32 address) { return 8 * (address & 3); }
constexpr u32 bits_above(u32 address) { return 24 - bits_below(address); }
// `bytes` must have no bits outside `mask`, as they are not cut off here.
constexpr u32 merge(u32 old, u32 bytes, u32 mask) { return (old & ~mask) | bytes; }

u64 replaced(overlay_ws_hook hook, u64 fallback, u64 a, u64 b, u64 c, u64 d) {
    return hook ? hook(a, b, c, d) : fallback;
}

}  // namespace

constinit overlay_callbacks g_cbs{};
constinit block_callbacks g_block_cbs{};
constinit u32 s_pending_cycles = 0, g_debug_last_store_pc = 0;
constinit u32* g_psx_call_bail_p = &s_bail_dummy;
constinit u64* g_psx_bail_first_p = &s_ctr_dummy0;
constinit u64* g_psx_bail_resolved_p = &s_ctr_dummy1;

// ---- exports ----

s32 overlay_abi() { return overlay_abi_version; }

void overlay_init(const overlay_callbacks* table) {
    g_cbs = *table;
    // A null counter leaves the pointer as it was: after a second call it may still point at the
    // first table's counter.
    if (g_cbs.call_bail_counter) g_psx_call_bail_p = g_cbs.call_bail_counter;
    if (g_cbs.bail_first_counter) g_psx_bail_first_p = g_cbs.bail_first_counter;
    if (g_cbs.bail_resolved_counter) g_psx_bail_resolved_p = g_cbs.bail_resolved_counter;

    // Starts again from the defaults. The entries below are copied only when they are set, because
    // a null would be called untested.
    g_block_cbs = {.check_interrupts = g_cbs.check_interrupts_at ? g_cbs.check_interrupts_at : g_cbs.check_interrupts};
    if (g_cbs.cycle_sink) g_block_cbs.cycle_sink = g_cbs.cycle_sink;
    if (g_cbs.icache_fetch) g_block_cbs.icache_fetch = g_cbs.icache_fetch;
    if (g_cbs.slice_block) g_block_cbs.slice_block = g_cbs.slice_block;
}

void overlay_flush_cycles() { psx_flush_cycles(); }

// ---- unaligned words ----

u32 psx_lwl(psx_context* ctx, u32 address, u32 current, u32 target, u32 base_mask) {
    // The load flushes the cycles itself. With an address ending in binary 01 the shift is 16:
    // current 0x11223344 and word 0xAABBCCDD give 0xCCDD3344.
    const u32 word = psx_cyc_load_word(ctx, aligned(address), target, base_mask), shift = bits_above(address);
    return merge(current, word << shift, ~0u << shift);
}

u32 psx_lwr(psx_context* ctx, u32 address, u32 current, u32 target, u32 base_mask) {
    // For the same address and values the shift is 8, and the answer is 0x11AABBCC.
    const u32 word = psx_cyc_load_word(ctx, aligned(address), target, base_mask), shift = bits_below(address);
    return merge(current, word >> shift, ~0u >> shift);
}

void psx_swl(psx_context* ctx, u32 address, u32 value) {
    psx_flush_cycles();
    // The host is asked for whole words, so the bytes to keep are read first. At an address ending
    // in binary 01, value 0x11223344 over 0xAABBCCDD leaves 0xAABB1122; psx_swr leaves 0x223344DD.
    const u32 word = ctx->read32(aligned(address)), shift = bits_above(address);
    ctx->write32(aligned(address), merge(word, value >> shift, ~0u >> shift));
}

void psx_swr(psx_context* ctx, u32 address, u32 value) {
    psx_flush_cycles();
    const u32 word = ctx->read32(aligned(address)), shift = bits_below(address);
    ctx->write32(aligned(address), merge(word, value << shift, ~0u << shift));
}

// ---- the geometry coprocessor ----

void psx_gte_stall(psx_context* ctx) {
    psx_flush_cycles();
    if (g_cbs.gte_stall) g_cbs.gte_stall(ctx);
}

void psx_gte_read(psx_context* ctx, u32 destination) {
    psx_flush_cycles();
    if (g_cbs.gte_read) g_cbs.gte_read(ctx, destination);
}

u32 psx_cyc_lwc2_read(psx_context* ctx, u32 address) {
    psx_flush_cycles();
    return g_cbs.lwc2_read ? g_cbs.lwc2_read(ctx, address) : ctx->read32(address);
}

void gte_execute(psx_context* ctx, u32 command) {
    psx_flush_cycles();
    g_cbs.gte_execute(ctx, command);
}

u32 gte_read_data(psx_context* ctx, u32 number) {
    psx_flush_cycles();
    return g_cbs.gte_read_data(ctx, u8(number));
}

u32 gte_read_ctrl(psx_context* ctx, u32 number) {
    psx_flush_cycles();
    return g_cbs.gte_read_ctrl(ctx, u8(number));
}

void gte_write_data(psx_context* ctx, u32 number, u32 value) {
    psx_flush_cycles();
    g_cbs.gte_write_data(ctx, u8(number), value);
}

void gte_write_ctrl(psx_context* ctx, u32 number, u32 value) {
    psx_flush_cycles();
    g_cbs.gte_write_ctrl(ctx, u8(number), value);
}

void gte_precision_store_word(u32 address, u32 number) {
    if (g_cbs.gte_precision_store) g_cbs.gte_precision_store(address, u8(number));
}

// ---- transfers to the host ----

u64 psx_check_interrupts(psx_context* ctx) {
    psx_flush_cycles();
    // Asks the host's plain entry, with 0 for the pc, even when the block table holds
    // check_interrupts_at.
    return g_cbs.check_interrupts(ctx, 0);
}

u64 psx_native_bad_entry(psx_context* ctx, u32 entry, u32 pc) {
    psx_flush_cycles();
    return g_cbs.native_bad_entry ? g_cbs.native_bad_entry(ctx, entry, pc) : 0;
}

u64 psx_game_text_native_ok(u32 next_entry) {
    return g_cbs.game_text_native_ok ? g_cbs.game_text_native_ok(next_entry) : 0;
}

u64 psx_dispatch_call(psx_context* ctx, u32 target) {
    psx_flush_cycles();
    // The return address is taken from register 31, so the caller must have set it before this
    // call.
    return g_cbs.dispatch_call(ctx, target, ctx->gpr[31]);
}

u64 psx_syscall(psx_context* ctx, u32 value) {
    psx_flush_cycles();
    return g_cbs.syscall(ctx, value);
}

u64 psx_unknown_dispatch(psx_context* ctx, u32 first, u32 second) {
    psx_flush_cycles();
    return g_cbs.unknown_dispatch(ctx, first, second);
}

u64 psx_restore_state_escape() {
    psx_flush_cycles();
    return g_cbs.restore_state_escape ? g_cbs.restore_state_escape() : 0;
}

u64 psx_rfe_mark_escape() {
    psx_flush_cycles();
    return g_cbs.rfe_mark_escape();
}

// ---- wide screen ----

s32 psx_ws_x_margin() { return g_cbs.ws_x_margin ? g_cbs.ws_x_margin() : 0; }

u32 psx_ws_cull_sltiu(u32 x, u32 limit) {
    const u32 margin = psx_ws_x_margin();
    // Unsigned, so that one comparison tests both edges. With limit 320 and margin 40, -40 becomes
    // 0 and 359 becomes 399, both below 400; -41 wraps to a huge number and fails.
    return s16(x) + margin < limit + 2 * margin;
}

u32 psx_ws_cull_slti(u32 x, u32 limit) { return s32(x) < s32(limit + psx_ws_x_margin()); }
// The limit is a signed halfword: 0xFFF0 is -16, and a margin of 40 lowers it to -56.
u32 psx_ws_cull_slti_lower(u32 x, u32 limit) { return s32(x) < s32(s16(limit) - u32(psx_ws_x_margin())); }
u32 psx_ws_cull_bltz(u32 x) { return s32(x) < s32(-u32(psx_ws_x_margin())); }

u32 psx_ws_cull_vxrange(u32 x, u32 range) {
    const u32 margin = psx_ws_x_margin();
    // Cut to a halfword after the addition, so that 0xFFD8 and 0xFFFFFFD8 both count as -40 and
    // give 0 with a margin of 40.
    return ((x + margin) & 0xFFFF) < s16(range) + 2 * margin;
}

u32 psx_ws_angle_widen(u32 value) { return g_cbs.ws_angle_widen ? g_cbs.ws_angle_widen(value) : value; }

// Without a hook only the low half counts, sign-extended; the hook gets the whole of `a`.
u64 psx_ws_backdrop_x(u64 a, u64 b, u64 c, u64 d) { return replaced(g_cbs.ws_backdrop_x, s64(s16(a)), a, b, c, d); }
u64 psx_ws_sprite_tag(u64 a, u64 b, u64 c, u64 d) { return replaced(g_cbs.ws_sprite_tag, 0, a, b, c, d); }
u64 psx_ws_backdrop_value(u64 a, u64 b, u64 c, u64 d) { return replaced(g_cbs.ws_backdrop_value, a, a, b, c, d); }
u64 psx_ws_player_x_bound(u64 a, u64 b, u64 c, u64 d) { return replaced(g_cbs.ws_player_x_bound, a, a, b, c, d); }
u64 psx_ws_depth_bound(u64 a, u64 b, u64 c, u64 d) { return replaced(g_cbs.ws_depth_bound, a, a, b, c, d); }
u64 psx_ws_plane_nx(u64 a, u64 b, u64 c, u64 d) { return replaced(g_cbs.ws_plane_nx, a, a, b, c, d); }
u64 psx_ws_xclip_bound(u64 a, u64 b, u64 c, u64 d) { return replaced(g_cbs.ws_xclip_bound, a, a, b, c, d); }
u64 psx_ws_cull_keep_result(u64 a, u64 b, u64 c, u64 d) { return replaced(g_cbs.ws_cull_keep_result, a, a, b, c, d); }
u64 psx_ws_aspect_cone_result(u64 a, u64 b, u64 c, u64 d) {
    // The value to keep is the second argument here; the first serves the hook alone.
    return replaced(g_cbs.ws_aspect_cone_result, b, a, b, c, d);
}
