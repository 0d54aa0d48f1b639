// The objects of the first two lists as the stage's contact routines see them, and the routines of this folder that
// call one another.
#pragma once

#include "game/contact_steps.h"
#include "game/main_actor.h"
#include "game/main_actor_contact.h"
#include "game/object_walk.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/services.h"

namespace stage_h::list_contacts {

/// The direction of the contact as the turn tests read it: its low half alone.
inline constexpr Cell<u16> contact_angle_low{contact_angle.address};

/// An object of kind 106, of the first list.
struct PushedObject : Actor {
    FIELD(s16, side_angle, 0x60)  // the turn code is the side of it from which the contact comes
    FIELD(u8, pushed_here, 0xBF)  // in one area: nonzero has a pouncing record push it off instead
};

/// An object of kind 211, of the first list.
struct FacedObject : Actor {
    FIELD(u8, facing_side, 0x46)  // bit 0: the record is turned half a turn from its path's direction
};

/// The record about which an object of kind 7 swings, through its `part(0)` word.
struct SwingCentre : Record {
    FIELD(s16, swing_angle, 0x0C)
    FIELD(u16, x, 0x2C)
    FIELD(u16, y, 0x30)
    FIELD(u16, z, 0x34)
};

/// An object of the second list.
struct SwingingObject : Actor {
    static constexpr u8 marked_kind = 4;  // a mover that lands under one of this kind marks it

    FIELD(u8, landing_mark, 0x46)
    FIELD(u8, contact_form, 0x47)  // kind 23: 2 has it met as a part cylinder about its centre
    FIELD(Ptr<SwingCentre>, centre, 0xC0)
};

/// Stage H's kinds in the two lists.
struct ListKind {
    enum : u8 { swinging = 7, handed = 18, centred = 23, pushed = 106, faced = 211 };
};

/// (record, object): the reaction to an object of kind 106.
inline constexpr Routine kind_106_reaction{0x80109458};
/// (record, object, centre): the contact with the swing point of an object of kind 7; a ContactResult, 0 for none.
inline constexpr Routine swing_point_contact{0x80109ED8};
/// (record, object, centre): stage B's contact of a record with an object's part cylinder.
inline constexpr Routine part_cylinder_contact{0x80109808};

}  // namespace stage_h::list_contacts
