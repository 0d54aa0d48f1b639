// The record of stage K's kind-dispatched objects: one behaviour runs them all, and the kind byte picks the set-up and
// the per-frame step of each through tables in the overlay's data.
#pragma once

#include "game/game.h"

namespace stage_k {

/// The fields that the kinds' steps give a meaning. Each kind uses only some of them.
struct KindObject : Actor {
    FIELD(u8, object_kind, 0x03)  // 0-7 index the handler tables; any higher value selects nothing
    FIELD(u8, phase, 0x05)        // owned by the kind's own step
    FIELD(s16, label_length, 0x0E)
    TABLE(u8, label_text, 0x44)  // the characters of a number label
    FIELD(u8, cleared_byte, 0x47)
    FIELD(s16, label_x, 0x54)  // where a number label was set up
    FIELD(s16, label_y, 0x56)
    FIELD(s16, label_z, 0x58)
    FIELD(s16, spare_angle, 0x5A)
    FIELD(s16, extra_angle, 0x5C)
    FIELD(u8, kind_variant, 0x5E)  // set by the spawner; picks variants of the set-up
    FIELD(s16, bounce_x, 0x60)     // the base point of a bouncing motion
    FIELD(s16, bounce_y, 0x62)
    FIELD(s16, bounce_z, 0x64)
    FIELD(s16, bounce_angle, 0x66)  // 4096 to the turn
    FIELD(s16, bounce_radius, 0x68)
};

/// The behaviour word of every kind object; the spawners store it.
inline constexpr Routine kind_object_behaviour{0x80111744};

}  // namespace stage_k
