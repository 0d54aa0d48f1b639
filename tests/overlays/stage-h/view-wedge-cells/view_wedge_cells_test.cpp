#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record list = record(0), grid = record(1);
constexpr Place count = list.u8(6), grid_word = mem.u32(0x800ECF78), wedge_radius = mem.u32(0x800A3F90),
                heading = mem.s16(0x1F8000F2);
constexpr Address cover_triangle = 0x80115FF4;

TEST(ViewWedgeCells, BindsTheListToTheGrid) {
    play({"stage-h-01", 0x80116534, {list}, {{grid_word, grid}, {grid.u16(0), {30, 40}}, {count, 9}}},
         {{.name = "bound",
           .result = 40,
           .stores = {{list.u32(12), grid}, {list.u16(8), 30}, {list.u8(7), 0}, {list.u16(10), 40}}}});
}

// The corners round toward zero into cells of 640: P (-639, 639) lies in cell (0, 0), a far z of -31361 in
// row -49 and an x of -647, from a sine product that the shift floors to -8, in column -1.
TEST(ViewWedgeCells, ListsTheCellsInTheWedge) {
    const auto sides = [](s32 first, s32 second) {
        return Calls{
            {math::sin, first}, {math::cos, first}, {math::sin, second}, {math::cos, second}, {cover_triangle}};
    };
    play({"stage-h-01",
          0x80115DEC,
          {list},
          {{count, 9}, {wedge_radius, {1, 1}}, {mem.s16(0x1F8000D2), -639}, {mem.s16(0x1F8000DA), 639}}},
         {
             {"corners",
              {},
              {{math::sin, {2048, -1}}, {math::cos, {-4096, 1}}},
              {{math::sin, 3490},
               {math::cos, 3490},
               {math::sin, 606},
               {math::cos, 606},
               {cover_triangle, list, words({0, 0}), words({24, -49}), words({-1, 1}), with({count, 0})}},
              only({{count, 0}, {wedge_radius, {32000, 606}}})},
             {"turned", {heading, 606}, {}, sides(2884, 0), {}},
             {"turned back", {heading, -1}, {}, sides(3491, 607), {}},
         });
}

// Resumed after the second side's sine, as other modules enter it, it finishes that side from the stored radius.
TEST(ViewWedgeCells, FinishesTheSecondSideWhenResumed) {
    play({"stage-h-01",
          0x80115EC0,
          {},
          {{v0, 4096}, {s4, list}, {wedge_radius, 6400}, {stack.u32(16), {1280, 640, 0, 0}}}},
         {{"second side",
           {},
           {{math::cos, 2048}},
           {{math::cos}, {cover_triangle, list, words({2, 1, 0, 0, 12, 6})}},
           {}}});
}

}  // namespace
}  // namespace test
