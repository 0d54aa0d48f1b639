/*
 * Checks a routine that waits for a shared turn byte, starts a motion chosen by the object's byte
 * +2, and moves the sequence on when that motion has ended. The sub-state separates waiting (0)
 * from playing (1), and the step tells which of the two motions is running. Whatever the branch,
 * the rows end with a call of resident_8004190C on the object.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_80040D68 = 0x80040D68, resident_80041098 = 0x80041098, resident_8004190C = 0x8004190C;
constexpr Place descriptor_selector = self.u8(2), state = self.u8(5), sub_state = self.u8(6), step = self.u8(7),
                motion_status = self.u8(0x70), turn_byte = mem.u8(0x800BFA15);

TEST(MotionSequence, WaitsForTheTurnBytePlaysAndAdvancesIt) {
    const Calls last{{resident_8004190C, self}};
    // Selectors 35, 36 and 37 pick descriptors 40 bytes apart, from 0x8013CFB4 on; 38 starts no
    // motion, yet the state still moves on. A motion status of 255 means played. After step 0 the
    // turn byte is set to 1, whatever it held (7 here), and the second motion starts. After step 1
    // the routine returns to waiting, and a turn byte and state of 255 both become 0.
    play({"stage-z", 0x801169D0, {self}, {descriptor_selector, 36}},
         {{"turn byte at 2", {turn_byte, 2}, {}, last, only()},
          {.name = "+0x2B at 3 starts it at once",
           .given = {{self.u8(0x2B), 3}, {step, 9}},
           .calls = {{0x80042354, 1, 1}, {resident_80040D68, self, 0x8013CF84}, last},
           .holds = only({{motion_status, 2}, {step, 0}, {sub_state, 1}})},
          {"turn byte at 1",
           {turn_byte, 1},
           {},
           {{resident_80040D68, self, 0x8013CFDC}, last},
           only({{motion_status, 2}, {step, 1}, {sub_state, 1}})},
          {"turn byte at 1, byte +2 at 35",
           {{turn_byte, 1}, {descriptor_selector, 35}},
           {},
           {{resident_80040D68, self, 0x8013CFB4}, last}},
          {"turn byte at 1, byte +2 at 37",
           {{turn_byte, 1}, {descriptor_selector, 37}},
           {},
           {{resident_80040D68, self, 0x8013D004}, last}},
          {"turn byte at 1, another selector",
           {{turn_byte, 1}, {descriptor_selector, 38}},
           {},
           last,
           only({{motion_status, 2}, {step, 1}, {sub_state, 1}})},
          {"playing", {{sub_state, 1}, {motion_status, 2}}, {}, {{resident_80041098, self}, last}, only()},
          {.name = "step 0 played",
           .given = {{sub_state, 1}, {motion_status, 255}, {turn_byte, 7}},
           .calls = {resident_80041098, {resident_80040D68, self, 0x8013CFDC}, last},
           .holds = only({{turn_byte, 1}, {motion_status, 2}, {step, 1}})},
          {.name = "step 1 played",
           .given = {{sub_state, 1}, {motion_status, 255}, {step, 1}, {turn_byte, 255}, {state, 255}},
           .calls = {resident_80041098, last},
           .holds = only({{turn_byte, 0}, {step, 0}, {sub_state, 0}, {state, 0}})},
          {"another step", {{sub_state, 1}, {motion_status, 255}, {step, 2}}, {}, {resident_80041098, last}, only()},
          {"another sub-state", {sub_state, 2}, {}, last, only()}});
}

}  // namespace
}  // namespace test
