/*
 * Plays one frame at a time of the routine for state 5, which walks five sub-states: turn to a
 * fixed point, wait on the motion record, wait on a signal byte, face the reference point for six
 * frames, then keep facing it while a longer timer runs. Progress lives in sub_state and
 * state_timer, so a row can start anywhere by seeding them. Contact, tested in the first and last
 * sub-states, cuts the walk short.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), motion = record(1), point_record = record(2);
// proximity_test (stage J): "the overlap test against the main actor"; choose_state (stage J): "the pattern picker"
constexpr Address state_5_routine = 0x8010EA9C, proximity_test = 0x8010BFA8, choose_state = 0x8010C094,
                  resident_800782B0 = 0x800782B0, resident_angle_approach = 0x800776F8, resident_80041768 = 0x80041768,
                  resident_80074590 = 0x80074590, resident_80031220 = 0x80031220;
constexpr Place state = self.u8(5), sub_state = self.u8(6), state_timer = self.u16(0x40), heading = self.u16(0x56),
                next_pattern = self.s16(0x64);

// The five words are the jump targets of sub-states 0 to 4, so a sub_state of 5 lies past the
// table. The pointers at +0x38 and +0xDC are how the routine reaches motion and point_record.
const Values set_up{{mem.u32(0x8010914C), {0x8010EAEC, 0x8010EB54, 0x8010EBCC, 0x8010EC00, 0x8010EC34}},
                    {state, 5},
                    {heading, 0x100},
                    {self.u32(0x38), motion},
                    {self.u32(0xDC), point_record},
                    {mem.s16(0x1F800160), -300},
                    {mem.s16(0x1F800164), 700}};

/// The turn toward the reference point that sub-states 3 and 4 end with; the heading's high bits pass as they come.
const Calls faces_reference{{resident_800782B0, self + 0x2C, -300, 700}, {resident_angle_approach, 0x2345, 0x100, 128}};
// One step of 128 from the seeded heading: 0x100 + 0x80 = 0x180.
const Values faced{heading, 0x180};
const Answers turning{{resident_800782B0, 0x12345}, {resident_angle_approach, 0x180}};

TEST(StateFive, TurnsToTheFixedPointThenWaitsForItsMotionWord) {
    // Sub-state 0 cuts the angle to 12 bits, 0x7234 to 0x234, and moves on once the approach
    // answers that same value; 0x200 is still short of it. In sub-state 1 the point's halves lie
    // four bytes apart and are packed side by side for the second call.
    play({"stage-j-01", state_5_routine, {self}, set_up},
         {
             {"while progress byte 0x800BF809 is set", {{mem.u8(0x800BF809), 1}, {sub_state, 0}}, {}, {}, only()},
             {"past the last sub-state", {sub_state, 5}, {}, {}, only()},
             {"turns, at most a step a frame",
              {sub_state, 0},
              {{resident_800782B0, 0x7234}, {resident_angle_approach, 0x200}},
              {{proximity_test, self},
               {resident_800782B0, self + 0x2C, 4800, 4450},
               {resident_angle_approach, 0x234, 0x100, 128}},
              only({heading, 0x200})},
             {"faces the fixed point",
              {sub_state, 0},
              {{resident_800782B0, 0x7234}, {resident_angle_approach, 0x234}},
              {proximity_test, resident_800782B0, resident_angle_approach, {resident_80041768, self, 12, 6}},
              only({{heading, 0x234}, {sub_state, 1}})},
             {"waits for motion word 10", {{sub_state, 1}, {motion.u16(2), 9}}, {}, {}, only()},
             {"motion word 10: two resident calls, the second with the point of the record at +0xDC",
              {{sub_state, 1},
               {motion.u16(2), 10},
               {point_record.u16(0x2C), 11},
               {point_record.u16(0x30), 22},
               {point_record.u16(0x34), 33}},
              {},
              {{resident_80074590, 134, 0, 0}, {resident_80031220, 2822, halves({11, 22, 33}), 0}},
              only({sub_state, 2})},
             {"waits for motion_signal 1", {{sub_state, 2}, {self.u8(0x79), 2}}, {}, {}, only()},
             {"motion_signal 1",
              {{sub_state, 2}, {self.u8(0x79), 1}},
              {},
              {{resident_80041768, self, 0, 6}},
              only({{sub_state, 3}, {state_timer, 6}})},
         });
}

TEST(StateFive, FacesTheReferencePointThenWaitsForTheMainActor) {
    // The timer is decremented before it is tested for 0, so a 1 ends the wait in this very frame
    // while a 0 waits on from 65535. The turn is made on the last frame too. When the wait of 70
    // runs out, next_pattern is cleared either way, but a 2 there leaves the state byte at 5.
    play({"stage-j-01", state_5_routine, {self}, set_up, turning},
         {
             {"faces the reference point",
              {{sub_state, 3}, {state_timer, 4}},
              {},
              faces_reference,
              only({faced, {state_timer, 3}})},
             {"six frames done: the wait for contact",
              {{sub_state, 3}, {state_timer, 1}},
              {},
              faces_reference,
              only({faced, {state_timer, 70}, {sub_state, 4}})},
             {"a state_timer of 0 wraps",
              {{sub_state, 3}, {state_timer, 0}},
              {},
              faces_reference,
              only({faced, {state_timer, 65535}})},
             {"waits",
              {{sub_state, 4}, {state_timer, 9}},
              {},
              {{proximity_test, self}, faces_reference},
              only({faced, {state_timer, 8}})},
             {"the wait runs out: back to state 0",
              {{sub_state, 4}, {state_timer, 1}, {next_pattern, 3}},
              {},
              {proximity_test, faces_reference},
              only({faced, {state_timer, 0}, {state, 0}, {sub_state, 0}, {next_pattern, 0}})},
             {"the wait runs out with next_pattern 2: this state once more",
              {{sub_state, 4}, {state_timer, 1}, {next_pattern, 2}},
              {},
              {proximity_test, faces_reference},
              only({faced, {state_timer, 0}, {sub_state, 0}, {next_pattern, 0}})},
         });
}

TEST(StateFive, ContactSendsItToStateOne) {
    const Values contact_values{{self.u8(0), 2}, {state, 1}, {sub_state, 1}, {self.u8(7), 0}};
    // The byte at +0 must already be 2 when resident_80041768 is called. No turn call follows:
    // contact ends the frame.
    const Calls contact_calls{
        {proximity_test, self}, {resident_80041768, self, 3, 4, with({self.u8(0), 2})}, {choose_state, self}};
    // +7 starts at 9 so that its clearing shows. In the last row the chooser writes state 3 and
    // sub-state 0, yet 1 and 1 remain, so both are stored after that call.
    play({"stage-j-01", state_5_routine, {self}, set_up + Values{{self.u8(7), 9}}, {proximity_test, 1}},
         {
             {"while turning to the fixed point", {sub_state, 0}, {}, contact_calls, only(contact_values)},
             {"while waiting", {{sub_state, 4}, {state_timer, 9}}, {}, contact_calls, only(contact_values)},
             {"over what the chooser wrote",
              {sub_state, 4},
              {choose_state, sets({{state, 3}, {sub_state, 0}, {next_pattern, 4}})},
              contact_calls,
              only(contact_values + Values{{next_pattern, 4}})},
         });
}

}  // namespace
}  // namespace test
