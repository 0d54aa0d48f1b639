/*
 * Checks the routine that fills a table of 32 points and a table of 32 colours with pseudo-random
 * values. The seed starts afresh on each call, so exact values can be expected and a second call
 * must leave the same tables.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address fill_point_shell = 0x80113330, resident_sin = 0x80083E80, resident_cos = 0x80083F50;
// 32 points of 8 bytes take 256 bytes, so the colours start right behind them, at +0x100.
constexpr Address shell_points = 0x80129854, shell_colours = 0x80129954;

// With sin answering one half and cos minus one, a point of radius r lies at (-r/2 rounded down, r/2, r).
TEST(PointShell, DrawsRadiusAndColourFromAFixedSeed) {
    // The drawn radii are 199, 163 and 319. For 199 the halves are -99.5, rounded down to -100,
    // and 99. One drawn value goes to sin and then unchanged to cos.
    play({"stage-h-01",
          fill_point_shell,
          {},
          {fill(shell_points, 256, 0xEE)},
          {{resident_sin, 2048}, {resident_cos, -4096}}},
         {
             {"first three points",
              {},
              {},
              {{resident_sin, 0xAB37988C},
               {resident_cos, 0xAB37988C},
               {resident_sin, 0x8B259CDD},
               {resident_cos, 0x8B259CDD},
               etc},
              {{mem.u32(shell_colours), {0xCACA, 0xD6D6, 0xE2E2}},
               {mem.s16(shell_points), {-100, 99, 199, -4370 /* 0xEEEE kept */}},
               {mem.s16(shell_points + 8), {-82, 81, 163, -4370}},
               {mem.s16(shell_points + 16), {-160, 159, 319, -4370}}}},
         });
}

TEST(PointShell, WritesOnlyItsTablesAndTheSameOnEveryCall) {
    Machine machine("stage-h-01");
    machine.given({fill(shell_points, 640, 0xEE)});
    machine.call(fill_point_shell);
    // 64 calls are two angles for each of the 32 points.
    EXPECT_EQ(machine.count(resident_sin), 64);
    EXPECT_EQ(machine.count(resident_cos), 64);
    std::vector<u32> first;
    // 384 bytes are 256 of points and 128 of colours, with the unwritten fourth halves included.
    for (u32 at = shell_points; at < shell_points + 384; at += 4) first.push_back(machine[mem.u32(at)]);
    for (u32 i = 0; i < 32; ++i) {
        EXPECT_EQ(machine[mem.u16(shell_points + 8 * i + 6)], 0xEEEE) << i;
        const u32 colour = machine[mem.u32(shell_colours + 4 * i)];
        EXPECT_EQ(colour >> 16, 0u) << i;
        EXPECT_EQ(colour & 0xFF, colour >> 8 & 0xFF) << i;
        EXPECT_GE(colour & 0xFF, 192u) << i;
        for (u32 half = 0; half < 3; ++half)
            EXPECT_LE(std::abs(machine[mem.s16(shell_points + 8 * i + 2 * half)]), 319) << i;
    }
    EXPECT_EQ(machine[mem.u32(shell_colours + 128)], 0xEEEEEEEE);  // the table ends at 32 words
    machine.call(fill_point_shell);
    for (u32 i = 0; i < first.size(); ++i) EXPECT_EQ(machine[mem.u32(shell_points + 4 * i)], first[i]) << i;
}

}  // namespace
}  // namespace test
