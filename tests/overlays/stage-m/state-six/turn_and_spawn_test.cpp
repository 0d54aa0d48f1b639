/*
 * Steps the state 6 routine through its five sub-states: aim, turn, wait for an event and spawn,
 * then two timed holds before returning to state 0. The aim picks one of two opposite headings
 * through the side flag, which the turn then reads. Contact during the turn or either hold ends
 * the sequence early in state 1, while the aim and the wait do not test for it. The resident
 * routines, the contact test and the chooser are replaced by given answers, so the stores checked
 * are the routine's own.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_800782B0 = 0x800782B0, resident_turn_direction = 0x80077768, proximity_test = 0x8010C948,
                  resident_angle_approach = 0x800776F8, resident_80041768 = 0x80041768, resident_80074590 = 0x80074590,
                  spawn_ground_runner = 0x80117FD8, choose_state = 0x8010CA34;
// The axis heading, the heading and the computed angle are 16-bit values that the routine passes
// on sign-extended, so 0xF123 arrives as -0x0EDD and 0x8F00 as -0x7100.
constexpr Place status_byte = self.u8(0), state = self.u8(5), sub_state = self.u8(6), work_byte = self.u8(7),
                hold_timer = self.u16(0x40), heading = self.u16(0x56), axis_heading = self.u16(0x60),
                action_kind = self.s16(0x64), event_byte = self.u8(0x79), side_flag = self.u8(0xBE),
                hold_flag_byte = mem.u8(0x800BF809), ref_x = mem.s16(0x1F800160), ref_z = mem.s16(0x1F800164),
                spawned_child_count = mem.u8(0x1F80025A);

// One table word for each sub-state from 0 to 4; the word at 0x80109180 that the last case
// replaces is the one for sub-state 2. State and action kind start at 6 and 5 so that a move to
// another state shows in both.
const Values placed{{mem.u32(0x80109178), {0x8010FA28, 0x8010FA94, 0x8010FB14, 0x8010FB50, 0x8010FBA0}},
                    {ref_x, 700},
                    {ref_z, -300},
                    {axis_heading, 3000},
                    {state, 6},
                    {action_kind, 5}};
// Contact is tested before anything else in its sub-state. When it answers 1, these are the only
// calls, so neither the turn nor the countdown happens in that frame.
const Calls contact_calls{{proximity_test, self}, {resident_80041768, self, 3, 4}, {choose_state, self}};
// The chooser also stores a state and a sub-state when it really runs. Here it does not run, so
// state 1 and sub-state 1 come from the contact branch itself.
const Values contact_holds{{status_byte, 2}, {state, 1}, {sub_state, 1}, {work_byte, 0}};

// Any nonzero turn direction is stored as side flag 1, as the answer 7 shows. With the flag at 0
// the target is the axis heading, 3000; at 1 it is 2048 away, 952. A nonzero spawned-child count,
// checked after the flag is stored, gives up the spawn and moves to state 2 with kind 3.
TEST(TurnAndSpawn, AimsTurnsSpawnsAndHolds) {
    // The turn advances when the approach returns the target itself: 3000 matches and moves on,
    // while 700 against 952 stays. The event byte must equal exactly 1, so 2 keeps waiting. Each
    // hold decrements first and then compares with zero, so a timer of 1 ends the hold in that
    // frame, but a timer already at 0 becomes 0xFFFF and goes on counting. The spawn therefore
    // loads 40 and the end of the first hold loads 30 before the next sub-state counts.
    play({"stage-m", 0x8010F9D8, {self}, placed},
         {
             {"does nothing while the hold flag is set", {{hold_flag_byte, 1}, {sub_state, 1}}, {}, {}, only()},
             {"a zero turn direction clears the side flag",
              {sub_state, 0},
              {{resident_800782B0, 0x1234}, {resident_turn_direction, 0}},
              {{resident_800782B0, self + 0x2C, 700, -300}, {resident_turn_direction, 0x1234, 3000, 0}},
              only({{side_flag, 0}, {sub_state, 1}})},
             {"reads the axis heading signed",
              {{sub_state, 0}, {axis_heading, 0xF123}},
              {{resident_800782B0, 0x0234}, {resident_turn_direction, 1}},
              {{resident_800782B0, self + 0x2C, 700, -300}, {resident_turn_direction, 0x0234, -0x0EDD, 0}},
              only({{side_flag, 1}, {sub_state, 1}})},
             {"a nonzero spawned-child count hands over to state 2",
              {{sub_state, 0}, {spawned_child_count, 1}, {work_byte, 9}},
              {{resident_800782B0, 0x8F00}, {resident_turn_direction, 7}},
              {{resident_800782B0, self + 0x2C, 700, -300}, {resident_turn_direction, -0x7100, 3000, 0}},
              only({{side_flag, 1}, {action_kind, 3}, {state, 2}, {sub_state, 0}, {work_byte, 0}})},
             {"turns a step toward the heading against the axis",
              {{sub_state, 1}, {side_flag, 1}, {heading, 100}},
              {resident_angle_approach, 700},
              {{proximity_test, self}, {resident_angle_approach, 952, 100, 256}},
              only({heading, 700})},
             {"reaching the heading calls resident_80041768 (13, 5)",
              {{sub_state, 1}, {side_flag, 0}, {heading, 2900}},
              {resident_angle_approach, 3000},
              {{proximity_test, self}, {resident_angle_approach, 3000, 2900, 256}, {resident_80041768, self, 13, 5}},
              only({{heading, 3000}, {sub_state, 2}})},
             {"reads the heading signed",
              {{sub_state, 1}, {side_flag, 0}, {heading, 0xFF00}},
              {resident_angle_approach, 256},
              {{proximity_test, self}, {resident_angle_approach, 3000, -256, 256}},
              only({heading, 256})},
             {"a contact while turning",
              {{sub_state, 1}, {work_byte, 4}},
              {proximity_test, 1},
              contact_calls,
              only(contact_holds)},
             {"waits for the event byte to be 1", {{sub_state, 2}, {event_byte, 2}}, {}, {}, only()},
             {"spawns a child through func_80117FD8",
              {{sub_state, 2}, {event_byte, 1}},
              {},
              {{resident_80074590, 140, 0, 0}, {spawn_ground_runner, self}},
              only({{sub_state, 3}, {hold_timer, 40}})},
             {"first hold counts",
              {{sub_state, 3}, {hold_timer, 5}},
              {},
              {{proximity_test, self}},
              only({hold_timer, 4})},
             {"first hold ends with resident_80041768 (0, 6)",
              {{sub_state, 3}, {hold_timer, 1}},
              {},
              {{proximity_test, self}, {resident_80041768, self, 0, 6}},
              only({{sub_state, 4}, {hold_timer, 30}})},
             {"a contact in the first hold",
              {{sub_state, 3}, {hold_timer, 1}},
              {proximity_test, 1},
              contact_calls,
              only(contact_holds)},
             {"second hold ends in state 0",
              {{sub_state, 4}, {hold_timer, 1}},
              {},
              {{proximity_test, self}},
              only({{hold_timer, 0}, {state, 0}, {sub_state, 0}, {action_kind, 0}})},
             {"a run-out hold wraps",
              {{sub_state, 4}, {hold_timer, 0}},
              {},
              {{proximity_test, self}},
              only({hold_timer, 0xFFFF})},
             {"a contact in the second hold", {sub_state, 4}, {proximity_test, 1}, contact_calls, only(contact_holds)},
             {"no sub-state 5", {sub_state, 5}, {}, {}, only()},
             {.name = "a table word that is none of the body's leaves to the host",
              .given = {{sub_state, 2}, {mem.u32(0x80109180), 0x80109000}},
              .exit = 0x80109000},
         });
}

}  // namespace
}  // namespace test
