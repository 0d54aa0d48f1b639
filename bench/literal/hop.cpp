// The springy object's hop, translated literally.
#include "bench/literal/literal.h"

using namespace literal;

// clang-format off
OVERLAY_EXPORT u64 overlay_pair_id() { return 0; }

// The half at 0x78 of the object chooses the way: 1 adds the spring's 0x14 to its 0x0C, 2
// subtracts it, and other values skip to the event test at 0x8011CB34. The object moves to a1
// because a0 is reused for the step.
OVERLAY_EXPORT [[gnu::flatten]] u64 func_8011CA98(psx_context* ctx) {
    u32* const r = ctx->gpr;
    bool taken;
    // A pc of zero or the entry address starts at the top, and the listed block heads resume
    // there; other values go to psx_native_bad_entry.
    ENTRY_SWITCH(0x8011CA98,
        RESUME(0x8011CAAC); RESUME(0x8011CAB8); RESUME(0x8011CAC0); RESUME(0x8011CAD8); RESUME(0x8011CAF0);
        RESUME(0x8011CB28); RESUME(0x8011CB34); RESUME(0x8011CB44); RESUME(0x8011CB50);)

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
    // Falls into the next block without GO, so no interrupt check is reported here.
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
    // Read as signed this time, since the step passes below zero. From 32 it falls by 8 a call;
    // the ninth call leaves -40, which is under -32 and ends the hop, when the steps added (32,
    // 24, ... -32) sum to 0.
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
    JR_RA();
}
// clang-format on
