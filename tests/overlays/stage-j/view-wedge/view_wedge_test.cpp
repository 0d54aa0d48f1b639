#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record grid_mesh = record(0);
constexpr Place count = grid_mesh.u8(6), view_wedge_length = mem.u32(0x800A3F90), view_heading = mem.s16(0x1F8000F2),
                view_tilt = mem.s16(0x1F8000F0), view_position_x = mem.u16(0x1F8000D2),
                view_position_z = mem.u16(0x1F8000DA);
constexpr Address cover_triangle = 0x80110CF8;

// With every sine and cosine 0 the three points stand at the viewpoint, and only the division into cells shows.
Row cells(const char* name, s32 x, s32 z, s32 column, s32 row) {
    return {name,
            {{view_position_x, x}, {view_position_z, z}},
            {},
            {etc, {cover_triangle, grid_mesh, halves({column, row}), halves({column, row}), halves({column, row})}},
            {}};
}

TEST(ViewWedge, TurnsTheWedgeIntoCells) {
    play({"stage-j-01",
          0x80110A14,
          {grid_mesh},
          {{count, 9}, {view_wedge_length, {1, 1}}},
          {{math::sin, 0}, {math::cos, 0}}},
         {
             {"heading 0",
              {view_tilt, 300},
              {},
              {{math::sin, 3490},
               {math::cos, 3490},
               {math::sin, 606},
               {math::cos, 606},
               {math::sin, 300},
               {math::sin, 0},
               {math::cos, 0},
               {cover_triangle, grid_mesh, stack + -64 + 16, stack + -64 + 24, stack + -64 + 32, with({count, 0})}},
              only({{count, 0}, {view_wedge_length, {20480, 606}}})},
             cells("-1 and -639", -1, -639, 0, 0),
             cells("-640 and -641", -640, -641, -1, -1),
             cells("639 and 640", 639, 640, 0, 1),
             cells("1279 and -1280", 1279, -1280, 1, -2),
             cells("wraps before dividing", 40000, 0, -39, 0),
         });
}

// The far points reach the wedge length along the turned sides; the tilt's sine counts by its magnitude alone, and
// moves every point back along the view by 6400 at most.
TEST(ViewWedge, MovesTheWedgeBackAsTheViewTilts) {
    const Calls turned = {{math::sin, 3580}, etc, {math::sin, 696}, etc, {math::sin, 90}, etc};
    const auto sines = [](s32 tilt_sine) {
        return Answers{{math::sin, {2048, 4096, tilt_sine, 4096}}, {math::cos, 0}};
    };
    const Calls moved_back = {turned, {cover_triangle, grid_mesh, halves({-5, 0}), halves({11, 0}), halves({27, 0})}};
    play({"stage-j-01", 0x80110A14, {grid_mesh}, {{view_heading, -90}}, {}},
         {
             {"a negative tilt sine", {}, sines(-2048), moved_back, {}},
             {"a positive tilt sine", {}, sines(2048), moved_back, {}},
             {"no tilt",
              {},
              sines(0),
              {etc, {cover_triangle, grid_mesh, halves({0, 0}), halves({16, 0}), halves({32, 0})}},
              {}},
         });
}

}  // namespace
}  // namespace test
