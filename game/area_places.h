// The resident table of places at which the main actor is put, one list per area: the place of stage H's closing
// sequence, the start position of stage L's follow point sequence.
#pragma once

#include "runtime/values.h"

namespace psx {

/// A place where the main actor is put: its position, and a half whose bits 0-6 go into the main actor's +0x2A and
/// whose bit 8 goes into its +0x147. Some readers take only the low byte of that half.
struct AreaPlace : Record {
    static constexpr u32 size = 16;
    FIELD(s16, x, 0)
    FIELD(s16, y, 2)
    FIELD(s16, z, 4)
    FIELD(u16, w, 6)  // stage H's closing sequence
    FIELD(u8, byte_06, 6)
};
/// An area's list of places, 16 bytes apart.
struct AreaPlaces : Record {
    ARRAY(AreaPlace, place, 0)
};
inline constexpr Table<Ptr<AreaPlaces>> place_table{0x800A54A8};           // indexed by area_number
inline constexpr Table<Ptr<AreaPlaces>> start_position_table{0x800A54A8};  // the same, as stage L calls it

}  // namespace psx
