// The resident table of places at which the main actor is put, one list per area: the place of stage H's closing
// sequence, the start position of stage L's follow point sequence.
#pragma once

#include "runtime/values.h"

namespace psx {

/// A place where the main actor is put: its position, and its zone (bits 0-6) and side (bit 8). Some readers take
/// only the low byte of the zone word.
struct AreaPlace : Record {
    static constexpr u32 size = 16;
    FIELD(s16, x, 0)
    FIELD(s16, y, 2)
    FIELD(s16, z, 4)
    FIELD(u16, zone_and_side, 6)
    FIELD(u8, zone_byte, 6)
};
/// An area's list of places, 16 bytes apart.
struct AreaPlaces : Record {
    ARRAY(AreaPlace, place, 0)
};
inline constexpr Table<Ptr<AreaPlaces>> places_by_area{0x800A54A8};

}  // namespace psx
