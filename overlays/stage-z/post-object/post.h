// The post object: one of three objects that stand at fixed posts, move about there by actions of their own, join
// the follower list behind the main actor, deliver their post and are carried off. This is its record.
#pragma once

#include "game/stage-z/routines.h"
#include "game/stage_objects.h"

namespace stage_z::post_object {

/// Values of phase while it runs.
enum Phase : u8 { free, following, leaping, carried };

/// The record that +0x38 points to.
struct Record38 : Record {
    FIELD(u16, half_02, 2)  // compared with 1 before the resident_80074590 call
};

struct PostObject : Actor {
    FIELD(Ptr<Actor>, joined_after, 0x10)  // its spawner's parent, until it joins the list
    FIELD(u8, action_set, 0x1B)            // read by the action choice
    FIELD(Ptr<Record38>, record_38, 0x38)
    FIELD(u8, part_to_hand_over, 0x47)  // while it is carried: the next part, down to -1
    FIELD(u8, phase, 0x5E)
    // Named as the movement actions, which the post object shares with the multi-phase object, use them.
    FIELD(u16, aim_away, 0x64)  // 0: an action heads for the main actor; 1: away from it
    FIELD(u16, blocked, 0x66)   // something held it back: its zone, or an action's probe
    FIELD(u16, arc_extra, 0x68)
    FIELD(u16, arc_frames, 0x6A)
    FIELD(Address, motion_table, 0x7C)
    FIELD(u8, list_place, 0xBF)  // how many had joined before it
};

/// Its post's bit in progress_800BF850; the list's join also sets the top bit.
constexpr u32 in_the_list = 0x80000000, delivery_asked = 0x10;

/// Its life, which its spawner installs.
inline constexpr Routine post_object_behaviour{0x8011F7A4};

/// Its phases, which others build.
inline constexpr Routine be_free{0x8011EF40}, follow_phase{0x8011F1BC}, be_carried{0x8011F374};

}  // namespace stage_z::post_object
