// The type-210 actor of stage L: the record that its behaviour and its spawner share.
#pragma once

#include "game/actor.h"
#include "game/effects.h"

namespace stage_l::type_210 {

struct Type210Actor : Actor {
    FIELD(Ptr<EffectActor>, linked_record, 0x10)  // from resident_800310F4, or 0; its parent is this record
    FIELD(s16, life_timer, 0x42)
    FIELD(u8, end_cause, 0x05)
    FIELD(u8, obstacle_flag, 0x5F)      // cleared at set-up and tested every active tick; not set here
    FIELD(s16, angle, 0x60)             // from which the heading is made; not written here
    FIELD(u8, direction_byte_BE, 0xBE)  // 0 forward, nonzero reversed: the spawner keeps the low byte of its a1
};

}  // namespace stage_l::type_210
