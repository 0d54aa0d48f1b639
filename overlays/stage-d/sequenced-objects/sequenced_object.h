// The sequenced objects: each is set up with a state table that a progress byte picks and walks through a fixed
// sequence of steps on its sub-state, waiting between them on its wait byte.
#pragma once

#include "game/game.h"
#include "game/stage-d/routines.h"

namespace stage_d::sequenced_objects {

inline constexpr Table<u32> state_table_list{0x80149E50};

/// Values of the wait byte: the waiting steps run at 0, the last at 255; a step writes 2 as it ends, one writes 1.
enum WaitValue : u8 { wait_0 = 0, wait_1 = 1, step_ended = 2, wait_255 = 255 };

/// Sets the state table that the progress byte 0x800BF830 picks.
inline Call set_chosen_state_table(Ptr<Actor> self) {
    return resident_object_set_state_table(self, resident_8001B860,
                                           state_table_list[u32(at<u8>(progress_800BF830.address))]);
}

/// Ends the step: the wait byte takes 2, and the step moves on to the next.
inline void end_step(Ptr<Actor> self) {
    u8 step = self->sub_state();
    self->wait_byte() = step_ended;
    self->sub_state() = step + 1;
}

}  // namespace stage_d::sequenced_objects
