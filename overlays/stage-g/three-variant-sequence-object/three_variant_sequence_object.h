// An object class of three variants. Variant 0 is set at a fixed position, plays one sequence record and becomes
// variant 1; variant 1 takes its home record and, when its flag byte, set outside the class, reads 3, runs the closing
// sequence with it; variant 2 waits for the flag byte's 3 and plays two sequence records, the number it stores chosen
// by two progress bytes.
#pragma once

#include "game/progress.h"
#include "game/resources.h"
#include "game/stage-g/objects.h"

namespace stage_g::three_variant_sequence_object {

struct SequenceObject : ClassObject {
    FIELD(u8, byte_46, 0x46)  // variant 1 compares it with 20
};

/// The stop index that variant 1 is given.
inline constexpr u8 variant_1_stop_index = 15;

struct Variant {
    enum : u8 { variant_0, variant_1, variant_2 };
};

/// The home record of variant 1, in overlay data.
inline constexpr Ptr<ObjectParameters> home_record{0x8012C67C};

// The sequence records that the class starts.
inline constexpr Address variant_0_sequence = 0x8012C5A4, variant_2_second_sequence = 0x8012C690;

// The routines of the class.
inline constexpr Routine driver{0x80122728}, variant_1_handler{0x80122404}, variant_2_handler{0x801225EC};

}  // namespace stage_g::three_variant_sequence_object
