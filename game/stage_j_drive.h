// Stage J's drive group: two drive ends that each carry two end parts, and three drive members strung between them.
// The ends and the members find one another through the links that the lead end's spawner writes.
#pragma once

#include "game/actor.h"

namespace stage_j::drive {

/// Values of DriveEnd::end_phase.
struct EndPhase {
    enum : u8 {
        waiting,
        turning_on_speed,    // the own member's speed became nonzero
        turning_on_command,  // the other end said so
    };
};

/// Values of DriveEnd::end_role.
struct EndRole {
    enum : u8 { lead, partner };
};

/// A record that an end carries; the end's bodies write its halfwords, whatever draws it reads them.
struct EndPart : Record {
    TABLE(u16, from_table, 0x00)  // four halfwords of the part's entry of end_part_table
    FIELD(u16, value_8, 0x08)     // 0 at set-up, as the next two
    FIELD(u16, value_a, 0x0A)
    FIELD(u16, turn_angle, 0x0C)  // on end part 1, what the active frames turn
};

/// A member of the group, strung between the ends; its behaviour and drawing make it up. `drive_role` 0 is the lead
/// end's member, 1 the partner end's, 2 the third.
struct DriveMember : Actor {
    // The spawner's links: each member names the other three records of its group.
    FIELD(Ptr<Actor>, hangs_from, 0x10)   // the lead end, the partner end, member 1
    FIELD(Ptr<Actor>, first_peer, 0x14)   // member 1, member 0, member 0
    FIELD(Ptr<Actor>, second_peer, 0x3C)  // member 2, member 2, the partner end
    FIELD(u8, drive_role, 0x47)
    FIELD(s16, drive_speed, 0x4A)
};

/// An end of the group. Angles count 4096 to a turn.
struct DriveEnd : Actor {
    FIELD(u8, end_type, 0x03)  // 0 turns the set-up heading by 216, others by 512; picks the partner's place
    FIELD(u8, end_phase, 0x05)
    FIELD(Ptr<DriveEnd>, other_end, 0x10)
    FIELD(Ptr<DriveMember>, own_member, 0x14)  // role 0 member for the lead end, role 1 member for the partner
    FIELD(u8, drive_mode, 0x46)                // 0 or 1: the way to turn
    FIELD(u8, end_role, 0x47)
    FIELD(s16, member_speed, 0x4A)  // the own member's speed, copied every active frame
    FIELD(u8, drive_command, 0x5E)  // 1 run and 0 from the members, 2 and 0 from the other end
    FIELD(u16, tick_timer, 0x60)    // frames since the last tick call
    FIELD(Ptr<EndPart>, end_part_0, 0xC0)
    FIELD(Ptr<EndPart>, end_part_1, 0xC4)
};

/// Both ends add this to y at set-up.
inline constexpr u16 end_lift = 175;
/// The set-up turn of an end from the ground heading, by end type 0 and any other.
inline constexpr u16 first_type_turn = 216, other_type_turn = 512;

/// Two entries of five halfwords, one for each end part.
inline constexpr Address end_part_table = 0x8011EC54;
/// The partner end's place, by end type: x, y and z halfwords.
struct EndPlace : Record {
    static constexpr u32 size = 6;
    FIELD(u16, x, 0x00)
    FIELD(u16, y, 0x02)
    FIELD(u16, z, 0x04)
};
inline constexpr Array<EndPlace> end_position_table{0x8011EC68};

/// (end): creates the two end parts, and moves the end to running, or to released when the object stack is short.
inline constexpr Routine set_up_end_parts{0x801149D8};
/// (end): one frame of a running end.
inline constexpr Routine drive_end_active_frame{0x80114784};
/// (lead end): spawns the partner end and the three members and links the five; 2 when it built the group, 0 when
/// a record could not be allocated.
inline constexpr Routine spawn_drive_group{0x80114630};
/// The behaviour routines that the spawner stores: the partner end's and the members'.
inline constexpr Routine partner_end_behaviour{0x80114B38}, drive_member_behaviour{0x80115DF0};

}  // namespace stage_j::drive
