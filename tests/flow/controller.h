// What the tests of the flow controller share.
#pragma once

#include "tests/support/machine.h"

namespace test::controller {

inline constexpr Record modes = record(0);
// The first five are neighbouring halfwords, so a list of values given for one of them runs on
// into the next: {top_mode, {2, 1, 0}} also covers mode and sub_mode. The state is a byte on its
// own.
inline constexpr Place top_mode = modes.u16(0x48), mode = modes.u16(0x4A), sub_mode = modes.u16(0x4C),
                       step = modes.u16(0x4E), overlay_sub_state = modes.u16(0x50), state = modes.u8(0x6B);
inline constexpr Place pad = mem.u16(0x800E7E68), area = mem.u8(0x800BF870), pause = mem.u8(0x1F800136),
                       scratch_1F80019B = mem.u8(0x1F80019B), scratch_1F800236 = mem.u8(0x1F800236),
                       scratch_1F800234 = mem.u8(0x1F800234), progress_800BF80F = mem.u8(0x800BF80F),
                       progress_800BF839 = mem.u8(0x800BF839), progress_800BF80D = mem.u8(0x800BF80D),
                       progress_800BF89C = mem.u8(0x800BF89C);

// Single bits of the pad halfword. The enum is unscoped so that tests can join them: cross | down
// is 0x4040.
enum Button { start = 0x8, up = 0x10, down = 0x40, circle = 0x2000, cross = 0x4000 };

inline constexpr Address resident_80074590 = 0x80074590, resident_8007E9C8 = 0x8007E9C8, resident_80050894 = 0x80050894,
                         resident_80044BD4 = 0x80044BD4, resident_800452C0 = 0x800452C0, stage_step = 0x8010810C;

/// The mode record's address and the jump tables that the overlays hold.
inline Values game_data() {
    // Each list fills consecutive words from its address, so the order of the targets is the index
    // that the code looks up. The nine words at 0x8010622C serve sub-modes 0 to 8 of the menu
    // routine, and index 3, 0x801065B8, is its menu A. Repeated targets, such as 0x80108090 at
    // indices 4 and 5, must stay, or the later entries would move.
    return {
        {mem.u32(0x1F800138), modes},
        {mem.u32(0x8010622C),
         {0x801064C4, 0x80106510, 0x80106580, 0x801065B8, 0x801066B8, 0x80106830, 0x80106930, 0x8010694C, 0x801069B4}},
        {mem.u32(0x80106254), {0x80106A64, 0x80106AB4, 0x80106AF8, 0x80106B3C, 0x80106B68}},
        {mem.u32(0x8010626C),
         {0x80106BDC, 0x80106CA0, 0x80106CE0, 0x80106D00, 0x80106DDC, 0x80106E08, 0x80106E5C, 0x80106F38, 0x80106F68,
          0x80106FC4, 0x80107020, 0x80107098}},
        {mem.u32(0x8010629C), {0x80107278, 0x801072E0, 0x80107420, 0x80107444, 0x80107558, 0x80107574}},
        {mem.u32(0x801062B4), {0x80107B40, 0x80107BBC, 0x80107C30, 0x80107C64, 0x80107D04}},
        {mem.u32(0x801062CC), {0x80107F7C, 0x80107FD8, 0x80108028, 0x80108048, 0x80108090, 0x80108090, 0x801080B8}},
        {mem.u32(0x801062EC),
         {0x80108154, 0x8010829C, 0x801084A4, 0x801082C0, 0x801082D0, 0x801082D8, 0x801083BC, 0x8010844C, 0x80108480,
          0x80108480, 0x80108494, 0x801084A4}},
        {mem.u32(0x8010631C), {0x801087C4, 0x801087D4, 0x801087E4, 0x801087F4, 0x80108804, 0x80108814}},
        {mem.u32(0x80106334), {0x80108918, 0x8010893C, 0x8010896C, 0x8010897C, 0x8010898C, 0x8010899C, 0x801089AC}},
        {mem.u32(0x80106354), {0x80108AA0, 0x80108AC4, 0x80108AD4, 0x80108AE4, 0x80108AF4}},
    };
}

/// The mode, the sub-mode and the step.
inline Values levels(int new_mode, int new_sub_mode, int new_step) {
    // Three neighbouring halfwords from 0x4A on; top_mode before them and overlay_sub_state after
    // them are not named.
    return {mode, {new_mode, new_sub_mode, new_step}};
}

}  // namespace test::controller
