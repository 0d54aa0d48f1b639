// The yardstick for the notation: one line for each MIPS instruction, with all of the timing inlined.
// It is built and loaded like any other module.
#include "runtime/interface.h"

namespace {

enum Register { v0 = 2, v1, a0, a1, ra = 31 };

}  // namespace

// clang-format off
#define HEAD(address, count)                                                              \
    at_##address:                                                                         \
    if (const u64 answer = psx_slice_block(ctx, address, count, 0); u32(answer)) return answer; \
    psx_icache_fetch(ctx, address)
#define LINE(address) psx_icache_fetch(ctx, address)
#define GO(address) do { psx_check_interrupts_at(ctx, address); goto at_##address; } while (false)
#define RESUME(address) case address: goto at_##address
#define STEP(...) step<__VA_ARGS__>(ctx)
#define LOAD(type, size, target, offset, base) \
    r[target] = type(psx_cyc_load_##size(ctx, r[base] + offset, target, 1u << base))
#define SH(address, source, offset, base) \
    STEP(source, base), g_debug_last_store_pc = address, psx_flush_cycles(), ctx->write16(r[base] + offset, u16(r[source]))

/// A cycle step whose mask is unrolled into one store for each register.
template <int... registers>
static inline void step(psx_context* ctx) {
    if (u8& shadow = ctx->load_absorb[ctx->load_absorb_index]) --shadow; else psx_advance_cycles(1);
    ((registers ? ctx->load_absorb[registers] = 0 : 0), ...);
    const u8 target = std::exchange(ctx->pending_load_target, psx_no_load);
    ctx->load_absorb[target] = u8(ctx->pending_load_absorb);
    ctx->load_absorb_index |= target & 31;
    ctx->last_load_target = target;
}

OVERLAY_EXPORT u64 overlay_pair_id() { return 0; }

OVERLAY_EXPORT [[gnu::flatten]] u64 func_8011CA98(psx_context* ctx) {
    u32* const r = ctx->gpr;
    bool taken;
    switch (const u32 pc = std::exchange(ctx->pc, 0)) {
        case 0: case 0x8011CA98: debug_server_log_call_entry(0x8011CA98); goto at_0x8011CA98;
        RESUME(0x8011CAAC); RESUME(0x8011CAB8); RESUME(0x8011CAC0); RESUME(0x8011CAD8); RESUME(0x8011CAF0);
        RESUME(0x8011CB28); RESUME(0x8011CB34); RESUME(0x8011CB44); RESUME(0x8011CB50);
        default: ctx->pc = pc; return psx_native_bad_entry(ctx, 0x8011CA98, pc);
    }

    HEAD(0x8011CA98, 5);
    STEP(a1, a0); r[a1] = r[a0];
    LOAD(s16, half, v1, 0x78, a0);
    LINE(0x8011CAA0); STEP(v0); r[v0] = 1;
    STEP(v1, v0); taken = r[v1] == r[v0];
    STEP();
    if (taken) GO(0x8011CAC0); else GO(0x8011CAAC);

    HEAD(0x8011CAAC, 3);
    STEP(v0); r[v0] = 2;
    LINE(0x8011CAB0); STEP(v1, v0); taken = r[v1] == r[v0];
    STEP();
    if (taken) GO(0x8011CAD8); else GO(0x8011CAB8);

    HEAD(0x8011CAB8, 2);
    STEP();
    STEP();
    GO(0x8011CB34);

    HEAD(0x8011CAC0, 6);
    LOAD(u32, word, v1, 0xC0, a1);
    STEP();
    LOAD(u16, half, v0, 0x0C, v1);
    LOAD(u16, half, a0, 0x14, v1);
    LINE(0x8011CAD0); STEP();
    STEP(v0, a0); r[v0] += r[a0];
    GO(0x8011CAF0);

    HEAD(0x8011CAD8, 6);
    LOAD(u32, word, v1, 0xC0, a1);
    STEP();
    LINE(0x8011CAE0); LOAD(u16, half, v0, 0x0C, v1);
    LOAD(u16, half, a0, 0x14, v1);
    STEP();
    STEP(v0, a0); r[v0] -= r[a0];

    HEAD(0x8011CAF0, 14);
    SH(0x8011CAF0, v0, 0x0C, v1);
    LOAD(u32, word, v1, 0xC0, a1);
    STEP();
    LOAD(u16, half, v0, 0x14, v1);
    LINE(0x8011CB00); STEP();
    STEP(v0); r[v0] -= 8;
    SH(0x8011CB08, v0, 0x14, v1);
    LOAD(u32, word, v0, 0xC0, a1);
    LINE(0x8011CB10); STEP();
    LOAD(s16, half, v0, 0x14, v0);
    STEP();
    STEP(v0); r[v0] = s32(r[v0]) < -32;
    LINE(0x8011CB20); STEP(v0); taken = r[v0] == 0;
    STEP();
    if (taken) GO(0x8011CB34); else GO(0x8011CB28);

    HEAD(0x8011CB28, 3);
    LOAD(u32, word, v0, 0xC0, a1);
    SH(0x8011CB2C, 0, 0x78, a1);
    LINE(0x8011CB30); SH(0x8011CB30, 0, 0x0C, v0);

    HEAD(0x8011CB34, 4);
    LOAD(u8, byte, v0, 0x2B, a1);
    STEP();
    STEP(v0); taken = r[v0] == 0;
    LINE(0x8011CB40); STEP();
    if (taken) GO(0x8011CB50); else GO(0x8011CB44);

    HEAD(0x8011CB44, 3);
    LOAD(u32, word, v0, 0xC0, a1);
    SH(0x8011CB48, 0, 0x78, a1);
    SH(0x8011CB4C, 0, 0x0C, v0);

    HEAD(0x8011CB50, 2);
    STEP(ra); const u32 target = r[ra];
    STEP();
    const u64 answer = psx_check_interrupts_at(ctx, target);
    ctx->pc = target;
    return answer;
}
// clang-format on
