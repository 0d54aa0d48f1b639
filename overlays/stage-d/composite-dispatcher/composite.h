// The dispatched composite actor: an actor that owns a row of sub-records and runs one handler a frame by its type
// byte. Its record, and the routines of its family that its handlers call.
#pragma once

#include "game/game.h"
#include "game/stage-d/routines.h"

namespace stage_d::composite {

struct Composite : Actor {
    FIELD(u8, refresh, 0x01)                // while set, every working pass ends by updating the sub-records
    FIELD(u8, type, 0x05)                   // picks the handler
    FIELD(u8, byte_2B, 0x2B)                // cleared at the end of a working pass
    FIELD(s16, angular_speed, 0x48)         // 256 = one angle unit per frame
    FIELD(s16, angular_acceleration, 0x4E)  // added to the angular speed every moving frame
    FIELD(u16, variant_bits, 0x60)
    FIELD(u16, angle_limit, 0x64)
    FIELD(s16, lower_limit, 0x64)  // stage D's composite dispatcher
    FIELD(u16, mode, 0x78)
    FIELD(u16, half_7A, 0x7A)  // bit 1: the handlers return at once
    NESTED(Matrix, transform_block,
           0x98)  // from its angle triple: the parent block of every sub-record that hangs on it
};

/// Bits of Composite::variant_bits.
struct VariantBit {
    enum : u16 {
        bit_0 = 1,  // picks the block builder of the ordinary sub-records, and the second angle of the special ones
                    // from sub-record 1
        part_3_special = 2,
    };
};
inline constexpr u16 variant_mode_mask = 0xF0, variant_mode_0x40 = 0x40;

/// Bits of Composite::mode.
struct ModeBit {
    enum : u16 {
        reacted = 1,  // the progress reaction has fired and waits for another value
        bit_1 = 2,
        bit_15 = 0x8000,
    };
};

// ---- the family's routines ----

inline constexpr Routine run_update_sub_records{0x8012E8A8};
inline constexpr Routine run_step_to_limit{0x8012F494}, run_swing_handler{0x8012F5B4}, run_turn_handler{0x8012FD88};
/// (actor): swings part 1's second angle about its rest value.
inline constexpr Routine part_swing{0x80130524};
/// (actor, permission): classifies the push +0x48 as 0, 1 or 2 by the mode bits of byte +0x29; with permission, also
/// sets the push change +0x4E.
inline constexpr Routine test_push_direction{0x80130788};
/// (actor): 1 as soon as resident_80077A4C reports nonzero for a part's offset from part 0, else 0.
inline constexpr Routine test_part_offsets{0x80130AC4};
/// (actor): marks the neighbours of a turned part.
inline constexpr Routine start_pair{0x80131134};
/// (actor): aims part 1's first angle at the target that the variant names.
inline constexpr Routine set_up_turn{0x801313C4};
/// (actor): fits the lengths of parts 2 and 3 to part 1's first angle.
inline constexpr Routine place_side_parts{0x801314B4};
/// (actor): refreshes the flagged parts, one or two by the variant.
inline constexpr Routine group_driver{0x801316CC};
/// (actor, part index, reference flag): marks the neighbours of one part.
inline constexpr Routine start_picked_pair{0x80131768};
/// (parent, word): a new actor, made once while bit 7 of progress byte 0x800BF823 is clear.
inline constexpr Routine spawn_once{0x80146348};
/// The code that the card file overlay leaves in high RAM; the host runs whatever is there.
inline constexpr Routine high_ram_handler{0x8018C820};

}  // namespace stage_d::composite
