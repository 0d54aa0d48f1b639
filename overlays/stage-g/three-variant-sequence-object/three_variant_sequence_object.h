// An object of three variants. The first stands at a fixed point, plays one sequence and becomes the second; the
// second wanders about its home until a contact sets its flags, and then plays the five-step sequence of its home
// record; the third waits to be triggered and plays two sequences, the second chosen by game progress.
#pragma once

#include "game/progress.h"
#include "game/resources.h"
#include "game/stage-g/objects.h"

namespace stage_g::three_variant_sequence_object {

struct SequenceObject : ClassObject {
    FIELD(u8, motion_code, 0x46)  // at the roam's occasional motion, a stop leaves the motion as it is
};

/// The motion that the wandering variant stands in.
inline constexpr u8 wandering_idle_motion = 15;

struct Variant {
    enum : u8 { placed, wandering, triggered_pair };
};

/// The home record of the wandering variant, in overlay data.
inline constexpr Ptr<ObjectParameters> wander_home{0x8012C67C};

// The sequence records that the class starts.
inline constexpr Address variant_0_sequence = 0x8012C5A4, variant_2_second_sequence = 0x8012C690;

// The routines of the class.
inline constexpr Routine driver{0x80122728}, wandering_handler{0x80122404}, triggered_pair_handler{0x801225EC};

}  // namespace stage_g::three_variant_sequence_object
