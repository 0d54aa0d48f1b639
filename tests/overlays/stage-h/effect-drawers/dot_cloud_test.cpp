/*
 * Tests a routine that composes a matrix from a record and the view, projects a number of points,
 * and links a 12-byte dot packet into the ordering table for each point that passes. The first
 * test checks the matrix with no points drawn. The second scripts eight projection results and
 * checks the packets, their links and the advanced buffer pointer.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), table = record(1);
constexpr Address draw_dot_cloud = 0x801135EC, resident_80085480 = 0x80085480, resident_80084520 = 0x80084520,
                  packets = 0x80100000;
constexpr Place prim_buffer_ptr = mem.u32(0x800BF544), ot_base_ptr = mem.u32(0x800ED8C8), work = mem.s32(0x1F800080);
constexpr Address shell_points = 0x80129854, shell_colours = 0x80129954;
constexpr u32 rotate_column = 0x049E012;

Place slot(s32 depth) { return table.u32(4 * depth); }

// The ordering table's base pointer is aimed at the second record, which is why slot() can address
// its entries there.
const Values scene_values{{prim_buffer_ptr, packets}, {ot_base_ptr, table}, {self.u8(5), 2}};

TEST(DotCloud, ComposesTheCloudsMatrixWithTheView) {
    // The matrix is stored by rows, so 1 to 9 has the columns 1 4 7, 2 5 8 and 3 6 9, each passed
    // through IR1 to IR3. The fourth product rotates the position 7, 8, 9 by the view. Its
    // scripted result 1, 2, 3 plus the view's translation 100, 200, 300 gives 101, 202, 303.
    const auto column = [&](s32 x, s32 y, s32 z) { return Call{rotate_column, with({gte::ir1, {x, y, z}})}; };
    play({"stage-h-01", draw_dot_cloud, {self}, scene_values + Values{{self.s16(0x2C), {7, 8, 9}}}},
         {
             {.name = "byte +6 below 4: no dots, the matrix still composed",
              .given = {{self.u8(6), 3},
                        {mem.s16(0x1F800000), {1, 2, 3, 4, 5, 6, 7, 8, 9}},
                        {mem.s32(0x1F8000F8), {11, 12, 13, 14, 15, 100, 200, 300}}},
              .answers = {gte::mvmva, sets({gte::mac1, {1, 2, 3}})},
              .calls = {{resident_80085480, self + 0x48, 0x1F800000},
                        {resident_80084520, 0x1F800000, words({128, 128, 128})}},
              .holds = only({{prim_buffer_ptr, packets}, {mem.s32(0x1F800014), {101, 202, 303}}}),
              .commands = {column(1, 4, 7),
                           column(2, 5, 8),
                           column(3, 6, 9),
                           {gte::mvmva,
                            with({{gte::vxy0, xy(7, 8)}, {gte::vz0, 9}, {gte::rotation, {11, 12, 13, 14, 15}}})}}},
         });
}

TEST(DotCloud, DropsPointsThatFailOrHaveNoSlot) {
    struct Projection {
        u32 depth, flag;
    };
    // Depths 3 and 16383 are the nearest and the farthest slots; 16384, 0 and an error get no dot.
    const std::vector<Projection> projections{{3, 0},    {16383, 0},        {16384, 0}, {0, 0},
                                              {4096, 0}, {100, 0x80000000}, {8192, 0},  {8192, 0}};
    Machine machine("stage-h-01");
    // A quarter of byte +6, rounded down, is the number of points: 35 gives eight, and the 3 in
    // the test above gives none.
    machine.given(scene_values)
        .given({{self.u8(6), 35},
                {slot(4), 0x00ABCDEF},
                {mem.s16(shell_points), {1, 2, 3}},
                {mem.u32(shell_colours), {0xFF000011, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88}}});
    size_t next = 0;
    machine.answer(gte::rtps, [&](Machine& m) {
        const Projection p = projections[next];
        m.set(gte::sz3, p.depth);
        m.set(gte::sxy2, xy(s32(next), 10 + s32(next)));
        if (p.flag) m.set(gte::flag, p.flag);
        ++next;
    });
    machine.call(draw_dot_cloud, self);
    EXPECT_EQ(next, 8u);
    EXPECT_THAT(machine, Issued({etc, {gte::rtps, with({{gte::vxy0, xy(1, 2)}, {gte::vz0, 3}})}, etc}));
    // The top byte of a packet's first word counts the two words that follow; the low 24 bits link
    // to whatever the slot held before.
    const u32 dot = 0x02000000, second = packets + 12, third = packets + 24, fourth = packets + 36,
              fifth = packets + 48;
    // Dropped points take no buffer space, but colours still go by point number, so the third
    // packet has 0x55, the colour of point 4. Slots do not grow in proportion to depth: 4096 goes
    // to 1024 and 8192 to 1536. The last two points share slot 1536, so the fifth packet links to
    // the fourth and the slot ends at the fifth.
    EXPECT_THAT(machine, Holds({{mem.u32(packets), {dot | 0x00ABCDEF, 0xFF000011 /* ored, not replaced */, xy(0, 10)}},
                                {mem.u32(second), {dot, 0x6A000022, xy(1, 11)}},
                                {mem.u32(third), {dot, 0x6A000055, xy(4, 14)}},
                                {mem.u32(fourth), {dot, 0x6A000077, xy(6, 16)}},
                                {mem.u32(fifth), {dot | fourth, 0x6A000088, xy(7, 17)}},
                                {slot(4), packets},
                                {slot(2047), second},
                                {slot(1024), third},
                                {slot(1536), fifth},
                                {work, 1536},
                                {prim_buffer_ptr, packets + 60}}));
    EXPECT_EQ(machine[mem.u32(packets + 60)], 0u);
}

}  // namespace
}  // namespace test
