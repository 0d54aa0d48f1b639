// What the sequence-playing objects share: set up through the resident state table routines, they wait until their
// sequence status reads finished; the staged and the triggered objects start theirs when their flag byte +0x2B reads
// `trigger_value`.
#pragma once

#include "game/compare_tree.h"
#include "game/game.h"

namespace stage_e::sequence_objects {

/// The record of the sequence-playing classes.
struct SequenceObject : Actor {
    FIELD(u8, call_flag, 0x01)       // while nonzero the driver calls resident_800518FC each running frame
    FIELD(u8, sequence_index, 0x06)  // the triggered sequences' index within state 1
};

/// The value of flag byte +0x2B that is the trigger.
constexpr u8 trigger_value = 3;

/// resident_object_set_state_table with the actor and the two addresses that each caller gives.
inline Call set_state_table(Ptr<Record> actor, Address a1_address, Address a2_address) {
    return resident_object_set_state_table(actor, a1_address, a2_address);
}

}  // namespace stage_e::sequence_objects
