// Routines and globals of stage M that more than one of its folders names.
#pragma once

#include "game/actor.h"
#include "game/game.h"

namespace stage_m {

// ---- what the walks over the two object lists hand their entries to ----

/// The kinds of list 0 that the walks serve, and the one kind of list 1.
struct ListZeroKind {
    enum : s32 { reacting = 102, contact_79 = 79, contact_85 = 85 };
};
struct ListOneKind {
    enum : s32 { plank = 8 };
};

/// (record, entry): an entry of list 0 of kind 85 meets the record.
inline constexpr Routine meet_kind_85_entry{0x8010A93C};
/// (record, entry): an entry of list 0 of kind 79 meets the record.
inline constexpr Routine meet_kind_79_entry{0x8010A3D0};
/// (record, entry): an entry of list 0 of kind 102 turns to the record and may move, hurt or rouse itself.
inline constexpr Routine react_to_kind_102_entry{0x801093F4};
/// (record, plank, pose): a plank of list 1 with its pose record, its part(0), meets the record.
inline constexpr Routine meet_plank{0x80109630};

// ---- the three pair passes that the phase dispatcher runs each frame ----

/// (): the records of the primary chain against list 0.
inline constexpr Routine pair_chain_with_list_zero{0x8010AE50};
/// (): the records of the primary chain against list 1.
inline constexpr Routine pair_chain_with_list_one{0x8010B010};
/// (): the entries of list 0 against those of list 1.
inline constexpr Routine pair_list_zero_with_list_one{0x8010ACA8};

}  // namespace stage_m
