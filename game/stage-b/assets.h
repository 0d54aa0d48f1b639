// The models and sprites of stage B, and the two forms in which the stage appears.
#pragma once

#include "game/game.h"
#include "game/sprite_actor.h"

namespace stage_b_assets {

using namespace actor_presets;
using namespace sprite_actor;

/// Until it is freed the stage lies in fog.
inline bool stage_is_freed(u32 areas) { return areas & 0x10; }
inline bool stage_is_freed() { return stage_is_freed(area_bits); }

inline constexpr s32 common_models = 1, stage_models = 12, effect_models = 18;  // banks

/// The model number that the nine-kind actor hands resident_80051B70 with bank 12, which a prop shows too.
inline constexpr Cell<u8> model_80141AB7{0x80141AB7};

inline constexpr Address sprite_table = 0x80144360;

inline Call attach_stage_sprite(Ptr<Actor> actor, s32 sprite) {
    actor->resource() = resource_800ECF80;
    return attach_sprite(actor, sprite_table, sprite);
}

/// The whole units only.
inline void copy_position(Ptr<Actor> to, Ptr<Actor> from) {
    to->x() = from->x();
    to->y() = from->y();
    to->z() = from->z();
}

}  // namespace stage_b_assets
