// Stage T's object list pass, translated literally along the path of a main actor whose state leads to the contact
// walks: the walk over the first list meets a bystander through the stage's contact and side test and a record of the
// resident's kind through the resident routine, the main actor holds a record, the primary chain is empty and the
// height limit is off.
#include "bench/literal/literal.h"

using namespace literal;

// clang-format off
OVERLAY_EXPORT u64 overlay_pair_id() { return 0; }

OVERLAY_EXPORT [[gnu::flatten]] u64 func_801096C0(psx_context* ctx) {
    u32* const r = ctx->gpr;
    bool taken;
    ENTRY_SWITCH(0x801096C0,
        RESUME(0x801096EC); RESUME(0x801097FC); RESUME(0x80109804); RESUME(0x80109828); RESUME(0x8010982C);
        RESUME(0x80109850); RESUME(0x80109860); RESUME(0x80109868); RESUME(0x80109870); RESUME(0x80109880);
        RESUME(0x80109888); RESUME(0x8010988C); RESUME(0x8010989C); RESUME(0x80109974); RESUME(0x8010997C);
        RESUME(0x80109990); RESUME(0x80109A50); RESUME(0x80109A58); RESUME(0x80109A60); RESUME(0x80109AB8);)

    HEAD(0x801096C0, 11);
    STEP(sp); r[sp] -= 40;
    SW(0x801096C4, s0, 0x10, sp);
    SW(0x801096C8, s1, 0x14, sp);
    SW(0x801096CC, s2, 0x18, sp);
    LINE(0x801096D0); SW(0x801096D0, s3, 0x1C, sp);
    SW(0x801096D4, s4, 0x20, sp);
    SW(0x801096D8, ra, 0x24, sp);
    STEP(s0); r[s0] = 0x800E0000;
    LINE(0x801096E0); STEP(s3, s0); r[s3] = r[s0] + 0x7E80;
    JAL(0x801096EC);
    STEP(a0, s3); r[a0] = r[s3];
    LEAVE(0x8002288C);

    HEAD(0x801096EC, 5);
    LOAD(u8, byte, v1, 0x00, s3);
    LINE(0x801096F0); STEP();
    STEP(v1); r[v0] = r[v1] < 8;
    STEP(v0); taken = r[v0] == 0;
    STEP();
    if (taken) GO(0x801097FC); else GO(0x801096FC);
    OFF_PATH(0x801096FC);  // the states of the table

    HEAD(0x801097FC, 2);
    JAL(0x80109804);
    LINE(0x80109800); STEP(a0, s3); r[a0] = r[s3];
    LEAVE(0x80022760);

    HEAD(0x80109804, 9);
    STEP(at); r[at] = 0x1F800000;
    LOAD(u32, word, s0, 0x13C, at);
    LOAD(u8, byte, v0, 0x144, at);
    LINE(0x80109810); STEP();
    SB(0x80109814, v0, 0x182, at);
    STEP();
    STEP();
    LINE(0x80109820); STEP(v0); taken = r[v0] == 0;
    STEP();
    if (taken) GO(0x8010989C); else GO(0x80109828);

    HEAD(0x80109828, 1);
    STEP(s1); r[s1] = 0x1F800000;

    HEAD(0x8010982C, 9);
    LOAD(u8, byte, v0, 0x182, s1);
    LINE(0x80109830); LOAD(u32, word, a1, 0x00, s0);
    STEP(v0); r[v0] -= 1;
    SB(0x80109838, v0, 0x182, s1);
    LOAD(u8, byte, v0, 0x00, a1);
    LINE(0x80109840); STEP(s0); r[s0] += 4;
    STEP(v0); r[v0] &= 1;
    STEP(v0); taken = r[v0] == 0;
    STEP();
    if (taken) GO(0x8010988C); else GO(0x80109850);

    HEAD(0x80109850, 4);
    LOAD(u8, byte, v0, 0x0C, a1);
    STEP(v1); r[v1] = 9;
    STEP(v0, v1); taken = r[v0] == r[v1];
    STEP();
    if (taken) GO(0x80109860); else GO(0x80109870);

    HEAD(0x80109860, 2);
    JAL(0x80109868);
    STEP(a0, s3); r[a0] = r[s3];
    LEAVE(0x801090F0);

    HEAD(0x80109868, 2);
    STEP();
    STEP();
    GO(0x8010988C);

    HEAD(0x80109870, 4);
    LOAD(u8, byte, v0, 0x02, a1);
    STEP(v1); r[v1] = 8;
    STEP(v0, v1); taken = r[v0] != r[v1];
    STEP();
    if (taken) GO(0x8010988C); else GO(0x80109880);

    HEAD(0x80109880, 2);
    JAL(0x80109888);
    STEP(a0, s3); r[a0] = r[s3];
    LEAVE(0x800205CC);

    HEAD(0x80109888, 1);
    STEP();

    HEAD(0x8010988C, 4);
    LOAD(u8, byte, v0, 0x182, s1);
    LINE(0x80109890); STEP();
    STEP(v0); taken = r[v0] != 0;
    STEP();
    if (taken) GO(0x8010982C); else GO(0x8010989C);

    HEAD(0x8010989C, 5);
    LOAD(u32, word, v0, 0x158, s3);
    LINE(0x801098A0); STEP();
    STEP(v0); r[v0] = r[v0] < 2;
    STEP(v0); taken = r[v0] == 0;
    STEP();
    if (taken) GO(0x80109974); else GO(0x801098B0);
    OFF_PATH(0x801098B0);  // the kind walk over the second list

    HEAD(0x80109974, 2);
    JAL(0x8010997C);
    STEP();
    LEAVE(0x80022554);

    HEAD(0x8010997C, 5);
    STEP(v0); r[v0] = 0x1F800000;
    LINE(0x80109980); LOAD(s16, half, v0, 0x144, v0);
    STEP();
    STEP(v0); taken = r[v0] == 0;
    STEP();
    if (taken) GO(0x80109A50); else GO(0x80109990);

    HEAD(0x80109990, 4);
    STEP(v0); r[v0] = 0x800F0000;
    LOAD(u32, word, s1, 0x2738, v0);
    STEP(s1); taken = r[s1] == 0;
    STEP();
    if (taken) GO(0x80109A50); else GO(0x801099A0);
    OFF_PATH(0x801099A0);  // the pairing of the chain with the first list

    HEAD(0x80109A50, 2);
    JAL(0x80109A58);
    STEP();
    LEAVE(0x801092E8);

    HEAD(0x80109A58, 2);
    JAL(0x80109A60);
    STEP();
    LEAVE(0x8010949C);

    HEAD(0x80109A60, 6);
    STEP(v0); r[v0] = 0x800C0000;
    LOAD(u8, byte, v0, -0x7EA, v0);
    STEP();
    STEP();
    LINE(0x80109A70); STEP(v0); taken = r[v0] == 0;
    STEP();
    if (taken) GO(0x80109AB8); else GO(0x80109A78);
    OFF_PATH(0x80109A78);  // the height limit

    HEAD(0x80109AB8, 8);
    LOAD(u32, word, ra, 0x24, sp);
    LOAD(u32, word, s4, 0x20, sp);
    LINE(0x80109AC0); LOAD(u32, word, s3, 0x1C, sp);
    LOAD(u32, word, s2, 0x18, sp);
    LOAD(u32, word, s1, 0x14, sp);
    LOAD(u32, word, s0, 0x10, sp);
    LINE(0x80109AD0); STEP(ra); const u32 target = r[ra];
    STEP(sp); r[sp] += 40;
    LEAVE(target);
}
// clang-format on
