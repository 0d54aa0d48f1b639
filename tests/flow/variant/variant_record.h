// Where the second build's tests keep the mode record.
#pragma once

#include "tests/support/machine.h"

namespace test {

inline constexpr Record modes = record(0);
inline constexpr Place top_mode = modes.u16(0x48), step = modes.u16(0x4A), countdown = modes.u16(0x5A),
                       selection = modes.u8(0x68), pad = mem.u16(0x800E7E68);

inline Values mode_record() { return {mem.u32(0x1F800138), modes}; }

}  // namespace test
