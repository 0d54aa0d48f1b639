/*
 * Checks two stage F movement routines, one sub-state and one frame at a time. The first carries
 * the actor forward for a counted number of frames and then returns it to state 0. The second
 * either drifts the actor with steering, wall push and ground contact, or holds it in place before
 * moving it to state 0x20. Each routine keeps its progress in the actor's sub-state and counters,
 * so a row can start at any step by setting those. The rows also pin down which routines are
 * called, in what order, and which memory must stay untouched.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// The actor passed to both routines; they keep their progress in its fields between calls.
constexpr Record self = record(0);
// Rows that give no answer for cosine and sine still expect real movement: the figures fit a
// cosine of 0x1000 at heading 0 and a sine of 0x1000 at heading 0x400.
constexpr Address resident_80076D68 = 0x80076D68, resident_80074590 = 0x80074590,
                  resident_object_change_state = 0x80054D14, resident_cos = 0x80083F50, resident_sin = 0x80083E80,
                  steer_with_turnaround = 0x8010D0B4, time_contact_effect = 0x8010D6A8, probe_ground = 0x8010DF90,
                  push_out = 0x8012EE08;
// The fine positions are 32-bit with whole units in the upper half, so 0x10000 is one unit.
// countdown is unsigned, which is why counting down from 0 gives 0xFFFF.
constexpr Place main_state = self.u8(4), state = self.u8(5), sub_state = self.u8(6), state_parameter = self.u8(7),
                ground_contact = self.u8(0x29), fine_x = self.s32(0x2C), fine_y = self.s32(0x30),
                fine_z = self.s32(0x34), countdown = self.u16(0x40), alternation_flag = self.s16(0x42),
                speed = self.s16(0x44), fall_speed = self.s16(0x50), heading = self.u16(0x56),
                input_direction = self.u8(0x147), input_level = self.s8(0x14B), drift_frames = self.u8(0x167),
                object_gate_byte = mem.u8(0x1F800137), action_done = mem.u8(0x800BF80E);

// Builds a row without a call list, for cases where only the resulting memory matters;
// neighbouring rows already list the calls of the same path.
Row expect(const char* name, const Values& given, const Answers& answers, const Values& holds) {
    return {.name = name, .given = given, .answers = answers, .holds = holds};
}

// The normal start sets the countdown to 17 and moves at once, leaving 16; the slow start in
// sub-state 5 sets 17 but does not move until the next call. A frame at speed 0x1000 covers 0x1000
// * 0x1000 >> 4 = 0x100000, or 16 units, and speed 0x800 covers 8. The frame that takes the count
// from 1 to 0 still moves, then selects sub-state 2.
TEST(TimedMove, CarriesTheActorOnForSeventeenFrames) {
    // resident_80074590 depends on the count before it is lowered: 14 and 0 trigger it, while
    // going from 1 to 0 does not. At the end action_done becomes 1 only when the gate byte is
    // exactly 1; with 2 it keeps its old 7. Sub-states 3 and 6 change nothing, not even the ground
    // contact.
    play({"stage-f-01", 0x8010EEB8, {self}, {{countdown, 10}, {action_done, 7}, {state, 9}, {state_parameter, 4}}},
         {
             {"starts with its first frame",
              {},
              {},
              {{resident_object_change_state, self, 4, 0},
               {resident_cos, 0},
               {resident_sin, 0},
               {resident_80076D68, self}},
              only({{countdown, 16}, {speed, 0x1000}, {sub_state, 1}, {fine_x, 0x100000}, {ground_contact, 0x81}})},
             {"a resident_80074590 call at 14",
              {{sub_state, 1}, {countdown, 14}, {speed, 0x1000}, {heading, 0x400}},
              {},
              {resident_cos, resident_sin, resident_80076D68, {resident_80074590, 0, 5, 0}},
              only({{countdown, 13}, {fine_z, -0x100000}, {ground_contact, 0x81}})},
             {"and at 0",
              {{sub_state, 1}, {countdown, 0}},
              {},
              {resident_cos, resident_sin, resident_80076D68, resident_80074590},
              {{countdown, 0xFFFF}}},
             {"the last frame",
              {{sub_state, 1}, {countdown, 1}, {speed, 0x800}},
              {},
              {resident_cos, resident_sin, resident_80076D68},
              only({{countdown, 0}, {sub_state, 2}, {fine_x, 0x80000}, {ground_contact, 0x81}})},
             {"ends while object_gate_byte is 1",
              {{sub_state, 2}, {object_gate_byte, 1}},
              {},
              {{resident_object_change_state, self, 2, 6}},
              only({{state, 0}, {sub_state, 0}, {state_parameter, 0}, {action_done, 1}, {ground_contact, 0x81}})},
             {"ends",
              {{sub_state, 2}, {object_gate_byte, 2}},
              {},
              {resident_object_change_state},
              only({{state, 0}, {sub_state, 0}, {state_parameter, 0}, {ground_contact, 0x81}})},
             {"the slow start",
              {sub_state, 5},
              {},
              {{resident_object_change_state, self, 4, 0}},
              only({{countdown, 17}, {speed, 0x800}, {sub_state, 1}, {ground_contact, 0x81}})},
             {"sub-state 3", {sub_state, 3}, {}, {}, only()},
             {"sub-state 6", {sub_state, 6}, {}, {}, only()},
         });
}

// Sub-states 0 and 1 drift, 2 and 3 hold. Drifting ends when a call finds drift_frames already 0.
// Holding ends on the call that lowers the countdown from 1 to 0, and setting up the hold does not
// count a frame.
TEST(DriftAndHold, DriftsThenReturnsToState0) {
    // Speed 256 at heading 0 moves 256 * 0x1000 >> 4 = 0x10000, exactly one unit. The start turns
    // input direction 0x93 into 0x13, a value 0x80 away.
    const Values given{
        {speed, 256}, {input_direction, 0x93}, {self.s16(0x62), 12}, {action_done, 7}, {self.u8(0x146), 2}};
    // Calls of the first drift frame up to the wall push. The halfword at 0x1F8000C2 is checked
    // while push_out is being called, because it is an argument passed through memory: written
    // after the call, it would reach push_out too late.
    const Calls to_the_wall{{0x80053D90, self},
                            {0x80054198, self},
                            {resident_object_change_state, self, 0xE0, 4},
                            {resident_80074590, 0x3A, 0, 0},
                            {steer_with_turnaround, self},
                            {0x80054E80, self, 0},
                            {resident_cos, 0},
                            {resident_sin, 0},
                            {push_out, self + 0x2C, 0x1F8000C0, 0, with({{mem.s16(0x1F8000C2), 12}})}};
    // Ground contact is read again after time_contact_effect. If that call clears it, the actor
    // falls with speed 0x800 even though the probe answered 0x81, so relying on the probe's answer
    // would wrongly stop the fall. In the air, one frame adds ten units plus 0x800 << 8 = 0x80000
    // to fine_y. With contact 2 the halfword at 0x1F8000C4 keeps its 9, while the trace for
    // contact 3 shows 0x1F8000C0 written before the contact is tested.
    play({"stage-f-01", 0x8010E448, {self}, given},
         {
             {"starts with its first frame, in the air",
              {alternation_flag, 3},
              {},
              to_the_wall + Calls{{resident_80076D68, self}, {probe_ground, self}},
              only({{self.u8(0x146), 0},
                    {drift_frames, 29},
                    {countdown, 7},
                    {alternation_flag, 0},
                    {sub_state, 1},
                    {input_level, 3},
                    {input_direction, 0x13},
                    {fine_x, 0x10000},

                    {fall_speed, 0x800},
                    {fine_y, (10 << 16) + 0x80000},
                    {mem.s16(0x1F8000C2), 12}})},
             {"ground contact 2: no wall push",
              {{sub_state, 1}, {drift_frames, 5}, {ground_contact, 2}, {mem.s16(0x1F8000C4), 9}},
              {},
              {steer_with_turnaround, 0x80054E80, resident_cos, resident_sin, resident_80076D68, probe_ground,
               time_contact_effect},
              {{mem.s16(0x1F8000C4), 9}, {drift_frames, 4}}},
             {"on the ground, with the contact effect timer",
              {{sub_state, 1}, {drift_frames, 5}, {fall_speed, 0x1500}},
              {probe_ground, sets({ground_contact, 0x81}, 0x81)},
              {steer_with_turnaround,
               0x80054E80,
               resident_cos,
               resident_sin,
               push_out,
               resident_80076D68,
               probe_ground,
               {time_contact_effect, self},
               {resident_80074590, 3, 0, 0}},
              {{fall_speed, 0}, {drift_frames, 4}}},
             {"the contact effect timer clears the ground contact",
              {{sub_state, 1}, {drift_frames, 5}},
              {{probe_ground, sets({ground_contact, 0x81}, 0x81)}, {time_contact_effect, sets({ground_contact, 0})}},
              {steer_with_turnaround, 0x80054E80, resident_cos, resident_sin, push_out, resident_80076D68, probe_ground,
               time_contact_effect},
              {{fall_speed, 0x800}}},
             {.name = "reads the ground contact once for the wall",
              .given = {{sub_state, 1}, {drift_frames, 5}, {ground_contact, 3}},
              .accesses = {etc, resident_sin, load(fine_x), store(fine_x), load(fine_z), load(speed), store(fine_z),
                           store(mem.s16(0x1F8000C0), 0), load(ground_contact, 3), resident_80076D68, etc}},
             expect("done drifting", {{sub_state, 1}, {drift_frames, 0}, {state, 8}}, {}, {{state, 0}, {sub_state, 0}}),
             {"starts to hold",
              {sub_state, 2},
              {},
              {0x80053D90, 0x80054198, {resident_object_change_state, self, 0xDF, 4}, {resident_80074590, 0x3A, 0, 0}},
              only({{action_done, 0}, {self.u8(0x146), 0}, {countdown, 30}, {sub_state, 3}})},
             {"done holding",
              {{sub_state, 3}, {countdown, 1}, {state_parameter, 5}},
              {},
              {resident_80076D68, 0x800551C4},
              only({{countdown, 0},
                    {action_done, 1},
                    {main_state, 4},
                    {state, 0x20},
                    {sub_state, 0},
                    {state_parameter, 0}})},
             {"beyond", {sub_state, 4}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
