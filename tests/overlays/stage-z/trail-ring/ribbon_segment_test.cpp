/*
 * Checks the routine at 0x80137BDC, which turns two trail points into a four-cornered textured
 * packet and links it into a depth table. The GTE answers are scripted, so the tests follow the
 * corners, the packet words and the buffer pointer without real projection. A packet is kept only
 * when the pointer moves past it; a failed projection or a depth outside the table leaves the
 * pointer where it was.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record point_a = record(0), point_b = record(1), packet = record(2), table = record(8);
constexpr Place prim_buffer_ptr = mem.u32(0x800BF544);
constexpr u32 colour = 0xFF204060;

const Values points = {{point_a.s16(0), {10, 20, 30, 99}},
                       {point_b.s16(0), {40, 32700, 60, 99}},
                       {prim_buffer_ptr, packet},
                       {mem.u32(0x800ED8C8), table}};
// Both projections answer in sxy2, so the third corner, (5, 6), has to be in the packet before
// rtps replaces it with (7, 8).
const Answers projected = {{gte::rtpt, sets({{gte::sxy0, xy(1, 2)}, {gte::sxy1, xy(3, 4)}, {gte::sxy2, xy(5, 6)}})},
                           {gte::rtps, sets({gte::sxy2, xy(7, 8)})},
                           {gte::avsz4, 500}};

TEST(RibbonSegment, JoinsTwoPointsAndTheirCopiesMoved100AlongY) {
    // Colour 0xFF204060 becomes 0x3E204060 in the first corner only, its top byte giving way to
    // the primitive code.
    const Values quad = {
        {packet.u32(4), {0x3E204060, xy(1, 2), 0x3DFFF000, colour, xy(3, 4), 0x002FFF00, colour, xy(5, 6)}},
        {packet.u16(36), 0xF026},
        {packet.u32(40), {colour, xy(7, 8)}},
        {packet.u16(48), 0xFF26}};
    // The packet is 52 bytes: a tag word and 12 words, hence 0x0C in the tag. The last corner's
    // 32700 + 100 = 32800 wraps to -32736 in 16 bits. Both failures have bit 31 of the GTE flag
    // set, and in the second the code byte is still 0xFF.
    play({"stage-z-01", 0x80137BDC, {point_a, point_b, any, colour}, points, projected},
         {
             {.name = "drawn",
              .holds = {quad,
                        {packet.u32(0), 0x0C000000},
                        {table.u32(4 * 500), packet},
                        {prim_buffer_ptr, packet + 52},
                        {sp, stack}},
              .commands = {{gte::rtpt,
                            with({{gte::vxy0, xy(10, 20)}, {gte::vxy1, xy(10, 120)}, {gte::vxy2, xy(40, 32700)}})},
                           {gte::rtps, with({gte::vxy0, xy(40, -32736)})},
                           gte::avsz4}},
             {.name = "fails to project",
              .answers = {gte::rtpt, sets({gte::flag, 0x80000000})},
              .stores = {{packet.u32(4), colour},
                         {packet.u8(24), {0, 255}},
                         {packet.u32(16), colour},
                         {packet.u8(48), {38, 255}},
                         {mem.s32(0x1F800080), any}},
              .commands = {gte::rtpt}},
             {.name = "fails on the last corner",
              .answers = {gte::rtps, sets({gte::flag, 0x80001000})},
              .holds = {{packet.u8(7), 0xFF}, {prim_buffer_ptr, packet}},
              .commands = {gte::rtpt, gte::rtps}},
         });
}

TEST(RibbonSegment, KeepsToTheTable) {
    // The slot is not simply the mean: 4 stays 4, but 1025 goes to 1024 and 4095 to 2047. Means of
    // 3 and 4096 give -1, so no packet is claimed.
    const std::pair<u32, s32> depths[] = {{3, -1}, {4, 4}, {1025, 1024}, {4095, 2047}, {4096, -1}};
    for (const auto& [mean, slot] : depths) {
        Machine machine("stage-z-01");
        machine.given(points).answer(gte::avsz4, mean);
        machine.call(0x80137BDC, point_a, point_b, 0, colour);
        EXPECT_EQ(s32(machine[mem.u32(0x1F800080)]), slot) << mean;
        EXPECT_EQ(machine[prim_buffer_ptr], slot < 0 ? packet.address : packet.address + 52) << mean;
    }
}

}  // namespace
}  // namespace test
