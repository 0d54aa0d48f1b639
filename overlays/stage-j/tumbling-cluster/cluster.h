// The tumbling cluster: fourteen pieces that fly apart from the record's point while the set turns by the record's
// angles. The behaviour fills and ages the pieces; the drawer places each on a bearing of its own.
#pragma once

#include "game/actor.h"

namespace stage_j::tumbling_cluster {

struct Piece : Record {
    static constexpr u32 size = 4;
    FIELD(u8, height, 0)
    FIELD(u8, spread, 1)
    FIELD(u8, age, 2)  // times 16, the phase angle
};

inline constexpr int piece_count = 14;

/// Pieces 0, 4, 8 and 12 are drawn with model_3C, 1, 5 and 9 with model_34, the rest with model_38.
struct Cluster : EffectActor {
    FIELD(u8, byte_05, 0x05)  // cleared at set-up
    FIELD(u8, countdown, 0x07)
    FIELD(u32, model_34, 0x34)
    FIELD(u32, model_38, 0x38)
    FIELD(u32, model_3C, 0x3C)
    ARRAY(Piece, pieces, 0x50)
};

}  // namespace stage_j::tumbling_cluster
