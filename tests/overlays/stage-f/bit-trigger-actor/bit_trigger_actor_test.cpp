/*
 * Plays the stage-F routine at 0x8011D4AC one call at a time, comparing the calls it makes and the
 * memory it leaves with what is listed. The state byte at +4 selects set-up (0), the per-frame
 * work (1), the bit-setting step (2) or the hand-over (3); the cases show 0 leading to 1, and 2
 * leading to 3 or back to 1. Within state 2, the sub-state at +6 separates setting the bit from
 * waiting for a progress byte to clear.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked = record(1);
constexpr Address behave = 0x8011D4AC;
constexpr Address resident_80051B70 = 0x80051B70, resident_80040B48 = 0x80040B48, resident_8007778C = 0x8007778C,
                  resident_800517F8 = 0x800517F8, resident_80040C00 = 0x80040C00, resident_8006E1C0 = 0x8006E1C0,
                  resident_8006CBA8 = 0x8006CBA8, resident_8003116C = 0x8003116C, resident_80027144 = 0x80027144,
                  resident_80074590 = 0x80074590, resident_8006E1E4 = 0x8006E1E4, resident_8007A624 = 0x8007A624;
constexpr Place state = self.u8(4), sub_state = self.u8(6), flag_29 = self.u8(0x29), byte_2B = self.u8(0x2B);
// byte_6F is +0x6F of the record at 0x800E7E80, so it belongs to the main actor and not to self.
constexpr Place progress_800BF8E9 = mem.u8(0x800BF8E9), progress_800BF809 = mem.u8(0x800BF809),
                progress_800BFA3D = mem.u8(0x800BFA3D), byte_6F = mem.u8(0x800E7EEF);

TEST(BitTriggerActor, SetsUpOnceResident80051B70AnswersZero) {
    // The fill puts 0xEE in +0x29, +0x2A and +0x2B; set-up must clear the outer two and leave
    // +0x2A alone. A nonzero answer leaves the state at 0, so set-up is tried again on the next
    // call.
    play({"stage-f-01", behave, {self}, {{state, 0}, fill(self + 0x29, 3, 0xEE)}},
         {
             {"nonzero abandons the set-up for this frame",
              {},
              {resident_80051B70, 1},
              {{resident_80051B70, self, 12, 56}},
              only()},
             {"zero: sizes, flags, heading and state 1",
              {},
              {},
              {{resident_80051B70, self, 12, 56}},
              only({{self.u16(0x80), {80, 160, 320, 320}},
                    {self.u8(0), 1},
                    {byte_2B, 0},
                    {flag_29, 0},
                    {self.u16(0x54), {0, 1592, 0}},
                    {state, 1}})},
         });
}

TEST(BitTriggerActor, CallsResident80040B48WhileItsFlagIsSet) {
    // Byte +0x2B starts at 5 so that its clearing shows. The flag at +0x29 is cleared even when
    // the progress byte holds back resident_80040B48, and resident_800517F8 follows when
    // resident_8007778C answers nonzero.
    play({"stage-f-01", behave, {self}, {{state, 1}, {byte_2B, 5}}},
         {
             {"flag +0x29 set, progress byte clear",
              {flag_29, 1},
              {resident_8007778C, 1},
              {{resident_80040B48, 53}, {resident_8007778C, self}, {resident_800517F8, self}},
              only({{flag_29, 0}, {byte_2B, 0}})},
             {"flag +0x29 set, progress byte set",
              {{flag_29, 1}, {progress_800BF8E9, 1}},
              {},
              {{resident_8007778C, self}},
              only({{flag_29, 0}, {byte_2B, 0}})},
             {"flag +0x29 clear", {}, {}, {resident_8007778C}, only({{byte_2B, 0}})},
         });
}

TEST(BitTriggerActor, SetsItsBitWhileTheMainActorsByte6FIs21) {
    // The odd -321 at +0x84 pins the rounding: half of it toward zero is -160, and 500 - (-160)
    // gives the height 660 expected below, where rounding down to -161 would give 661.
    const Values given{{state, 2},
                       {sub_state, 0},
                       {byte_6F, 21},
                       {self.u8(3), 2},
                       {progress_800BFA3D, 0x01},
                       {self.u32(0xC0), linked},
                       {linked.u32(0x40), 0x80250000},
                       {self.s16(0x2E), {0x1000, 0, 500, 0, -300}},
                       {self.s16(0x84), -321}};
    // Bit 2 added to 0x01 gives 0x05; bit 33 counts as 33 & 31 = 1 and gives 0x03; bit 9 makes
    // 0x200, which a byte store drops. The with() values must already be in memory when their call
    // runs. On the way back to state 1, +0x2B keeps its 4, unlike in a state 1 frame.
    play({"stage-f-01", behave, {self}, given},
         {
             {"+0x6F at 21: the bit, resident_8006E1C0, resident_8003116C and two resident_80027144 calls",
              {},
              {},
              {{resident_80040C00, 53, with({{sub_state, 1}})},
               {resident_8006E1C0, 8, 0x800BF870, with({{progress_800BFA3D, 0x05}})},
               {resident_8006CBA8, halves({any, 0x1000, any, 660, any, -300})},
               {resident_8003116C, 55, halves({any, 0x1000, any, 660, any, -300}), -32},
               {resident_80027144, 0x80250000, halves({any, 0x1000, any, 660, any, -300}), 1792, 8},
               {resident_80074590, 12, 0, 0},
               {resident_80027144, 0x80250000, self + 0x2C, 1792, 8},
               {resident_80074590, 12, 0, 0}},
              only({{sub_state, 1}, {progress_800BFA3D, 0x05}})},
             {"a bit number past the byte leaves it", {self.u8(3), 9}, {}, {etc}, {progress_800BFA3D, 0x01}},
             {"only the low five bits of the bit number count", {self.u8(3), 33}, {}, {etc}, {progress_800BFA3D, 0x03}},
             {"any other value: back to state 1",
              {{byte_6F, 20}, {self.u8(5), 7}, {flag_29, 1}, {byte_2B, 4}},
              {resident_8007778C, 1},
              {{resident_8007778C, self}, {resident_800517F8, self}},
              only({{self.u8(0), 1}, {state, 1}, {self.u8(5), 0}, {sub_state, 0}, {flag_29, 0}})},
         });
    // State 3 must be stored before resident_8006E1E4 is called, so the callee already sees the
    // new state.
    play({"stage-f-01", behave, {self}, {{state, 2}, {sub_state, 1}}},
         {
             {"waits while progress byte 0x800BF809 is set", {progress_800BF809, 1}, {}, {}, only()},
             {"then state 3 and resident_8006E1E4",
              {},
              {},
              {{resident_8006E1E4, with({{state, 3}})}},
              only({{state, 3}})},
             {"other sub-states do nothing", {sub_state, 2}, {}, {}, only()},
         });
    play({"stage-f-01", behave, {self}, {}},
         {
             {"state 3: handed to resident_8007A624", {state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"beyond", {state, 4}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
