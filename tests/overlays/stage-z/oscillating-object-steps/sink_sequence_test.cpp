// The oscillating object's sequence in main state 2: the turn, the pulses, the kind's progress bit and the sinking.
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), part = record(2);
constexpr Address resident_cos = 0x80083F50, resident_80074590 = 0x80074590, resident_8003116C = 0x8003116C;
// frame_counter is shared by the falls, the rises and the sinking, so each step must load it for
// the next: 8 for a fall or a rise, 16 for the sinking. rises decides whether a finished rise
// leads back to a fall or on to step 4.
constexpr Place step_byte_06 = self.u8(6), frame_counter = self.u16(0x40), rises = self.u16(0x42),
                angle = self.u16(0x50);
constexpr Place factor = self.u16(0xBA), progress_800BF9C9 = mem.u8(0x800BF9C9);

// The factor starts at 5000 so that both pulse directions show: a falling call gives 5000 - 128 =
// 4872 and a rising one 5000 + 128 = 5128.
const Values setting{{mem.u32(0x80109E1C), {0x8012CE74, 0x8012CE84, 0x8012CF0C, 0x8012CF98, 0x8012D07C, 0x8012D0B8}},
                     {self.u32(0x10), parent},
                     {self.u32(0xC8), part},
                     {part.u16(0x2C), 7},
                     {part.u16(0x30), 8},
                     {part.u16(0x34), 9},
                     {self.u16(0x2E), 100},
                     {self.u16(0x32), 150},
                     {self.u16(0x36), 300},
                     {factor, 5000},
                     {self.u8(3), 3}};

// The turn leads into two pulses, each a fall and a rise, and then into the sinking, which ends in
// the idle step 5.
TEST(SinkSequence, TurnsPulsesAndSinks) {
    const Scene scene{"stage-z-01", 0x8012CE34, {self}, setting, {{resident_cos, 400}}};
    // The point handed to resident_8003116C is built on the stack, so it is checked at the moment
    // of the call. Its halfwords at offsets 2 and 6 come from the part's offsets 0x2C and 0x30.
    const Calls call_1548{{resident_8003116C, 1548, frame(40) + 16, -50,
                           with({{(frame(40) + 16).u16(2), 7}, {(frame(40) + 16).u16(6), 8}})}};
    // The start drops the old angle 99 and takes the first turn of 128 in the same call. While
    // turning, the factor is 4096 plus a quarter of the cosine: 4096 + 400 / 4 = 4196. The turn
    // ends at 3072, where the parent receives the position with its middle value lowered by 200.
    // For kind 3 the second rise adds 8 to the progress byte, 1 becoming 9, while kind 12 leaves
    // it alone. Sinking adds 40 a call, including the call that ends it, so a full count of 16
    // adds 640.
    play(scene,
         {{"start", {angle, 99}, {}, {{resident_cos, 128}}, only({{angle, 128}, {step_byte_06, 1}, {factor, 4196}})},
          {"turning",
           {{step_byte_06, 1}, {angle, 1024}},
           {},
           {{resident_cos, 1152}},
           only({{angle, 1152}, {factor, 4196}})},
          {"turned",
           {{step_byte_06, 1}, {angle, 2944}},
           {},
           {resident_cos, {resident_80074590, 133, 0, 0}},
           only({{angle, 3072},
                 {factor, 4196},
                 {frame_counter, 8},
                 {rises, 0},
                 {step_byte_06, 2},
                 {parent.u16(0x6E), {100, 150 - 200, 300}}})},
          {"falling", {{step_byte_06, 2}, {frame_counter, 5}}, {}, {}, only({{frame_counter, 4}, {factor, 4872}})},
          {"fallen",
           {{step_byte_06, 2}, {frame_counter, 1}},
           {},
           {call_1548, {resident_80074590, 133, 0, 0}},
           only({{frame_counter, 8}, {step_byte_06, 3}, {factor, 4872}})},
          {"rising", {{step_byte_06, 3}, {frame_counter, 5}}, {}, {}, only({{frame_counter, 4}, {factor, 5128}})},
          {"first rise",
           {{step_byte_06, 3}, {frame_counter, 1}},
           {},
           call_1548,
           only({{frame_counter, 8}, {rises, 1}, {step_byte_06, 2}, {factor, 5128}})},
          {"second rise",
           {{step_byte_06, 3}, {frame_counter, 1}, {rises, 1}, {progress_800BF9C9, 1}},
           {},
           call_1548,
           only({{frame_counter, 16}, {rises, 2}, {step_byte_06, 4}, {progress_800BF9C9, 9}, {factor, 5128}})},
          {"kind 12 sets no bit",
           {{step_byte_06, 3}, {frame_counter, 1}, {rises, 1}, {self.u8(3), 12}},
           {},
           call_1548,
           only({{frame_counter, 16}, {rises, 2}, {step_byte_06, 4}, {factor, 5128}})},
          {"sinking",
           {{step_byte_06, 4}, {frame_counter, 3}},
           {},
           {},
           only({{frame_counter, 2}, {self.u16(0x32), 190}})},
          {"sunk",
           {{step_byte_06, 4}, {frame_counter, 1}},
           {},
           {},
           only({{frame_counter, 0}, {step_byte_06, 5}, {self.u16(0x32), 190}})},
          {"step 5 does nothing", {step_byte_06, 5}, {}, {}, only()},
          {"beyond", {step_byte_06, 6}, {}, {}, only()}});
}

}  // namespace
}  // namespace test
