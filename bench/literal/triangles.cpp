// Stage T's copy of the shaded textured triangle list, translated literally along the path of a face that is drawn
// and sorted by its average depth. The other ways out of a face go on at the next face, as the drawer's do.
#include "bench/literal/literal.h"

using namespace literal;

// clang-format off
OVERLAY_EXPORT u64 overlay_pair_id() { return 0; }

// Walks a2 faces of 36 bytes from a0, builds a 40-byte packet at t1 for each and links it into the
// table at a1. A face's packet is filled while its tests still run, but t1 advances only once the
// packet is linked, so the next face overwrites a dropped one's.
OVERLAY_EXPORT [[gnu::flatten]] u64 func_8010BB40(psx_context* ctx) {
    u32* const r = ctx->gpr;
    bool taken;
    ENTRY_SWITCH(0x8010BB40,
        RESUME(0x8010BB68); RESUME(0x8010BB78); RESUME(0x8010BBE0); RESUME(0x8010BC00); RESUME(0x8010BC48);
        RESUME(0x8010BC84); RESUME(0x8010BD3C); RESUME(0x8010BD44); RESUME(0x8010BD74); RESUME(0x8010BD84);
        RESUME(0x8010BDBC); RESUME(0x8010BDD0);)

    HEAD(0x8010BB40, 10);
    STEP(sp); r[sp] -= 16;
    STEP(t0, a0); r[t0] = r[a0];
    STEP(at); r[at] = 0x800C0000;
    LOAD(u32, word, t1, -0xABC, at);
    LINE(0x8010BB50); STEP(a2); r[a2] -= 1;
    STEP(v0); r[v0] = -1;
    STEP(t6); r[t6] = 0x1F800000;
    STEP(t6); r[t7] = r[t6] + 4;
    // The count is lowered before the test, so zero faces give -1 and go straight to the end,
    // where the packet pointer is written back unchanged.
    LINE(0x8010BB60); STEP(a2, v0); taken = r[a2] == r[v0];
    STEP();
    if (taken) GO(0x8010BDD0); else GO(0x8010BB68);

    HEAD(0x8010BB68, 4);
    STEP(t5); r[t5] = 0x00F00000;
    STEP(t5); r[t5] |= 0xF0F0;
    LINE(0x8010BB70); STEP(t8); r[t8] = 0x09000000;
    STEP();

    HEAD(0x8010BB78, 26);
    LWC2(0, 0x10, t0);
    LOAD(u32, word, t3, 0x14, t0);
    LINE(0x8010BB80); LWC2(2, 0x18, t0);
    // The word in t3 carries two values: register 1 takes it whole, and the shift below brings its
    // upper half down for register 3. Odd registers go through the host's callback, while 0, 2 and
    // 4 are written directly.
    MTC2(t3, 1);
    LWC2(4, 0x1C, t0);
    STEP(t3); r[t3] >>= 16;
    LINE(0x8010BB90); MTC2(t3, 3);
    LWC2(5, 0x20, t0);
    LOAD(u32, word, v0, 0x00, t0);
    SW(0x8010BB9C, v0, 0x04, t1);
    LINE(0x8010BBA0); COP2(0x0280030);
    LOAD(u32, word, v0, 0x08, t0);
    SW(0x8010BBA8, v0, 0x0C, t1);
    LOAD(u32, word, v0, 0x0C, t0);
    LINE(0x8010BBB0); SW(0x8010BBB0, v0, 0x18, t1);
    LOAD(u32, word, t2, 0x04, t0);
    CFC2(v0, 31);
    STEP();
    LINE(0x8010BBC0); SW(0x8010BBC0, v0, 0x00, t6);
    LOAD(u32, word, v0, 0x00, t6);
    STEP();
    STEP();
    LINE(0x8010BBD0); STEP();
    STEP();
    // A set top bit in control register 31 drops the face.
    STEP(v0); taken = s32(r[v0]) < 0;
    STEP();
    if (taken) GO(0x8010BDBC); else GO(0x8010BBE0);

    HEAD(0x8010BBE0, 8);
    COP2(0x1400006);
    // t2 packs two colours in one word, the high nibbles for this one and the low nibbles, shifted
    // up later, for the one at 0x1C. 0x00123456 gives 0x00103050 here and 0x00204060 there.
    STEP(t2, t5); r[v0] = r[t2] & r[t5];
    SW(0x8010BBE8, v0, 0x10, t1);
    SWC2(0x8010BBEC, 24, 0x00, t6);
    LINE(0x8010BBF0); LOAD(u32, word, v0, 0x00, t6);
    STEP();
    // Zero drops the face as well as a negative value.
    STEP(v0); taken = s32(r[v0]) <= 0;
    STEP();
    if (taken) GO(0x8010BDBC); else GO(0x8010BC00);

    HEAD(0x8010BC00, 8);
    SWC2(0x8010BC00, 12, 0x08, t1);
    SWC2(0x8010BC04, 13, 0x14, t1);
    SWC2(0x8010BC08, 14, 0x20, t1);
    LOAD(u16, half, v0, 0x08, t1);
    LINE(0x8010BC10); STEP(v0); r[v0] = psx_ws_cull_sltiu(r[v0], 320);
    STEP(v0); taken = r[v0] != 0;
    STEP();
    STEP();
    if (taken) GO(0x8010BC48); else GO(0x8010BC20);
    OFF_PATH(0x8010BC20);  // the other corners' columns

    HEAD(0x8010BC48, 5);
    // Loaded without sign, so one comparison tests both bounds: a row of -1 reads as 65535 and
    // fails the test against 240.
    LOAD(u16, half, v0, 0x0A, t1);
    STEP(v0); taken = r[v0] < 240;
    LINE(0x8010BC50); STEP(v0); r[v0] = taken;
    STEP();
    STEP();
    if (taken) GO(0x8010BC84); else GO(0x8010BC5C);
    OFF_PATH(0x8010BC5C);  // the other corners' rows

    HEAD(0x8010BC84, 4);
    STEP(t2); r[v0] = r[t2] << 4;
    STEP(v0, t5); r[v0] &= r[t5];
    SW(0x8010BC8C, v0, 0x1C, t1);
    LINE(0x8010BC90); STEP(t2); r[t4] = r[t2] >> 24;
    if (r[t4] != 0) GO(0x8010BC94);
    GO(0x8010BD3C);
    OFF_PATH(0x8010BC94);  // sorting by a corner

    HEAD(0x8010BD3C, 2);
    COP2(0x158002D);
    LINE(0x8010BD40); SWC2(0x8010BD40, 7, 0x00, t7);

    HEAD(0x8010BD44, 11);
    LOAD(u32, word, v0, 0x00, t7);
    // Squeezes the depth so that far faces share slots: the slot is (d >> k) + 512 * k with k = d
    // >> 10. Depth 500 stays 500, 1500 becomes 750 + 512 = 1262, and 3000 becomes 750 + 1024 =
    // 1774.
    STEP(v0); r[v1] = s32(r[v0]) >> 10;
    STEP(v1); r[a3] = s32(r[v0]) >> (r[v1] & 31);
    LINE(0x8010BD50); STEP(v1); r[v1] <<= 9;
    STEP(a3, v1); r[v0] = r[a3] + r[v1];
    SW(0x8010BD58, v0, 0x00, t7);
    // Slots 4 to 2047 go on; others leave through OFF_PATH.
    STEP(v0); r[v1] = s32(r[v0]) < 4;
    LINE(0x8010BD60); STEP(v1); taken = r[v1] != 0;
    STEP(v0); r[v1] = s32(r[v0]) < 2048;
    STEP(v1); taken = taken || r[v1] == 0;
    STEP();
    if (taken) GO(0x8010BD70);
    GO(0x8010BD74);
    OFF_PATH(0x8010BD70);  // no slot

    HEAD(0x8010BD74, 4);
    LOAD(u32, word, v0, 0x00, t7);
    STEP(v0); taken = s32(r[v0]) < 0;
    STEP();
    LINE(0x8010BD80); STEP();
    if (taken) GO(0x8010BDBC); else GO(0x8010BD84);

    HEAD(0x8010BD84, 14);
    LOAD(u16, half, v0, 0x22, t0);
    SH(0x8010BD88, v0, 0x24, t1);
    LOAD(u32, word, v1, 0x00, t7);
    LINE(0x8010BD90); STEP(v1); r[v1] <<= 2;
    STEP(v1, a1); r[v1] += r[a1];
    // The slot's old head must be read before the packet's address replaces it. It becomes the
    // packet's link, so a later face in the same slot comes first in the chain.
    LOAD(u32, word, v0, 0x00, v1);
    STEP(v0, t8); r[v0] |= r[t8];
    LINE(0x8010BDA0); SW(0x8010BDA0, v0, 0x00, t1);
    SW(0x8010BDA4, t1, 0x00, v1);
    STEP(t1); r[t1] += 40;
    STEP();
    LINE(0x8010BDB0); STEP();
    STEP();
    STEP();

    // Dropped and drawn faces meet here, so the face pointer and the count advance for both.
    HEAD(0x8010BDBC, 5);
    STEP(t0); r[t0] += 36;
    LINE(0x8010BDC0); STEP(a2); r[a2] -= 1;
    STEP(v0); r[v0] = -1;
    STEP(a2, v0); taken = r[a2] != r[v0];
    STEP();
    if (taken) GO(0x8010BB78); else GO(0x8010BDD0);

    HEAD(0x8010BDD0, 5);
    STEP(at); r[at] = 0x800C0000;
    SW(0x8010BDD4, t1, -0xABC, at);
    // Answers the address just past the last face walked.
    STEP(t0); r[v0] = r[t0];
    STEP(ra); const u32 target = r[ra];
    LINE(0x8010BDE0); STEP(sp); r[sp] += 16;
    LEAVE(target);
}
// clang-format on
