/*
 * Checks the handler at 0x8010FF78, which carries a moving actor through one frame. It reads the
 * input direction, steers, advances the position along the heading, pushes the actor out of walls,
 * and ends with the contact effect and the ground probe. The steering result at +0x149 can end the
 * movement or ask for a turnaround effect, and a button can hand the actor over before a stop is
 * taken. The byte at 0x800BF81E is 1 while movement goes on and 0 once it has ended.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), effect = record(1);
constexpr Address move = 0x8010FF78, resident_object_change_state = 0x80054D14, read_input_direction = 0x8010DAB4,
                  steer_with_turnaround = 0x8010D0B4, resident_cos = 0x80083F50, resident_sin = 0x80083E80,
                  push_out = 0x8012EE08, check_hand_over = 0x8010D84C, resident_80076D68 = 0x80076D68,
                  resident_80054E80 = 0x80054E80, resident_8003116C = 0x8003116C, time_contact_effect = 0x8010D6A8,
                  probe_ground = 0x8010DF90, resident_80074590 = 0x80074590;
constexpr Place sub_state = self.u8(6), state = self.u8(5), ground_contact = self.u8(0x29), steering = self.u8(0x149),
                fast_mode = self.u8(0x165), pad_buttons = mem.u16(0x800E7E68), button_mask_174 = mem.u16(0x1F800174),
                scratch_1F80017C = mem.u16(0x1F80017C), progress_800BF81E = mem.u8(0x800BF81E),
                fall_speed = self.s16(0x50);

// An actor already running on the ground. The counter at 0x1F80017C is 1, so its low two bits are
// not 0 and the turnaround effect stays off unless a row changes it.
const Values moving{{sub_state, 1}, {state, 1}, {ground_contact, 1}, {scratch_1F80017C, 1}};
// The opening calls, in order; the heading is settled by the steering before cos and sin turn it
// into a step.
const Calls steering_calls{
    read_input_direction, steer_with_turnaround, {resident_80054E80, self, 0}, resident_cos, resident_sin};
// These two still follow when the frame ends in a stop or a hand-over.
const Calls closing_calls{time_contact_effect, probe_ground};

TEST(Moving, RunsItsFrame) {
    // Sub-state 0 sets up and runs a full frame in the same call. A step is speed times cos or
    // sin, shifted right by 4 and added to a 16.16 position: 0x100 * 2048 >> 4 = 0x8000 on x, and
    // z is subtracted, giving -0x10000. In the air the fall speed grows by 0x800: 0x2900 becomes
    // 0x3100 and is capped at 0x3000, while 0x7C00 wraps to -0x7C00 and so passes under the cap.
    // The y step is the fall speed times 256. Landing zeroes the speed, with an extra call above
    // 0x1400.
    play({"stage-f", move, {self}, moving},
         {
             {"set up",
              {{sub_state, 0}, {self.u16(0x40), 3}, {self.u16(0x42), 1}, {self.u8(7), 5}},
              {},
              {steering_calls + Calls{push_out, resident_80076D68} + closing_calls},
              {{sub_state, 1}, {self.u16(0x40), 7}, {self.u16(0x42), 0}, {self.u8(7), 0}, {progress_800BF81E, 1}}},
             {"sub-state 2 does nothing", {sub_state, 2}, {}, {}, only()},
             {.name = "reads the sub-state once to choose",
              .given = {sub_state, 1},
              .accesses = {save(s1), save(ra), save(s0), load(sub_state, 1), {0x8010DAB4, self}, etc}},
             {"moves along its heading and is pushed out of walls",
              {{self.s16(0x44), 0x100}, {self.s16(0x56), 0x400}, {self.s16(0x62), -30}},
              {{resident_cos, 2048}, {resident_sin, 4096}},
              {read_input_direction,
               steer_with_turnaround,
               resident_80054E80,
               {resident_cos, 0x400},
               {resident_sin, 0x400},
               {push_out, self + 0x2C, 0x1F8000C0, 0},
               {resident_80076D68, self},
               {time_contact_effect, self},
               {probe_ground, self}},
              {{self.s32(0x2C), 0x8000}, {self.s32(0x34), -0x10000}, {mem.s16(0x1F8000C2), -30}}},
             {"no wall push on contact 2 or 3",
              {ground_contact, 2},
              {},
              {steering_calls + Calls{resident_80076D68} + closing_calls}},
             {"falls, at most by the cap",
              {{ground_contact, 0}, {fall_speed, 0x2900}},
              {},
              {etc, probe_ground},
              {{fall_speed, 0x3000}, {self.s32(0x30), 0x300000}}},
             {"lands above 0x1400",
              {fall_speed, 0x1401},
              {},
              {etc, probe_ground, {resident_80074590, 3, 0, 0}},
              {{fall_speed, 0}}},
             {"lands at 0x1400 exactly", {fall_speed, 0x1400}, {}, {etc, probe_ground}, {{fall_speed, 0}}},
             {"the fall speed wraps before its cap is tested",
              {{ground_contact, 0}, {fall_speed, 0x7C00}},
              {},
              {etc, probe_ground},
              {{fall_speed, -0x7C00}, {self.s32(0x30), -0x7C0000}}},
         });
}

TEST(Moving, StopsHandsOverAndRunsTheTurnaroundEffect) {
    // Steering 2 stops the actor, and the fast-mode flag changes the arguments from 2 and 8 to 17
    // and 4. A pressed button that matches the mask first asks check_hand_over. Answer 1 switches
    // to main state 4 with state 0x25, answer 2 leaves the state alone because the check has set
    // it, and 0 lets the stop go ahead. Steering 4 creates the effect when the low two bits of the
    // counter are 0, even after a hand-over, at y 20 + 5 = 25. A null effect record skips the
    // write to its +0x28 and the frame goes on.
    play(
        {"stage-f", move, {self}, moving},
        {
            {"stops",
             {steering, 2},
             {},
             {etc, resident_80076D68, {resident_object_change_state, self, 2, 8}, closing_calls},
             {{state, 0}, {sub_state, 0}, {progress_800BF81E, 0}}},
            {"stops with the fast-mode flag set",
             {{steering, 2}, {fast_mode, 1}},
             {},
             {etc, {resident_object_change_state, self, 17, 4}, etc},
             {{state, 0}}},
            {"handed over, so the stop is not taken",
             {{steering, 2},
              {pad_buttons, 0x20},
              {button_mask_174, 0x20},
              {mem.u16(0x1F800166), 9},
              {mem.u16(0x1F800190), 9}},
             {check_hand_over, 1},
             {etc, resident_80076D68, {check_hand_over, self}, closing_calls},
             {{self.u8(0), 3},
              {self.u8(4), 4},
              {state, 0x25},
              {sub_state, 0},
              {mem.u16(0x1F800166), 0},
              {mem.u16(0x1F800190), 0},
              {progress_800BF81E, 0}}},
            {"the check has set the state itself",
             {{steering, 2}, {pad_buttons, 0x20}, {button_mask_174, 0x20}},
             {check_hand_over, 2},
             {etc, check_hand_over, closing_calls},
             {{state, 1}, {progress_800BF81E, 1}}},
            {"the check takes nothing",
             {{steering, 2}, {pad_buttons, 0x20}, {button_mask_174, 0x20}},
             {},
             {etc, check_hand_over, resident_object_change_state, closing_calls}},
            {"the turnaround with its effect",
             {{steering, 4},
              {scratch_1F80017C, 4},
              {self.u16(0x2E), 10},
              {self.u16(0x32), 20},
              {self.u16(0x84), 5},
              {self.u16(0x36), 30}},
             {resident_8003116C, effect},
             {etc, resident_80076D68, {resident_8003116C, 53, halves({any, 10, any, 25, any, 30}), -90}, closing_calls},
             {{effect.u8(0x28), 0x80}, {progress_800BF81E, 1}}},
            {"the effect also after a hand-over",
             {{steering, 4}, {scratch_1F80017C, 0}, {pad_buttons, 0x20}, {button_mask_174, 0x20}},
             {check_hand_over, 1},
             {etc, check_hand_over, resident_8003116C, closing_calls}},
            {"no effect while the low two bits of 0x1F80017C are not 0",
             {{steering, 4}, {scratch_1F80017C, 2}},
             {},
             {etc, resident_80076D68, closing_calls}},
            {"no effect record",
             {{steering, 4}, {scratch_1F80017C, 0}},
             {resident_8003116C, 0},
             {etc, resident_8003116C, closing_calls}},
        });
}

}  // namespace
}  // namespace test
