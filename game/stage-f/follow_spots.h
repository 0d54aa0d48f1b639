// The fixed spots of stage F's data at which its follow point (follow_point) is set: whole-unit x, y and z.
#pragma once

#include "game/game.h"

namespace follow_spots {

struct FollowSpot : Record {
    static constexpr u32 size = 6;
    FIELD(s16, x, 0)
    FIELD(s16, y, 2)
    FIELD(s16, z, 4)
};

/// One per value of progress_800BF817; a spot whose x is 0 stands for none.
inline constexpr Array<FollowSpot> entry_spots{0x80131DBC};

/// Picked by bits 5-7 of the main actor's row selector, or as a pair by whether its z is above a bound.
inline constexpr Array<FollowSpot> selector_spots{0x80131E0C};
/// The first pair serves this value of progress_800BF817; the second (from 0x80131E18) an entry without a spot of its
/// own, and its first spot list index 12 at set-up.
inline constexpr u8 paired_spot_entry = 10;
inline constexpr int entry_pair = 0, fallback_pair = 2;

}  // namespace follow_spots
