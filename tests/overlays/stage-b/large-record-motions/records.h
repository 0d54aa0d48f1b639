// What the tests of the large-record motion routines share.
#pragma once

#include "tests/support/machine.h"

namespace test::motions {

// Three distinct records, so a field read through the wrong pointer gives a different value in the
// tests.
inline constexpr Record self = record(0), linked = record(1), parent = record(2);

inline constexpr Address resident_object_change_state = 0x80054D14, resident_80076D68 = 0x80076D68,
                         resident_80074590 = 0x80074590, resident_80053D90 = 0x80053D90, resident_80054198 = 0x80054198,
                         resident_80056B48 = 0x80056B48, resident_80055D5C = 0x80055D5C, resident_8005444C = 0x8005444C,
                         resident_80056C00 = 0x80056C00, resident_800532A0 = 0x800532A0, resident_80056D44 = 0x80056D44,
                         resident_8005314C = 0x8005314C, resident_80022C0C = 0x80022C0C, resident_800538E0 = 0x800538E0,
                         resident_800551C4 = 0x800551C4, resident_rand = 0x8009A450;

// state, sub_state and step are adjacent bytes, so a list such as {state, {4, 0, 0}} covers all
// three. y is the upper half of fine_y on this little-endian machine: a store to either one
// changes the other.
inline constexpr Place kind_active_byte = self.u8(0), state = self.u8(5), sub_state = self.u8(6), step = self.u8(7),
                       flag_29 = self.u8(0x29), x = self.s16(0x2E), y = self.s16(0x32), z = self.s16(0x36),
                       fine_y = self.s32(0x30), half_40 = self.s16(0x40), half_42 = self.s16(0x42),
                       speed = self.s16(0x44), heading = self.s16(0x56), half_58 = self.s16(0x58),
                       side = self.u8(0x147), flags_177 = self.u8(0x177), flag_word = self.u16(0x17E),
                       progress_800BFE56 = mem.u16(0x800BFE56), input_bits = mem.u16(0x800ECF54),
                       pad_buttons = mem.u16(0x800E7E68);

/// Linked to `linked` at +0x158, with `parent` at +0x10 at (1000, 2000, 3000).
inline Values linked_to() {
    // +0x152 is the radius and +0x156 the height above the parent's y that the placements use.
    return {{self.u32(0x10), parent},
            {self.u32(0x158), linked},
            {parent.s32(0x2C), {1000, 2000, 3000}},
            {self.s16(0x152), 100},
            {self.s16(0x156), 40}};
}

/// Answers for a place round the parent, and that place.
inline Answers trigonometry() { return {{math::cos, 2048}, {math::sin, -1024}}; }
// With 4096 as 1, x is 1000 + 100 * 2048 / 4096 = 1050, z is 3000 - 100 * -1024 / 4096 = 3025, and
// y is 2000 + 40. Changing linked_to() or trigonometry() means working these out again.
inline Values round_the_parent() { return {{x, 1050}, {y, 2040}, {z, 3025}}; }

}  // namespace test::motions
