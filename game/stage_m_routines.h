// Routines and globals of stage M that more than one of its folders names.
#pragma once

#include "game/actor.h"
#include "game/game.h"

namespace stage_m {

/// (record): the state machine's driver, the behaviour routine that `machine_actor` runs between its sequences.
inline constexpr Routine state_machine_driver{0x8010FC1C};
/// (record): the scripted path sequence that the driver's set-up installs in its place, once.
inline constexpr Routine scripted_sequence{0x80110118};
/// (record): the script that leads the path sequence in, one step a frame.
inline constexpr Routine sequence_script{0x8010F144};

/// The child that the state machine's set-up makes; the path sequence takes it along. Stage H keeps its path
/// object in the same scratch word.
inline constexpr Cell<Ptr<Actor>> machine_child_ptr{0x1F800254};

}  // namespace stage_m
