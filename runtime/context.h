// The emulated CPU, as the host lays it out.
#pragma once

#include <cstddef>
#include <cstdint>

using u8 = std::uint8_t;
using s8 = std::int8_t;
using u16 = std::uint16_t;
using s16 = std::int16_t;
using u32 = std::uint32_t;
using s32 = std::int32_t;
using u64 = std::uint64_t;
using s64 = std::int64_t;

struct psx_context {
    u32 gpr[32];
    u32 pc;  // going in: 0 or a resume point; coming out: where execution continues
    u32 hi, lo;
    u8 host_area_0[128];
    u32 gte_data[32], gte_ctrl[32];
    u32 host_word;

    u32 (*read32)(u32 address);
    void (*write32)(u32 address, u32 value);
    u32 (*read16)(u32 address);
    void (*write16)(u32 address, u32 value);
    u32 (*read8)(u32 address);
    void (*write8)(u32 address, u32 value);
    u8 host_area_1[16];

    u8 load_absorb[33];       // for each register, the instructions that still run free in the shadow of its load
    u8 load_absorb_index;     // the entry that the next instruction may consume
    u8 last_load_target;      // the register of the load last committed
    u8 pending_load_target;   // the register of the load that the next step commits
    u32 pending_load_absorb;  // that load's shadow
};

/// In place of a register number: no load. Also the entry of `load_absorb` that takes an empty commit.
inline constexpr u8 psx_no_load = 32;

static_assert(offsetof(psx_context, gpr) == 0x000 && offsetof(psx_context, pc) == 0x080);
static_assert(offsetof(psx_context, hi) == 0x084 && offsetof(psx_context, lo) == 0x088);
static_assert(offsetof(psx_context, gte_data) == 0x10C && offsetof(psx_context, gte_ctrl) == 0x18C);
static_assert(offsetof(psx_context, read32) == 0x210 && offsetof(psx_context, write32) == 0x218);
static_assert(offsetof(psx_context, read16) == 0x220 && offsetof(psx_context, write16) == 0x228);
static_assert(offsetof(psx_context, read8) == 0x230 && offsetof(psx_context, write8) == 0x238);
static_assert(offsetof(psx_context, load_absorb) == 0x250 && offsetof(psx_context, load_absorb_index) == 0x271);
static_assert(offsetof(psx_context, last_load_target) == 0x272 && offsetof(psx_context, pending_load_target) == 0x273);
static_assert(offsetof(psx_context, pending_load_absorb) == 0x274 && sizeof(psx_context) == 0x278);
