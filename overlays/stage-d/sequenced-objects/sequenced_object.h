// The sequenced objects: each plays a state table picked by the saved game and walks through a fixed row of steps on
// its sub-state, handing over to the table between them through its sequence status.
#pragma once

#include "game/game.h"
#include "game/stage-d/routines.h"

namespace stage_d::sequenced_objects {

inline constexpr Table<u32> state_table_list{0x80149E50};

/// Starts the state table that the saved game picks.
inline Call start_chosen_table(Ptr<Actor> self) {
    return resident_object_set_state_table(self, resident_8001B860,
                                           state_table_list[u32(at<u8>(progress_800BF830.address))]);
}

/// Hands the step over to the state table, and moves on to the next.
inline void end_step(Ptr<Actor> self) {
    u8 step = self->sub_state();
    self->sequence_status() = SequenceStatus::playing;
    self->sub_state() = step + 1;
}

}  // namespace stage_d::sequenced_objects
