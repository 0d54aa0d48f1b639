// The follower: it waits at its place until life state 2 makes it join the follower list, follows its leader, and
// leaps and bounces once byte 0x800BF839 or 0x800BF80D is nonzero, or is handed over to the hopper. This is its
// record.
#pragma once

#include "game/stage-z/routines.h"
#include "game/stage_objects.h"

namespace stage_z::follower {

/// Values of the life state byte +4; other values do nothing.
struct LifeState {
    enum : u8 { set_up, active, one_shot_join, resident_step };
};

/// Values of the phase byte in life state 1.
enum Phase : u8 { waiting, following, leaping };

struct Follower : Actor {
    FIELD(u8, selector_05, 0x05)             // the selector, in life state 2
    FIELD(u8, leap_stage, 0x05)              // in the leap phase
    FIELD(u8, one_shot_done, 0x06)           // set to 1 by the first one-shot frame
    FIELD(Ptr<Actor>, list_link, 0x10)       // the list's head when it joined: the member that joined before it
    FIELD(u32, word_28, 0x28)                // read as a word: bits 14 and 15 are the contact bits
    FIELD(u8, frame_flags_29, 0x29)          // the per-frame flags, cleared at the end of a frame
    FIELD(s16, vertical_acceleration, 0x50)  // added to vertical_speed each frame of a leap
    FIELD(s16, second_angle, 0x58)
    FIELD(u8, phase, 0x5E)
    FIELD(u8, frame_flags_5F, 0x5F)  // the per-frame flags of the leap phase
    FIELD(Address, motion_table, 0x7C)
    // Its own transform, whose translation words the leader tracking rebuilds from its position.
    NESTED(Record, block_88, 0x88)  // the second argument of resident_80084470
    NESTED(Matrix, transform, 0x98)
    NESTED(Vector, translation, 0xAC)
    FIELD(s32, translation_x, 0xAC)
    FIELD(s32, translation_y, 0xB0)
    FIELD(s32, translation_z, 0xB4)
    FIELD(u8, direction, 0xBE)   // the direction byte
    FIELD(u8, list_place, 0xBF)  // its place in the list: how many had joined before it
};

constexpr u8 set_by_contact_test = 0x40, skips_contact_test = 0x80, becomes_bit_7 = 0x01;  // in frame_flags_29

/// The follow phase.
inline constexpr Routine follow_phase{0x8011E3AC};

}  // namespace stage_z::follower
