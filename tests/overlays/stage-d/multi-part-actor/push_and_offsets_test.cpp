/*
 * Tests two routines whose answers rest on signs and distances. The first works out the change to
 * apply to the push and answers 1 when the push runs with the motion, 2 when it does not, and 0
 * when neither mode bit is set. The second passes offsets between parts to a resident check until
 * one succeeds.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), part0 = record(1), part1 = record(2), part2 = record(3), part3 = record(4);
constexpr Place mode_bits = self.u8(0x29), speed = self.s16(0x44), push = self.s16(0x48), change = self.s16(0x4E),
                divisor = self.s16(0x6A), hold = self.s16(0x78);

TEST(PushTest, ByMode) {
    // With bit 2 the change is speed * 128 / divisor, cut toward zero: -30 * 128 / 7 = -548. The
    // answer follows the sign of speed times push, not the change: 10 and -1 give 2 although the
    // change, -320, is negative like the push. A zero divisor yields what the MIPS divide leaves:
    // -1 for a dividend of 0 or more, 1 for a negative one.
    play({"stage-d-03", 0x80130788, {self, 1}, {{change, 7}}},
         {
             {"bits 0 and 7, negative push", {{mode_bits, 0x81}, {push, -1}}, {}, {}, only({change, -256}), 1},
             {"bits 0 and 7, push 0", {{mode_bits, 0x81}}, {}, {}, only({change, -256}), 2},
             {"bit 0, positive push", {{mode_bits, 0x01}, {push, 1}}, {}, {}, only({change, 256}), 1},
             {"bit 0, push 0", {{mode_bits, 0x01}}, {}, {}, only({change, 256}), 2},
             {"hold word set, still answered", {{mode_bits, 0x01}, {push, 1}, {hold, 1}}, {}, {}, only(), 1},
             {"bit 2, product negative",
              {{mode_bits, 0x04}, {speed, 10}, {divisor, -4}, {push, -1}},
              {},
              {},
              only({change, -320}),
              2},
             {"bit 2, quotient",
              {{mode_bits, 0x04}, {speed, -30}, {divisor, 7}, {push, -1}},
              {},
              {},
              only({change, -548}),
              1},
             {"bit 2, zero divisor", {{mode_bits, 0x04}, {speed, 3}}, {}, {}, only({change, -1}), 2},
             {"bit 2, negative over zero", {{mode_bits, 0x04}, {speed, -3}, {push, -2}}, {}, {}, only({change, 1}), 1},
             {"bit 2, speed 0", {{mode_bits, 0x04}, {divisor, 5}}, {}, {}, only({change, 0}), 2},
             {"neither mode bit, positive push", {push, 5}, {}, {}, only({change, -128}), 0},
             {"neither mode bit, negative push", {push, -5}, {}, {}, only({change, 128}), 0},
             {"neither mode bit, push 0", {}, {}, {}, only(), 0},
             {"neither mode bit, hold word set", {{push, 5}, {hold, 2}}, {}, {}, only(), 0},
         });
    // With the write flag at 0 the preset 7 stays in place, while the answer is worked out as
    // before.
    play({"stage-d-03", 0x80130788, {self, 0}, {{change, 7}}},
         {{"write flag 0", {{mode_bits, 0x04}, {speed, 1}, {divisor, 1}, {push, 1}}, {}, {}, only(), 1},
          {"write flag 0, neither mode bit", {push, 5}, {}, {}, only(), 0},
          {.name = "bit 2, the speed is read before the push",
           .given = {{mode_bits, 0x04}, {speed, 1}, {push, 1}},
           .result = 1,
           .accesses = {load(mode_bits), load(hold), load(speed), load(push)}}});
}

constexpr Address resident_80077A4C = 0x80077A4C;
constexpr Place mode = self.u16(0x60), byte_2A = mem.u8(0x800E7EAA), progress_89C = mem.u8(0x800BF89C);

const Values placed = {{self.u32(0xC0), {part0, part1, part2, part3}},
                       {part0.u16(0x2C), {100, 0, 200, 0, 300}},
                       {part1.u16(0x2C), {90, 0, 210, 0, 301}},
                       {part2.u16(0x2C), {100, 0, 200, 0, 299}}};
// Offsets are a part's values less part0's: 90 - 100 = -10, 210 - 200 = 10, 301 - 300 = 1. part3
// has no values set, so its offsets are part0's negated.
const Call part1_test{resident_80077A4C, self, -10, 10, 1}, part2_test{resident_80077A4C, self, 0, 0, -1},
    part3_test{resident_80077A4C, self, -100, -200, -300};

TEST(PartOffsets, ByModeAndModeByte) {
    // Mode 3 tests up to three parts, mode 1 up to two, and mode 0 goes by byte_2A alone. Testing
    // stops at the first nonzero answer, which is returned as 1 even when it is 3. The neighbours
    // 18 and 19, and 23 and 24, mark the ends of the range that passes without a call.
    play({"stage-d-03", 0x80130AC4, {self}, placed},
         {
             {"three, all fail", {{mode, 3}, {byte_2A, 11}}, {}, {part1_test, part2_test, part3_test}, only(), 0},
             {"three, part 2 passes", {{mode, 3}}, {resident_80077A4C, {0, 1}}, {part1_test, part2_test}, only(), 1},
             {"three, past 11", {{mode, 3}, {byte_2A, 12}}, {}, {}, only(), 0},
             {"two with byte 0x800BF89C at 2",
              {{mode, 1}, {byte_2A, 1}, {progress_89C, 2}},
              {},
              {part1_test, part2_test},
              only(),
              0},
             {"two, value 1 with byte 0x800BF89C at 0", {{mode, 1}, {byte_2A, 1}}, {}, {}, only(), 0},
             {"two, other value", {{mode, 1}, {byte_2A, 2}}, {resident_80077A4C, 3}, {part1_test}, only(), 1},
             {"19 passes untested", {byte_2A, 19}, {}, {}, only(), 1},
             {"23 passes untested", {byte_2A, 23}, {}, {}, only(), 1},
             {"18 tests part 2", {byte_2A, 18}, {resident_80077A4C, 1}, {part2_test}, only(), 1},
             {"24 tests part 2", {byte_2A, 24}, {}, {part2_test}, only(), 0},
             {"13", {byte_2A, 13}, {}, {}, only(), 0},
             {"28", {byte_2A, 28}, {}, {}, only(), 0},
         });
    // Enters partway with self in s0 and the values for the choice in v0 and a0. No part is
    // tested, and the run leaves through the return address at stack offset 0x2C.
    play({"stage-d-03", 0x80130AFC, {}, placed + Values{{s0, self}, {v0, 0}, {a0, 1}, {stack.u32(0x2C), 0x80100000}}},
         {{.name = "entered at the choice", .calls = {}, .result = 0, .exit = 0x80100000}});
}

}  // namespace
}  // namespace test
