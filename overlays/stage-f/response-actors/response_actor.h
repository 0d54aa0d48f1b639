// The response actors of stage F: two kinds that wait in an idle state for a trigger, then run a short chain of
// table-driven steps chosen from the game's progress, and end it with calls of resident_80041438 that pass the heading
// written at set-up, until that routine reports completion.
#pragma once

#include "game/compare_tree.h"
#include "game/progress.h"
#include "game/resources.h"
#include "game/stage-f/support.h"

namespace stage_f_response {

using namespace stage_f;

struct MainState {
    enum : u8 { set_up, running, state_2, resident_8007A624_only };  // 2 and above 3: nothing
};

constexpr u8 trigger_code = 3, set_up_code = 23;
constexpr s32 resident_80041438_a2 = 256;

/// The variant bit, bit 0x80 of progress_800BFE56, picks the other set-up of the four-slot kind and the other table of
/// each pair.
inline bool variant_bit_set() { return (progress_800BFE56 & progress_800BFE56_bit_80) != 0; }

/// The heading that each kind is set up with, also the a1 of its response states' resident_80041438 calls.
constexpr s16 four_slot_heading = 1400, home_placed_heading = 0;

constexpr Routine four_slot_state_routine{0x80122F88}, home_placed_state_routine{0x801233A4}, choose_slot{0x80122E90};

}  // namespace stage_f_response
