// The record and the resident routines that the tests of this folder's objects have in common.
#pragma once

#include "tests/support/machine.h"

namespace test::objects {

// variant: +0x03 of the launched and sequence-gated objects; byte_03: the same byte of the others.
constexpr Record self = record(0), child = record(1), record_2 = record(2);  // record_2: a linked record or a point
constexpr Place kind_active_byte = self.u8(0), byte_01 = self.u8(1), variant = self.u8(3), byte_03 = self.u8(3),
                main_state = self.u8(4), sub_state = self.u8(5), byte_0B = self.u8(0x0B), byte_29 = self.u8(0x29),
                zone = self.u8(0x2A), x = self.s16(0x2E), y = self.s16(0x32), z = self.s16(0x36),
                countdown = self.s16(0x40), speed = self.s16(0x44), halves_48_to_4C = self.s16(0x48),
                halves_80_to_86 = self.s16(0x80);

constexpr Address resident_actor_alloc = 0x80072DDC, resident_80051B70 = 0x80051B70, resident_8007778C = 0x8007778C,
                  resident_800517F8 = 0x800517F8, resident_8007A624 = 0x8007A624, resident_8004766C = 0x8004766C,
                  resident_80049250 = 0x80049250, resident_80074590 = 0x80074590;

}  // namespace test::objects
