// The companion: an actor that rides on the object that spawned it, or hops about the stage, and plays a closing
// sequence at its end. Only one is ever made.
#pragma once

#include "game/game.h"

namespace stage_z::companion {

/// Values of variant.
enum Mode : u8 { riding, hopping };

/// Values of ride_mode while riding.
enum Ride : u8 { waiting_for_parent, following, dropping };

struct Companion : Actor {
    // Cleared at set-up; nothing of the companion's reads them.
    FIELD(u8, cleared_47, 0x47)
    FIELD(u16, cleared_5a, 0x5A)
    FIELD(u16, cleared_5c, 0x5C)
    FIELD(u8, ride_mode, 0x5E)
    NESTED(MatrixRow, perch, 0x60)  // where it sits, from its parent's position
};

/// The parent's fields that it goes by.
struct Carrier : Actor {
    FIELD(u8, carrying, 0x5F)
    FIELD(s16, ready, 0x62)
};

inline constexpr Routine companion_behaviour{0x80126E4C};
/// (companion, parent): one frame on the parent, with a bob.
inline constexpr Routine ride_on_parent{0x80126B34};
/// (companion): one frame of hopping about.
inline constexpr Routine hop_about{0x80126CD4};

}  // namespace stage_z::companion
