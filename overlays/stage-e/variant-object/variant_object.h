// The variant object of behaviour set E: a stage object that picks one of seven forms from the saved game and then
// plays state tables in a cycle of four behaviour states, each step started by a trigger, a finished table or the
// drop of ref_position's z.
#pragma once

#include "game/game.h"
#include "game/stage-e/routines.h"

namespace stage_e::variant_object {

struct VariantObject : Actor {
    FIELD(u8, form, 0x5E)  // 0 to 6: picks the entries of the state-table rows below
};

/// Values of Actor::state: each has its worker, and state 3 is the one that the late-progress set-up selects.
enum Cycle : u8 { state_0, state_1, state_2, state_3 };

}  // namespace stage_e::variant_object
