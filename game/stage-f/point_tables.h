// The point tables of stage F's data, from which its follow point (follow_point) is set: 6-byte points of whole-unit x,
// y and z.
#pragma once

#include "game/game.h"

namespace point_tables {

struct TablePoint : Record {
    static constexpr u32 size = 6;
    FIELD(s16, x, 0)
    FIELD(s16, y, 2)
    FIELD(s16, z, 4)
};

/// One entry per list index (list_index, progress_800BF817). Where an entry's x is 0, the follow controller takes a
/// point of the pair at 0x80131E18 in its place, and a set-up leaves the follow point as it was.
inline constexpr Array<TablePoint> list_index_points{0x80131DBC};

/// Picked by bits 5-7 of the main actor's row selector, or as a pair by whether its z is above a bound.
inline constexpr Array<TablePoint> selector_points{0x80131E0C};
/// The two-point tables at 0x80131E0C and 0x80131E18, as the first index of each: the first serves this list index
/// (list_index, progress_800BF817); the second an entry whose x is 0, and its first point list index 12 at set-up.
inline constexpr u8 paired_list_index = 10;
inline constexpr int pair_E0C = 0, pair_E18 = 2;

}  // namespace point_tables
