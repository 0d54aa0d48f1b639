#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), part0 = record(1), part1 = record(2), part2 = record(3), part3 = record(4);
constexpr Place push_mode = self.u8(0x29), speed = self.s16(0x44), push = self.s16(0x48), change = self.s16(0x4E),
                divisor = self.s16(0x6A), hold = self.s16(0x78);

TEST(PushTest, ByMode) {
    play({"stage-d-03", 0x80130788, {self, 1}, {{change, 7}}},
         {
             {"backward, along", {{push_mode, 0x81}, {push, -1}}, {}, {}, only({change, -256}), 1},
             {"backward, at rest", {{push_mode, 0x81}}, {}, {}, only({change, -256}), 2},
             {"forward, along", {{push_mode, 0x01}, {push, 1}}, {}, {}, only({change, 256}), 1},
             {"forward, at rest", {{push_mode, 0x01}}, {}, {}, only({change, 256}), 2},
             {"held, still answered", {{push_mode, 0x01}, {push, 1}, {hold, 1}}, {}, {}, only(), 1},
             {"by speed, against",
              {{push_mode, 0x04}, {speed, 10}, {divisor, -4}, {push, -1}},
              {},
              {},
              only({change, -320}),
              2},
             {"by speed, quotient",
              {{push_mode, 0x04}, {speed, -30}, {divisor, 7}, {push, -1}},
              {},
              {},
              only({change, -548}),
              1},
             {"by speed, zero divisor", {{push_mode, 0x04}, {speed, 3}}, {}, {}, only({change, -1}), 2},
             {"by speed, negative over zero",
              {{push_mode, 0x04}, {speed, -3}, {push, -2}},
              {},
              {},
              only({change, 1}),
              1},
             {"by speed, still", {{push_mode, 0x04}, {divisor, 5}}, {}, {}, only({change, 0}), 2},
             {"neither mode bit, forward", {push, 5}, {}, {}, only({change, -128}), 0},
             {"neither mode bit, backward", {push, -5}, {}, {}, only({change, 128}), 0},
             {"neither mode bit, at rest", {}, {}, {}, only(), 0},
             {"neither mode bit, held", {{push, 5}, {hold, 2}}, {}, {}, only(), 0},
         });
    play({"stage-d-03", 0x80130788, {self, 0}, {{change, 7}}},
         {{"may not set", {{push_mode, 0x04}, {speed, 1}, {divisor, 1}, {push, 1}}, {}, {}, only(), 1},
          {"may not set, neither mode bit", {push, 5}, {}, {}, only(), 0},
          {.name = "by speed, the speed is read before the push",
           .given = {{push_mode, 0x04}, {speed, 1}, {push, 1}},
           .result = 1,
           .accesses = {load(push_mode), load(hold), load(speed), load(push)}}});
}

constexpr Address resident_80077A4C = 0x80077A4C;
constexpr Place mode = self.u16(0x60), mode_byte = mem.u8(0x800E7EAA), progress_89C = mem.u8(0x800BF89C);

const Values placed = {{self.u32(0xC0), {part0, part1, part2, part3}},
                       {part0.u16(0x2C), {100, 0, 200, 0, 300}},
                       {part1.u16(0x2C), {90, 0, 210, 0, 301}},
                       {part2.u16(0x2C), {100, 0, 200, 0, 299}}};
const Call part1_test{resident_80077A4C, self, -10, 10, 1}, part2_test{resident_80077A4C, self, 0, 0, -1},
    part3_test{resident_80077A4C, self, -100, -200, -300};

TEST(PartOffsets, ByModeAndModeByte) {
    play({"stage-d-03", 0x80130AC4, {self}, placed},
         {
             {"three, all fail", {{mode, 3}, {mode_byte, 11}}, {}, {part1_test, part2_test, part3_test}, only(), 0},
             {"three, second passes", {{mode, 3}}, {resident_80077A4C, {0, 1}}, {part1_test, part2_test}, only(), 1},
             {"three, past 11", {{mode, 3}, {mode_byte, 12}}, {}, {}, only(), 0},
             {"two with byte 0x800BF89C at 2",
              {{mode, 1}, {mode_byte, 1}, {progress_89C, 2}},
              {},
              {part1_test, part2_test},
              only(),
              0},
             {"two, value 1 with byte 0x800BF89C at 0", {{mode, 1}, {mode_byte, 1}}, {}, {}, only(), 0},
             {"two, other value", {{mode, 1}, {mode_byte, 2}}, {resident_80077A4C, 3}, {part1_test}, only(), 1},
             {"19 passes untested", {mode_byte, 19}, {}, {}, only(), 1},
             {"23 passes untested", {mode_byte, 23}, {}, {}, only(), 1},
             {"18 tests part 2", {mode_byte, 18}, {resident_80077A4C, 1}, {part2_test}, only(), 1},
             {"24 tests part 2", {mode_byte, 24}, {}, {part2_test}, only(), 0},
             {"13", {mode_byte, 13}, {}, {}, only(), 0},
             {"28", {mode_byte, 28}, {}, {}, only(), 0},
         });
    play({"stage-d-03", 0x80130AFC, {}, placed + Values{{s0, self}, {v0, 0}, {a0, 1}, {stack.u32(0x2C), 0x80100000}}},
         {{.name = "entered at the choice", .calls = {}, .result = 0, .exit = 0x80100000}});
}

}  // namespace
}  // namespace test
