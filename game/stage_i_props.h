// Stage I's prop family: records that share one behaviour routine, which runs a set-up and an update chosen by type.
#pragma once

#include "game/actor.h"

/// The behaviour routine of every prop: by the lifecycle byte it sets the prop up, runs its update or releases it.
inline constexpr Routine prop_behaviour{0x8011187C};

/// A prop. Its type is Actor::variant, its trigger mode Actor::selector, its linked record Actor::companion.
struct Prop : Actor {
    FIELD(u8, model_shown, 0x46)    // 1 once the model set-up has run
    FIELD(u8, sprite_step, 0x47)    // 0 from the sprite set-ups
    FIELD(u16, speed_change, 0x50)  // added to the vertical speed on each run
    FIELD(u16, shown_heading, 0x5A)
    FIELD(u16, sprite_timer, 0x5C)
    FIELD(s16, run_counter, 0x60)
    FIELD(u8, settled, 0xBF)  // 1 from the model set-up that depends on the stretch of the area
};

// The behaviour routine's own view of the record, until the two are folded into one.
namespace stage_i_props {

/// The behaviour routine of every prop; spawners store it in Actor::behaviour.
inline constexpr Routine prop_behaviour{0x8011187C};

/// A prop. Its type picks its set-up and its update through tables in the overlay's data.
struct Prop : Actor {
    FIELD(u8, type, 0x03)                    // 0 to 7; others select nothing
    FIELD(u8, phase, 0x05)                   // the step of its update routine
    FIELD(Ptr<Actor>, linked_record, 0x14)   // from request_linked_record; the trigger ends its life
    FIELD(u8, set_up_flag, 0x46)             // set-ups store 1 here
    FIELD(u8, sprite_flag, 0x47)             // the sprite set-ups clear it
    FIELD(s16, vertical_acceleration, 0x50)  // added to vertical_speed after each motion step
    FIELD(u16, rest_heading, 0x5A)           // the heading at set-up, or 0
    FIELD(u16, sprite_word, 0x5C)            // the sprite set-ups clear it
    FIELD(u8, mode, 0x5E)                    // type 0: the trigger entry; written with the parent by its spawner
    FIELD(s16, run_counter, 0x60)
    FIELD(u8, set_up_marker, 0xBF)  // one set-up stores 1 here
};

}  // namespace stage_i_props
