// Routines of stage M that its folders call or store in one another's records.
#pragma once

#include "runtime/blocks.h"

namespace stage_m {

using psx::Routine;

/// The machine actor's two behaviour routines, which install each other through its behaviour word: the driver and
/// the scripted introduction that walks the path.
inline constexpr Routine state_machine_driver{0x8010FC1C}, intro_sequence{0x80110118};
/// (actor): 1 when the main actor touches the actor, else 0.
inline constexpr Routine touches_main_actor{0x8010C948};
/// (actor): writes the next action kind, the state that runs it and a cleared sub-state.
inline constexpr Routine choose_next_action{0x8010CA34};
/// The machine actor's states that have routines of their own, each (actor).
inline constexpr Routine area_move_state{0x8010D1F0}, dash_state{0x8010D884}, pause_state{0x8010E0E8},
    retreat_and_spawn_state{0x8010F544}, turn_and_spawn_state{0x8010F9D8};
/// (actor, main actor): the contact response that the machine actor's mode 2 hands every frame to.
inline constexpr Routine contact_response{0x8010E22C};
/// The behaviour routine of the child that follows the machine actor on the ground.
inline constexpr Routine ground_follower{0x8010EF30};
/// The contact routines that the pair passes hand a pair to: (chain record, kind-79 entry); (chain record, plank,
/// plank pose); (list-0 entry, plank, plank pose).
inline constexpr Routine kind_79_contact{0x8010A550}, plank_contact{0x80109ACC}, plank_support_test{0x8010A6E0};
/// (list-0 entry of kind 102, kind-100 entry): the relation test that stage H's pair pass holds too.
inline constexpr Routine relate_records{0x801092BC};
/// (parent, placement mode, direction flag): makes a child of the parent; the child, or 0.
inline constexpr Routine spawn_placed_child{0x801175B8};

}  // namespace stage_m
