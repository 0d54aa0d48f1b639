/*
 * Drives one routine of stage-z-02 through the values of its state byte and checks the calls it
 * makes and the memory it leaves. State 0 sets the record up, state 1 idles and reacts to the
 * contact flag, state 2 activates or drops back to 1, and state 3 hands the record to 0x8007A624.
 * The rows do not build on one another: a row starts from its scene's values and then applies its
 * own.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), part = record(1);
constexpr Place bit_number = self.u8(3);
constexpr Place state = self.u8(4), sub_state = self.u8(6), contact_flag = self.u8(0x29), flag = self.u8(0x2B);
// number_6F lies 0x6F bytes into the record at 0x800E7E80. The activation rows need 19 there; with
// 18 the routine falls back to state 1.
constexpr Place number_6F = mem.u8(0x800E7EEF), progress_800BF8E7 = mem.u8(0x800BF8E7),
                progress_800BF809 = mem.u8(0x800BF809), progress_800BFA3D = mem.u8(0x800BFA3D);
constexpr Address resident_80051B70 = 0x80051B70, resident_8007778C = 0x8007778C, resident_800517F8 = 0x800517F8,
                  resident_80027144 = 0x80027144, resident_80074590 = 0x80074590;

TEST(ActivatedObject, SetsUpAndIdles) {
    // An answer of 1 from resident_80051B70 leaves the state byte at 0, so a later call tries the
    // set-up again.
    play({"stage-z-02", 0x8012E0C8, {self}},
         {{"resident_80051B70 answers 1", {}, {resident_80051B70, 1}, {{resident_80051B70, self, 12, 93}}, only()},
          {"set up",
           {{contact_flag, 1}, {flag, 1}},
           {},
           {{resident_80051B70, self, 12, 93}},
           only({{self.s16(0x80), {80, 160, 320, 320}},
                 {self.u8(0), 1},
                 {contact_flag, 0},
                 {flag, 0},
                 {self.s16(0x54), {0, 2048, 0}},
                 {state, 1}})},
          {"contact flag set",
           {{state, 1}, {contact_flag, 1}, {flag, 2}},
           {resident_8007778C, 1},
           {{0x80040B48, 51}, {resident_8007778C, self}, {resident_800517F8, self}},
           only({{contact_flag, 0}, {flag, 0}})},
          {"contact flag set while byte 0x800BF8E7 is set",
           {{state, 1}, {contact_flag, 1}, {progress_800BF8E7, 1}},
           {},
           {{resident_8007778C, self}},
           only({contact_flag, 0})},
          {"resident_8007778C answers 0", {state, 1}, {}, {resident_8007778C}, only()},
          {"ended", {state, 3}, {}, {{0x8007A624, self}}, only()},
          {"beyond", {state, 4}, {}, {}, only()}});
}

TEST(ActivatedObject, ActivatesAndMakesItsCalls) {
    // The record's +0xC0 leads to part, whose +0x40 holds the 0x80150000 that both
    // resident_80027144 calls must receive. The position is 5, 500, 7, and 501 is wanted for 500:
    // 500 - (-3 / 2) with the quotient cut toward zero.
    const Values activated{
        {state, 2},           {self.u32(0xC0), part}, {part.u32(0x40), 0x80150000}, {self.s16(0x2E), {5, 0, 500, 0, 7}},
        {self.s16(0x84), -3}, {number_6F, 19},        {progress_800BFA3D, 0x10}};
    // The byte at 0x800BFA3D gains the bit that bit_number names: 1 << 2 turns 0x10 into 0x14, 1
    // << 8 misses the byte and leaves it alone, and 33 counts as 1 and gives 0x12.
    play({"stage-z-02", 0x8012E0C8, {self}, activated},
         {{"activates",
           {bit_number, 2},
           {},
           {{0x80040C00, 51},
            {0x8006E1C0, 8, 0x800BF870},
            {0x8006CBA8, points_to({{pointee.s16(2), 5}, {pointee.s16(6), 501}, {pointee.s16(10), 7}})},
            {0x8003116C, 55, any, -32},
            {resident_80027144, 0x80150000, any, 1792, 8},
            {resident_80074590, 12, 0, 0},
            {resident_80027144, 0x80150000, self + 0x2C, 1792, 8},
            {resident_80074590, 12, 0, 0}},
           only({{sub_state, 1}, {progress_800BFA3D, 0x14}})},
          {"a bit beyond the byte", {bit_number, 8}, {}, {etc}, only({sub_state, 1})},
          {"a shift taken modulo 32", {bit_number, 33}, {}, {etc}, only({{sub_state, 1}, {progress_800BFA3D, 0x12}})},
          {"drops back",
           {{number_6F, 18}, {sub_state, 0}, {contact_flag, 1}},
           {},
           {resident_8007778C},
           only({{self.u8(0), 1}, {state, 1}, {contact_flag, 0}})},
          {"waits while progress byte 0x800BF809 is set", {{sub_state, 1}, {progress_800BF809, 1}}, {}, {}, only()},
          {"ends", {sub_state, 1}, {}, {{0x8006E1E4}}, only({state, 3})}});
}

}  // namespace
}  // namespace test
