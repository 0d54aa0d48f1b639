// Routines of stage O that objects in several of its folders call, each under one name.
#pragma once

#include "game/game.h"

namespace stage_o {

// ---- contacts of a subject record with a listed record and the listed record's link record ----

/// (subject, listed, link): contact with a cylinder of type 17.
inline constexpr Routine meet_cylinder{0x80109AA0};
/// (subject, listed, link): lands the subject on a tilted slab of type 8, or puts it against the slab's underside.
inline constexpr Routine meet_tilted_slab{0x80109E04};
/// (subject, listed, link): cylinder contact with a listed record of type 71, measured from its link record.
inline constexpr Routine meet_link_cylinder{0x801097BC};

}  // namespace stage_o
