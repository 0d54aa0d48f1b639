// What stage M's chain passes share beside the list kinds of game/: list 1's kind 18, which game/'s list kinds don't
// hold.
#pragma once

#include "game/compare_tree.h"
#include "game/object_walk.h"
#include "game/scratchpad.h"
#include "game/stage-m/routines.h"

namespace stage_m::chain_passes {

/// The kind of list 1 that the resident program is handed before the chain record meets it as it meets a plank.
constexpr u8 handed_on_kind = 18;

}  // namespace stage_m::chain_passes
