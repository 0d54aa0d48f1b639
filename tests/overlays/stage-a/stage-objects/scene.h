// What the tests of the stage objects and other object handlers share.
#pragma once

#include "tests/support/machine.h"

namespace test::objects {

inline constexpr Record self = record(0), other = record(1), child = record(2);
// The parts take record indices 3 to 7 because 0 to 2 already belong to self, other and child; a
// repeated index would give two names to the same record.
inline constexpr Record part0 = record(3), part1 = record(4), part2 = record(5), part3 = record(6), part4 = record(7);
inline constexpr Record main_actor_record{0x800E7E80}, record_800E8008{0x800E8008};

inline constexpr Address resident_actor_alloc = 0x80072DDC, resident_8007A624 = 0x8007A624,
                         resident_80051B70 = 0x80051B70, resident_8007AAE8 = 0x8007AAE8, resident_80051B04 = 0x80051B04;
inline constexpr Address resident_8007778C = 0x8007778C, resident_80077EBC = 0x80077EBC, resident_800517F8 = 0x800517F8,
                         resident_80051844 = 0x80051844;
inline constexpr Address resident_80042354 = 0x80042354, resident_80042310 = 0x80042310,
                         resident_object_set_state_table = 0x80040CDC, resident_80041098 = 0x80041098;
inline constexpr Address resident_8006E1C0 = 0x8006E1C0, resident_8006CBA8 = 0x8006CBA8, resident_8006E1E4 = 0x8006E1E4;
inline constexpr Address resident_80074590 = 0x80074590, resident_80027144 = 0x80027144, resident_8003116C = 0x8003116C,
                         resident_rand = 0x8009A450;
inline constexpr Address resident_8004766C = 0x8004766C, resident_turn_direction = 0x80077768;

// Several names are one and the same byte: variant, index, bit_index, type_byte and byte_03 sit at
// +3, flag_29, interaction_condition and slide_flag at +0x29, trigger_byte and interaction_byte at
// +0x2B. A case that sets two names of one group writes that byte twice.
inline constexpr Place kind_active_byte = self.u8(0), byte_01 = self.u8(1), variant = self.u8(3), index = self.u8(3),
                       bit_index = self.u8(3), type_byte = self.u8(3), byte_03 = self.u8(3), main_state = self.u8(4),
                       state = self.u8(5), sub_state = self.u8(6), trigger_byte = self.u8(0x2B),
                       flag_29 = self.u8(0x29), interaction_condition = self.u8(0x29), slide_flag = self.u8(0x29),
                       interaction_byte = self.u8(0x2B);
// x, y and z lie four bytes apart, so a run of halves that starts at x needs a filler between
// them: {6, 0, 4, 0, 7} gives x 6, y 4 and z 7.
inline constexpr Place x = self.s16(0x2E), y = self.s16(0x32), z = self.s16(0x36), timer = self.s16(0x40),
                       rotation = self.s16(0x54), heading = self.s16(0x56), status = self.u8(0x70),
                       halves_80 = self.s16(0x80);
inline constexpr Place tick_counter = mem.u16(0x1F80017C), object_stack_count = mem.s16(0x800ED098),
                       progress_800BF816 = mem.u8(0x800BF816);

// Five consecutive pointers from +0xC0: part0 at 0xC0, part1 at 0xC4, up to part4 at 0xD0. A case
// needs them when the code reaches a part through its object.
inline const Values parts = {self.u32(0xC0), {part0, part1, part2, part3, part4}};

}  // namespace test::objects
