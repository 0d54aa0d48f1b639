// The three-variant actor: by the progress flags it either roams from a fixed point with the child actor that it
// spawns (variants 0 and 2), or waits at another point until two progress bytes allow it and answers its trigger with
// gated sequences (variant 1).
#pragma once

#include "game/progress.h"
#include "game/resources.h"
#include "game/stage-f/support.h"

namespace stage_f_three_variant {

using namespace stage_f;

struct ThreeVariantActor : Actor {
    FIELD(u8, request_byte, 0x01)
    FIELD(u8, variant_sub_state, 0x05)  // its sub-state of the variant body
    FIELD(u8, sub_state_step, 0x06)     // its step byte, within a sub-state
    FIELD(Ptr<Actor>, child, 0x10)
    FIELD(u8, event_code, 0x2B)  // of the frame
    FIELD(u16, countdown, 0x40)  // of the phase of a motion, in frames
    FIELD(u16, countdown_start, 0x42)
    FIELD(s16, target_heading, 0x60)
};

struct Variant {
    enum : u8 { roaming, waiting, roaming_without_change };
};

/// What the set-up writes to +0x7B and hands to resident_80041718.
inline constexpr u8 value_23 = 23;

}  // namespace stage_f_three_variant
