/*
 * Checks a routine driven by a step byte in its record. Step 0 passes the record's number and the
 * three arguments to a resident routine and advances the step; step 1 copies a position, tests it
 * against a fixed point and returns 1 on success. Step 1 does not advance the byte, so it repeats
 * on later calls.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address two_step_trigger = 0x8010C23C, resident_8006E1C0 = 0x8006E1C0, resident_8006E3F4 = 0x8006E3F4,
                  resident_8006CEC4 = 0x8006CEC4;
constexpr Place step_byte = self.u8(0x78), number = self.u8(3), main_actor_1EE = mem.u8(0x800E806E);
constexpr Place block_x = mem.u16(0x800E8012), block_y = mem.u16(0x800E8016), block_z = mem.u16(0x800E801A);

TEST(StageRTwoStepTrigger, Step0CallsWithBit7Set) {
    // The bit is ORed in, not added: 0x85 stays 0x85, where an addition would give 0x105. When the
    // callee moves the step to 6 the routine ends at 7, so it increments the fresh value and does
    // not store a constant 1.
    play(
        {"stage-r", two_step_trigger, {self, 0x11, 0x22, 0x33}},
        {
            {"bit 7 is added", {number, 5}, {}, {{resident_8006E1C0, 0x85, 0x11, 0x22, 0x33}}, only({step_byte, 1}), 0},
            {"bit 7 set already",
             {number, 0x85},
             {},
             {{resident_8006E1C0, 0x85, 0x11, 0x22, 0x33}},
             only({step_byte, 1}),
             0},
            // The step byte is read again after the call.
            {"resident_8006E1C0 moves the step",
             {},
             {resident_8006E1C0, [](Machine& m) { m.set(step_byte, 6); }},
             {{resident_8006E1C0, 0x80}},
             only({step_byte, 7}),
             0},
            {"another step does nothing", {step_byte, 2}, {}, {}, only(), 0},
            {"nor does the last", {step_byte, 255}, {}, {}, only(), 0},
        });
}

TEST(StageRTwoStepTrigger, Step1CopiesTheReferencePositionAndTestsTheTargetPoint) {
    // The halves are copied as they are, and z goes on zero-extended; the fractions stay.
    const Values placed{{mem.u16(0x1F800160), {0x8001, 200, 0xFFF0}}, {mem.u16(0x800E8010), 0x1234}, {step_byte, 1}};
    const Values copied{{block_x, 0x8001}, {block_y, 200}, {block_z, 0xFFF0}};
    // The three halves must be in place before the first call. The point for the second call is
    // built on the stack, 16 bytes into the 48-byte frame; its low halves are not checked.
    const Calls step_1_calls{
        {resident_8006E3F4, 0x800E8008, 0x800E8010, 0xFFF0, with(copied)},
        {resident_8006CEC4, 0x1F8000D0, halves({any, 4355, any, -8707, any, 4407}), 224, with({{a1, frame(48) + 16}})},
    };
    // Success stores 3 in main_actor_1EE; a 0 answer leaves that byte alone, but the position has
    // been copied by then.
    play({"stage-r", two_step_trigger, {self}, placed},
         {
             {"the target test answers 0", {}, {resident_8006CEC4, 0}, step_1_calls, only(copied), 0},
             {"the target test succeeds",
              {},
              {resident_8006CEC4, 1},
              step_1_calls,
              only(copied + Values{main_actor_1EE, 3}),
              1},
             {"and goes on after a call that returned 1",
              {main_actor_1EE, 3},
              {resident_8006CEC4, 1},
              step_1_calls,
              only(copied),
              1},
         });
}

}  // namespace
}  // namespace test
