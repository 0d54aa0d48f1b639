// What the linked object's state machine and its shared decisions have in common: the object record, the routine
// that decides and the modes of resident_80062A30.
#pragma once

#include "game/game.h"
#include "game/main_actor.h"
#include "game/side_masks.h"

namespace stage_h::linked_object {

/// The object record: an actor_record extended beyond +0x160, with the fields of that extended layout.
using ObjectRecord = MainActor;

/// Counts +0x42 up and makes the shared decisions; it lies at the same distance from the state machine in every copy.
inline constexpr Routine decide_routine{0x8010B2F8};

/// The modes that resident_80062A30 is given.
enum Mode80062A30 { mode_0, mode_1, mode_3 = 3 };

}  // namespace stage_h::linked_object
