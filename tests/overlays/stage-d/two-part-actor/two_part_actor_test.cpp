/*
 * Drives the handler at 0x80133D6C through main states 0 to 4. Set-up obtains two part records and
 * keeps their addresses at +0xC0 and +0xC4, through which state 1 later reaches them. In state 1
 * the contact byte decides a target angle for each part, and each call moves the angles a limited
 * step toward it. The mode byte then decides whether the closing calls are made.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), part_0 = record(1), part_1 = record(2);
constexpr Address resident_8007AAE8 = 0x8007AAE8, resident_80051B04 = 0x80051B04, resident_800781E0 = 0x800781E0,
                  resident_8007778C = 0x8007778C, resident_800517F8 = 0x800517F8, resident_8007A624 = 0x8007A624;
constexpr Place main_state = self.u8(4), contact = self.u8(0x29), part_0_angle = part_0.s16(0xC),
                part_1_angle = part_1.s16(0xC), mode_byte = mem.u8(0x800E7EAA),
                object_stack_count = mem.s16(0x800ED098);

TEST(TwoPartActor, SetUp) {
    // The parts start filled with 0xEE so that each zero the set-up stores shows as a change. The
    // answers are handed out in order, and part 0 goes through resident_80051B04 before part 1 is
    // requested. With a count of 1, byte +8 is already written when the handler gives up and goes
    // to state 3.
    play({"stage-d-49", 0x80133D6C, {self}, {fill(part_0, 0x40, 0xEE), fill(part_1, 0x40, 0xEE)}},
         {
             {"object_stack_count below 2 gives state 3",
              {object_stack_count, 1},
              {},
              {},
              only({{self.u8(8), 2}, {main_state, 3}})},
             {"two parts",
              {object_stack_count, 2},
              {resident_8007AAE8, {part_0, part_1}},
              {resident_8007AAE8,
               {resident_80051B04, part_0, 12, 0},
               resident_8007AAE8,
               {resident_80051B04, part_1, 12, 1}},
              only({{self.u8(8), 2},
                    {self.s16(0x80), {140, 140, 10, 70}},
                    {self.u8(9), 2},
                    {main_state, 1},
                    {self.u8(0), 1},
                    {self.u8(0xD), 0},
                    {self.u8(0xB), 0},
                    {self.u32(0xC0), {part_0, part_1}},
                    {part_0.s16(0), {0, 0, 0, -1}},
                    {part_0.u32(8), {0, 0}},
                    {part_1.s16(0), {-140, 0, 0, 0}},
                    {part_1.u32(8), {0, 0}}})},
             {"state 2 returns at once", {main_state, 2}, {}, {}, only()},
             {"state 3 hands it to resident_8007A624", {main_state, 3}, {}, {{{resident_8007A624, self}}}, only()},
             {"state 4 returns at once", {main_state, 4}, {}, {}, only()},
         });
}

TEST(TwoPartActor, EasesTheAngles) {
    // The list at +0xC0 fills two words, +0xC0 and +0xC4. With the mode byte at 22 the closing
    // calls stay out, so these rows expect none of them.
    const Values running = {{main_state, 1}, {self.u32(0xC0), {part_0, part_1}}, {mode_byte, 22}};
    // Part 0 moves by at most 5 per call and part 1 by at most 10, without passing the target:
    // from -68, -73 is held at -70, and from -62, -72 is held at -70.
    play({"stage-d-49", 0x80133D6C, {self}, running},
         {
             {"contact 0: the angles at their targets 0 stay", {}, {}, {}, only()},
             {"contact 2 eases toward -70", {contact, 2}, {}, {}, only({{part_0_angle, -5}, {part_1_angle, -10}})},
             {"contact 2, the last step held at the target",
              {{contact, 2}, {part_0_angle, -68}, {part_1_angle, -62}},
              {},
              {},
              only({{part_0_angle, -70}, {part_1_angle, -70}})},
             {"contact 3 eases back to 0 from either side",
              {{contact, 3}, {part_0_angle, -3}, {part_1_angle, 8}},
              {},
              {},
              only({{part_0_angle, 0}, {part_1_angle, 0}})},
         });
    // With contact 1 the targets come from d, which resident_800781E0 gives for ref_position and part 0.
    const Values targets_from_d =
        running
        + Values{{contact, 1}, {mem.s16(0x1F800160), {-100, 0, 300}}, {part_0.s32(0x2C), 50}, {part_0.s32(0x34), 100}};
    const auto row = [&](const char* name, int d, int target_0, int target_1) {
        // Part 0 starts 7 away and moves 5, which shows its step limit; part 1 starts 3 away and
        // lands on its target. For d = 100 that is -43 to -48 and 3 to 0. The arguments are -100 -
        // 50 = -150 and 300 - 100 = 200, followed by the reference x itself.
        return Row{name,
                   {{part_0_angle, target_0 + 7}, {part_1_angle, target_1 + 3}},
                   {resident_800781E0, d},
                   {{{resident_800781E0, -150, 200, u32(-100)}}},
                   only({{part_0_angle, target_0 + 2}, {part_1_angle, target_1}})};
    };
    // For d = 100 and 101 part 0's target is 50 - d; at 140 that would be -90, so it is held at
    // -70. At 59 it is 0, not -9.
    play({"stage-d-49", 0x80133D6C, {self}, targets_from_d},
         {row("d = 59", 59, 0, 0),
          row("d = 100", 100, -50, 0),
          row("d = 101", 101, -51, 0),
          row("d = 140", 140, -70, 0),
          row("d = 200", 200, -70, -30),
          {.name = "reads part 0, the reference x once and z, then the part's x and z",
           .answers = {resident_800781E0, 59},
           .accesses = {load(self.u8(4)), load(contact), load(self.u32(0xC0)), load(mem.s16(0x1F800160)),
                        load(mem.s16(0x1F800164)), load(part_0.s32(0x2C)), load(part_0.s32(0x34)), resident_800781E0,
                        etc}}});
}

TEST(TwoPartActor, ClosingCalls) {
    // Mode 21 lets the closing calls through. Contact and both angles are 0, so the easing changes
    // nothing, and resident_800517F8 follows just when resident_8007778C answers nonzero.
    play({"stage-d-49", 0x80133D6C, {self}, {{main_state, 1}, {self.u32(0xC0), {part_0, part_1}}, {mode_byte, 21}}},
         {
             {"resident_8007778C answers 0", {}, {}, {{{resident_8007778C, self}}}, only()},
             {"resident_8007778C answers 1",
              {},
              {resident_8007778C, 1},
              {{resident_8007778C, self}, {resident_800517F8, self}},
              only()},
         });
}

}  // namespace
}  // namespace test
