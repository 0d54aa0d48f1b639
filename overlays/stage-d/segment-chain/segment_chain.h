// The segment chain: an actor of thirteen actor_subrecords, each linked to the one before, whose spring value sets an
// angle of every counted subrecord, and whose placed point is turned about the anchor by a swing angle in variant 1; it
// keeps a linked actor that a spawner makes for it.
#pragma once

#include "game/game.h"
#include "game/stage-d/actor_subrecord.h"

namespace stage_d::segment_chain {

inline constexpr int chain_subrecords = 13;  // the last one is kept out of the count once they are made

struct SegmentChain : Actor {
    FIELD(u8, phase, 0x05)  // of the running state
    FIELD(u8, subrecord_count, 0x08)
    FIELD(Ptr<Actor>, linked, 0x10)
    FIELD(u32, anchor_address, 0x14)  // the address of anchor_x, written by the anchor step
    FIELD(u32, word_18, 0x18)
    FIELD(u16, point_x_copy, 0x4E)
    FIELD(u16, point_y_copy, 0x50)
    FIELD(u16, linked_z_copy, 0x52)
    FIELD(s16, point_x, 0x60)
    FIELD(s16, point_y, 0x62)
    FIELD(s16, anchor_x, 0x66)
    FIELD(s16, anchor_y, 0x68)
    FIELD(s16, anchor_z, 0x6A)
    FIELD(s16, swing_angle, 0x6C)
    FIELD(s16, swing_rate, 0x6E)
    FIELD(s16, spring, 0x72)
    FIELD(s16, spring_rate, 0x74)
    FIELD(s16, half_78, 0x78)
    FIELD(s16, spring_acceleration, 0x7A)
    FIELD(s16, reference, 0x7C)  // a spring value above it is pulled back; the placed point's distance from the anchor
    FIELD(s16, half_7E, 0x7E)
    TABLE(Ptr<ActorSubrecord>, subrecord, 0xC0)  // the thirteen actor_subrecords
};

/// The same fields seen from the placed point, as the swing addresses them.
struct ChainPoint : Record {
    FIELD(s16, x, 0x00)
    FIELD(s16, y, 0x02)
    FIELD(s16, anchor_x, 0x06)
    FIELD(s16, anchor_y, 0x08)
    FIELD(s16, swing_angle, 0x0C)
    FIELD(s16, swing_rate, 0x0E)
    FIELD(s16, reference, 0x1C)
};

}  // namespace stage_d::segment_chain
