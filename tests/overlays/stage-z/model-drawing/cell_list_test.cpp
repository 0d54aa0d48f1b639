/*
 * Runs the overlay routine at 0x80136488 on a list record and checks that it binds one of two
 * grids to the list, clears the list's byte +6 and hands three corners, counted in cells, to
 * cover_triangle. The test answers the sine and cosine calls itself, so the expected corners
 * follow from fixed numbers. The first row fixes the whole call sequence; the later ones change a
 * few inputs and check what depends on them.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record list = record(0), stage_grid_record = record(1), other_grid_record = record(2);
constexpr Address cover_triangle = 0x80136788;
constexpr Place byte_871 = mem.u8(0x800BF871), stage_grid = mem.u32(0x800ECF78), other_grid = mem.u32(0x800ECFA4);

const Values grids{{stage_grid, stage_grid_record},
                   {stage_grid_record.u16(0), {30, 40}},
                   {other_grid, other_grid_record},
                   {other_grid_record.u16(0), {5, 6}}};

TEST(ViewCells, ListsTheCellsThatTheTriangleCovers) {
    constexpr Address resident_sin = 0x80083E80, resident_cos = 0x80083F50;
    // A cell is 640 units wide, so 6400 and 1280 put the apex at (10, 2). The far edge lies 22400
    // units on, 35 cells, hence 37. A sine of 2048 against 4096 spreads it by 11200 to either
    // side: 17600 / 640 gives 27 and -4800 / 640 gives -7, both cut toward zero.
    const Values position_and_angles{{mem.s16(0x1F8000D2), 6400},
                                     {mem.s16(0x1F8000DA), 1280},
                                     {mem.s16(0x1F8000F2), 0},
                                     {mem.u8(list.address + 6), 9}};
    // Values 0 and 4 keep the stage grid while 1 and 3 take the other one, so treating the byte as
    // a plain zero or nonzero flag fails the last row.
    const auto by_grid = [&](int at, Record chosen, int columns) {
        return Row{.name = "grid", .given = {byte_871, at}, .holds = {{list.u32(12), chosen}, {list.u16(8), columns}}};
    };
    const Values bound{{list.u32(12), stage_grid_record}, {list.u16(8), 30}, {list.u16(10), 40}};
    // Listed answers are used up call by call, while a single answer serves repeated calls. The
    // two edge angles are 4096 - 455 (0xE39) and 455, and angle Y is subtracted from both: at 100
    // they become 0xDD5 and 355.
    play({"stage-z-01",
          0x80136488,
          {list},
          grids + position_and_angles,
          {{resident_sin, {2048, -2048, 0, 0}}, {resident_cos, 4096}}},
         {
             {"a sine of angle A of 0",
              {},
              {},
              {{resident_sin, 0xE39},
               {resident_cos, 0xE39},
               {resident_sin, 455},
               {resident_cos, 455},
               {resident_sin, 0},
               {resident_sin, 0},
               {resident_cos, 0},
               {cover_triangle, list, words({10, 2}), words({27, 37}), words({-7, 37})}},
              {bound, {list.u8(6), 0}, {mem.u32(0x800A3F90), 22400}, {mem.u32(0x800A3F94), 455}}},
             {"a sine of angle A of -4096",
              {},
              {{resident_sin, {2048, -2048, -4096, 4096}}, {resident_cos, {4096, 4096, 0}}},
              {etc, {cover_triangle, list, words({0, 2}), words({16, 37}), words({-18, 37})}},
              {}},
             {"angle Y at 100",
              {mem.s16(0x1F8000F2), 100},
              {},
              {{resident_sin, 0xDD5}, {resident_cos, 0xDD5}, {resident_sin, 355}, etc},
              {}},
             {.name = "reads angle Y once",
              .given = {mem.s16(0x1F8000F2), 100},
              .calls = {etc, {resident_sin, -100}, {resident_cos, -100}, etc},
              .accesses = {etc,
                           store(mem.u32(0x800A3F94), 455),
                           load(mem.s16(0x1F8000F2)),
                           load(mem.s16(0x1F8000D2)),
                           etc,
                           {resident_cos, 0xDD5},
                           load(mem.u32(0x800A3F90)),
                           load(mem.u32(0x800A3F94)),
                           {resident_sin, 355},
                           etc,
                           load(mem.s16(0x1F8000F0)),
                           {resident_sin, 0},
                           {resident_sin, -100},
                           {resident_cos, -100},
                           etc}},
             by_grid(0, stage_grid_record, 30),
             by_grid(1, other_grid_record, 5),
             by_grid(3, other_grid_record, 5),
             by_grid(4, stage_grid_record, 30),
         });
}

}  // namespace
}  // namespace test
