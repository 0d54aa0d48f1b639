// Routines and globals of stage L that its folders call, store in one another's records or share.
#pragma once

#include "game/actor.h"
#include "game/game.h"
#include "runtime/values.h"

namespace stage_l {

using psx::Routine;

// The handlers that the stage object pass runs each frame; each walks the scratchpad lists itself.
/// (record, solid object): pushes the record out of a kind-72 object that it stands in.
inline constexpr Routine push_out_of_solid_object{0x80109870};
/// (main actor): the main actor against the objects of the lists.
inline constexpr Routine main_actor_contact_pass{0x80109DB8};
/// The two passes over the primary chain, the boundary pass of the kind-105 objects and the pass over object pairs.
inline constexpr Routine first_chain_contact_pass{0x80109F44}, second_chain_contact_pass{0x8010A0C0},
    kind_105_boundary_pass{0x80109CEC}, object_pair_pass{0x80109B30};
/// (main actor): holds it at the stage's boundary and takes its pending event.
inline constexpr Routine hold_at_boundary_and_react{0x8010967C};

/// The stage's boundary record, or 0: its x limit is the least x (plus a record's reach) that boundary tests allow.
struct BoundaryRecord : Record {
    FIELD(s16, x_limit, 0x2C)
};
inline constexpr Cell<Ptr<BoundaryRecord>> boundary_record_ptr{0x1F800260};

}  // namespace stage_l
