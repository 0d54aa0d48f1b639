/*
 * Checks a leap from take-off to landing, one run per case. Sub-states 0 and 1 set off in opposite
 * directions and both continue in 2, which rises until the vertical speed turns positive; 3 falls
 * until the ground probe answers nonzero. While in the air, a run turns toward the target heading,
 * updates the vertical speed, moves the object and, when falling, probes the ground, in that
 * order. Landing resets type and sub-state, which hands control away from the leap.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
// probe_ground is asked only in the falling sub-state, so a rising object cannot land.
constexpr Address resident_object_change_state = 0x80054D14, resident_80076D68 = 0x80076D68,
                  resident_angle_approach = 0x800776F8, probe_ground = 0x8010B634, resident_80074590 = 0x80074590;
// x and y carry 16 fraction bits, while the two speeds are added after multiplying by 256.
// Positive y is down, so the take-off speed is negative.
constexpr Place type = self.u8(5), sub_state = self.u8(6), x = self.s32(0x2C), y = self.s32(0x30),
                speed = self.s16(0x44), vertical_speed = self.s16(0x4A), heading = self.s16(0x56),
                leap_target_heading = self.s16(0x7C), leap_phase = self.u8(0x145);

// Fixes the order of memory accesses, which final values alone would not show. Heading is stored
// before the vertical speed is read, and x is loaded straight after the new speed is stored, with
// no second read of the speed between them.
TEST(Leap, TestsTheVerticalSpeedThatItStores) {
    // Each run adds 864, so -11776 becomes -10912 whether rising or falling.
    play({"stage-g-01", 0x8010E1F4, {self}, {vertical_speed, -11776}},
         {{.name = "rising",
           .given = {sub_state, 2},
           .accesses = {etc, store(heading), load(vertical_speed), store(vertical_speed, -10912), load(x), etc}},
          {.name = "falling",
           .given = {sub_state, 3},
           .accesses = {etc, store(heading), load(vertical_speed), store(vertical_speed, -10912), load(x), etc}}});
}

// The switch to falling tests the updated speed: -544 + 864 = 320 is positive, and that run
// already moves down by 320 * 256. The fall is limited to 11776, so 11000 + 864 = 11864 is cut
// back. Landing comes after the move, so x and y still change in the final run.
TEST(Leap, SetsOffRisesFallsAndLands) {
    // Type 41 is set for all cases so that the 0 written on landing is visible. The target heading
    // goes with the sign of the speed: 2048, half a turn, for -5120 and 0 for 5120.
    play(
        {"stage-g-01", 0x8010E1F4, {self}, {{type, 41}}},
        {
            {"sets off toward -x",
             {sub_state, 0},
             {},
             {{resident_object_change_state, self, 99, 6}},
             only({{speed, -5120},
                   {sub_state, 2},
                   {vertical_speed, -11776},
                   {leap_target_heading, 2048},
                   {leap_phase, 1}})},
            {"sets off toward +x",
             {{sub_state, 1}, {leap_target_heading, 77}},
             {},
             {{resident_object_change_state, self, 99, 6}},
             only(
                 {{speed, 5120}, {vertical_speed, -11776}, {leap_target_heading, 0}, {leap_phase, 1}, {sub_state, 2}})},
            {"rises and turns",
             {{sub_state, 2},
              {speed, 5120},
              {vertical_speed, -11776},
              {leap_target_heading, 2048},
              {heading, 100},
              {x, 0x10000},
              {y, 0}},
             {resident_angle_approach, 228},
             {resident_80076D68, {resident_angle_approach, 2048, 100, 128}},
             only({{heading, 228}, {vertical_speed, -10912}, {x, 0x10000 + 5120 * 256}, {y, -10912 * 256}})},
            {"turns to falling once the speed is positive, and moves with it",
             {{sub_state, 2}, {speed, -5120}, {vertical_speed, -544}, {leap_phase, 1}},
             {},
             {resident_80076D68, resident_angle_approach},
             {{vertical_speed, 320}, {leap_phase, 2}, {sub_state, 3}, {x, -5120 * 256}, {y, 320 * 256}}},
            {"falls without ground",
             {{sub_state, 3}, {vertical_speed, 10000}, {speed, 5120}, {leap_phase, 2}},
             {probe_ground, 0},
             {resident_80076D68, resident_angle_approach, {probe_ground, self}},
             only({{vertical_speed, 10864}, {x, 5120 * 256}, {y, 10864 * 256}})},
            {"the fall is capped",
             {{sub_state, 3}, {vertical_speed, 11000}},
             {probe_ground, 0},
             {resident_80076D68, resident_angle_approach, probe_ground},
             {{vertical_speed, 11776}, {y, 11776 * 256}}},
            {"lands, moving in that run, with the resident call",
             {{sub_state, 3}, {vertical_speed, 11776}, {speed, 5120}, {leap_phase, 2}, {leap_target_heading, 2048}},
             {probe_ground, 0x81},
             {resident_80076D68, resident_angle_approach, probe_ground, {resident_80074590, 3, 0, 0}},
             only({{heading, any},
                   {x, 5120 * 256},
                   {y, 11776 * 256},
                   {leap_phase, 0},
                   {speed, 0},
                   {type, 0},
                   {sub_state, 0}})},
            {"a later sub-state does nothing", {sub_state, 4}, {}, {}, only()},
        });
}

}  // namespace
}  // namespace test
