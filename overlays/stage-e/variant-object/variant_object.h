// The variant object of behaviour set E: a stage object that picks one of seven forms from the saved game and then
// plays state tables in a cycle of four behaviour states, each step started by a trigger, a finished table or the
// main actor's approach.
#pragma once

#include "game/game.h"
#include "game/stage-e/routines.h"

namespace stage_e::variant_object {

struct VariantObject : Actor {
    FIELD(u8, form, 0x5E)  // 0 to 6: picks the entries of the state-table rows below
};

/// Values of Actor::state.
enum Cycle : u8 { awaiting_trigger, opening, answering, arriving };

}  // namespace stage_e::variant_object
