// What stage G's object classes share: the class table that every class driver hands to the state-table set-up, and
// the values of the marker byte that paces their sequences.
#pragma once

#include "game/game.h"

namespace stage_g_classes {

/// The second argument of resident_object_set_state_table in every class driver of stage G.
inline constexpr Address class_table{0x80139240};

/// Actor::script_status as the classes write it when they hand a sequence over; the sequence writes
/// ScriptStatus::finished once it has played.
inline constexpr u8 sequence_handed = 2, sequence_started = 1;

}  // namespace stage_g_classes
