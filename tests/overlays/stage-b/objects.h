// What the tests of stage B's actor handlers share.
#pragma once

#include "tests/support/machine.h"

namespace test::objects {

// A test that needs another record has to take an index above 3, because two names for one index
// would be the same record.
inline constexpr Record self = record(0), part = record(1), second_part = record(2), child = record(3);
inline constexpr Record main_actor_record{0x800E7E80};

// Several names stand for one place: flags and kind_active_byte are both +0x00, run_gate and
// byte_01 both +0x01, extents and sizes both +0x80. A test that sets two such names sets the same
// byte or halfword twice.
inline constexpr Place flags = self.u8(0), kind_active_byte = self.u8(0), run_gate = self.u8(1), byte_01 = self.u8(1),
                       variant = self.u8(3), main_state = self.u8(4), state = self.u8(5), step = self.u8(6),
                       contact = self.u8(0x29), timer = self.s16(0x40), speed = self.s16(0x44),
                       extents = self.s16(0x80), sizes = self.s16(0x80);
// progress_800BFE56 and area_bits are the same halfword, so a value given to one is read through
// the other.
inline constexpr Place object_gate_byte = mem.u8(0x1F800137), running_counter = mem.u16(0x1F80017C),
                       object_stack_count = mem.s16(0x800ED098), progress_800BF871 = mem.u8(0x800BF871),
                       progress_800BFE56 = mem.u16(0x800BFE56), area_bits = mem.u16(0x800BFE56),
                       scratch_1F8000F2 = mem.s16(0x1F8000F2), scratch_1F800236 = mem.u8(0x1F800236),
                       progress_800BF9B4 = mem.u8(0x800BF9B4);

inline constexpr Address resident_80051B70 = 0x80051B70, resident_8007AAE8 = 0x8007AAE8, resident_80051B04 = 0x80051B04,
                         resident_8007A624 = 0x8007A624, resident_actor_alloc = 0x80072DDC,
                         resident_8007778C = 0x8007778C, resident_8007703C = 0x8007703C, resident_80077EBC = 0x80077EBC,
                         resident_800517F8 = 0x800517F8, resident_80051844 = 0x80051844, resident_800518FC = 0x800518FC,
                         resident_80074590 = 0x80074590, resident_8003116C = 0x8003116C, resident_80040B48 = 0x80040B48,
                         resident_80041194 = 0x80041194, resident_object_change_state = 0x80054D14,
                         resident_8006CBA8 = 0x8006CBA8, resident_8005082C = 0x8005082C;

// The three halfwords lie 4 bytes apart, and those between them, at +0x30 and +0x34, are not part
// of the list.
inline Values position(Record actor, int x, int y, int z) {
    return {{actor.s16(0x2E), x}, {actor.s16(0x32), y}, {actor.s16(0x36), z}};
}

/// The progress code that a handler posts: 0x800BF80F = 2, 0x800BF839 = the request, 0x800BF83A = the code.
inline Values progress_code(int code, int request = 1) {
    // The code is a halfword that starts right after the request byte, so it fills 0x800BF83A and
    // 0x800BF83B.
    return {{mem.u8(0x800BF80F), 2}, {mem.u8(0x800BF839), request}, {mem.u16(0x800BF83A), code}};
}

}  // namespace test::objects
