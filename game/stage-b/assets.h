// Stage B's resident set-up arguments, the overlay-data table and byte that its set-ups hand on, and the two forms in
// which the stage appears.
#pragma once

#include "game/game.h"
#include "game/table_set_up_actor.h"

namespace stage_b_assets {

using namespace actor_presets;
using namespace table_set_up_actor;

/// Bit 0x10 of progress_800BFE56 picks the stage's form: clear, the depth-cued form; set, the plain form.
inline bool stage_in_plain_form(u32 half) { return half & 0x10; }
inline bool stage_in_plain_form() { return stage_in_plain_form(progress_800BFE56); }
/// The same bit, named by its value.
inline bool progress_800BFE56_bit_0x10() { return stage_in_plain_form(); }

/// Values of the second argument of resident_80051B70, the set-up call, and of resident_80051B04, to which the handlers
/// pass the records that they fill.
inline constexpr s32 set_up_argument_1 = 1, set_up_argument = 12, set_up_argument_18 = 18;

/// The overlay-data byte that set-up blocks hand to resident_80051B70 as its third argument, with 12 as its second.
inline constexpr Cell<u8> set_up_id_80141AB7{0x80141AB7};

/// A table in the overlay's data whose address this stage's actor kinds hand to resident routines; no body reads it.
inline constexpr Address table_80144404 = 0x80144404;

/// A table in the overlay's data whose address the set-ups hand to resident_80077B38; no body reads it.
inline constexpr Address table_80144360 = 0x80144360;

/// Stores the resource word 0x800ECF80 at +0x3C and calls resident_80077B38 with that table in a1 and an index in a2;
/// what the resident routine does with them lies outside.
inline Call call_80077B38_with_table(Ptr<Actor> actor, s32 index) {
    actor->resource() = resource_800ECF80;
    return resident_80077B38(actor, table_80144360, index);
}

/// The whole units only.
inline void copy_position(Ptr<Actor> to, Ptr<Actor> from) {
    to->x() = from->x();
    to->y() = from->y();
    to->z() = from->z();
}

}  // namespace stage_b_assets
