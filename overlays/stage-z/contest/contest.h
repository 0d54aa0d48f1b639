// The contest: three objects, one for each group, that take turns through shared bytes and play bouts in which the
// group that a random draw chose wins.
#pragma once

#include "game/compare_tree.h"
#include "game/game.h"

namespace stage_z::contest {

struct Contestant : Actor {
    FIELD(s16, cue_latch, 0x60)  // the cue of the watched animation frame has been answered
};

/// The groups, in bits 4-7 of the group-and-bout word and in bits 4-5 of contest_choice.
constexpr u32 group_mask = 0x30;

/// Values of scene_signal between the objects of a bout.
enum Signal : u8 { no_signal = 0, bout_won = 1, bout_lost = 2 };

/// Set while a bout is open.
inline constexpr Cell<u8> bout_open{0x800BF9BD};

}  // namespace stage_z::contest
