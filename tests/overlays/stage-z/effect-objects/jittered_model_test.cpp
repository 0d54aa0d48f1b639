/*
 * Covers two routines that work on the same record. The first takes it through its states: set-up
 * and jitter store four random offsets at +0x60, then growth adds to the word at +0x5C until the
 * counter ends it. The second writes those offsets into the model block at 0x8013FE54 and puts
 * +0x5C in 0x1F800090 before it draws. The block has a fixed address, so a record's offsets must
 * go in ahead of its own draw.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), starts = Record{0x80140278}, model = Record{0x8013FE54};
constexpr Address resident_8002B278 = 0x8002B278, resident_rand = 0x8009A450, resident_8007A624 = 0x8007A624,
                  resident_800318A0 = 0x800318A0, resident_80027768 = 0x80027768;
constexpr Place state = self.u8(4), phase_counter = self.u8(5), cycle_byte = self.u8(0x29),
                growth_word = self.u32(0x5C);

TEST(JitteredModel, SetsUpAndJitters) {
    // The first answer picks variant 3, whose start lies 3 * 8 = 24 bytes into the table. The
    // other four become offsets through (answer & 63) - 32, so 0 gives -32 and 63 gives 31. Set-up
    // does not reset the cycle byte: 250 + 40 wraps in eight bits to 34.
    play({"stage-z-01",
          0x80138220,
          {self},
          {{state, 0}, {cycle_byte, 250}, {starts.u16(24), {7, 8, 9}}},
          {{resident_rand, {0x7FF3, 0, 63, 32, 0x1F}}}},
         {{.name = "set up",
           .calls =
               {resident_rand, resident_rand, resident_rand, resident_rand, resident_rand, {resident_8002B278, self}},
           .holds = {{self.u8(3), 3},
                     {self.u32(0x3C), 0x8013FE54},
                     {self.u16(0x44), 0},
                     {self.u16(0x48), {0, 0, 0, 0}},
                     {self.u32(0x50), 0x00101010},
                     {growth_word, 0},
                     {self.u16(0x2C), {7, 8, 9}},
                     {state, 1},
                     {phase_counter, 0},
                     {self.s16(0x60), {-32, 31, 0, -1}},
                     {cycle_byte, 34}}}});
}

TEST(JitteredModel, JittersThenGrowsThenEnds) {
    // The counter decides the state: reaching 16 turns jitter into growth, and reaching 24 ends it
    // with no further growth and no call. The answer 5 gives offsets of 5 - 32 = -27. The cycle
    // byte restarts at 0 after 120, and growth adds 512 a call.
    play({"stage-z-01", 0x80138220, {self}, {}, {{resident_rand, 5}}},
         {
             {"jitters",
              {{state, 1}, {phase_counter, 3}, {cycle_byte, 120}},
              {},
              {resident_rand, resident_rand, resident_rand, resident_rand, resident_8002B278},
              only({{phase_counter, 4}, {self.s16(0x60), {-27, -27, -27, -27}}, {cycle_byte, 0}})},
             {"starts to grow",
              {{state, 1}, {phase_counter, 15}},
              {},
              {etc, resident_8002B278},
              {{phase_counter, 16}, {state, 2}}},
             {"grows",
              {{state, 2}, {phase_counter, 16}, {growth_word, 512}},
              {},
              {resident_8002B278},
              only({{phase_counter, 17}, {growth_word, 1024}})},
             {"ends", {{state, 2}, {phase_counter, 23}}, {}, {}, only({{phase_counter, 24}, {state, 3}})},
             {"handed to resident_8007A624", {state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"idle", {state, 4}, {}, {}, only()},
         });
}

TEST(JitteredModel, WritesItsOffsetsIntoTheModelBlockBeforeItDraws) {
    // An offset lands in two bytes as it is and in two more less 8, cut to eight bits: -32 gives
    // 0xE0 and, as -40, 0xD8.
    const Values block_bytes = {
        {model.u8(19), 0xFF - 8}, {model.u8(131), 0xFF - 8}, {model.u8(27), 0xFF}, {model.u8(135), 0xFF},
        {model.u8(95), 22},       {model.u8(123), 22},       {model.u8(99), 30},   {model.u8(127), 30},
        {model.u8(87), 0xD8},     {model.u8(171), 0xD8},     {model.u8(91), 0xE0}, {model.u8(163), 0xE0},
        {model.u8(55), 2},        {model.u8(167), 2},        {model.u8(51), 10},   {model.u8(159), 10}};
    play(
        {"stage-z-01",
         0x80138404,
         {self},
         {{self.s16(0x60), {-1, 30, -32, 10}}, {growth_word, 0x600}, {cycle_byte, 0x99}, {gte::far_colour, {9, 9, 9}}}},
        {{.name = "draws",
          .calls = {{resident_800318A0, self + 0x2C, self + 0x50, self + 0x48, 30,
                     with(block_bytes + Values{{mem.u32(0x1F800090), 0x600}, {gte::far_colour, {0, 0, 0}}})},
                    {resident_80027768, 0x8013FE54, 0, -20, 0x99}}}});
}

}  // namespace
}  // namespace test
