/*
 * Checks a routine, found at seven addresses across the stage modules, that draws a textured quad
 * above a base line and its upside-down copy below it. Two 40-byte packets go to the buffer
 * address passed in a0, and the answer is the next free address, ready to be passed to the
 * following draw. The packets are put in turn at the head of one ordering-table slot. A grey level
 * that is zero, or negative as a signed half, draws nothing and answers the address unchanged.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record buffer = record(1), table = record(2);
constexpr Place ot_base_ptr = mem.u32(0x800ED8C8), slot = table.u32(16);
constexpr s32 old_list = 0x00ABCDEF;

// Modules named in one string hold the routine at the same address.
struct Twin {
    const char* modules;
    Address entry;
};
constexpr Twin twins[] = {
    {"stage-g-01 stage-g-02", 0x80127034},
    {"stage-h-01", 0x80114288},
    {"stage-j-01", 0x801130A0},
    {"stage-l-01 stage-l-02", 0x80112F3C},
    {"stage-m-01 stage-m-02 stage-m-07", 0x801120AC},
    {"stage-q-01", 0x8010D7D4},
    {"stage-w-01", 0x80112EE4},
};

// Centre x 160, base line y 100, half-width 20, height 30, grey 128, palette row 6.
const Values given = {{a0, buffer},    {a1, 160},     {a2, 100},   {a3, 20},
                      {arg(4), 30},    {arg(5), 128}, {arg(6), 6}, {ot_base_ptr, table},
                      {slot, old_list}};

/// One packet: its tag, colour, corners' points, texture and the page and palette.
Values packet(Record at, u32 tag, u32 colour, s32 top, s32 bottom, u8 top_v, u8 bottom_v) {
    // The corners lie 8 bytes apart: left top, right top, left bottom, right bottom. Their x is
    // 160 - 20 or 160 + 20, and palette row 6 shows as 502 in the bits from 6 up. The halves at 30
    // and 38 are not listed because the routine leaves them alone.
    return {{at.u32(0), tag},
            {at.u32(4), colour},
            {at.s16(8), 140},
            {at.s16(10), top},
            {at.u8(12), 185},
            {at.u8(13), top_v},
            {at.u16(14), 502 << 6 | 0x17},
            {at.s16(16), 180},
            {at.s16(18), top},
            {at.u8(20), 231},
            {at.u8(21), top_v},
            {at.u16(22), 53},
            {at.s16(24), 140},
            {at.s16(26), bottom},
            {at.u8(28), 185},
            {at.u8(29), bottom_v},
            {at.s16(32), 180},
            {at.s16(34), bottom},
            {at.u8(36), 231},
            {at.u8(37), bottom_v}};
}

// The first quad spans y 100 - 30 to 100 and the second 100 to 100 + 30; swapping v 81 and 103 is
// what turns the second over. Each tag counts the nine words after it. The second packet links to
// the first, so the slot ends on the second.
const Values drawn = packet(buffer, 0x09000000 | old_list, 0x2E808080, 70, 100, 81, 103)
                     + packet(buffer + 40, 0x09000000 | buffer.address, 0x2E808080, 100, 130, 103, 81)
                     + Values{{slot, buffer + 40}};

TEST(MirroredQuadPair, DrawsTheQuadAndItsMirrorInEveryStage) {
    for (const Twin& twin : twins) {
        // The shade 0x00010120 keeps only 0x0120, which is put at bits 0, 8 and 16 under the
        // command 0x2E. The copy at bit 16 reaches bit 24, which turns 0x2E into 0x2F.
        play({twin.modules, twin.entry, {}, given},
             {
                 {"grey 128", {}, {}, {}, only(drawn), s32(buffer.address + 80)},
                 {"the high half of the shade word is left out; a level past 255 spills into the command",
                  {arg(5), 0x00010120},
                  {},
                  {},
                  {{buffer.u32(4), 0x2F212120}, {buffer.u32(44), 0x2F212120}},
                  s32(buffer.address + 80)},
                 {"no height: all four y of each quad on the base line",
                  {arg(4), 0},
                  {},
                  {},
                  {{buffer.s16(10), 100}, {buffer.s16(34), 100}, {buffer.s16(50), 100}, {buffer.s16(74), 100}},
                  s32(buffer.address + 80)},
                 {"grey 0 draws nothing", {arg(5), 0}, {}, {}, only(), s32(buffer.address)},
                 {"a negative grey draws nothing", {arg(5), 0x8000}, {}, {}, only(), s32(buffer.address)},
             });
    }
}

TEST(MirroredQuadPair, WritesInTheGamesOrder) {
    // Texture bytes, colour, page and palette, points, then the tag and the slot; the second packet reads the table
    // afresh and stores its lower edge last.
    const auto stores = [](Record at, u32 tag, s32 top, s32 bottom, u8 top_v, u8 bottom_v) {
        return Values{{at.u8(28), 185},
                      {at.u8(12), 185},
                      {at.u8(36), 231},
                      {at.u8(20), 231},
                      {at.u8(21), top_v},
                      {at.u8(13), top_v},
                      {at.u8(37), bottom_v},
                      {at.u8(29), bottom_v},
                      {at.u32(4), 0x2E808080},
                      {at.u16(22), 53},
                      {at.u16(14), 502 << 6 | 0x17},
                      {at.s16(24), 140},
                      {at.s16(8), 140},
                      {at.s16(32), 180},
                      {at.s16(16), 180},
                      {at.s16(18), top},
                      {at.s16(10), top},
                      {at.s16(34), bottom},
                      {at.s16(26), bottom},
                      {at.u32(0), tag}};
    };
    // The slot must hold the first packet before the second packet's tag is made from it. The
    // final values alone would not show that intermediate store.
    play({"stage-g-01 stage-g-02", 0x80127034, {}, given},
         {{.name = "grey 128",
           .result = s32(buffer.address + 80),
           .stores = stores(buffer, 0x09000000 | old_list, 70, 100, 81, 103) + Values{{slot, buffer}}
                     + stores(buffer + 40, 0x09000000 | buffer.address, 100, 130, 103, 81)
                     + Values{{slot, buffer + 40}}}});
}

TEST(MirroredQuadPair, ChainsThroughTheBuffer) {
    Machine machine("stage-g-01");
    machine.given({{ot_base_ptr, table}, {slot, old_list}});
    u32 next = buffer.address;
    // Three of the four greys draw, so the address moves on by 3 * 80 = 240 and the last packet is
    // at 200. The packet at 80 links to the one at 40, so grey 0 left neither a packet nor a link.
    for (s32 grey : {64, 0, 32, 16}) {
        machine.given({{a0, next}, {a1, 160}, {a2, 100}, {a3, 20}, {arg(4), 30}, {arg(5), grey}, {arg(6), 6}});
        next = u32(machine.call(0x80127034));
    }
    EXPECT_EQ(next, buffer.address + 240);
    EXPECT_EQ(machine[slot], buffer.address + 200);
    EXPECT_EQ(machine[buffer.u32(80)], 0x09000000 | (buffer.address + 40));
}

}  // namespace
}  // namespace test
