/*
 * Checks two objects that stay in main state 0 until resident_80051B70 answers 0. The first then
 * marks itself and its linked record and calls resident_800517F8 from main state 1. The second
 * either stays where it was placed or is moved away by 1000, held until a progress bit releases
 * it, and brought back to its stored target. Main state says whether set-up is done, and the drop
 * phase tracks the movement within main state 1.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked = record(1);
constexpr Address resident_80051B70 = 0x80051B70, resident_800517F8 = 0x800517F8, resident_8007A624 = 0x8007A624,
                  resident_80074590 = 0x80074590;
// byte_01 is written before resident_800517F8 is called, as the with() values below require, so
// that routine already sees the new value.
constexpr Place main_state = self.u8(4), drop_phase = self.u8(5), byte_01 = self.u8(1),
                progress_800BF9C9 = mem.u8(0x800BF9C9);

// A nonzero answer refuses and leaves the object untouched, so the same call is repeated next
// time. On 0, byte +0x0D goes from 1 to 5 and main state 1 begins.
TEST(GatedObject, WaitsForResident80051B70) {
    play({"stage-z-01", 0x801337BC, {self}, {{self.u32(0xC0), linked}, {self.u8(0x0D), 1}}},
         {
             {"not yet", {main_state, 0}, {resident_80051B70, 1}, {{resident_80051B70, self, 12, 0}}, only()},
             {"marked",
              {main_state, 0},
              {},
              {{resident_80051B70, self, 12, 0}},
              only({{self.u8(0x0D), 5}, {main_state, 1}, {linked.u8(0x3F), 16}})},
             {"main state 1", {main_state, 1}, {}, {{resident_800517F8, self}}, only({byte_01, 1})},
             {"main state 2 does nothing", {main_state, 2}, {}, {}, only()},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
         });
}

// Bit 0x80 of byte 0x800BF9C3 picks the offset start: 0x7F leaves the object in place, while 0x80
// saves 500 as the target in +0x60 and moves +0x32 to 500 - 1000 = -500. Release sets the speed
// but does not move the object in that call. Each later call adds 0x6000 << 8, which is 96 in the
// upper half, so 400 becomes 496. From 460 the sum would be 556, past the target, so it is held at
// 500, phase 2 starts and bit 0x80 is added to the progress byte.
TEST(DropInObject, MovesInOnceReleased) {
    // Byte +3 is 2 here and bit 0x04 of 0x800BF9C9 releases the object. The word set at +0x30 in
    // the moving cases overlaps the halfword at +0x32, which is its upper half, so those cases
    // replace the common 500.
    const Values offset_waiting{{main_state, 1}, {self.u8(0x5E), 1}, {self.s16(0x60), 500}, {self.u8(3), 2}};
    play({"stage-z-01", 0x8013360C, {self}, {self.s16(0x32), 500}},
         {
             {"placed",
              {{main_state, 0}, {mem.u8(0x800BF9C3), 0x7F}},
              {},
              {{resident_80051B70, self, 12, 7}},
              only({{main_state, 1}, {self.u8(0x5E), 0}})},
             {"offset",
              {{main_state, 0}, {mem.u8(0x800BF9C3), 0x80}},
              {},
              {{resident_80051B70, self, 12, 7}},
              only({{main_state, 1},
                    {self.u8(0x5E), 1},
                    {self.s16(0x60), 500},
                    {self.s16(0x32), -500},
                    {self.s16(0x62), -500}})},
             {"not yet", {main_state, 0}, {resident_80051B70, 1}, {resident_80051B70}, only()},
             {"waits", offset_waiting, {}, {{resident_800517F8, self, with({byte_01, 0})}}, only({byte_01, 0})},
             {"released",
              offset_waiting + Values{progress_800BF9C9, 0x04},
              {},
              {{resident_800517F8, self, with({byte_01, 1})}},
              only({{byte_01, 1}, {drop_phase, 1}, {self.s16(0x4A), 0x6000}})},
             {"other bits",
              offset_waiting + Values{{progress_800BF9C9, 0xFB}, {self.u8(3), 10}},
              {},
              {resident_800517F8},
              only({byte_01, 0})},
             {"moves",
              offset_waiting + Values{{drop_phase, 1}, {self.s32(0x30), 400 << 16}, {self.s16(0x4A), 0x6000}},
              {},
              {{resident_800517F8, self}},
              only({{byte_01, 1}, {self.s32(0x30), 496 << 16}})},
             {"arrives",
              offset_waiting
                  + Values{{drop_phase, 1},
                           {self.s32(0x30), 460 << 16},
                           {self.s16(0x4A), 0x6000},
                           {progress_800BF9C9, 1}},
              {},
              {{resident_80074590, 145, 0, 0}, {resident_800517F8, self}},
              only({{byte_01, 1}, {self.s32(0x30), 500 << 16}, {drop_phase, 2}, {progress_800BF9C9, 0x81}})},
             {"arrived", offset_waiting + Values{drop_phase, 2}, {}, {{resident_800517F8, self}}, only({byte_01, 1})},
             {"a drop mode of 2 acts as placed",
              {{main_state, 1}, {self.u8(0x5E), 2}},
              {},
              {{resident_800517F8, self}},
              only({byte_01, 1})},
         });
}

}  // namespace
}  // namespace test
