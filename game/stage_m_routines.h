// Routines and globals of stage M that more than one of its folders names.
#pragma once

#include "game/game.h"

namespace stage_m {

// The plank contacts, each (record, plank: a list-1 object of kind 8, the plank's pose: its word +0xC0).
/// The plank made solid for an actor: landing on it, bumping under it, pushed off a steep one's side.
inline constexpr Routine make_plank_solid{0x80109630};
/// A primary-chain record against the plank: the plank is pushed and the calling walk ends.
inline constexpr Routine strike_plank{0x80109ACC};
/// The actor's hand against a plank's ends: 1 when it took hold (the calling walk then ends), else 0.
inline constexpr Routine grab_plank{0x80109F7C};
/// A list-0 entry set on a plank's line when it lies close enough to it.
inline constexpr Routine support_on_plank{0x8010A6E0};

}  // namespace stage_m
