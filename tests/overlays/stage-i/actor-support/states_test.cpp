/*
 * Tests a timed travel state and the fall step shared by two other states. The travel state works
 * through its sub-state byte: it starts an animation and a counter, moves once per call through
 * move_on_stage, and at the end resets its state bytes. The turn and face states are run only at
 * the sub-states that end in the fall step, where probe_ground is called first and the contact
 * byte then decides between falling and landing.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address travel = 0x8010D3C4;
constexpr Address turn_to_angle = 0x8010CC34;  // stage I: "the turn-to-target state"
constexpr Address face_partner = 0x8010D550;   // stage I: "the face-parent state"
constexpr Address probe_ground = 0x8010C4C4, move_on_stage = 0x8010C674, resident_80076D68 = 0x80076D68,
                  resident_object_change_state = 0x80054D14, resident_80074590 = 0x80074590;
// ground_contact links the two halves of the tests: the travel state writes 0x81 on its working
// sub-states, while the fall step reads it after the probe and treats non-zero as landed.
constexpr Place state = self.u8(5), sub_state = self.u8(6), further_state = self.u8(7), tick_counter = self.s16(0x40),
                speed = self.s16(0x44), ground_contact = self.u8(0x29), vertical_speed_50 = self.s16(0x50),
                fine_y = self.s32(0x30);
constexpr Place object_gate_byte = mem.u8(0x1F800137), progress_800BF80E = mem.u8(0x800BF80E);

// Sub-state 0 sets the counter to 17 and falls through into the first travel step, so 16 is left;
// sub-state 5 sets the same 17 at half the speed and waits for the next call. The sound-like
// pacing of resident_80074590 follows the counter before it is decremented: it is called when that
// value divides by 7, as 14 and -7 do and 13 and -8 do not. A counter that reaches 0 moves on to
// sub-state 2, and an unhandled sub-state changes nothing.
TEST(TravelState, TravelsInsideTheSquareForSeventeenCalls) {
    const Calls travelled{{move_on_stage, self, 1}, {resident_80076D68, self}};
    play({"stage-i-01", travel, {self}, {{state, 9}, {further_state, 4}}},
         {
             {"sub-state 0, then a travel step",
              {},
              {},
              {{resident_object_change_state, self, 4, 0}, travelled},
              only({{tick_counter, 16}, {speed, 0x1000}, {sub_state, 1}, {ground_contact, 0x81}})},
             {"a resident_80074590 call at 14",
              {{sub_state, 1}, {tick_counter, 14}},
              {},
              travelled + Calls{{resident_80074590, 0, 5, 0}},
              {tick_counter, 13}},
             {"none at 13", {{sub_state, 1}, {tick_counter, 13}}, {}, travelled, {tick_counter, 12}},
             {"a resident_80074590 call at -7",
              {{sub_state, 1}, {tick_counter, -7}},
              {},
              travelled + Calls{resident_80074590},
              {tick_counter, -8}},
             {"none at -8", {{sub_state, 1}, {tick_counter, -8}}, {}, travelled, {tick_counter, -9}},
             {"the last call",
              {{sub_state, 1}, {tick_counter, 1}},
              {},
              travelled,
              only({{tick_counter, 0}, {sub_state, 2}, {ground_contact, 0x81}})},
             {"sub-state 2",
              {sub_state, 2},
              {},
              {{resident_object_change_state, self, 2, 6}},
              only({{state, 0}, {sub_state, 0}, {further_state, 0}, {ground_contact, 0x81}})},
             {"sub-state 2 while object_gate_byte is 1",
              {{sub_state, 2}, {object_gate_byte, 1}},
              {},
              {resident_object_change_state},
              only({{state, 0}, {sub_state, 0}, {further_state, 0}, {ground_contact, 0x81}, {progress_800BF80E, 1}})},
             {"sub-state 5: speed 2048, no travel yet",
              {sub_state, 5},
              {},
              {{resident_object_change_state, self, 4, 0}},
              only({{tick_counter, 17}, {speed, 0x800}, {sub_state, 1}, {ground_contact, 0x81}})},
             {"another sub-state", {sub_state, 3}, {}, {}, only()},
         });
}

// Runs the state from start to end without seeding a counter. The counter is 17 on the first call
// and 1 on the last, passing 14 and 7 on the way, which gives the two calls.
TEST(TravelState, TwoCallsAndSubStateTwoOnTheSeventeenthCall) {
    Machine machine("stage-i-01");
    int calls = 0, calls_80074590 = 0;
    // The limit of 20 makes a state that does not end fail the check on 17 instead of looping
    // forever.
    while (machine[sub_state] != 2 && calls < 20) {
        machine.call(travel, self);
        ++calls;
        // Added up inside the loop because the count covers the latest call alone; read once after
        // the loop it would miss the earlier ones.
        calls_80074590 += machine.count(resident_80074590);
    }
    EXPECT_EQ(calls, 17);
    EXPECT_EQ(calls_80074590, 2);
}

// The fall and landing step: 864 more a call up to 15872, and resident_80074590 (3, 0, 0) on landing from above 5120.
TEST(FallAndLandingStep, TheTurnAndFaceStatesEndWithIt) {
    // The speed grows before it is used: 1000 + 864 is 1864, and that value shifted left by 8 is
    // added to the y word. 15009 + 864 is 15873 and is cut to 15872. The landing test uses the
    // speed from before the addition, since 5120 makes no call although 5120 + 864 is well above
    // the limit. A landing stores speed 0 and leaves the y word where it was.
    const Rows rows{
        {"falls", {vertical_speed_50, 1000}, {}, {etc, probe_ground}, {{vertical_speed_50, 1864}, {fine_y, 1864 << 8}}},
        {"up to the cap",
         {vertical_speed_50, 15008},
         {},
         {etc, probe_ground},
         {{vertical_speed_50, 15872}, {fine_y, 15872 << 8}}},
        {"past it",
         {vertical_speed_50, 15009},
         {},
         {etc, probe_ground},
         {{vertical_speed_50, 15872}, {fine_y, 15872 << 8}}},
        {"a landing at 5120, without the call",
         {{vertical_speed_50, 5120}, {ground_contact, 0x81}},
         {},
         {etc, probe_ground},
         {{vertical_speed_50, 0}, {fine_y, 0}}},
        {"a landing at 5121, with the call",
         {{vertical_speed_50, 5121}, {ground_contact, 0x81}},
         {},
         {etc, probe_ground, {resident_80074590, 3, 0, 0}},
         {{vertical_speed_50, 0}, {fine_y, 0}}},
        // The clamp tests the sum as it stores it, and the speed is read again before the y word.
        {.name = "the order of its reads",
         .given = {vertical_speed_50, 1000},
         .accesses = {etc, probe_ground, load(ground_contact), load(vertical_speed_50), store(vertical_speed_50, 1864),
                      load(vertical_speed_50), load(fine_y), store(fine_y, 1864 << 8), etc}},
    };
    // The same rows run against both states, so a change to the fall step in one has to be matched
    // in the other.
    play({"stage-i-01", turn_to_angle, {self}, {sub_state, 2}}, rows);
    play({"stage-i-01", face_partner, {self}, {sub_state, 3}}, rows);
}

}  // namespace
}  // namespace test
