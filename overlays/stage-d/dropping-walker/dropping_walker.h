// The actor that a controller keeps in main state 1: it drops until it lands, then walks and hops along x after the
// record that its parent links to, and in its fourth state goes by another worker.
#pragma once

#include "game/game.h"

namespace stage_d::dropping_walker {

struct DroppingWalker : Actor {
    FIELD(u8, forward, 0x47)      // nonzero walks along the direction vector, zero against it
    FIELD(s16, fall_speed, 0x50)  // added to the vertical speed by the flight step
    FIELD(s16, link_index, 0x60)  // which of the parent's links it keeps its distance to
    FIELD(s16, air_state, 0x64)   // on_ground, rising, falling or thrown_off
};

/// Values of DroppingWalker::air_state.
enum : s16 { on_ground = 0, rising = 1, falling = 2, thrown_off = 4 };

/// Values of Actor::state while main state 1 runs.
enum : u8 { waiting, dropping, walking, fourth_state };

constexpr Address sprite_set = 0x8014C808;
constexpr int landing_sprite = 23, step_sound = 152, step_pitch = 18;
constexpr int ground_reach = 30;

/// (actor): its walk along the direction vector, its rise or fall and, unless it is rising, its ground test.
constexpr Routine motion_step{0x80126AA8};
/// (actor): 0 while the linked record is near in x, -1 a little ahead, 1 far ahead.
constexpr Routine range_to_link{0x801274BC};
/// (actor): one step of a hop's flight on the air state.
constexpr Routine flight_step{0x80127450};

}  // namespace stage_d::dropping_walker
