/*
 * Runs the routine at stand from the stage-f-01 module through tables of single calls. Each row
 * lays its own values over the shared baseline, says what the called routines answer, and lists
 * the expected calls in order and the memory expected afterwards. Together the rows trace one
 * frame: set-up in sub-state 0, steering and movement, the wall push, the button check, the choice
 * between standing on and starting to move, and the ground probe that closes the frame. The first
 * test covers set-up, movement and ground steps, the second what buttons, directions and flags
 * change.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// self is the actor handed to the routine. effect is what resident_8003116C returns when a row
// grants a record; the row that answers 0 instead expects the frame to carry on to probe_ground.
constexpr Record self = record(0), effect = record(1);
// stand is the entry point being run, and the others are routines it calls. They are matched by
// address, so an address from another module's copy would not match here.
constexpr Address stand = 0x8010FC30, resident_object_change_state = 0x80054D14, read_input_direction = 0x8010DAB4,
                  steer_with_turnaround = 0x8010D0B4, resident_cos = 0x80083F50, resident_sin = 0x80083E80,
                  push_out = 0x8012EE08, check_hand_over = 0x8010D84C, resident_80076D68 = 0x80076D68,
                  resident_8005A39C = 0x8005A39C, resident_80054E80 = 0x80054E80, resident_8003116C = 0x8003116C,
                  probe_ground = 0x8010DF90, resident_80074590 = 0x80074590;
// A Place fixes width and sign as well as address. fall is signed, and the button test combines
// two halfwords: 0x20 with mask 0x20 leads to check_hand_over, while 0x20 with mask 0x40 gives 0
// and skips it.
constexpr Place sub_state = self.u8(6), state = self.u8(5), ground_contact = self.u8(0x29), direction = self.u8(0x147),
                fast_mode = self.u8(0x165), buttons = mem.u16(0x800E7E68), button_mask = mem.u16(0x1F800174),
                gate = mem.u8(0x1F800137), marked = mem.u8(0x800BF81E), fall = self.s16(0x50);

// Direction 0x80 is the "no direction" value; with 0x10 the frame leaves through the move branch.
// Contact 1 keeps the wall push in play, since contact 3 skips it. A row changes only what it
// needs from this baseline.
const Values standing_still{{sub_state, 1}, {direction, 0x80}, {ground_contact, 1}};
// The calls that open a sub-state 1 frame, in order: steering comes before the cosine and sine
// that use the heading. Rows that care about the angle passed spell the calls out instead.
const Calls steering{read_input_direction, steer_with_turnaround, resident_cos, resident_sin};

// Movement adds speed times cosine, shifted right by 4, to +0x2C and subtracts the sine product
// from +0x34. With speed 0x100, cosine 2048 gives 0x80000 >> 4 = 0x8000, and sine 4096 gives
// 0x100000 >> 4, hence -0x10000. Set-up does not end the call: it goes on into the sub-state 1
// frame, which is why the fast-mode row sees two changes to state 17, with a2 4 and then 2.
TEST(Standing, RunsItsFrame) {
    play({"stage-f-01", stand, {self}, standing_still},
         {
             {"set up with the fast-mode flag set: state 17",
              {{sub_state, 0}, {fast_mode, 1}, {self.s16(0x44), 9}, {self.u16(0x14E), 5}, {self.u8(7), 5}},
              {},
              {{resident_object_change_state, self, 17, 4},
               etc,
               {resident_object_change_state, self, 17, 2},
               probe_ground},
              {{sub_state, 1}, {self.s16(0x44), 0}, {self.u16(0x14E), 0}, {self.u8(7), 0}, {marked, 1}}},
             {"set up", {sub_state, 0}, {}, {{resident_object_change_state, self, 2, 4}, etc}},
             {"moves along its heading and is pushed out of walls",
              {{self.s16(0x44), 0x100},
               {self.s16(0x56), 0x400},
               {self.s16(0x62), -30},
               {self.s32(0x2C), 0},
               {self.s32(0x34), 0}},
              {{resident_cos, 2048}, {resident_sin, 4096}},
              {read_input_direction,
               steer_with_turnaround,
               {resident_cos, 0x400},
               {resident_sin, 0x400},
               {push_out, self + 0x2C, 0x1F8000C0, 0},
               resident_80076D68,
               resident_8005A39C,
               probe_ground},
              {{self.s32(0x2C), 0x8000}, {self.s32(0x34), -0x10000}, {mem.s16(0x1F8000C2), -30}}},
             {"no wall push on contact 2 or 3",
              {ground_contact, 3},
              {},
              {steering + Calls{resident_80076D68, resident_8005A39C, probe_ground}}},
             {"sub-state 4 runs only the ground steps",
              {{sub_state, 4}, {fall, 0x1401}},
              {},
              {probe_ground, {resident_80074590, 3, 0, 0}},
              {{fall, 0}, {marked, 1}}},
             {.name = "reads the sub-state once to choose",
              .given = {sub_state, 4},
              .accesses = {save(s1), save(ra), save(s0), load(sub_state, 4), probe_ground, etc}},
         });
}

// The answer of check_hand_over picks the path. 0 continues the frame, 1 makes the routine write
// the hand-over states and clear two halfwords, and 2 leaves the states as they are; the last two
// go straight to probe_ground. The effect's middle coordinate is +0x32 plus +0x84, so 20 + 5 = 25.
// The gate byte outranks fast mode: with both set, object state 2 is requested rather than 17.
TEST(Standing, InputAndEvents) {
    play(
        {"stage-f-01", stand, {self}, standing_still},
        {
            {"a button with no event for it",
             {{buttons, 0x20}, {button_mask, 0x20}},
             {check_hand_over, 0},
             {etc, push_out, {check_hand_over, self}, resident_80076D68, resident_8005A39C, probe_ground}},
            {"a button the mask leaves out",
             {{buttons, 0x20}, {button_mask, 0x40}},
             {},
             {etc, push_out, resident_80076D68, resident_8005A39C, probe_ground}},
            {"handed over",
             {{buttons, 0x20}, {button_mask, 0x20}, {mem.u16(0x1F800166), 9}, {mem.u16(0x1F800190), 9}},
             {check_hand_over, 1},
             {etc, check_hand_over, probe_ground},
             {{self.u8(0), 3},
              {self.u8(4), 4},
              {state, 0x25},
              {sub_state, 0},
              {mem.u16(0x1F800166), 0},
              {mem.u16(0x1F800190), 0},
              {marked, 0}}},
            {"the check has set the state itself",
             {{buttons, 0x20}, {button_mask, 0x20}},
             {check_hand_over, 2},
             {etc, check_hand_over, probe_ground},
             {{self.u8(4), 0}, {state, 0}, {marked, 1}}},
            {"a direction starts the move",
             {{direction, 0x10}, {self.u16(0x2E), 10}, {self.u16(0x32), 20}, {self.u16(0x84), 5}, {self.u16(0x36), 30}},
             {resident_8003116C, effect},
             {steering
              + Calls{push_out,
                      {resident_80054E80, self, 1},
                      {resident_8003116C, 53, halves({any, 10, any, 25, any, 30}), -90},
                      probe_ground}},
             {{state, 1}, {sub_state, 0}, {effect.u8(0x28), 0x80}, {marked, 0}}},
            {"no effect record", {direction, 0x10}, {resident_8003116C, 0}, {etc, resident_8003116C, probe_ground}},
            {"resident_8005A39C: resident_80076D68's answer goes to resident_8005A39C",
             {},
             {resident_80076D68, 77},
             {etc, push_out, {resident_80076D68, self}, {resident_8005A39C, self, 77}, probe_ground}},
            {"resident_8005A39C with kind byte 17 goes back to object state 2",
             {self.u8(0x46), 17},
             {resident_80076D68, 5},
             {etc,
              resident_80076D68,
              {resident_object_change_state, self, 2, 2},
              {resident_8005A39C, self, 5},
              probe_ground}},
            {"no direction with the fast-mode flag set: object state 17",
             {fast_mode, 1},
             {},
             {etc, resident_80076D68, {resident_object_change_state, self, 17, 2}, probe_ground}},
            {"the gate byte set: object state 2 with a2 4",
             {{gate, 2}, {fast_mode, 1}},
             {},
             {etc, push_out, {resident_object_change_state, self, 2, 4}, resident_80076D68, probe_ground}},
        });
}

}  // namespace
}  // namespace test
