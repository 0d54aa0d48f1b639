// The variant-table actor: its variant picks, through tables of the overlay's data, how it is set up and what it runs
// on every call, from a wait on the main actor's zone to the step sequences that end in four closing writes.
#pragma once

#include "game/game.h"

namespace stage_d::variant_table_actor {

struct VariantTableActor : Actor {
    FIELD(u8, sub_state_05, 0x05)     // of the run cases 0x8013931C and 0x8013947C
    FIELD(u8, animation_state, 0x05)  // the six-step sequence's, 0 to 2
    FIELD(u8, step_byte_06, 0x06)     // of the run case 0x8013947C
    FIELD(u8, step_06, 0x06)          // the four-step sequence's, 0 to 4
    FIELD(u8, sequence_step, 0x06)    // the six-step sequence's, 0 to 6
    FIELD(u32, word_28, 0x28)         // its second and fourth bytes are +0x29 and +0x2B
    FIELD(u8, flag_byte_29, 0x29)     // the flag byte that its run cases and step sequences test
    FIELD(u16, countdown, 0x40)
    FIELD(u8, byte_46, 0x46)
    FIELD(u16, half_50, 0x50)
    FIELD(u16, copy_56, 0x5A)   // of +0x56, taken at set-up
    FIELD(u8, side_flag, 0x5F)  // 0 or 1
    FIELD(u16, point_x, 0x60)   // relative to the actor's x
    FIELD(u16, point_y, 0x62)
    FIELD(u16, point_z, 0x64)  // relative to the actor's z
    FIELD(s16, half_size_a, 0x80)
    FIELD(s16, size_a, 0x82)
    FIELD(s16, half_size_b, 0x84)
    FIELD(s16, size_b, 0x86)
    FIELD(u16, saved_point_x, 0xB8)
    FIELD(u16, saved_point_y, 0xBA)
    FIELD(u16, saved_point_z, 0xBC)
    FIELD(u8, byte_BF, 0xBF)  // 1 at set-up
};

/// Bit of MainActor::byte_174 under which the six-step sequence goes on.
inline constexpr u8 sequence_bit = 4;
inline constexpr s32 value_69 = 69;
inline constexpr s32 value_23 = 23, value_15 = 15;
inline constexpr u16 start_phase_50 = 1024;

/// The four closing writes that end both sequences, with the code in the half at 0x800BF83A.
inline void closing_writes(u16 code_83A) {
    scratch_1F800236 = 1;
    progress_800BF839 = 1;
    progress_800BF80F = 2;
    progress_800BF83A = code_83A;
}

}  // namespace stage_d::variant_table_actor
