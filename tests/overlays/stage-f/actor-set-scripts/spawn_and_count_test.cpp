/*
 * Checks a routine that asks for a new record, counts down twice and then puts its own record back
 * to the start state. The start copies position and angle into the new record; the end of the
 * first countdown signals the parent through +0x2B. The phase byte follows along as 1, 2 and back
 * to 0.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), new_record = record(2);
constexpr Address spawn_and_count = 0x80110258, resident_8007AB20 = 0x8007AB20,
                  resident_object_change_state = 0x80054D14, resident_80076D68 = 0x80076D68;
constexpr Place sub_state = self.u8(6), countdown = self.u16(0x40), phase = self.u8(0x146),
                object_gate_byte = mem.u8(0x1F800137);

// +5 and +7 start nonzero so that their clearing at the end shows, and +0x10 points at the parent
// that the first countdown writes to.
const Values start{{self.u32(0x10), parent}, {self.u8(5), 9}, {self.u8(7), 4}};

TEST(SpawnAndCount, StartsANewRecord) {
    const Values placed{{self.s16(0x2E), 10}, {self.s16(0x32), -20}, {self.s16(0x36), 30}, {self.s16(0x56), 0x123}};
    // A failed request, answered with 0, skips the writes to the new record but not the sequence:
    // phase, sub_state and countdown are set just the same.
    play({"stage-f", spawn_and_count, {self}, start + placed},
         {
             {"the new record",
              {},
              {resident_8007AB20, new_record},
              {{resident_8007AB20, self}, {resident_object_change_state, self, 0x99, 5}},
              {{new_record.s16(0x2E), 10},
               {new_record.s16(0x32), -20},
               {new_record.s16(0x36), 30},
               {new_record.u32(0x1C), 0x8010DC3C},
               {new_record.u8(2), 7},
               {new_record.s16(0x56), 0x123},
               {phase, 1},
               {sub_state, 1},
               {countdown, 13}}},
             {"no record to be had",
              {},
              {},
              {resident_8007AB20, resident_object_change_state},
              only({{phase, 1}, {sub_state, 1}, {countdown, 13}})},
         });
}

TEST(SpawnAndCount, CountsDown) {
    // A countdown ends on the call that brings it from 1 to 0. After the starting call, 13 calls
    // use up the first and 3 the second, so the record is put back on the 17th call. The gate byte
    // is cleared at 2 and kept at 1.
    play({"stage-f", spawn_and_count, {self}, start},
         {
             {"the first countdown goes on",
              {{sub_state, 1}, {countdown, 2}},
              {},
              {{resident_80076D68, self}},
              only({countdown, 1})},
             {"the first countdown's end sets the parent's +0x2B",
              {{sub_state, 1}, {countdown, 1}},
              {},
              {resident_80076D68},
              {{phase, 2}, {countdown, 3}, {sub_state, 2}, {parent.u8(0x2B), 1}}},
             {"the second countdown goes on without resident_80076D68",
              {{sub_state, 2}, {countdown, 3}},
              {},
              {},
              only({countdown, 2})},
             {"the end clears object_gate_byte at 2",
              {{sub_state, 2}, {countdown, 1}, {object_gate_byte, 2}, {phase, 2}},
              {},
              {{resident_object_change_state, self, 2, 6}},
              {{object_gate_byte, 0}, {phase, 0}, {self.u8(5), 0}, {sub_state, 0}, {self.u8(7), 0}}},
             {"object_gate_byte at 1 stays",
              {{sub_state, 2}, {countdown, 1}, {object_gate_byte, 1}},
              {},
              {resident_object_change_state},
              {{object_gate_byte, 1}}},
             {"sub-state 3 does nothing", {sub_state, 3}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
