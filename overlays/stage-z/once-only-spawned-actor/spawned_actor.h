// The once-only spawned actor: an actor that stays on the parent that spawned it, or hops at a fixed point of the
// stage, and runs a table-driven closing sequence. Once one has finished, the spawner makes no further one.
#pragma once

#include "game/game.h"
#include "game/springy.h"

namespace stage_z::once_only_actor {

/// Bit 0 of progress_800BFA49: the spawner's once-only gate, which the finish step sets.
inline constexpr u8 once_only_gate = 0x01;
/// Bit 0x80 of progress_800BF9CC: the bit that makes a mode-0 actor drop off its parent.
inline constexpr u8 companion_drop_bit = 0x80;

/// Values of mode.
enum Mode : u8 { on_parent, hopping };

/// Values of the main state byte +4.
struct MainState {
    enum : u8 { set_up, active, closing, final };
};

/// Values of sub_mode in mode 0.
enum SubMode : u8 { waiting, following, dropping };

struct SpawnedActor : Actor {
    FIELD(u8, mode, 0x03)
    // Written 0 at set-up.
    FIELD(u8, byte_47, 0x47)
    FIELD(u16, half_5A, 0x5A)
    FIELD(u16, half_5C, 0x5C)
    FIELD(u8, sub_mode, 0x5E)                 // in mode 0
    NESTED(ShortTriple, parent_offset, 0x60)  // the local offset on the parent
};

// The parent record of mode 0 is the second object whose start spawned the actor, read as that object's springy record:
// its +0x5F with its variant flag, both nonzero, lets the actor start following, and +0x5F nonzero keeps the bob
// going; its linked record is handed to resident_80051D90.
using springy::Springy;

/// (actor): the actor's behaviour routine.
inline constexpr Routine handler{0x80126E4C};
/// (actor, parent): one frame on the parent, with a bob.
inline constexpr Routine follow_with_bob{0x80126B34};
/// (actor): one frame of the hop.
inline constexpr Routine hop{0x80126CD4};

}  // namespace stage_z::once_only_actor
