// The post object: one of three objects, each tied to one of three fixed start posts, that run actions of their own
// within the zone of their post, join the follower list that follows the main actor in a line, deliver their post and
// are carried by the main actor and launched. This is its record.
#pragma once

#include "game/stage-z/routines.h"
#include "game/stage_objects.h"

namespace stage_z::post_object {

/// Values of the life state, byte +4.
enum LifeState : u8 { life_set_up, life_active, life_join_and_hand_over, life_done };

/// Values of the phase byte while it is active.
enum Phase : u8 { free, following, leaping, carried };

/// The record that +0x38 points to.
struct Record38 : Record {
    FIELD(u16, half_02, 2)  // compared with 1 before the resident_80074590 call
};

struct PostObject : Actor {
    FIELD(u8, flag, 0x01)      // 0 skips the action routine of the free phase and the calls after it
    FIELD(u8, sub_type, 0x03)  // as the spawner stores it
    FIELD(u8, life_state, 0x04)
    FIELD(u8, post_number, 0x03)    // 0 to 2 once the set-up has taken 10 from the sub-type
    FIELD(u8, action_number, 0x05)  // of the free phase
    FIELD(u8, carry_step, 0x05)     // of the carried and launched phase
    FIELD(u8, follow_step, 0x06)    // of the follow phase
    FIELD(Ptr<Actor>, replaced_head,
          0x10)               // the parent until the join step stores the head of the list that it replaced
    FIELD(u8, byte_1B, 0x1B)  // set to 3 at the set-up; read by the action choice
    // the zone kind of its post, from the start-post table at the set-up; the follow phase's release sets it from the
    // scratchpad byte 0x1F800207
    FIELD(u8, zone_kind, 0x2A)
    FIELD(Ptr<Record38>, record_38, 0x38)
    FIELD(s16, hand_over_counter, 0x40)  // the frame counter of the part hand-over
    FIELD(u8, part_index, 0x47)          // the part index of the part hand-over: 4 down to 0, then -1
    FIELD(u8, phase, 0x5E)
    FIELD(u16, half_64, 0x64)  // set to 0 or 1 before four of the action routines
    FIELD(u16, half_66, 0x66)  // set to 1 whenever a zone limit is applied
    FIELD(u16, half_68, 0x68)
    FIELD(u16, half_6A, 0x6A)
    FIELD(Address, motion_table, 0x7C)
    FIELD(u8, place_in_line, 0xBF)  // the number of post bits already set when it joined
};

/// Bits of post_flags besides the post bits: bit 31, which the join step sets, and the delivery signal.
constexpr u32 bit_31 = 0x80000000, delivery_signal = 0x10;

/// Its per-frame routine, which its spawner installs.
inline constexpr Routine post_object_behaviour{0x8011F7A4};

/// Its phase routines.
inline constexpr Routine be_free{0x8011EF40}, follow_phase{0x8011F1BC}, be_carried{0x8011F374};

}  // namespace stage_z::post_object
