// An object class of three variants. Variant 0 is set at a fixed position, runs one sequence record and becomes
// variant 1; variant 1 takes its home record and, when its flag byte, set outside the class, reads 3, runs the closing
// sequence with it; variant 2 waits for the flag byte's 3 and runs two sequence records, the number that it stores
// picked by two progress bytes.
#pragma once

#include "game/progress.h"
#include "game/resources.h"
#include "game/stage-g/objects.h"

namespace stage_g::three_variant_sequence_object {

struct SequenceObject : ClassObject {
    FIELD(u8, run_mark, 0x01)            // 1 on variant 0's run passes, in variant 2's state 1 and from func_8011CD14
    FIELD(u8, toggle, 0x05)              // in lifecycle 0: the one-frame toggle
    FIELD(u8, byte_46, 0x46)             // variant 1 compares it with 20
    FIELD(u8, number, 0x7A)              // the number that variant 2 picks
    FIELD(s16, contact_extent_80, 0x80)  // the four contact extents
    FIELD(s16, contact_extent_82, 0x82)
    FIELD(s16, contact_extent_84, 0x84)
    FIELD(s16, contact_extent_86, 0x86)
};

/// Byte +0x7B as variant 1 sets it up (0 for variants 0 and 2).
inline constexpr u8 variant_1_byte_7B = 15;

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
