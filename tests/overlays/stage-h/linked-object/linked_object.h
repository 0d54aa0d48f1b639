// What the tests of the linked object share.
#pragma once

#include "tests/support/machine.h"

namespace test::linked_object {

inline constexpr Record self = record(0), link = record(1), parent = record(2);
inline constexpr Address resident_object_change_state = 0x80054D14, resident_80076D68 = 0x80076D68,
                         resident_rand = 0x8009A450, resident_80062A30 = 0x80062A30, resident_80074590 = 0x80074590,
                         resident_cos = 0x80083F50, resident_sin = 0x80083E80;
inline constexpr Place state_byte = self.u8(7), countdown = self.u16(0x40), counter = self.s16(0x42),
                       side_selector = self.u8(0x147), link_word = self.u32(0x158), control_bits = mem.u16(0x800ECF54),
                       control_mask_a = mem.u16(0x1F80016C), control_mask_b = mem.u16(0x1F80016E),
                       scratch_tick = mem.u16(0x1F80017C), x = self.s16(0x2E), y = self.s16(0x32), z = self.s16(0x36);

/// Linked to `link`, hanging on `parent`, whose x, y and z are 1000, 2000 and 3000, at distance 100 and height 40.
inline Values linked() {
    return {{self.u32(0x10), parent}, {link_word, link},     {parent.u16(0x2C), {1000, 0, 2000, 0, 3000}},
            {self.s16(0x152), 100},   {self.s16(0x156), 40}, {control_mask_a, 0x100},
            {control_mask_b, 0x200}};
}

/// With heading 0 the angle is half a turn: x is the parent's x minus the distance, y the parent's y plus the height.
inline Values placed() { return {{x, 900}, {y, 2040}, {z, 3000}}; }

}  // namespace test::linked_object
