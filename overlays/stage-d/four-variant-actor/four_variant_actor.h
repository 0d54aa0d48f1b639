// The four-variant actor: two that ride on a parent until it lets them go, one that stands or is held, and one that
// only shows itself.
#pragma once

#include "game/game.h"
#include "game/sprite_actor.h"

namespace four_variant_actor {

struct FourVariantActor : sprite_actor::SpriteActor {
    FIELD(u8, first_run_done, 0x05)
    FIELD(u8, mode, 0x5E)                     // of the held variant: 0 stands, 1 is held by the main actor
    FIELD(s16, flag_number, 0x60)             // of the second rider: its two bits of progress_800BF9EA
    NESTED(ShortVector, first_offset, 0x60)   // from the parent, of the first rider; the held one's grip offset
    NESTED(ShortVector, second_offset, 0x64)  // from the parent, of the second rider
};

enum Variant : u8 { first_rider, held_one, second_rider, shown_one };

inline constexpr Address behaviour_address = 0x80118240;

}  // namespace four_variant_actor
