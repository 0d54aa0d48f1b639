// Routines of stage J that objects in several of its folders call, each under one name.
#pragma once

#include "game/game.h"

// The flow control's passes and the contact steps that they hand list records to.
/// (actor, listed record, its part 0): stage B's contact with a record measured at its part.
inline constexpr Routine stage_j_meet_part_cylinder{0x801097FC};
/// (actor, kind-19 record, its reference record): the contact with a margined upright cylinder.
inline constexpr Routine meet_margined_cylinder{0x80109C00};
/// (actor, kind-101 record): that kind's contact reaction.
inline constexpr Routine meet_kind_101_record{0x8010944C};
/// (actor): the main actor against the active records of the first list.
inline constexpr Routine first_list_pass{0x8010A0C8};
/// The passes that the phase dispatcher runs on every run, in this order; none takes an argument: the chain against
/// the first list, the chain against the second, the first list against the second.
inline constexpr Routine chain_with_first_list{0x8010A234}, chain_with_second_list{0x8010A3D8},
    first_list_with_second{0x80109F08};
/// (main actor): takes the main actor's pending state request.
inline constexpr Routine take_state_request{0x80109AE0};
