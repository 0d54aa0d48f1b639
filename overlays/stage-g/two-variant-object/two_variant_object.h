// An object of two variants. Variant 0 waits for progress byte 0x800BF9FE to read 3, hops in an arc to a fixed point,
// hops once more in place, writes 7 to progress byte 0x800BF9FA, waits for 10 there and offers 2 in byte +0x70;
// variant 1 waits for a contact value and then runs a sequence of steps, whose descriptors its mode picks and which
// either start it over or end it.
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
    FIELD(u8, set_up_step, 0x05)      // in lifecycle 0: 0 while not yet armed
    FIELD(u8, phase_05, 0x05)         // in lifecycle 1: the phase of the variant
    FIELD(s16, x_step, 0x48)          // the hopping variant's x step per frame, 8.8
    FIELD(s16, y_velocity, 0x4A)      // the hopping variant's y velocity per frame, 8.8
    FIELD(s16, z_step, 0x4C)          // the hopping variant's z step per frame, 8.8
    FIELD(s16, y_acceleration, 0x50)  // the hopping variant's y acceleration per frame, 8.8
    FIELD(u8, mode, 0x5E)             // the sequence variant's: picks its descriptors and how its sequence ends
    FIELD(Ptr<Record>, word_D0, 0xD0)
    FIELD(Ptr<Record>, word_DC, 0xDC)
};

struct Variant {
    enum : u8 { hopping, sequence };  // variant 1 waits for a contact value and then runs a sequence of steps
};

/// TwoVariantObject::mode.
struct Mode {
    enum : u8 { mode_0, mode_1, mode_2 };
};

// Overlay data that the resident routines read.
inline constexpr Address hopping_states = 0x8012A214, sequence_states = 0x8012A3C0;
inline constexpr Address block_801290E0 = 0x801290E0;

// The routines of the class.
inline constexpr Routine hopping_handler{0x8011C2A0}, set_up_sequence{0x8011C9C8}, sequence_handler{0x8011CA78},
    wait_for_contact{0x8011CB20}, run_sequence{0x8011CBD4}, act_on_mode{0x8011C710}, run_phase_3{0x8011CCD0};

}  // namespace stage_g::two_variant_object
