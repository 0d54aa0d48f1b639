// The runaway: a figure that takes flight when the main actor first comes near, and later comes back in one leap.
#pragma once

#include "game/game.h"

namespace stage_a::runaway {

enum Motion { standing, stepping, hurrying };
inline constexpr int blend_time = 4;
inline constexpr int jump_sound = 7;

/// The part whose model changes when it comes back, and at which the leg to a target makes its extra record.
inline constexpr int trailing_part = 6;

/// What a step routine answers.
inline constexpr Int finished{v0};

inline Call take_up(Ptr<Actor> self, Motion motion) { return resident_80041718(self, motion, blend_time); }

/// Returns the record of an effect that follows its parent, or 0.
inline Call spawn_trail(s32 effect) { return spawn_effect_at_point(effect, 0, -30); }
inline constexpr Ref<EffectActor> new_trail{v0};

inline void adopt_trail(Ptr<Actor> self) {
    if (new_trail) new_trail->parent() = self;
}

}  // namespace stage_a::runaway
