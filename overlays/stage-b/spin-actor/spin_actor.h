// The spin actor: it waits, roams, and may switch to its spin attack while ref_position is within its range test; in
// main state 2 it recoils or is launched.
#pragma once

#include "game/compare_tree.h"
#include "game/game.h"
#include "game/maths.h"
#include "game/stage-b/assets.h"
#include "game/stage_objects.h"

namespace stage_b::spin_actor {

using stage_b_assets::progress_800BFE56_bit_0x10;

/// The main state byte +4 in its table-driven state: the state +5 picks a spin_state2_table case.
struct MainState {
    enum : u8 { table_driven = 2 };
};

struct SpinActor : Actor {
    FIELD(u8, flags_1B, 0x1B)
    FIELD(u8, hold_counter, 0x2B)  // in main state 1
    FIELD(u8, angle_byte, 0x2B)    // in main state 2; 256 to the turn
    FIELD(s16, move_speed, 0x44)
    FIELD(u8, facing_copy, 0x47)
    FIELD(s16, dir_x, 0x48)
    FIELD(s16, dir_y, 0x4A)  // in the air, its vertical speed
    FIELD(s16, dir_z, 0x4C)
    FIELD(s16, turn_step, 0x4E)
    FIELD(s16, gravity, 0x50)
    FIELD(s16, spin_speed, 0x52)
    FIELD(s16, spin_angle, 0x58)
    FIELD(u8, state_5E, 0x5E)
    FIELD(u8, state_5F, 0x5F)         // one of the frame's two state bytes
    FIELD(u8, contact_byte_5F, 0x5F)  // the contact byte of the roam and the spin attack
    FIELD(u16, ground_heading_copy, 0x60)
    TABLE(u16, halves_from_60, 0x60)  // all from here to 0x70
    FIELD(s16, answer_76D68, 0x68)
    FIELD(s16, part_select, 0x6A)  // the part selection: bits 0-3 to the first part record, 4-15 to the second
    FIELD(s16, turn_target, 0x6C)
    FIELD(s16, turn_phase, 0x6E)
    FIELD(s16, shape_80, 0x80)  // the shape values: a spin_shape_table entry
    FIELD(s16, shape_82, 0x82)
    FIELD(s16, shape_84, 0x84)
    FIELD(s16, shape_86, 0x86)
    FIELD(u8, facing_flag, 0xBE)  // nonzero: the heading taken from 0x1F8001A0 is the opposite one (+0x800)
    FIELD(u8, air_state, 0xBF)
};

/// The state +0x05 in main state 1 (active): it picks the wake, roam or spin attack state routine.
enum State { wake_state, roam_state, spin_attack_state };

enum TurnPhase { idle = -1, start_requested, turning };
enum AirState { on_ground, rising, falling };
enum Shape : s32 { shape_0, shape_1, shape_2 };
enum PartSet {
    part_set_0,
    part_set_1,
    part_set_2,
    part_set_3,
    part_set_4,
    part_set_5,
    part_set_6,
    part_set_7,
    part_set_8,
};

/// The contact flags that the motion step answers, unless that is -1 for surface class 7.
enum Contact { contact_bit_0 = 0x01, contact_bit_1 = 0x02, contact_bits_0_1 = 0x03, contact_bit_4 = 0x10 };

/// The window in which the range test looks, and what it answers.
enum Window { window_mode_0, window_mode_1 };
enum Range { out_of_range, answer_1, answer_2 };  // answer 2 only in mode 0

constexpr int lowest_z = 6653;          // the z limit
constexpr int bit_0x40 = 0x40;          // in flags_1B: in main state 3 a set bit suppresses one call, and is cleared
constexpr int kind_active_0x11 = 0x11;  // with ActorFlag::flag_0x04: 21
constexpr int gravity_0x400 = 0x400, value_25 = 25, code_147 = 147;

/// With `keep_spin` the ground step does not set spin_angle from the scratchpad.
constexpr int set_spin_angle = 0, keep_spin = 1;
constexpr Routine motion_step{0x80134EBC}, ground_step{0x80135570};
constexpr Routine set_parts{0x801351B8}, test_range{0x80135250}, copy_shape{0x80135300}, must_turn{0x80135340},
    half_turn_step{0x801353C8}, start_jittered_effect{0x801354B8};

/// Most of those answer in a halfword.
constexpr Var<s16> answer{v0};

inline bool effect_is_due() { return scratchpad_counter % 4 == 0; }
/// The shape value +0x86 less +0x84.
inline s16 shape_86_less_84(Ptr<SpinActor> self) { return self->shape_86() - self->shape_84(); }

/// With the contact byte +0x5F nonzero: whether bit 0 of facing_flag XOR it is 1.
inline bool differs_from_facing(Ptr<SpinActor> self, s32 contact_byte) {
    return (self->facing_flag() ^ contact_byte) & 1;
}

/// resident_80049280 with `value` and +0x86 less +0x84; the callers test its answer for zero.
inline Call call_80049280(Ptr<SpinActor> self, s32 value) {
    return resident_80049280(self, value, shape_86_less_84(self));
}
/// The scratchpad half 0x1F8001A4 less y.
inline bool height_difference_over_600(Ptr<SpinActor> self) { return ground_height - self->y() > 600; }

inline void start_jump(Ptr<SpinActor> self) {
    self->dir_y() = -0x3800;
    self->gravity() = gravity_0x400;
}

}  // namespace stage_b::spin_actor
