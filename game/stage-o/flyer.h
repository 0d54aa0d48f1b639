// The flyer: an object that appears where a ballistic object bursts, then makes three aimed dashes at the reference
// position, weaving as it goes, and bursts.
#pragma once

#include "game/game.h"
#include "game/maths.h"
#include "game/stage-o/routines.h"

namespace stage_o::flyer {

/// `angle_copy` keeps the copy of the scratchpad angle at 0x1F8001A0, and `facing_flag` says which way its next half
/// turn goes (flipped when one ends); while set, its drift and probe step adds half a turn to the heading it sets.
struct Flyer : Actor {
    FIELD(s16, dashes_left, 0x42)
    FIELD(s16, dash_speed_factor, 0x44)  // the sine of the aim angle, which scales the horizontal factors
    // The x and z factors of the horizontal direction (Actor's motion_x and motion_z): the flyer's routines only read
    // them.
    FIELD(s16, direction_x_factor, 0x48)
    FIELD(s16, dash_vertical_factor, 0x4A)  // minus the cosine of the aim angle, added to y as 8.8
    FIELD(s16, direction_z_factor, 0x4C)
    FIELD(s16, drift_phase, 0x4E)  // weaves it along the direction factors
    FIELD(s16, turn_step, 0x50)    // -0x80 or 0x80 while a half turn runs
    FIELD(s16, bob_phase, 0x52)
    FIELD(u16, half_58, 0x58)          // only cleared, at set-up
    FIELD(u16, result_80076D68, 0x6A)  // the low half of resident_80076D68's answer
    FIELD(s16, angle_copy, 0x60)       // of the scratchpad angle at 0x1F8001A0
    FIELD(s16, turn_target, 0x6C)      // not wrapped to the circle
    FIELD(s16, turn_state, 0x6E)       // a TurnState
    FIELD(u8, facing_flag, 0xBE)       // 0 or 1, flipped by the set-up and by the half turn
};

enum Life : u8 { setting_up, active, bursting, end };
enum ActiveState : u8 { first_wait, dashing };  // +0x05 in state 1
enum DashStep : u8 { waiting, half_turning, dash };
enum BurstStep : u8 { starting, running };
/// The state value that `Flyer::state` holds in the alternative burst, which never leaves the burst by itself.
constexpr u8 alternative_burst = 1;
enum TurnState : s16 { no_turn = -1, start_turn = 0, turning = 1 };

/// The value that `kind_active_byte` takes when the flyer leaves state 1 or enters the burst; the end of the first wait
/// sets it to 1.
constexpr u8 kind_active_leaving = 2;

/// The flyer's own routines, which only its behaviour calls.
inline constexpr Routine test_facing{
    0x80117B84};  // (flyer) → 1 when, by the direction to the reference position, its heading must turn
inline constexpr Routine step_half_turn{0x8011787C};  // (flyer) → 1 in the call that completes the turn
inline constexpr Routine aim_dash{0x80117788};        // (flyer): sets the dash factors toward the reference position
// (flyer): the bob, the weave, the probe calls and the heading, in every frame of its waits, half turns and dashes
inline constexpr Routine drift_and_probe{0x8011796C};

/// Two tables in the overlay's data whose addresses the flyer's routines hand to the resident program: the first to
/// resident_80077C40 and resident_80077CFC, the second to resident_800519E0.
constexpr Address flyer_table = 0x801270BC, flyer_set_up_table = 0x8011C13C;

}  // namespace stage_o::flyer
