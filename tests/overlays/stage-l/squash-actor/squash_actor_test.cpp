#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), first = record(1), second = record(2);
constexpr Address squash = 0x8011529C;
constexpr Address alloc_part = 0x8007AAE8, set_part_id = 0x80051B04, resident_8004766C = 0x8004766C,
                  resident_80048750 = 0x80048750;
constexpr Address resident_8007703C = 0x8007703C, place_parts = 0x80051844, release = 0x8007A624;
constexpr Place state = self.u8(4), step = self.u8(5), trigger = self.u8(0x29), top = self.s16(0x84);
constexpr Place scale_y = first.u16(0x3A);
constexpr Place stack_count = mem.s16(0x800ED098), signal = mem.u32(0x800BF850), heading_source = mem.u16(0x1F8001A0);

TEST(SquashActor, SetUpBuildsTwoPartsFromTheTableOrParks) {
    const Values table = {mem.s16(0x8011CFB4), {-1, 10, 20, 30, 5, 0, -40, -50, 60, -3}};
    play({"stage-l", squash, {self}, table + Values{{self.s16(0x32), 100}, {heading_source, 0xF900}}},
         {
             {"too few part records: parked", {stack_count, 1}, {}, {}, only({{self.u8(8), 2}, {state, 3}})},
             {"a negative count is too few", {stack_count, -1}, {}, {}, only({{self.u8(8), 2}, {state, 3}})},
             {"built",
              {{stack_count, 2},
               {self.u8(0xB), 5},
               {self.u8(0xD), 5},
               {trigger, 5},
               fill(first, 0x40, 0xEE),
               fill(second, 0x40, 0xEE)},
              {alloc_part, {first, second}},
              {alloc_part,
               {set_part_id, first, 12, 5},
               alloc_part,
               {set_part_id, second, 12, -3},
               {resident_8004766C, self},
               {resident_80048750, self}},
              {{self.u8(0), 1},
               {self.u8(8), 2},
               {self.u8(9), 2},
               {self.u8(0xB), 0},
               {self.u8(0xD), 0},
               {trigger, 0},
               {state, 1},
               {self.s16(0x32), -156},
               {self.u16(0x56), 0x0100},
               {self.s16(0x80), {114, 228, 256, 1056}},
               {self.s16(0xB8), {4096, 4096, 4096}},
               {self.u32(0xC0), {first, second}},
               {first.s16(0), {10, 276, 30, -1, 0, 0, 0}},
               {first.s16(0x38), {4096, 4096, 4096}},
               {second.s16(0), {-40, 206, 60, 0, 0, 0, 0}},
               {second.s16(0x38), {4096, 4096, 4096}}}},
         });
}

TEST(SquashActor, OneCycleSquashesInEightStepsAndStretchesInEight) {
    Machine machine("stage-l");
    machine.given({{state, 1}, {step, 0}, {trigger, 1}, {top, 99}, {self.u32(0xC0), first}, {scale_y, 4096}});
    machine.call(squash, self);
    EXPECT_THAT(machine, Holds({{step, 1}, {top, 0}, {scale_y, 4096}}));

    const int squashing[] = {5, 10, 16, 21, 26, 32, 37, 42};
    for (int i = 0; i < 8; ++i) {
        machine.call(squash, self);
        EXPECT_EQ(machine[top], squashing[i]) << "squash call " << i;
        EXPECT_EQ(machine[scale_y], 4096 - 512 * (i + 1));
    }
    EXPECT_EQ(machine[step], 2);

    const int stretching[] = {37, 32, 26, 21, 16, 10, 5, 5};
    for (int i = 0; i < 8; ++i) {
        machine.call(squash, self);
        EXPECT_EQ(machine[top], stretching[i]) << "stretch call " << i;
    }
    EXPECT_THAT(machine, Holds({{step, 0}, {trigger, 0}, {scale_y, 4096}}));
    machine.call(squash, self);
    EXPECT_THAT(machine, Holds({{step, 0}, {top, 0}}));
}

TEST(SquashActor, StepsCompareTheScaleUnsignedAndFollowOnlyAFullTrigger) {
    play({"stage-l", squash, {self}, {{state, 1}, {self.u32(0xC0), first}, {top, 77}}},
         {
             {"a trigger of 2 squashes without moving the top",
              {{step, 1}, {trigger, 2}, {scale_y, 4096}},
              {},
              {etc},
              {{scale_y, 3584}, {step, 1}, {top, 77}}},
             {"a squash down to 256 ends the squashing",
              {{step, 1}, {trigger, 1}, {scale_y, 768}},
              {},
              {etc},
              {{scale_y, 256}, {step, 2}, {top, 40}}},
             {"a scale above 0x8000 is large, not negative",
              {{step, 1}, {trigger, 3}, {scale_y, 0xFE00}},
              {},
              {etc},
              {{scale_y, 0xFC00}, {step, 1}}},
             {"the top of a scale above 0x8000 is divided toward zero",
              {{step, 1}, {trigger, 1}, {scale_y, 0xFE00}},
              {},
              {etc},
              {{scale_y, 0xFC00}, {step, 1}, {top, -629}}},
             {"a stretch to 0x8000 counts as full",
              {{step, 2}, {trigger, 1}, {scale_y, 0x7E00}},
              {},
              {etc},
              {{scale_y, 4096}, {step, 0}, {trigger, 0}, {top, 77}}},
             {"waiting without a trigger still clears the top",
              {{step, 0}, {trigger, 0}},
              {},
              {etc},
              {{step, 0}, {top, 0}}},
             {"another step only shows it",
              {{step, 3}, {trigger, 1}, {scale_y, 100}},
              {},
              {{resident_8007703C, self}},
              only({{step, 3}, {scale_y, 100}, {top, 77}})},
         });
}

TEST(SquashActor, ShowingDependsOnVariantSignalAndVisibility) {
    play({"stage-l", squash, {self}, {{state, 1}, {step, 3}}},
         {
             {"variant 7 once the signal reaches 2: no call", {{self.u8(3), 7}, {signal, 2}}, {}, {}},
             {"variant 7 before", {{self.u8(3), 7}, {signal, 1}}, {}, {{resident_8007703C, self}}},
             {"a high signal of another variant",
              {{self.u8(3), 6}, {signal, 0x80000000}, {self.u8(1), 1}},
              {},
              {{resident_8007703C, self}, {place_parts, self}}},
             {"variant 7 and a signal with the top bit set", {{self.u8(3), 7}, {signal, 0x80000000}}, {}, {}},
         });
}

TEST(SquashActor, OtherStatesIdleOrRelease) {
    play({"stage-l", squash, {self}}, {
                                          {"idle", {state, 2}, {}, {}, only()},
                                          {"beyond the states", {state, 9}, {}, {}, only()},
                                          {"parked", {state, 3}, {}, {{release, self}}, only()},
                                      });
}

}  // namespace
}  // namespace test
