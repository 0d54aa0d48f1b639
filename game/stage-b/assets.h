// The models and sprites of stage B, and the two forms in which the stage appears.
#pragma once

#include "game/game.h"
#include "game/table_set_up_actor.h"

namespace stage_b_assets {

using namespace actor_presets;
using namespace table_set_up_actor;

/// Bit 0x10 of area_bits picks the stage's form: clear, the depth-cued form; set, the plain form.
inline bool stage_in_plain_form(u32 areas) { return areas & 0x10; }
inline bool stage_in_plain_form() { return stage_in_plain_form(area_bits); }

/// Values of resident_80051B70's second argument.
inline constexpr s32 models_1 = 1, models_12 = 12, models_18 = 18;

/// The overlay-data byte that the set-ups of several actor kinds hand to resident_80051B70 as its third argument, with
/// 12 as its second.
inline constexpr Cell<u8> model_80141AB7{0x80141AB7};

inline constexpr Address sprite_table = 0x80144360;

inline Call attach_stage_sprite(Ptr<Actor> actor, s32 sprite) {
    actor->resource() = resource_800ECF80;
    return set_up_from_table(actor, sprite_table, sprite);
}

/// The whole units only.
inline void copy_position(Ptr<Actor> to, Ptr<Actor> from) {
    to->x() = from->x();
    to->y() = from->y();
    to->z() = from->z();
}

}  // namespace stage_b_assets
