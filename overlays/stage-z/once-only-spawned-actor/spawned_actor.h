// The once-only spawned actor: an actor that follows the parent that spawned it, or hops about the stage, and plays
// a closing sequence at its end. Only one is ever made.
#pragma once

#include "game/game.h"

namespace stage_z::once_only_actor {

/// Values of mode.
enum Mode : u8 { following_parent, hopping };

/// Values of sub_mode in mode 0.
enum SubMode : u8 { waiting_for_parent, following, dropping };

struct SpawnedActor : Actor {
    FIELD(u8, mode, 0x03)
    // Cleared at set-up; nothing of the actor's reads them.
    FIELD(u8, cleared_47, 0x47)
    FIELD(u16, cleared_5a, 0x5A)
    FIELD(u16, cleared_5c, 0x5C)
    FIELD(u8, sub_mode, 0x5E)               // in mode 0
    NESTED(MatrixRow, parent_offset, 0x60)  // the local offset on the parent
};

/// The parent's fields that it goes by.
struct ParentObject : Actor {
    FIELD(u8, byte_5F, 0x5F)  // with variant_flag, nonzero lets the actor follow; its bob goes on while it is set
    FIELD(s16, variant_flag, 0x62)
};

inline constexpr Routine companion_behaviour{0x80126E4C};
/// (actor, parent): one frame on the parent, with a bob.
inline constexpr Routine follow_with_bob{0x80126B34};
/// (actor): one frame of hopping about.
inline constexpr Routine hop_about{0x80126CD4};

}  // namespace stage_z::once_only_actor
