// What the linked object's state machine and its shared decisions have in common: the object record and its
// parent record, the routine that decides and the modes of resident_80062A30.
#pragma once

#include "game/actor.h"
#include "game/game.h"
#include "game/side_masks.h"

namespace stage_h::linked_object {

/// The parent record (the word at +0x10): its halves +0x2C, +0x30 and +0x34 are read as its x, y and z.
struct ParentRecord : Record {
    FIELD(u16, x, 0x2C)
    FIELD(u16, y, 0x30)
    FIELD(u16, z, 0x34)
};

/// The object record: an actor_record extended beyond +0x160. Of Actor's fields it keeps `state_byte_07` (the state
/// of its state machine, 0 to 6), `countdown` (+0x40, the timer in calls) and `counter` (+0x42, which the shared
/// decisions count up).
struct ObjectRecord : Actor {
    FIELD(Ptr<ParentRecord>, parent_record, 0x10)
    // the side selector, 0 or 1: which mask resets the object. Stage J's twin of the decisions runs on this record too,
    // and stage J calls the byte the mask selector, the word under which the decisions shared with stage E read it
    FIELD(u8, mask_selector, 0x147)
    FIELD(s16, parent_distance, 0x152)       // the horizontal distance from the parent
    FIELD(s16, half_154, 0x154)              // cleared by the reset
    FIELD(s16, height_above_parent, 0x156)   // the height above the parent
    FIELD(Ptr<Actor>, linked_record, 0x158)  // 0 = none
    FIELD(u8, byte_160, 0x160)               // cleared on every call of the state machine
};

/// Counts +0x42 up and makes the shared decisions; it lies at the same distance from the state machine in every copy.
inline constexpr Routine decide_routine{0x8010B2F8};

/// The modes that resident_80062A30 is given.
enum Mode80062A30 { mode_0, mode_1, mode_3 = 3 };

}  // namespace stage_h::linked_object
