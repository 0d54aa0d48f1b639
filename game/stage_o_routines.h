// Routines of stage O that several of its folders call, by their addresses.
#pragma once

#include "game/game.h"

namespace stage_o {

/// (record, listed record, link) → 1 when the record's hand point is on or near the listed record; it then ends
/// the list pass and leaves the link in held_part_ptr.
inline constexpr Routine test_support_contact{0x8010A870};
/// (record, slab, link) → 1 when the record's second point is at an end of the tilted slab, which it then takes.
inline constexpr Routine test_slab_end_grip{0x8010A55C};

}  // namespace stage_o
