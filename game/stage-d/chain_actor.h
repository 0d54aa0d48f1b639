// The chain actor: a chain of parts that sends scale pulses along itself and, given a head, morphs the head's mesh
// and makes attacks when its parent orders them. The leaping child that it makes reads it as its parent.
#pragma once

#include "game/game.h"

namespace stage_d::chain_actor {

/// The parent's orders, in its half +0x76: 1 releases the wait, 2 orders an attack (or a stop), 0 a withdrawal.
struct ChainParent : Actor {
    FIELD(s16, order, 0x76)
    FIELD(s16, release_half, 0x76)  // as the wait step reads it
    // zero at the release raises the flag byte 0x800BF821; the mode step and the emission call resident_8004ED94 only
    // while it is zero
    FIELD(s16, half_78, 0x78)
};

/// A part of the chain: the pulse that passes it, and on the head its turn and sequence.
struct ChainPart : Part {
    FIELD(s16, pulse_step, 0x10)
    FIELD(s16, pulse_limit, 0x12)
    FIELD(s16, turn_step, 0x14)
    FIELD(u8, pulse_state, 0x3E)
    FIELD(u8, head_state, 0x3F)
};

struct ChainActor : Actor {
    FIELD(u8, scale_gate, 0x01)     // nonzero: the parts' scales are handed on at the end of a step
    FIELD(u8, activity_gate, 0x01)  // the same, as the main behaviour and the emission read it
    FIELD(u8, sub_state_05, 0x05)   // of main state 1
    FIELD(u8, sub_step, 0x06)       // of the current sub-state
    FIELD(Ptr<ChainParent>, parent_record, 0x10)
    FIELD(u8, head_flag, 0x2B)
    FIELD(u8, trigger_byte, 0x2B)  // the leaping child: 0 keeps it waiting, 1 moves it to sub-state 1, 2 or more leaps
    FIELD(u16, countdown, 0x40)    // the wait step's
    FIELD(u16, frame_timer, 0x40)  // the main behaviour's
    FIELD(u16, counter, 0x42)
    FIELD(u8, direction, 0x46)
    FIELD(s8, landing_index, 0x46)  // the leaping child: the signed index of its landing table entry
    FIELD(u32, word_54, 0x54)
    FIELD(u32, word_58, 0x58)
    FIELD(u16, morph_counter, 0x60)
    FIELD(s16, last_part_angle_08, 0x62)
    FIELD(s16, sway_centre, 0x64)
    FIELD(s16, last_part_angle_0C, 0x66)
    FIELD(s16, head_scale_limit, 0x68)
    FIELD(s16, mode, 0x6A)       // as the main behaviour reads it
    FIELD(s16, wait_half, 0x6A)  // as the wait step and the set-up use it: nonzero holds the wait to its countdown
    FIELD(s16, pulses, 0x6C)
    TABLE(Ptr<ChainPart>, link, 0xC0)
    TABLE(Ptr<Part>, frame_block, 0xC0)  // the leaping child: by the 1-based index at +8
};

/// The chain's sub-states in its run state.
enum ChainSubState : u8 { waiting = 0, main_behaviour_sub_state = 1, region_routine_sub_state = 2 };

inline constexpr u8 plain_chain = 0, fixed_direction_variant = 3;  // of `variant`
inline constexpr s16 unit_scale = 0x1000;

/// The start and the step of the mesh morph of the last part.
inline constexpr Routine run_start_morph{0x80137E70}, run_step_morph{0x801386A0};
/// The emission of the chain's last part.
inline constexpr Routine run_emit{0x80137BE8};

}  // namespace stage_d::chain_actor
