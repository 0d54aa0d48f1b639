// A trail: a ring of seven points that its behaviour lays down one a frame and its drawer joins with ribbon segments.
#pragma once

#include "game/game.h"

namespace trail {

/// A point whose x is 0 is out of use, and so is every segment that touches it.
struct TrailPoint : Record {
    static constexpr u32 size = 8;
    FIELD(s16, x, 0)
    FIELD(s16, y, 2)
    FIELD(s16, z, 4)
    FIELD(s16, brightness, 6)  // the grey of the segment that starts here; the drawer lowers it
    FIELD(u32, xy_word, 0)
};

inline constexpr s32 ring_length = 7;

struct Trail : EffectActor {
    FIELD(u8, trail_variant, 0x03)  // which of the four paths
    FIELD(u8, trail_step, 0x05)     // steps by two a frame; its parity is the path's odd or even rows
    FIELD(u8, trail_index, 0x07)
    ARRAY(TrailPoint, trail_ring, 0x50)
};

}  // namespace trail
