// The tumbling cluster: fourteen pieces that fly apart from the record's point while the set turns by the record's
// angles. The behaviour fills and ages the pieces; the drawer places each on a bearing of its own.
#pragma once

#include "game/actor.h"

namespace stage_j::tumbling_cluster {

/// A piece's bytes, by stage J's names. Stage M's copies of the behaviour and the drawer read the same bytes: its
/// drawing calls them the height factor h, the spread factor s and the phase p.
struct Piece : Record {
    static constexpr u32 size = 4;
    FIELD(u8, height, 0)  // stage M's drawing: the height factor h
    FIELD(u8, spread, 1)  // stage M's drawing: the spread factor s
    FIELD(u8, age, 2)     // times 16, the phase angle; stage M's drawing: the phase p
};

inline constexpr int piece_count = 14;

/// Piece i is drawn with model_3C when i & 3 is 0, with model_34 when it is 1, with model_38 when it is 2 or 3.
struct Cluster : EffectActor {
    FIELD(u8, byte_05, 0x05)    // cleared at set-up
    FIELD(u8, countdown, 0x07)  // stage M's copy: the lifetime
    FIELD(u32, model_34, 0x34)
    FIELD(u32, model_38, 0x38)
    FIELD(u32, model_3C, 0x3C)
    NESTED(ShortVector, angles, 0x48)  // the behaviour's three angles: the drawer's rotation
    ARRAY(Piece, pieces, 0x50)
};

}  // namespace stage_j::tumbling_cluster
