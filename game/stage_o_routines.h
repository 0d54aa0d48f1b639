// Routines and globals of stage O that its folders call, store in one another's records or share.
#pragma once

#include "game/actor.h"
#include "game/game.h"
#include "runtime/values.h"

namespace stage_o {

using psx::Routine;

// ---- the contact module ----

/// (subject, listed record of type 103): the push of a listed record by the subject that touches it.
inline constexpr Routine push_listed_record{0x8010940C};
/// (chain record, listed record, link record): the tilted-slab contact of a chain record.
inline constexpr Routine chain_meets_slab{0x8010A138};
/// (chain record, listed record, link record): the type-71 contact of a chain record.
inline constexpr Routine chain_meets_cylinder{0x8010A9A4};

}  // namespace stage_o
