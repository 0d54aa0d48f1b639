// The variant object of behaviour set E: a stage object that picks one of seven variants (Actor::variant_byte) from the
// progress bytes and then, in four behaviour states, hands resident_80040D68 state tables, each step waiting for the
// flag byte +0x2B at 3, byte +0x71 at 255 or ref_position's z below 16401. States 0, 1 and 2 form a cycle; state 3,
// which the late-progress set-up selects, leads into it.
#pragma once

#include "game/game.h"
#include "game/stage-e/routines.h"

namespace stage_e::variant_object {

/// Its variant, 0 to 6, is Actor::variant_byte: the workers index their tables with it.
struct VariantObject : Actor {};

/// Values of Actor::state: each has its worker, and state 3 is the one that the late-progress set-up selects.
enum BehaviourState : u8 { state_0, state_1, state_2, state_3 };

/// State 0 acts only when the flag byte +0x2B reads flag_to_act; states 1 and 2 and sub-states 1 to 3 of state 3
/// only while the status byte +0x71 reads status_to_act.
constexpr u8 flag_to_act = 3, status_to_act = 255;

}  // namespace stage_e::variant_object
