// The rolling object of stage M: a record that grows while it rolls along the ground (the free variant), or that does
// not move itself and measures how far it was moved (the measured variant), and the routines that make and run it.
#pragma once

#include "game/actor.h"

namespace stage_m {

/// The kind of the rolling object, in Actor::kind.
inline constexpr u8 rolling_object_kind = 0x4F;

/// Values of Actor::variant. A free object is placed 500 units against the x axis of the frame that the calling record
/// links, moves itself and counts in spawned_object_count; a measured one stands where the calling record stands, is
/// not counted, and something else moves it. The object's routines test only for free: any other value is measured.
struct RollingVariant {
    enum : u8 { free = 0, measured = 1 };
};

/// Values of RollingObject::live_sub_state while the free object lives.
struct LiveSubState {
    enum : u8 { rolling, pause_request, pausing };
};

/// Bits of RollingObject::stop_flags. Any bit set holds the object's move and its wall test for the frame.
struct RollStop {
    enum : u8 { wall = 0x04 };  // the forward wall test met a wall: the ending begins
};

/// The ground reads keep its travel direction and slope angle, and direction_flag puts it on the negative speed side.
/// The kind-79 entries that stage M's contact passes meet are records of this kind (rolling_object_kind); the
/// contacts name some of its cells for their own use, beside the names that its own routines give them.
struct RollingObject : Actor {
    // +0x00: the kind-79 contacts: the state byte; the pushing contact counts a hit only while it is 1, the chain
    // routine tests its bit 1
    FIELD(u8, state_byte, 0x00)
    FIELD(u8, live_sub_state, 0x05)  // LiveSubState
    FIELD(u8, ending_step, 0x06)     // the frames of the ending, 0 to 3
    FIELD(u8, pause_flag, 0x2B)      // read when a pause begins: nonzero stops the object and kicks it on after
    FIELD(u8, side_match, 0x2B)      // the kind-79 contacts: 1 when their last contact came from side_code's side
    FIELD(s16, pause_timer, 0x40)
    FIELD(u8, pause_kick, 0x46)          // pause_flag as it was when the pause began
    FIELD(s16, vertical_speed_50, 0x50)  // the vertical speed: y grows by it << 12 each moving frame
    FIELD(u16, spin_angle, 0x58)         // advances by the distance covered over object_height
    // +0x5E: the set-up writes 4 there and names it no other way; the kind-79 contacts and the countdown call
    // name it each for their own use
    FIELD(u8, byte_5E, 0x5E)       // Actor::byte_5E, as the set-up writes it
    FIELD(u8, hit_counter, 0x5E)   // the kind-79 contacts: counted down toward 0, which leaves the entry used up
    FIELD(u8, countdown_5E, 0x5E)  // the countdown call: 1 to 255 when it hands on the word for the count
    FIELD(u8, stop_flags, 0x5F)    // RollStop
    FIELD(s16, direction_of_travel, 0x60)  // the travel direction, 4096 to the turn
    FIELD(s16, heading_60, 0x60)           // the kind-79 contacts: the heading that their side check hands on
    FIELD(s16, slope_angle, 0x62)
    FIELD(s16, lifetime, 0x64)  // of the free object
    FIELD(s16, saved_x, 0x66)   // the integer position of the previous frame
    FIELD(s16, saved_y, 0x68)
    FIELD(s16, saved_z, 0x6A)
    FIELD(s16, rolling_cue_accumulator, 0x6C)  // distance covered since the rolling cue last called resident_80074590
    FIELD(s16, size, 0x6E)                     // +0xB8 to +0xBC take 29 times it
    FIELD(s16, trail_accumulator, 0x70)        // distance covered since the measured object's last trail effect
    FIELD(s16, double_reach, 0x82)             // twice Actor::reach
    FIELD(s16, object_height, 0x84)            // divisor of the spin step; the trail effect rises by it
    FIELD(s16, double_height, 0x86)            // twice object_height
    FIELD(u8, direction_flag, 0xBE)            // 0 on the positive speed side, nonzero on the negative
    FIELD(u8, side_code, 0xBE)                 // the kind-79 contacts: the side code that counts as a match
    FIELD(u8, byte_BF, 0xBF)                   // cleared at set-up
    FIELD(Ptr<Record>, linked_word, 0xC0)      // the countdown call: handed on to resident_80051B04
};

/// The rolling object's behaviour routine, which its spawner installs in Actor::behaviour.
inline constexpr Routine rolling_object_behaviour{0x80116F00};

}  // namespace stage_m
