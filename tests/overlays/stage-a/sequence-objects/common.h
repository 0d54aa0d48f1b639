// The record and the resident routines that the sequence objects' tests have in common.
#pragma once

#include "tests/support/machine.h"

namespace test::sequence_objects {

// Separate records let a store to the wrong one show up. The main actor alone sits at a fixed
// address.
constexpr Record self = record(0), other = record(1), third = record(2), main_actor_record{0x800E7E80};
// These names are bound to self; the same field of another record has to be written by offset, as
// other.s16(0x32) for its y. x, y and z are the upper halves of 32-bit positions that start at
// +0x2C, +0x30 and +0x34.
constexpr Place kind_active_byte = self.u8(0), byte_01 = self.u8(1), variant = self.u8(3), step = self.u8(6),
                companion = self.u32(0x14), trigger_byte = self.u8(0x2B), x = self.s16(0x2E), y = self.s16(0x32),
                z = self.s16(0x36), half_40 = self.s16(0x40), heading = self.s16(0x56), stage = self.u8(0x5E),
                status = self.u8(0x70), byte_71 = self.u8(0x71), half_72 = self.u16(0x72), script_step = self.u8(0x78),
                byte_7A = self.u8(0x7A), halves_80 = self.s16(0x80);
constexpr Place scratch_1F800207 = mem.u8(0x1F800207);

// The digits in a name repeat the address it holds, so both must change together.
constexpr Address resident_800519E0 = 0x800519E0, resident_object_set_state_table = 0x80040CDC,
                  resident_80040D68 = 0x80040D68, resident_80041098 = 0x80041098, resident_8004190C = 0x8004190C,
                  resident_8007778C = 0x8007778C, resident_80077E7C = 0x80077E7C, resident_800518FC = 0x800518FC,
                  resident_8007A624 = 0x8007A624, resident_80042354 = 0x80042354, resident_80042310 = 0x80042310,
                  resident_80041718 = 0x80041718, resident_80051B04 = 0x80051B04, resident_80077C40 = 0x80077C40,
                  resident_80074590 = 0x80074590;

}  // namespace test::sequence_objects
