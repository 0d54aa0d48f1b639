/*
 * Checks a step that raises a count by one per call, keeps it in three neighbouring bytes and
 * stops at 127. The byte at +0x78 leads it from set-up through counting to a wait for the byte at
 * +0x79, where it answers 1 instead of 0. Set-up already counts once, so from 48 the limit is
 * reached on the 79th call.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), record_844 = record(1);
constexpr Address resident_800416A8 = 0x800416A8, resident_80041718 = 0x80041718, resident_80074590 = 0x80074590;
constexpr Place step_78 = self.u8(0x78), count = self.u8(0x18), scratch_1F80017C = mem.u16(0x1F80017C);

TEST(CountUpStep, CountsUpThenAnswers) {
    const Values counted{self.u8(0x18), {49, 49, 49}};
    // The limit is tested on the raised count: 126 becomes 127 and ends the counting, 200 becomes
    // 201 and ends it too, but 255 wraps to 0 and counts on. At the limit the byte at +0xD loses
    // the bit of value 2, so 0xFF becomes 0xFD. Answering 1 leaves step 2 in place.
    play({"stage-z", 0x801159B0, {self}, {{count, 48}, {scratch_1F80017C, 7}}},
         {{"sets up",
           {},
           {},
           {{resident_800416A8, self, 14, 0x80140F7C}, {resident_80041718, self, 17, 0}},
           only({counted, {step_78, 1}}),
           0},
          {"counts with a resident_80074590 call",
           {{step_78, 1}, {scratch_1F80017C, 12}},
           {},
           {{resident_80074590, 8, 6, -30}},
           only(counted),
           0},
          {"a scratchpad value of 0 is a multiple of 6",
           {{step_78, 1}, {scratch_1F80017C, 0}},
           {},
           {resident_80074590},
           only(counted),
           0},
          {"a count of 255 wraps", {{step_78, 1}, {count, 255}}, {}, {}, only({self.u8(0x18), {0, 0, 0}}), 0},
          {.name = "at 127",
           .given = {{step_78, 1},
                     {count, 126},
                     {self.u8(0xD), 0xFF},
                     {mem.u32(0x800BF844), record_844},
                     {record_844.u16(0x60), 9}},
           .calls = {{resident_800416A8, self, -1, 0}, {resident_80041718, self, 172, 0}},
           .holds = only({{self.u8(0x18), {127, 127, 127}},
                          {record_844.u8(4), {2, 0}},
                          {record_844.u16(0x60), 0},
                          {self.u8(0xD), 0xFD},
                          {step_78, 2}}),
           .result = 0},
          {"127 or more, no record at 0x800BF844",
           {{step_78, 1}, {count, 200}},
           {},
           {resident_800416A8, resident_80041718},
           only({{self.u8(0x18), {201, 201, 201}}, {step_78, 2}}),
           0},
          {"step 2, +0x79 not 1", {step_78, 2}, {}, {}, only(), 0},
          {"+0x79 at 1",
           {{step_78, 2}, {self.u8(0x79), 1}},
           {},
           {{resident_800416A8, self, 14, 0x80140F7C}, {resident_80041718, self, 4, 0}},
           only(),
           1},
          {"beyond", {step_78, 3}, {}, {}, only(), 0}});
}

}  // namespace
}  // namespace test
