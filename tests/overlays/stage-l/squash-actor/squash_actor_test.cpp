/*
 * Checks an actor that builds two parts and then squashes and stretches the first of them when
 * triggered. main_state selects set-up, running, idle or parked, and inside the running state
 * active_step goes from waiting (0) to squashing (1) to stretching (2) and back. The steps share
 * the trigger byte, the part's scale and the value at +0x84, which a trigger of 1 makes follow the
 * scale. Set-up must come first, since the steps reach the part through the pointer it stores at
 * +0xC0.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), first = record(1), second = record(2);
constexpr Address squash_actor = 0x8011529C;
constexpr Address resident_8007AAE8 = 0x8007AAE8, resident_80051B04 = 0x80051B04, resident_8004766C = 0x8004766C,
                  resident_80048750 = 0x80048750;
constexpr Address resident_8007703C = 0x8007703C, resident_80051844 = 0x80051844, resident_8007A624 = 0x8007A624;
constexpr Place main_state = self.u8(4), active_step = self.u8(5), trigger_flag_29 = self.u8(0x29),
                scale_value = self.s16(0x84);
// The middle one of the three scale words at +0x38 of the first part, where 4096 is full size.
constexpr Place scale_y = first.u16(0x3A);
constexpr Place object_stack_count = mem.s16(0x800ED098), progress_800BF850 = mem.u32(0x800BF850),
                heading_source = mem.u16(0x1F8001A0);

// Each part takes five halfwords from the table: the one stored at +6, then x, y, z and the last
// argument of resident_80051B04. The actor's +0x32 goes down by 256 and each part's y up by 256,
// so their sum stays the same: 100 + 20 = -156 + 276.
TEST(SquashActor, SetUpBuildsTwoPartsFromTheTableOrParks) {
    const Values table = {mem.s16(0x8011CFB4), {-1, 10, 20, 30, 5, 0, -40, -50, 60, -3}};
    // 0xF900 plus 0x800 is 0x10100, and without the carry +0x56 gets 0x0100. In the built case the
    // 0xEE fill shows that the zeros in the parts are written and not left over.
    play({"stage-l", squash_actor, {self}, table + Values{{self.s16(0x32), 100}, {heading_source, 0xF900}}},
         {
             {"object_stack_count below 2: parked",
              {object_stack_count, 1},
              {},
              {},
              only({{self.u8(8), 2}, {main_state, 3}})},
             {"a negative object_stack_count parks it too",
              {object_stack_count, -1},
              {},
              {},
              only({{self.u8(8), 2}, {main_state, 3}})},
             {"built",
              {{object_stack_count, 2},
               {self.u8(0xB), 5},
               {self.u8(0xD), 5},
               {trigger_flag_29, 5},
               fill(first, 0x40, 0xEE),
               fill(second, 0x40, 0xEE)},
              {resident_8007AAE8, {first, second}},
              {resident_8007AAE8,
               {resident_80051B04, first, 12, 5},
               resident_8007AAE8,
               {resident_80051B04, second, 12, -3},
               {resident_8004766C, self},
               {resident_80048750, self}},
              {{self.u8(0), 1},
               {self.u8(8), 2},
               {self.u8(9), 2},
               {self.u8(0xB), 0},
               {self.u8(0xD), 0},
               {trigger_flag_29, 0},
               {main_state, 1},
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

// +0x84 is (4096 - scale) / 96 with the remainder cut off: one step of 512 gives 5, and a scale of
// 0 gives 42.
TEST(SquashActor, OneCycleSquashesInEightStepsAndStretchesInEight) {
    // One machine serves the whole cycle, so each call starts from the memory the previous one
    // left.
    Machine machine("stage-l");
    machine.given({{main_state, 1},
                   {active_step, 0},
                   {trigger_flag_29, 1},
                   {scale_value, 99},
                   {self.u32(0xC0), first},
                   {scale_y, 4096}});
    // The waiting step clears +0x84 and moves on to step 1; the scale first changes on the next
    // call.
    machine.call(squash_actor, self);
    EXPECT_THAT(machine, Holds({{active_step, 1}, {scale_value, 0}, {scale_y, 4096}}));

    const int squashing[] = {5, 10, 16, 21, 26, 32, 37, 42};
    for (int i = 0; i < 8; ++i) {
        machine.call(squash_actor, self);
        EXPECT_EQ(machine[scale_value], squashing[i]) << "squash call " << i;
        EXPECT_EQ(machine[scale_y], 4096 - 512 * (i + 1));
    }
    // The 512 left by the seventh call is still too large to end the squash; the 0 of the eighth
    // ends it.
    EXPECT_EQ(machine[active_step], 2);

    // The last 5 is left over from scale 3584: the call that reaches 4096 ends the step without
    // writing +0x84.
    const int stretching[] = {37, 32, 26, 21, 16, 10, 5, 5};
    for (int i = 0; i < 8; ++i) {
        machine.call(squash_actor, self);
        EXPECT_EQ(machine[scale_value], stretching[i]) << "stretch call " << i;
    }
    // The trigger has to be cleared here, or the next call would start another cycle.
    EXPECT_THAT(machine, Holds({{active_step, 0}, {trigger_flag_29, 0}, {scale_y, 4096}}));
    machine.call(squash_actor, self);
    EXPECT_THAT(machine, Holds({{active_step, 0}, {scale_value, 0}}));
}

// 0xFE00 - 512 = 0xFC00 keeps squashing, while as a signed -1024 it would end the step. The value
// for +0x84 is still signed: (4096 - 64512) / 96 is -629.33 and becomes -629, where rounding down
// would give -630.
TEST(SquashActor, StepsCompareTheScaleUnsignedAndFollowOnlyATriggerOf1) {
    // 77 is a marker: where it survives, the step did not write +0x84.
    play({"stage-l", squash_actor, {self}, {{main_state, 1}, {self.u32(0xC0), first}, {scale_value, 77}}},
         {
             {"a trigger of 2 squashes without moving +0x84",
              {{active_step, 1}, {trigger_flag_29, 2}, {scale_y, 4096}},
              {},
              {etc},
              {{scale_y, 3584}, {active_step, 1}, {scale_value, 77}}},
             {"a squash down to 256 ends the squashing",
              {{active_step, 1}, {trigger_flag_29, 1}, {scale_y, 768}},
              {},
              {etc},
              {{scale_y, 256}, {active_step, 2}, {scale_value, 40}}},
             {"a scale above 0x8000 is large, not negative",
              {{active_step, 1}, {trigger_flag_29, 3}, {scale_y, 0xFE00}},
              {},
              {etc},
              {{scale_y, 0xFC00}, {active_step, 1}}},
             {"+0x84 of a scale above 0x8000 is divided toward zero",
              {{active_step, 1}, {trigger_flag_29, 1}, {scale_y, 0xFE00}},
              {},
              {etc},
              {{scale_y, 0xFC00}, {active_step, 1}, {scale_value, -629}}},
             {"a stretch to 0x8000 counts as full",
              {{active_step, 2}, {trigger_flag_29, 1}, {scale_y, 0x7E00}},
              {},
              {etc},
              {{scale_y, 4096}, {active_step, 0}, {trigger_flag_29, 0}, {scale_value, 77}}},
             {"waiting without a trigger still clears +0x84",
              {{active_step, 0}, {trigger_flag_29, 0}},
              {},
              {etc},
              {{active_step, 0}, {scale_value, 0}}},
             {"another step only makes the closing calls",
              {{active_step, 3}, {trigger_flag_29, 1}, {scale_y, 100}},
              {},
              {{resident_8007703C, self}},
              only({{active_step, 3}, {scale_y, 100}, {scale_value, 77}})},
         });
}

// Step 3 leaves the scale alone, so only the closing calls show. The progress word matters when
// byte +3 is 7 and is compared unsigned, so 0x80000000 counts as past 2. With byte +3 at 6 the
// call is made regardless, and byte +1 at 1 adds the second call after it.
TEST(SquashActor, ClosingCallsDependOnByte3ProgressAndByte1) {
    play({"stage-l", squash_actor, {self}, {{main_state, 1}, {active_step, 3}}},
         {
             {"byte +3 at 7 once the word at 0x800BF850 reaches 2: no call",
              {{self.u8(3), 7}, {progress_800BF850, 2}},
              {},
              {}},
             {"byte +3 at 7 before", {{self.u8(3), 7}, {progress_800BF850, 1}}, {}, {{resident_8007703C, self}}},
             {"a high word at 0x800BF850 with another byte +3",
              {{self.u8(3), 6}, {progress_800BF850, 0x80000000}, {self.u8(1), 1}},
              {},
              {{resident_8007703C, self}, {resident_80051844, self}}},
             {"byte +3 at 7 and a word at 0x800BF850 with the top bit set",
              {{self.u8(3), 7}, {progress_800BF850, 0x80000000}},
              {},
              {}},
         });
}

// State 3 is where set-up leaves an actor that found too few objects, so its next call goes to
// resident_8007A624.
TEST(SquashActor, OtherStatesIdleOrCallResident8007A624) {
    play({"stage-l", squash_actor, {self}}, {
                                                {"idle", {main_state, 2}, {}, {}, only()},
                                                {"beyond the states", {main_state, 9}, {}, {}, only()},
                                                {"parked", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
                                            });
}

}  // namespace
}  // namespace test
