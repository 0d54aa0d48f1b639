/*
 * Checks how the camera's position, heading and tilt become a triangle of cells that is handed to
 * the routine covering it. The apex starts at the camera, the two far corners lie the view
 * distance away at the half angle to either side, and a tilt then moves all three back against the
 * heading. The tests answer the sines and cosines themselves, with 4096 as 1.0, so a corner can be
 * steered through the angle that is asked for.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record list = record(0);
constexpr Address list_cells_in_view = 0x8010E964, cover_triangle = 0x8010EC34, resident_sin = 0x80083E80,
                  resident_cos = 0x80083F50;
constexpr Place count = list.u8(6), view_distance = mem.u32(0x800A3F90), view_half_angle = mem.u32(0x800A3F94);
constexpr Place camera_x = mem.s16(0x1F8000D2), camera_z = mem.s16(0x1F8000DA), tilt = mem.s16(0x1F8000F0),
                heading = mem.s16(0x1F8000F2);

// The same answer for every angle puts both far corners straight ahead, so they fall into one
// cell.
const Answers no_tilt = {{resident_sin, 0}, {resident_cos, 4096}};

/// The sine of the tilt's angle is given; every other sine is 0.
Answers tilted(s32 angle, s32 sine) {
    // The register is compared as 32 unsigned bits, so a negative angle such as -1024 has to be
    // converted to match.
    return {{resident_sin, [angle, sine](Machine& m) { return m[a0] == u32(angle) ? sine : 0; }}, {resident_cos, 4096}};
}

// A cell is 1024 units wide and coordinate 0 begins cell 32: 18000 / 1024 + 32 gives 49. Far
// corner 1 is at 4096 - 455 less the heading, which is 3641, or 3541 for a heading of 100; far
// corner 2 is at the half angle less the heading. At a full sine the tilt moves the triangle back
// by 5/16 of the distance: 16000 gives 5000, so the apex goes from z 2000 to -3000, cell 29. The
// sine's size counts, not its sign.
TEST(ViewTriangleCellList, BuildsTheTriangleInCells) {
    // 1000 and 2000 lie in cells 32 and 33; the far corners 16000 ahead, at z 18000, in cell 49.
    play({"stage-n", list_cells_in_view, {list}, {{camera_x, 1000}, {camera_z, 2000}, {count, 9}}},
         {
             {.name = "no tilt",
              .answers = no_tilt,
              .calls = {{resident_sin, 3641},
                        {resident_cos, 3641},
                        {resident_sin, 455},
                        {resident_cos, 455},
                        {resident_sin, 0},
                        {resident_sin, 0},
                        {resident_cos, 0},
                        {cover_triangle, list, words({32, 33}), words({32, 49}), words({32, 49}), with({count, 0})}},
              .holds = only({{count, 0}, {view_distance, 16000}, {view_half_angle, 455}}),
              .stores = {{view_distance, 16000}, {view_half_angle, 455}, {count, 0}}},
             {.name = "only far corner 2 follows a widened half angle",
              .given = {{heading, 100}, {widened(455), 600}},
              .answers = no_tilt,
              .calls = {{resident_sin, 3541},
                        {resident_cos, 3541},
                        {resident_sin, 500},
                        {resident_cos, 500},
                        {resident_sin, 0},
                        {resident_sin, -100},
                        {resident_cos, -100},
                        etc},
              .holds = {view_half_angle, 600}},
             // Each far corner takes the sine of its own angle for x and the cosine for z, added to the apex.
             {.name = "each corner from its own sine and cosine",
              .given = {{camera_x, 0}, {camera_z, 0}},
              .answers = {{resident_sin, [](Machine& m) { return m[a0] == 3641  ? -1024
                                                                 : m[a0] == 455 ? 2048
                                                                                : 0; }},
                          {resident_cos, [](Machine& m) { return m[a0] == 3641  ? 3072
                                                                 : m[a0] == 455 ? 1024
                                                                                : 4096; }}},
              .calls = {etc, {cover_triangle, list, words({32, 32}), words({28, 43}), words({39, 35})}}},
             // The distance is read back before each corner product and once for the pull-back, the half angle before
             // far corner 2: the host's cosine changes both. The corners are (0, 0), (-4000, 8000), (0, 4096),
             // moved back 1280 along z.
             {.name = "the distance and the half angle are read back from memory",
              .given = {{camera_x, 0}, {camera_z, 0}, {tilt, 1024}},
              .answers = {{resident_sin, [](Machine& m) { return m[a0] == 3641   ? -1024
                                                                 : m[a0] == 1024 ? 4096
                                                                                 : 0; }},
                          {resident_cos,
                           [](Machine& m) {
                               // By now x of far corner 1 has been computed from the old distance,
                               // 16000 * -1024 / 4096 = -4000, while its z must use the new 8000.
                               // The half angle 600 shows up as the next angle asked for.
                               if (m[a0] == 3641) m.set(view_distance, 8000), m.set(view_half_angle, 600);
                               // This distance serves z of far corner 2 and the move back, 4096 *
                               // 5 / 16 = 1280.
                               if (m[a0] == 600) m.set(view_distance, 4096);
                               return 4096;
                           }}},
              .calls = {{resident_sin, 3641},
                        {resident_cos, 3641},
                        {resident_sin, 600},
                        {resident_cos, 600},
                        {resident_sin, 1024},
                        {resident_sin, 0},
                        {resident_cos, 0},
                        {cover_triangle, list, words({32, 30}), words({28, 38}), words({32, 34})}},
              .holds = {{view_distance, 4096}, {view_half_angle, 600}}},
             {.name = "a positive tilt: moved back 5000",
              .given = {tilt, 1024},
              .answers = tilted(1024, 4096),
              .calls = {etc, {cover_triangle, list, words({32, 29}), words({32, 44}), words({32, 44})}}},
             {.name = "a negative tilt as far",
              .given = {tilt, -1024},
              .answers = tilted(-1024, -4096),
              .calls = {etc, {cover_triangle, list, words({32, 29}), words({32, 44}), words({32, 44})}}},
             // Moved back 5000 along x: the apex lies at x -24 and far corner 1 1000 lower in x, at -1024.
             {.name = "negative corners round toward zero",
              .given = {{tilt, 1024}, {camera_x, -27792}, {camera_z, 0}},
              .answers = {{resident_sin,
                           [](Machine& m) {
                               const u32 angle = m[a0];
                               // Angle 0 belongs to the heading, so its full sine turns the move
                               // back along x, and -256 puts far corner 1 at 16000 * 256 / 4096 =
                               // 1000 lower. Counted from the start of cell 0 the apex is at -24,
                               // which truncates to cell 0; an arithmetic shift would give -1.
                               return angle == 3641 ? -256 : angle == 1024 || angle == 0 ? 4096 : 0;
                           }},
                          {resident_cos, 0}},
              .calls = {etc, {cover_triangle, list, words({0, 32}), words({-1, 32}), words({0, 32})}}},
         });
}

}  // namespace
}  // namespace test
