// What the sequence-playing objects share: set up through the resident state table routines, they play a sequence
// when their event byte reads `triggered` and wait until its status reads finished.
#pragma once

#include "game/compare_tree.h"
#include "game/game.h"

namespace stage_e::sequence_objects {

/// What a contact leaves in the event byte of an object that it sets off.
constexpr u8 triggered = 3;

/// (actor, data, state table)
inline Call set_state_table(Ptr<Record> actor, Address data, Address table) {
    return resident_object_set_state_table(actor, data, table);
}

}  // namespace stage_e::sequence_objects
