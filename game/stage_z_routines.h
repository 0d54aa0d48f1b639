// Routines of stage Z that objects in several of its folders call or install, each under one name.
#pragma once

#include "game/game.h"

// ---- set-up ----

/// (object, 0): gives a walking object its jointed model, size and flags on its first frame. Zero: try again.
inline constexpr Routine set_up_jointed_object{0x8011EB84};

// ---- contacts ----

/// (record): 1 when the record may touch things in the zone that the contacts look at now, and then it is stacked
/// for them; else 0.
inline constexpr Routine stack_if_in_reach{0x8012B118};
