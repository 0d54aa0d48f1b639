// What stage D's object passes and its contact handlers share: the objects as the passes see them, and the reaction
// state.
#pragma once

#include "game/contact.h"
#include "game/main_actor.h"
#include "game/main_actor_contact.h"
#include "game/object_walk.h"
#include "game/stage-d/routines.h"

namespace stage_d_passes {

/// An object of the lists, with the fields that the passes read and mark.
struct ListObject : Actor {
    FIELD(u8, part_index, 0x2B)   // the face contact: the part index k of the part that it met
    FIELD(u8, direction, 0x46)    // in 256 units per turn: the acting record's heading or the contact angle
    FIELD(u8, turn_result, 0x47)  // the part contacts: it receives the result of resident_turn_direction
    FIELD(u8, face_mark, 0x47)    // the face contact: 5, 6, 7, 3 or 2, with bit 7 added by the acting record's +0x5E
    FIELD(u16, part_flags, 0x60)  // bit 1: its part 3 is tested as well as part 2
};

inline constexpr u16 tests_part_3 = 0x02;

/// A part record as the part walks read it: at 2 in its +0x16 a walk ends.
struct WalkedPart : Part {
    FIELD(s16, state, 0x16)
};
inline constexpr s16 walk_ends = 2;

/// The object that reacts to a contact: +0 is set to 3 by the caller, then these.
inline void start_reaction(Ptr<Actor> object) {
    const s32 angle = contact_angle;
    object->main_state() = 2;
    object->state() = 0;
    object->sub_state() = 0;
    object->direction_byte() = to_byte_angle(angle);
}

/// What the reaction state and the knock-back write to byte +0x00, the first of the state bytes.
inline constexpr int byte_00_3 = 3;

/// The value that the knock-back writes to the timer +0x172.
inline constexpr int knock_back_time = 120;
/// The value of progress_800BF9E5 that selects the hand-over mode of the hand-over contact and suppresses its
/// resident_8004ED94 call.
inline constexpr int hand_over_mode = 6;
/// The same value as the first list's contact pass reads it: it selects the special reaction of the resident contact
/// case, and the knock-back then makes no resident_8004ED94 call.
inline constexpr int special_reaction_mode = 6;

/// Knocks the acting record back from the last contact, in the order that the passes store it.
inline void knock_back(Ptr<MainActor> actor) {
    actor->main_state() = 2;
    actor->state() = 2;
    actor->flags() = byte_00_3;
    actor->sub_state() = 0;
    actor->timer_172() = knock_back_time;
    actor->direction_byte() = to_byte_angle(contact_angle);
}

/// The bits of the acting record's byte +0x00 that must be clear for the knock-back.
inline constexpr int blocks_knock_back = 0x06;
inline constexpr int bars_knock_back = 2;  // and above, in byte +0x144, the knock-back does not happen

}  // namespace stage_d_passes
