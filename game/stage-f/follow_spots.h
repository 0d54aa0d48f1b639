// The fixed spots of stage F's data at which its follow point (view_origin) is set: whole-unit x, y and z.
#pragma once

#include "game/game.h"

namespace follow_spots {

struct FollowSpot : Record {
    static constexpr u32 size = 6;
    FIELD(s16, x, 0)
    FIELD(s16, y, 2)
    FIELD(s16, z, 4)
};

/// One per room number; a spot whose x is 0 stands for none.
inline constexpr Array<FollowSpot> room_spots{0x80131DBC};

/// Picked by bits 5-7 of the main actor's row selector, or as a pair by how deep it stands.
inline constexpr Array<FollowSpot> selector_spots{0x80131E0C};
/// The first pair serves this room; the second (from 0x80131E18) a room without a spot of its own.
inline constexpr u8 paired_spot_room = 10;
inline constexpr int room_pair = 0, fallback_pair = 2;

}  // namespace follow_spots
