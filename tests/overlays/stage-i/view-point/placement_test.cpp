/*
 * Tests the two routines that put the view on its orbit spot around a target. One glides there,
 * covering a sixteenth of the distance on each call and marking arrival; the other sets x and z
 * directly after a clamp routine has worked on them, then runs a height mode that can pin the
 * view's height or shake it. Both find the spot from the orbit radius and an angle, and both
 * report through the byte at +0x66.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), target = record(1), parent = record(2);
constexpr Address approach_orbit_spot = 0x8010A99C, place_clamped_on_orbit = 0x8010AB3C;
constexpr Address position_clamp = 0x8010F7B0;  // stage I: "the square clamp"
constexpr Address resident_800521F4 = 0x800521F4;

constexpr Place elevation = self.s16(0x0A), clamped_height_mode = self.u8(5), distance_term = self.s32(0x58),
                radius_selector = self.u8(0x64), arrived = self.u8(0x66), shake_phase = self.u16(0x6A),
                alternative_radius = self.s16(0x6C), shake_base_12 = self.u16(0x86), shake_base_y = self.u16(0x88);
constexpr Place view_fine_x = mem.s32(0x1F8000D0), view_fine_z = mem.s32(0x1F8000D8), view_x = mem.u16(0x1F8000D2),
                view_y = mem.s16(0x1F8000D6), view_z = mem.u16(0x1F8000DA), second_y = mem.s16(0x1F8000E2),
                base_orbit_distance = mem.s16(0x1F8000EE), view_y_offset = mem.u16(0x1F800240);
constexpr Place target_x = target.u16(0x2E), target_z = target.u16(0x36);

// The angle 0x1100 reaches the cosine and sine as 0x100, cut to 12 bits. Arrival is judged on the
// distance before the step, with 400 itself included, so the view is still moving on the call that
// marks it.
TEST(ApproachSpot, MovesASixteenthOfTheGapAndArrivesWithin400) {
    // With no orbit radius the spot is the target's own x and z.
    const Values scene{{target_x, 1400}, {target_z, 2000}, {view_fine_x, 1000 << 16}, {view_fine_z, 2000 << 16}};
    // These answers send the whole step along x, whatever the real direction is: cosine 1, sine 0.
    // The arctangent's 0x10 is there to be recognised when the step's own cosine and sine are
    // taken.
    const Answers answers{{math::cos, 4096}, {math::sin, 0}, {math::atan2, 0x10}};
    // Distance 400 moves the view by (400 << 16) / 16 = 4096 * 400. The second row leaves the real
    // gap at 400 and answers 401, which shows that both the step and the arrival use the square
    // root's result. Gaps are kept to signed 16 bits: 40000 becomes 40000 - 65536 = -25536. The
    // radius rows read 300 from the alternative radius, or 2000 - 800 = 1200 when the selector is
    // 0.
    play({"stage-i-01 stage-i-02 stage-i-07 stage-i-08", approach_orbit_spot, {self, target, 0x1100}, scene, answers},
         {
             {"400 away",
              {elevation, 64},
              {math::isqrt, 400},
              {{math::cos, 64},
               {math::cos, 0x100},
               {math::sin, 0x100},
               {math::atan2, 0, 400},
               {math::isqrt, 160000},
               {math::cos, 0x10},
               {math::sin, 0x10}},
              only({{view_fine_x, (1000 << 16) + 4096 * 400}, {arrived, 1}})},
             {"401 away", {}, {math::isqrt, 401}, {etc}, only({view_fine_x, (1000 << 16) + 4096 * 401})},
             {"on the spot", {target_x, 1000}, {math::isqrt, 0}, {etc, {math::isqrt, 0}, etc}, only({arrived, 1})},
             {"a gap past 0x7FFF wraps",
              {{target_x, 40000}, {view_fine_x, 0}},
              {math::isqrt, 1000},
              {etc, {math::atan2, 0, -25536}, {math::isqrt, 25536 * 25536}, etc},
              {}},
             {"a gap in z goes negated to the arctangent",
              {{target_x, 1000}, {target_z, 2300}},
              {math::isqrt, 300},
              {etc, {math::atan2, -300, 0}, etc},
              {}},
             {"the alternative orbit radius",
              {{target_x, 1000}, {radius_selector, 1}, {alternative_radius, 300}, {base_orbit_distance, -5000}},
              {math::isqrt, 300},
              {etc, {math::atan2, 0, 300}, etc},
              {}},
             {"the base orbit distance and the distance term",
              {{target_x, 1000}, {base_orbit_distance, -2000}, {distance_term, 800}, {alternative_radius, 300}},
              {math::isqrt, 1200},
              {etc, {math::atan2, 0, 1200}, etc},
              {}},
         });
}

TEST(PlaceClamped, PlacesInTheSquareThenRunsTheHeightMode) {
    // Mode 3 has no height handling, so rows that do not override it show the placing alone.
    const Values scene{{base_orbit_distance, -2000}, {target_x, 1000}, {target_z, 2000}, {clamped_height_mode, 3}};
    const Answers answers{{math::cos, 4096}, {math::sin, 0}};
    // Radius 2000 along x puts the spot at 1000 + 2000 = 3000. It goes to the clamp as a
    // temporary, which the clamp may change in place, and the view takes x and z from there
    // afterwards. The height half is left open, since it is not taken from here.
    const Calls placing{
        {math::cos, 0x100}, {math::sin, 0x100}, {position_clamp, halves({any, 3000, any, any, any, 2000}), 400}};
    // Mode 1 only records the bases, 100 + 7 and 200 + 7, and moves on to mode 2; the shaking
    // begins with the next call. There a sine of 1 lifts both heights 25 over their bases, and
    // also reaches the placing, where z becomes 2000 - 2000 = 0. The phase grows by 256 a call and
    // is compared after the addition, so a shake from phase 0 lasts 17 calls. Pinning overwrites
    // the arrival byte, 0xF0 becoming 3, instead of adding bits to it.
    play(
        {"stage-i-01 stage-i-02 stage-i-07 stage-i-08", place_clamped_on_orbit, {self, target, 0x1100}, scene, answers},
        {
            {"no height mode", {}, {}, placing, only({{view_x, 3000}, {view_z, 2000}})},
            {"the clamped halves are what the view takes",
             {},
             {position_clamp, sets({{behind(a0).s16(2), 6200}, {behind(a0).s16(10), 25800}}, 0)},
             placing,
             only({{view_x, 6200}, {view_z, 25800}})},
            {"pinned under the target's parent",
             {{clamped_height_mode, 0}, {target.u32(0x10), parent}, {parent.u16(0x32), 1000}, {arrived, 0xF0}},
             {},
             placing,
             only({{view_x, 3000}, {view_z, 2000}, {view_y, 500}, {arrived, 3}})},
            {.name = "a shake starts from both heights and the offset",
             .given = {{clamped_height_mode, 1}, {second_y, 100}, {view_y, 200}, {view_y_offset, 7}, {shake_phase, 99}},
             .calls = placing,
             .stores = {{view_x, 3000},
                        {view_z, 2000},
                        {shake_base_12, 107},
                        {shake_phase, 0},
                        {clamped_height_mode, 2},
                        {shake_base_y, 207}}},
            {"a shake call",
             {{clamped_height_mode, 2},
              {shake_phase, 0},
              {shake_base_12, 107},
              {shake_base_y, 207},
              {view_y_offset, 7}},
             {math::sin, 4096},
             {{math::cos, 0x100},
              {math::sin, 0x100},
              position_clamp,
              {math::sin, 0},
              {math::sin, 0},
              {resident_800521F4, 0, 0, 129, 6}},
             only({{view_x, 3000}, {view_z, 0}, {second_y, 132}, {view_y, 232}, {shake_phase, 256}})},
            {"the phase at 4096 still shakes",
             {{clamped_height_mode, 2}, {shake_phase, 3840}},
             {},
             {etc, {math::sin, 3840}, {math::sin, 3840}, resident_800521F4},
             {{shake_phase, 4096}, {clamped_height_mode, 2}}},
            {"past 4096 the shake ends",
             {{clamped_height_mode, 2}, {shake_phase, 4096}},
             {},
             {etc, {math::sin, 4096}, {math::sin, 4096}, resident_800521F4},
             {{shake_phase, 4352}, {clamped_height_mode, 0}}},
        });
}

}  // namespace
}  // namespace test
