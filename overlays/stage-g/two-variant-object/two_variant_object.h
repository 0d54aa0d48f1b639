// An object of two variants. The first waits for its signal, hops in an arc to a fixed point, hops once more in place
// and then trades values with the scene phase; the second waits to be touched and then plays a row of scripts, which
// its mode picks and which either start it over or end it.
#pragma once

#include "game/actor.h"
#include "game/main_actor.h"
#include "game/progress.h"
#include "game/resident.h"
#include "game/resources.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-g/assets.h"
#include "game/stage-g/objects.h"
#include "runtime/blocks.h"

namespace stage_g::two_variant_object {

struct TwoVariantObject : Actor {
    FIELD(s16, fall_rate, 0x50)  // the hopping variant's gain in vertical speed per frame, 8.8
    FIELD(u8, mode, 0x5E)        // the sequence variant's: picks its scripts and how its row ends
    FIELD(Ptr<Record>, first_part, 0xD0)
    FIELD(Ptr<Record>, second_part, 0xDC)
};

struct Variant {
    enum : u8 { hopping, sequence };  // the second waits to be touched and then plays a sequence of scripts
};

/// TwoVariantObject::mode.
struct Mode {
    enum : u8 { first_row, start_over, last_row };
};

// Overlay data that the resident routines read.
inline constexpr Address hopping_states = 0x8012A214, sequence_states = 0x8012A3C0;
inline constexpr Address part_table = 0x801290E0;

// The routines of the class.
inline constexpr Routine hopping_handler{0x8011C2A0}, sequence_set_up{0x8011C9C8}, sequence_handler{0x8011CA78},
    wait_for_contact{0x8011CB20}, play_script_row{0x8011CBD4}, act_on_mode{0x8011C710}, close_row{0x8011CCD0};

}  // namespace stage_g::two_variant_object
