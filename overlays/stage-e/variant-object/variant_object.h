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

// The progress bytes and items of the saved game that decide the form, besides gate_enabling_progress and the two
// model switch bytes.
inline constexpr Cell<u8> answer_item_held{0x800BFAFA}, early_form_item_held{0x800BFB15};

}  // namespace stage_e::variant_object
