/*
 * Enters the bound-object step routine at single cases of its jump table and checks what each one
 * does before the placing they all end in. The actor is placed from its parent's position and its
 * own offsets, after one cosine and one sine call.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), bound = record(1), parent = record(2);
constexpr Address resident_80076D68 = 0x80076D68, resident_object_change_state = 0x80054D14,
                  resident_80062A30 = 0x80062A30, resident_cos = 0x80083F50, resident_sin = 0x80083E80;
constexpr Place step = self.u8(7), timer = self.u16(0x40), control_word = mem.u16(0x800ECF54);

/// The step table's cases are entries of their own: the host may run one with the frame open and the actor and
/// its bound object in s1 and s0.
TEST(BoundObjectStep, RunsACaseFromItsOwnEntry) {
    // The frame's registers stand in for arguments, which is why the call passes none. The
    // parent's coordinates lie four bytes apart from +0x2C, with zeros between them.
    const Values given{{s1, self},
                       {s0, bound},
                       {self.u32(0x10), parent},
                       {self.u32(0x158), bound},
                       {parent.u16(0x2C), {1000, 0, 2000, 0, 3000}},
                       {self.s16(0x152), 100},
                       {self.s16(0x156), 40}};
    // x is 1000 - 100 and y is 2000 + 40, while z is the parent's own 3000.
    const Values placed{{self.s16(0x2E), 900}, {self.s16(0x32), 2040}, {self.s16(0x36), 3000}};
    // The start address picks the case, not the step byte, so the first row need not set that
    // byte.
    const Rows rows{
        {.name = "step 1",
         .calls = {{0x80063158, self}, {resident_80076D68, self}, resident_cos, resident_sin},
         .holds = only(placed),
         .result = 0,
         .start = 0x8010ACE8},
        {.name = "step 3 counts its timer down",
         .given = {{step, 3}, {timer, 2}},
         .calls = {{0x8010AA94, self, bound}, {resident_80076D68, self}, resident_cos, resident_sin},
         .holds = only({placed, {timer, 1}}),
         .result = 0,
         .start = 0x8010AD24},
        {.name = "step 5 with bit 0x10",
         .given = {{step, 5}, {control_word, 0x10}, {mem.u16(0x1F80017C), 1}},
         .calls = {{resident_80076D68, self},
                   {resident_object_change_state, self, 52, 0},
                   {resident_80062A30, self, bound, 0},
                   resident_cos,
                   resident_sin},
         .holds = only(placed),
         .result = 0,
         .start = 0x8010AE0C},
    };
    play({"stage-j-01", 0x8010AC84, {}, given}, rows);
}

}  // namespace
}  // namespace test
