// The objects of lists 0 and 1 as the stage's contact routines see them.
#pragma once

#include "game/contact_steps.h"
#include "game/main_actor.h"
#include "game/main_actor_contact.h"
#include "game/maths.h"
#include "game/object_walk.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-h/lists.h"
#include "game/stage-h/routines.h"

namespace stage_h::list_contacts {

/// The direction of the contact as the turn tests read it: its low half alone.
inline constexpr Cell<u16> contact_angle_low{contact_angle.address};

/// An object record of kind 106, of list 0.
struct Kind106Record : Actor {
    FIELD(s16, comparison_angle, 0x60)  // the angle against which the reversed contact angle is compared
    FIELD(u8, byte_BF, 0xBF)            // in area 14: nonzero diverts contact mode 1 to the placing outcome
};

/// An object of list 1.
struct ListOneRecord : ListedRecord {
    static constexpr u8 kind_4 = 4;  // the low-side outcome stores 30 into +0x46 of one of this kind
};

}  // namespace stage_h::list_contacts
