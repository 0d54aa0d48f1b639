// The four-variant actor: variants 0 and 2 follow their parent at an offset once it releases them, variant 1 runs in
// one of two modes, and variant 3, which no spawner here makes, calls resident_8007778C and, on a nonzero answer,
// resident_8004B374.
#pragma once

#include "game/game.h"
#include "game/table_set_up_actor.h"

namespace four_variant_actor {

struct FourVariantActor : table_set_up_actor::TableSetUpActor {
    FIELD(u8, kind_active_byte, 0x00)  // set to 1 or 2 when the actor becomes active
    FIELD(u8, first_frame_marker, 0x05)
    FIELD(u8, mode, 0x5E)          // of variant 1: 0 or 1, written by its spawner
    FIELD(s16, flag_number, 0x60)  // of variant 2: its two bits of progress_800BF9EA
    NESTED(ShortVector, vector_60,
           0x60)  // variant 0's offset from the parent; in variant 1's mode 1, the fifth argument of resident_8004BD64
    NESTED(ShortVector, variant_2_offset, 0x64)  // variant 2's offset from the parent
};

enum Variant : u8 { variant_0, variant_1, variant_2, variant_3 };

// "the behaviour routine", which the spawners hand on
inline constexpr Routine four_variant_actor_routine{0x80118240};

}  // namespace four_variant_actor
