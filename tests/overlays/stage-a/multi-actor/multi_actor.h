// What the tests of the multi-kind actor share.
#pragma once

#include "tests/support/machine.h"

namespace test::multi_actor {

// main_actor sits at a fixed address, the others come from record(). part and second_part are the
// same records as record_a and record_b below, so values given through one name show through the
// other.
constexpr Record self = record(0), part = record(1), second_part = record(2), other = record(3), main_actor{0x800E7E80};
// The records A and B that a holder's words +0xD0 and +0xDC point to.
constexpr Record record_a = record(1), record_b = record(2);
// x, y and z lie four bytes apart, so a list given at x would not reach y; use at() for a place.
constexpr Place notify_byte = self.u8(1), main_state = self.u8(4), state = self.u8(5), second_sub_state = self.u8(6),
                countdown = self.s16(0x40), x = self.s16(0x2E), y = self.s16(0x32), z = self.s16(0x36),
                link = self.u32(0x10);
constexpr Place scratchpad_counter = mem.u16(0x1F80017C), object_stack_count = mem.s16(0x800ED098),
                progress_800BF816 = mem.u8(0x800BF816), progress_800BFA3B = mem.u8(0x800BFA3B),
                progress_800BFA50 = mem.u8(0x800BFA50), progress_800BFA3F = mem.u8(0x800BFA3F);
constexpr Address resident_800517F8 = 0x800517F8, resident_8007778C = 0x8007778C, resident_8004BD64 = 0x8004BD64,
                  resident_80074590 = 0x80074590, resident_actor_alloc = 0x80072DDC, resident_8004ED94 = 0x8004ED94,
                  resident_8003116C = 0x8003116C;

// 77 and 44 differ so that main_actors_records can tell the word at +0xDC, passed third, from the
// one at +0xD0.
inline const Values linked = {
    {self.u32(0xC0), {part, second_part}}, {main_actor.u32(0xDC), 77}, {main_actor.u32(0xD0), 44}};
inline const Calls main_actors_records = {{resident_8004BD64, self, 0, 77, 44, 0}};
// The notify byte has to be 1 when the call is made, not merely afterwards.
inline const Calls notified = {{resident_800517F8, self, with({notify_byte, 1})}};

inline Values at(int at_x, int at_y, int at_z) { return {{x, at_x}, {y, at_y}, {z, at_z}}; }

}  // namespace test::multi_actor
