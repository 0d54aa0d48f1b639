// The wobbling object: an actor with one linked model record, whose heading is the negated u16 at 0x1F8000F2, and
// that wobbles when its flag byte +0x2B is set or its flag byte +0x29 becomes set, the wobble level dropping by 8 at
// each wrap of the counter.
#pragma once

#include "game/game.h"
#include "game/stage-h/objects.h"

namespace stage_h::wobbling_object {

/// The object's linked model record. Its size sets the level that a wobble starts with.
struct LinkedModel : Part {
    FIELD(u16, half_00, 0x00)
    FIELD(u16, half_02, 0x02)
    FIELD(u16, half_04, 0x04)
    FIELD(s16, half_06, 0x06)
    FIELD(u16, half_12, 0x12)    // cleared at set-up, not read here
    FIELD(u16, size_copy, 0x16)  // the size, as the set-up found it
    FIELD(u16, size, 0x3A)
    FIELD(u16, start_value, 0x3A)  // L, as the wobble steps name the size
};

/// Values of WobblingObject::contact_state; the watch of flag +0x29 calls them waiting for the flag and started.
enum ContactState : u8 { flag_29_clear, flag_29_found, waiting_for_flag = 0, started = 1 };

struct WobblingObject : Actor {
    FIELD(u8, lifecycle, 0x04)
    FIELD(u8, contact_state, 0x05)
    FIELD(u8, watch_state, 0x05)  // the state of the watch of flag +0x29, as the wobble steps name it
    FIELD(u8, flag_2B, 0x2B)      // a flag byte, as +0x29 (Actor::flag_29) is
    FIELD(u8, byte_47, 0x47)
    FIELD(u16, half_50, 0x50)
    TABLE(s16, constants, 0x60)  // the six sixteen-bit constants of the set-up
    FIELD(u16, half_6C, 0x6C)
    FIELD(u16, half_6E, 0x6E)
    FIELD(u16, half_78, 0x78)
    FIELD(u16, half_7A, 0x7A)
    FIELD(u16, wobble_counter, 0x7C)  // a 12-bit counter
    FIELD(u16, wobble_level, 0x7E)    // a multiple of 8, lowered by 8 at each wrap of the counter
    TABLE(u16, set_up_value, 0x88)    // three, from the set-up table
    FIELD(u8, byte_BF, 0xBF)
    FIELD(Ptr<LinkedModel>, linked_model, 0xC0)
};

inline constexpr s32 counter_step = 480, counter_mask = 0xFFF, level_step = 8;

/// n = floor(size / 320), by the compiler's multiply for a division.
inline u32 n_of_size(u16 size) { return (mul_unsigned_high(size, 0xCCCCCCCD) >> 8) & 0xFFFF; }
inline constexpr s32 least_n = 1, most_n = 4;

/// The facing step: the heading is the negated u16 at 0x1F8000F2, the facing angle source.
inline s16 facing_heading() { return s16(-u16(facing_angle_source)); }

}  // namespace stage_h::wobbling_object
