// The four-variant actor: variants 0 and 2 keep an offset from their parent until it releases them, variant 1 stands or
// is held by the main actor in mode 1, and variant 3 only shows itself.
#pragma once

#include "game/game.h"
#include "game/table_set_up_actor.h"

namespace four_variant_actor {

struct FourVariantActor : table_set_up_actor::TableSetUpActor {
    FIELD(u8, first_run_done, 0x05)
    FIELD(u8, mode, 0x5E)                     // of the held variant: 0 stands, 1 is held by the main actor
    FIELD(s16, flag_number, 0x60)             // of variant 2: its two bits of progress_800BF9EA
    NESTED(ShortVector, first_offset, 0x60)   // from the parent, of variant 0; variant 1's grip offset in mode 1
    NESTED(ShortVector, second_offset, 0x64)  // from the parent, of variant 2
};

enum Variant : u8 { variant_0, variant_1, variant_2, variant_3 };

inline constexpr Address behaviour_address = 0x80118240;

}  // namespace four_variant_actor
