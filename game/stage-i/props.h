// Stage I's prop family: records that share one behaviour routine, which runs a set-up and an update chosen by type.
#pragma once

#include "game/actor.h"

/// The behaviour routine of every prop: by the lifecycle byte it sets the prop up, runs its update or hands it to
/// resident_8007A624; spawners store it in Actor::behaviour.
inline constexpr Routine prop_behaviour{0x8011187C};

/// A prop. Its type (0 to 7; others select nothing) picks its set-up and its update through tables in the overlay's
/// data; the sub-state of its update is Actor::sub_state_05 (the stand-alone updates' state, Actor::state), its trigger
/// mode Actor::mode_byte (written with the parent by its spawner) and the record that resident_8007E038 gave it, the
/// linked record, Actor::linked_record_14 (the trigger sets its lifecycle to 3).
struct Prop : Actor {
    FIELD(u8, type, 0x03)
    FIELD(u8, lifecycle, 0x04)
    FIELD(u8, byte_46, 0x46)                 // where its role is not known
    FIELD(u8, byte_47, 0x47)                 // the sprite set-ups clear it
    FIELD(s16, vertical_acceleration, 0x50)  // added to the vertical speed after each motion step
    FIELD(u16, heading_copy, 0x5A)           // a copy of the heading at set-up, or 0
    FIELD(u16, half_5C, 0x5C)                // the sprite set-ups clear it
    FIELD(s16, run_counter, 0x60)
    FIELD(u8, byte_BF, 0xBF)  // where its role is not known
};

/// The parent record of a prop (its +0x10), whose words +0xD8 and +0xCC the follower call hands to resident_8004BD64.
struct PropParent : Actor {
    FIELD(u32, word_CC, 0xCC)
    FIELD(u32, word_D8, 0xD8)
};
