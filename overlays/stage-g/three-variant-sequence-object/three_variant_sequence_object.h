// An object of three variants. The first stands at a fixed point, plays one sequence record and becomes the second;
// the second wanders about its home until its flag byte, set outside the class, reads 3, and then runs the closing
// sequence with its home record; the third waits for the flag byte's 3 and plays two sequence records, the number it
// stores chosen by two progress bytes.
#pragma once

#include "game/progress.h"
#include "game/resources.h"
#include "game/stage-g/objects.h"

namespace stage_g::three_variant_sequence_object {

struct SequenceObject : ClassObject {
    FIELD(u8, byte_46, 0x46)  // the wandering variant compares it with 20
};

/// The stop index that the wandering variant is given.
inline constexpr u8 variant_1_stop_index = 15;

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
