// The dispatched composite actor: an actor that owns a row of sub-records and, in its working state, runs the type
// handler that its type byte picks. Its record, and the routines of its family that its handlers call.
#pragma once

#include "game/game.h"
#include "game/stage-d/actor_subrecord.h"
#include "game/stage-d/routines.h"

namespace stage_d::composite {

struct Composite : Actor {
    FIELD(u8, refresh, 0x01)    // while set, every working pass ends by updating the sub-records
    FIELD(u8, call_gate, 0x01)  // the swing and turn handlers: nonzero makes their resident calls
    FIELD(u8, type, 0x05)       // picks the handler
    FIELD(u8, number_of_sub_records, 0x08)
    FIELD(u8, byte_2B, 0x2B)                // cleared at the end of a working pass
    FIELD(s16, angular_speed, 0x48)         // 256 = one angle unit per frame
    FIELD(s16, half_48, 0x48)               // where its role is not given
    FIELD(s16, angular_acceleration, 0x4E)  // added to the angular speed every moving frame
    FIELD(s16, half_4E, 0x4E)               // where its role is not given
    FIELD(u16, variant_bits, 0x60)
    FIELD(u16, angle_limit, 0x64)
    FIELD(s16, lower_limit, 0x64)  // the swing handler's lower angle limit
    FIELD(u16, mode, 0x78)
    // bit 1: the swing handler returns at once, the handler at 0x8012F494 after its entry step
    FIELD(u16, half_7A, 0x7A)
    NESTED(Matrix, transform_block,
           0x98)  // from its angle triple: the parent block of every sub-record that hangs on it
};

/// Bits of Composite::variant_bits.
struct VariantBit {
    enum : u16 {
        bit_0 = 1,  // picks the block builder of the ordinary sub-records, and the second angle of the special ones
                    // from sub-record 1
        sub_record_3_special = 2,
        twelve_sub_records = 2,  // the set-up's: with bit 0, twelve sub-records rather than seven, row 3 among them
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
/// (actor): by the sub-state byte +6, swings the second angle of sub-record 1 about the rest value +0x70.
inline constexpr Routine part_swing{0x80130524};
/// (actor, permission): 0, 1 or 2 from the flag byte +0x29 and the halves +0x44 and +0x48; with permission, and while
/// +0x78 is 0, also sets +0x4E.
inline constexpr Routine test_push_direction{0x80130788};
/// (actor): 1 or 0, from main_actor's byte +0x2A and the answers of resident_80077A4C for the offsets of sub-records
/// from sub-record 0.
inline constexpr Routine test_part_offsets{0x80130AC4};
/// (actor): stores 1 to the flag bytes +0x3E of sub-records j and j + 1 for the sub-record k named by +0x7A.
inline constexpr Routine start_pair{0x80131134};
/// (actor): while the sub-state is 0, picks a target for sub-record 1's first angle and sets +0x48 from it.
inline constexpr Routine set_up_turn{0x801313C4};
/// (actor): the s16 +4 of sub-records 2 and 3 from sub-record 1's first angle and +0x6A.
inline constexpr Routine place_side_parts{0x801314B4};
/// (actor): while bit 2 of +0x60 is set, calls func_80130D5C once or twice by bit 1.
inline constexpr Routine group_driver{0x801316CC};
/// (actor, sub-record index k, reference flag): stores 1 to the flag bytes +0x3E of sub-records j and j + 1.
inline constexpr Routine start_picked_pair{0x80131768};
/// (parent, word): a new actor, made only while bit 7 of progress byte 0x800BF823 is clear; making it sets the bit.
inline constexpr Routine spawn_once{0x80146348};
/// An address in the high-RAM overlay region, no entry of any module: the host runs whatever code is there.
inline constexpr Routine high_ram_handler{0x8018C820};

}  // namespace stage_d::composite
