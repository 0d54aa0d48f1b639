// What the main actor's contact handlers of this stage share.
#pragma once

#include "game/contact.h"
#include "game/contact_steps.h"
#include "game/main_actor.h"
#include "game/main_actor_contact.h"
#include "game/object_walk.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/services.h"

namespace stage_e_contacts {

/// P, the record whose address an object keeps at +0xCC: the reference point is built on its position.
struct RecordP : Record {
    FIELD(s16, x, 0x2C)
    FIELD(s16, z, 0x34)
};

/// An object whose reference point is the position of the record at its +0xCC, shifted by these offsets.
struct PointObject : Actor {
    FIELD(s16, offset_x, 0x60)
    FIELD(s16, offset_y, 0x62)
    FIELD(s16, offset_z, 0x64)
    FIELD(Ptr<RecordP>, record_p, 0xCC)  // P, handed to the reference-point test
};

/// The main actor's state byte (+0): from 4 on, the reference-point handler does nothing.
inline constexpr u8 state_byte_limit = 4;

}  // namespace stage_e_contacts
