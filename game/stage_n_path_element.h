// The elements of stage N's path: points with an orientation and two timings, one after the other in overlay data.
#pragma once

#include "runtime/values.h"

namespace stage_n {

using namespace psx;

/// One point of the path. The table ends at the first element whose end word, of the timing in use, is 0.
struct PathElement : Record {
    static constexpr u32 size = 48;
    FIELD(s16, x, 0x00)
    FIELD(s16, y, 0x02)
    FIELD(s16, z, 0x04)
    FIELD(s16, flags, 0x06)     // bit 15: no orientation; moving toward it keeps the caller's
    TABLE(s16, rotation, 0x10)  // row by row
    Cell<s16> element(int row, int column) const { return rotation(3 * row + column); }
    FIELD(u32, first_end_word, 0x24)
    FIELD(s16, first_duration, 0x26)  // of the interval from this element to the next
    FIELD(u32, second_end_word, 0x28)
    FIELD(s16, second_duration, 0x2A)
};

inline constexpr Array<PathElement> path_element_table{0x80111B48};
inline constexpr Address first_path_element = 0x80111B48;

/// Bit of PathElement::flags.
inline constexpr u16 no_orientation = 0x8000;

}  // namespace stage_n
