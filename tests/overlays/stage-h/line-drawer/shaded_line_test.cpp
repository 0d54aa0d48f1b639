/*
 * Tests a routine that draws a line between two vertices as a pair of shaded polylines one pixel
 * apart. It projects both ends and their midpoint, takes greys from a table by screen position,
 * builds the packets in the primitive buffer and links them into the ordering table by depth. The
 * projection and depth results are supplied as answers, so the rows can choose screen points,
 * errors and depths directly. A second overlay's routine is run to show that it reads a table of
 * its own.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address draw_shaded_line = 0x80112D10, resident_800329E0 = 0x800329E0, resident_80083DE0 = 0x80083DE0;
constexpr Record vertex_a = record(0), vertex_b = record(1), packet = record(2), ordering_table = record(20);
constexpr Record line_shade_table{0x8012085C};
constexpr Place prim_buffer_ptr = mem.u32(0x800BF544), ot_base_ptr = mem.u32(0x800ED8C8),
                line_work_word = mem.s32(0x1F800080), midpoint_vertex = mem.s16(0x1F8000C0),
                midpoint_on_screen = mem.u32(0x1F800084);

// The odd sums show how the midpoint rounds: (-3 + 0) / 2 goes down to -2 and (20 + 1) / 2 to 10.
const Values scene = {
    {prim_buffer_ptr, packet},
    {ot_base_ptr, ordering_table},
    {vertex_a.s16(0), {-3, 20, 30}},
    {vertex_b.s16(0), {0, 1, 0}},
    {line_shade_table.u8(0),
     {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x1D, 0x1E, 0x1F}},
    {ordering_table.u32(4 * 100), 0x00ABCDEF}};
/// A line that is not drawn leaves only these.
const Values midpoint_and_end = {{midpoint_vertex, {-2, 10, 15}}, {packet.u32(36), 0x55555555}};

Answers points(u32 a, u32 b, u32 c) { return {gte::rtpt, sets({gte::sxy0, {a, b, c}})}; }
// Two line packets of 40 bytes put the mode packet at 80, and its 12 bytes move the buffer pointer
// to 92. The slot points to the mode, the packet linked last, so that it is processed first.
Values in_slot(int slot) { return {{ordering_table.u32(4 * slot), packet + 80}, {prim_buffer_ptr, packet + 92}}; }

TEST(ShadedLine, DrawsTwoLinesAfterTheirMode) {
    // Shade index (100 + 50) & 15 = 6: the greys of bytes 6, 10, 14 and 2.
    play({"stage-h-01",
          draw_shaded_line,
          {vertex_a, vertex_b},
          {scene},
          {points(xy(100, 50), xy(111, 61), xy(120, 0x7FFF)), {gte::avsz3, 100}}},
         {
             {.name = "the lines, a pixel apart, and the mode first in the slot",
              .calls = {{resident_800329E0, 6}, {resident_80083DE0, packet + 80, 0, 1, 117, 0}},
              .holds = only({midpoint_and_end,
                             {line_work_word, 100},
                             {midpoint_on_screen, xy(111, 61)},
                             {packet.u32(0),
                              {0x09ABCDEF, 0x5E161616, xy(100, 50), 0x1A1A1A, xy(105, 55), 0x1E1E1E, xy(115, 16414),
                               0x121212, xy(120, 0x7FFF), 0x55555555}},
                             {packet.u32(40),
                              {packet | 0x09000000, 0x5E161616, xy(100, 51), 0x1A1A1A, xy(105, 56), 0x1E1E1E,
                               xy(115, 16415), 0x121212, xy(120, 0x8000), 0x55555555}},
                             {packet.u32(80), (packet + 40) | 0x02000000},
                             in_slot(100)}),
              .commands = {{gte::rtpt, with({gte::vxy0, {xy(-3, 20), 30, xy(-2, 10), 15, xy(0, 1), 0}})}, gte::avsz3}},
         });
}

TEST(ShadedLine, SkipsWhatItCannotPlace) {
    // Depths from 4 to 4095 are drawn. The slots fit (OTZ >> n) + 512 * n with n = OTZ >> 10: 3072
    // gives 384 + 1536 = 1920. After a projection error the depth is not computed, and the work
    // word keeps the error flags instead of -1.
    play({"stage-h-01", draw_shaded_line, {vertex_a, vertex_b}, {scene}},
         {
             {.name = "a projection error",
              .answers = {gte::rtpt, sets({gte::flag, 0x80000000})},
              .calls = {{resident_800329E0, 6}},
              .holds = only({midpoint_and_end, {line_work_word, 0x80000000}}),
              .commands = {gte::rtpt}},
             {"OTZ 3", {}, {gte::avsz3, 3}, {{resident_800329E0, 6}}, only({midpoint_and_end, {line_work_word, -1}})},
             {"OTZ 4096",
              {},
              {gte::avsz3, 4096},
              {{resident_800329E0, 6}},
              only({midpoint_and_end, {line_work_word, -1}})},
             {.name = "OTZ 4: slot 4", .answers = {gte::avsz3, 4}, .holds = in_slot(4)},
             {.name = "OTZ 1024: slot 1024", .answers = {gte::avsz3, 1024}, .holds = in_slot(1024)},
             {.name = "OTZ 2048: slot 1536", .answers = {gte::avsz3, 2048}, .holds = in_slot(1536)},
             {.name = "OTZ 3072: slot 1920", .answers = {gte::avsz3, 3072}, .holds = in_slot(1920)},
             {.name = "OTZ 4095: slot 2047", .answers = {gte::avsz3, 4095}, .holds = in_slot(2047)},
         });
}

}  // namespace
}  // namespace test

namespace test {
namespace {

TEST(ShadedLine, StageDReadsItsOwnShades) {
    Machine machine("stage-d-01");
    // The scene still holds 0x16 at index 6 of the other table, so 0x77 in both lines proves which
    // table was read.
    machine.given(scene + Values{mem.u8(0x8014BD04 + 6), 0x77})
        .answer(points(xy(100, 50), xy(111, 61), xy(120, 0)))
        .answer(gte::avsz3, 100);
    machine.call(0x8013DD34, vertex_a, vertex_b);
    EXPECT_THAT(machine, Holds({{packet.u32(4), 0x5E777777}, {packet.u32(44), 0x5E777777}, in_slot(100)}));
}

}  // namespace
}  // namespace test
