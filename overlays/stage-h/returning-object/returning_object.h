// The returning object: launched from the current actor, it runs its speed down to a stop, turns and homes back to it.
#pragma once

#include "game/stage-h/objects.h"

namespace stage_h::returning_object {

/// Angles count 4096 to a turn.
struct ReturningObject : Actor {
    FIELD(u8, state_byte, 0x06)      // the state of the state routine: 0 to 8 select a state body through its table
    FIELD(u8, stop_sub_state, 0x07)  // StopSubState
    FIELD(u16, stop_countdown, 0x40)
    FIELD(u8, flag_bits, 0x46)  // FlightFlag
    FIELD(s16, factor_x, 0x48)  // the x and z factors of the free flight
    FIELD(s16, factor_z, 0x4C)
};

/// The halves from +0x60 on, which the routines reach through a register that holds the record's address + 0x60.
struct Halves60 : Record {
    FIELD(u16, mode, 0x06)
    FIELD(s16, launch_direction, 0x08)  // the heading at the set-up, and the first of the halves that a hit hands on
    FIELD(u16, pitch, 0x0A)
    FIELD(u16, half_6C, 0x0C)         // cleared at the set-up; the last of the halves that a hit hands on
    FIELD(s16, homing_flag, 0x12)     // nonzero: the flight steers by homing_heading and checks no contact
    FIELD(s16, homing_heading, 0x14)  // from resident_800782B0
    FIELD(u16, speed_step, 0x16)      // taken off the speed in stop sub-state 3
};
inline constexpr u32 halves_60 = 0x60;

/// Actor::state_pair of the current actor (its bytes +4 and +5 read together) while the object may live on: byte +4 = 1
/// and byte +5 = 5.
inline constexpr u16 state_pair_1_5 = 0x0501;

/// Values of ReturningObject::stop_sub_state.
struct StopSubState {
    enum : u8 { sub_state_0, sub_state_1, sub_state_2, sub_state_3 };
};

/// (record): one step of the stop, by ReturningObject::stop_sub_state.
inline constexpr Routine take_stop_step{0x8010C2F4};

/// The state that a contact in stop sub-state 0 or 1 sets.
inline constexpr u8 state_after_contact = 8;
/// Values of the kind/active byte +0: 2 after the set-up; 1 from the hold body; 2 after a hit, at the end of the stop
/// sub-states, at arrival and at the anchor check's end.
inline constexpr u8 kind_active_1 = 1, kind_active_2 = 2;
/// Halves60::mode as the stop and the turn leave it.
inline constexpr u16 stopping_mode = 3, turning_mode = 2;
/// The contact state that a hit leaves in Actor::contact_state_byte.
inline constexpr u8 hit_contact_state = 2;

}  // namespace stage_h::returning_object
