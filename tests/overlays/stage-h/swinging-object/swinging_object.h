// What the tests of the swinging object share.
#pragma once

#include "tests/support/machine.h"

namespace test::swinging_object {

inline constexpr Record self = record(0), part0 = record(1), part1 = record(2), part2 = record(3), part3 = record(4),
                        main_actor = Record{0x800E7E80};
inline constexpr Address resident_sin = 0x80083E80, resident_cos = 0x80083F50, resident_rand = 0x8009A450;
inline constexpr Place lifecycle = self.u8(4), run_gate = self.u8(1), type_index = self.u8(3), x = self.s16(0x2E),
                       y = self.s16(0x32), z = self.s16(0x36);

/// The object with its four parts linked.
inline Values linked_parts() { return {self.u32(0xC0), {part0, part1, part2, part3}}; }

}  // namespace test::swinging_object
