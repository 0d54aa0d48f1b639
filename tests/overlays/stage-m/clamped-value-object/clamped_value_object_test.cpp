/*
 * Plays the state routine at 0x80114AA8, which steps a halfword in a linked record and holds it
 * within -511 to 511. State 0 waits for an answer and fills in the record, state 1 does the work
 * of a frame, and state 3 hands the record over. In state 1 the speed, and an offset term when
 * +0x29 is set, make a signed step; the step moves the value and then settles the direction and
 * motion bytes. The last test enters the same path partway, at 0x80114B90.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked = record(1);
// stepped_value lies in the linked record, not in self, so a scene for state 1 needs the pointer
// at +0xC0 that linked_up gives. direction is a byte: a negative step stores 255.
constexpr Place state = self.u8(4), speed = self.s16(0x44), flag_29 = self.u8(0x29), flag_byte = self.u8(0x2B),
                signed_offset = self.s16(0x60), first_extent = self.s16(0x80), direction = self.u8(0x46),
                motion_byte = self.u8(0xBF), stepped_value = linked.s16(0x0C);
constexpr Address behave = 0x80114AA8, entry = 0x80114B90, resident_80051B70 = 0x80051B70,
                  resident_80077EBC = 0x80077EBC, resident_800517F8 = 0x800517F8, resident_8007A624 = 0x8007A624;

const Values linked_up{{self.u32(0xC0), linked}};
const Calls per_frame{{resident_80077EBC, self}, {resident_800517F8, self}};
// Both flags are cleared at the end of the frame, so +0x29 has to be set again before a later
// frame can use the offset term.
const Values handed_over{{self.u8(1), 1}, {flag_29, 0}, {flag_byte, 0}};

// While the answer is nonzero nothing is stored and state stays 0, so the call is made again on
// the next run. The bytes set to 0xEE beforehand show that set-up really clears them. The state
// store comes last, after the fields that state 1 reads.
TEST(StageMClampedValueObject, SetsUpOnceResident80051B70AnswersZero) {
    play({"stage-m-01", behave, {self}, {{self.u8(0x96), 0xEE}, {self.u8(0xBF), 0xEE}, {direction, 0xEE}}},
         {{"not yet", {}, {resident_80051B70, 1}, {{resident_80051B70, self, 12, 1}}, only()},
          {.name = "set up",
           .answers = {resident_80051B70, 0},
           .calls = {{resident_80051B70, self, 12, 1}},
           .stores = {{self.u16(0x80), 745},
                      {self.u16(0x82), 1490},
                      {self.u8(0), 1},
                      {self.u16(0x84), 0},
                      {self.u16(0x86), 150},
                      {flag_byte, 0},
                      {flag_29, 0},
                      {signed_offset, 0},
                      {self.u16(0x96), 0},
                      {motion_byte, 0},
                      {direction, 0},
                      {state, 1}}}});
}

// The step is the speed before slowing, shifted right by 8 with its sign: 256 gives 1 although 224
// is stored, and -1 gives -1, not 0. The speed itself then moves 32 toward zero without crossing
// it, so -33 becomes -1 and -32 becomes 0.
TEST(StageMClampedValueObject, SpeedMovesTowardZeroAndGivesTheStep) {
    const auto row = [](const char* name, s32 before, s32 after, s32 step) {
        const s32 moved = step == 0 ? 0 : 1, way = step > 0 ? 1 : step < 0 ? 255 : 0;
        return Row{
            .name = name,
            .given = {speed, before},
            .calls = per_frame,
            .holds = only(handed_over
                          + Values{{speed, after}, {stepped_value, step}, {motion_byte, moved}, {direction, way}})};
    };
    // flag_byte starts at 7 to show that it is cleared without bringing in the offset term.
    play({"stage-m-01", behave, {self}, linked_up + Values{{state, 1}, {flag_29, 0}, {flag_byte, 7}}},
         {row("-33", -33, -1, -1), row("-32", -32, 0, -1), row("-1", -1, 0, -1), row("32", 32, 0, 0),
          row("33", 33, 1, 0), row("256", 256, 224, 1), row("0", 0, 0, 0)});
}

// The numbers fit (speed >> 8, plus 48 * offset / extent) >> 2. A full offset gives 48 >> 2 = 12,
// while -1 * 48 / 745 is cut to 0. With an extent of 0 the quotient is what a MIPS divide by zero
// leaves, -1 for an offset of 0 or more and 1 for a negative one: speed 0x300 gives (3 - 1) >> 2 =
// 0 or (3 + 1) >> 2 = 1, and no speed gives -1 >> 2 = -1.
TEST(StageMClampedValueObject, OffsetTermJoinsTheStep) {
    const Values flagged{linked_up + Values{{state, 1}, {flag_29, 1}, {first_extent, 745}}};
    play({"stage-m-01", behave, {self}, flagged},
         {{"a full offset",
           {signed_offset, 745},
           {},
           per_frame,
           {{stepped_value, 12}, {direction, 1}, {motion_byte, 1}, {flag_29, 0}}},
          {"a small one rounds to none",
           {{signed_offset, -1}, {motion_byte, 1}},
           {},
           per_frame,
           {{stepped_value, 0}, {motion_byte, 0}}},
          {"the speed's step is quartered", {speed, 256}, {}, per_frame, {{stepped_value, 0}, {speed, 224}}},
          {"no extent, offset 0 or more",
           {{first_extent, 0}, {speed, 0x300}, {signed_offset, 5}},
           {},
           per_frame,
           {{stepped_value, 0}}},
          {"no extent, a negative offset",
           {{first_extent, 0}, {speed, 0x300}, {signed_offset, -5}},
           {},
           per_frame,
           {{stepped_value, 1}}},
          {"no extent and no speed",
           {{first_extent, 0}, {signed_offset, 0}},
           {},
           per_frame,
           {{stepped_value, -1}, {direction, 255}}}});
}

// The bound is chosen by the sign of the step. 505 + 12 = 517 is stored first and then replaced by
// 511, but 600 - 12 = 588 stays, since a negative step is compared with -511 alone.
TEST(StageMClampedValueObject, ValueIsHeldOnlyOnTheSideItMovedTo) {
    const Values flagged{linked_up + Values{{state, 1}, {flag_29, 1}, {first_extent, 745}}};
    play({"stage-m-01", behave, {self}, flagged}, {{.name = "a positive step past the bound",
                                                    .given = {{signed_offset, 745}, {stepped_value, 505}},
                                                    .calls = per_frame,
                                                    .stores = {{self.u8(1), 1},
                                                               {stepped_value, 517},
                                                               {stepped_value, 511},
                                                               {motion_byte, 0},
                                                               {direction, 1},
                                                               {motion_byte, 1},
                                                               {flag_29, 0},
                                                               {flag_byte, 0}}},
                                                   {"a negative step past the bound",
                                                    {{signed_offset, -745}, {stepped_value, -505}},
                                                    {},
                                                    per_frame,
                                                    {{stepped_value, -511}}},
                                                   {"a negative step from beyond the other bound",
                                                    {{signed_offset, -745}, {stepped_value, 600}},
                                                    {},
                                                    per_frame,
                                                    {{stepped_value, 588}}},
                                                   {"a positive step from below the other bound",
                                                    {{signed_offset, 745}, {stepped_value, -600}},
                                                    {},
                                                    per_frame,
                                                    {{stepped_value, -588}}}});
}

// A new direction restarts the motion byte, 0 and then 1; a step the same way leaves its 5
// untouched. A step of 0 clears it but keeps the old direction.
TEST(StageMClampedValueObject, MotionByteFollowsTheDirection) {
    const Values running{linked_up + Values{{state, 1}, {flag_29, 1}, {first_extent, 745}}};
    play({"stage-m-01", behave, {self}, running},
         {{.name = "a change of direction",
           .given = {{signed_offset, -745}, {direction, 1}, {motion_byte, 5}},
           .calls = per_frame,
           .stores = {{self.u8(1), 1},
                      {stepped_value, -12},
                      {motion_byte, 0},
                      {direction, 255},
                      {motion_byte, 1},
                      {flag_29, 0},
                      {flag_byte, 0}}},
          {.name = "a step in the old direction",
           .given = {{signed_offset, 745}, {direction, 1}, {motion_byte, 5}},
           .calls = per_frame,
           .stores = {{self.u8(1), 1}, {stepped_value, 12}, {flag_29, 0}, {flag_byte, 0}}},
          {"a step of 0",
           {{signed_offset, 0}, {direction, 1}, {motion_byte, 5}},
           {},
           per_frame,
           only(handed_over + Values{{motion_byte, 0}})}});
}

TEST(StageMClampedValueObject, OtherStates) {
    play({"stage-m-01", behave, {self}},
         {{"state 3 hands the record over", {state, 3}, {}, {{resident_8007A624, self}}, only()},
          {"state 2", {state, 2}, {}, {}, only()},
          {"state 4", {state, 4}, {}, {}, only()},
          {"state 255", {state, 255}, {}, {}, only()}});
}

// The flow controller enters at the speed store with the speed in a0 and its own record and step in s0 and s1, and
// the epilogue takes ra and the saved registers from where its frame would be.
TEST(StageMClampedValueObject, SecondaryEntryStoresTheSpeedAndGoesOn) {
    // This entry lies past the call of resident_80077EBC and the store to +1, so neither is
    // expected. The speed goes from -40 to -8, and the step of 2 is taken from s1 as it stands,
    // not worked out from the speed.
    play({"stage-m-01", entry, {}, linked_up},
         {{.name = "from its registers",
           .given = {{a0, -40}, {s0, self}, {s1, 2}, {s2, 1}, {stack.u32(0x1C), nowhere}, {stack.u32(0x10), 0x1234}},
           .calls = {{resident_800517F8, self}},
           .holds = only({{speed, -8},
                          {stepped_value, 2},
                          {direction, 1},
                          {motion_byte, 1},
                          {flag_29, 0},
                          {flag_byte, 0},
                          {s0, 0x1234}}),
           .exit = nowhere}});
}

}  // namespace
}  // namespace test
