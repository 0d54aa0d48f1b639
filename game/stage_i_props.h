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

/// The props' event step: each waits for its own threshold, from 3 to 9.
inline constexpr Cell<u8> prop_event_step{0x800BFA28};
