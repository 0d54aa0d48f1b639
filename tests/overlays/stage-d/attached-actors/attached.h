// What the tests of the attached actors share.
#pragma once

#include "tests/support/machine.h"

namespace test::attached {

inline constexpr Record self = record(0), anchor = record(1), parent = record(2);
inline constexpr Address resident_object_change_state = 0x80054D14, resident_80076D68 = 0x80076D68,
                         resident_80056D44 = 0x80056D44, resident_rand = 0x8009A450, resident_80062A30 = 0x80062A30,
                         resident_80074590 = 0x80074590, resident_cos = 0x80083F50, resident_sin = 0x80083E80;
inline constexpr Place sub_state = self.u8(7), step_timer = self.u16(0x40), counter = self.s16(0x42),
                       side = self.u8(0x147), link = self.u32(0x158), machine = self.u8(0x160),
                       flag_bits = mem.u16(0x800ECF54), first_mask = mem.u16(0x1F80016C),
                       second_mask = mem.u16(0x1F80016E), progress_byte = mem.u8(0x800BF840),
                       pacing_counter = mem.u16(0x1F80017C), x = self.s16(0x2E), y = self.s16(0x32), z = self.s16(0x36);

/// Attached to `anchor` under `parent`, whose centre is (1000, 2000, 3000), at distance 100 and height 40.
inline Values attached() {
    return {{self.u32(0x10), parent}, {link, anchor},        {parent.u32(0x2C), {1000, 2000, 3000}},
            {self.s16(0x152), 100},   {self.s16(0x156), 40}, {first_mask, 0x100},
            {second_mask, 0x200},     {self.s16(0x56), 0}};
}

/// With heading 0 the angle is half a turn: the actor's x is the centre's less 100.
inline Values placed() { return {{x, 900}, {y, 2040}, {z, 3000}}; }

}  // namespace test::attached
