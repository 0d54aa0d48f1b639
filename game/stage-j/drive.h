// Stage J's drive group, built around two drive ends that each carry two end parts, with three drive members whose
// parents are the lead end (member 0), the partner end (member 1) and member 1 (member 2).
// The ends and the members find one another through the links that the lead end's spawner writes.
#pragma once

#include "game/actor.h"
#include "game/game.h"
#include "game/part.h"

namespace stage_j {

/// The linked record that a drive member owns: its extent sizes the member's strip; the scroll actions change its
/// scroll offset.
struct DriveLink : Part {
    FIELD(u16, half_02, 0x02)  // 320, or half the extent for the column; a jolt alternates it
    FIELD(u16, scroll_offset, 0x12)
    FIELD(u16, scroll_base, 0x16)
    FIELD(s32, origin_y, 0x30)  // where the attachment test measures from
    FIELD(u16, extent, 0x3A)
};

/// Values of DriveMember::drive_command and DriveEnd::drive_command.
enum DriveCommand : u8 { drive_idle, drive_run, drive_stop };

/// Values of DriveMember::drive_role: roles 0 and 1 sway, role 2 is a plain column. Role 0 is the lead end's
/// member, 1 the partner end's.
enum DriveRole : u8 {
    swaying_role_0,
    swaying_role_1,
    column_role,
};

/// Values of DriveMember::drive_mode and DriveEnd::drive_mode: which of the members of roles 0 and 1 lengthens while
/// the other shortens, and so which way the ends turn. The member that switches the group on sets its own role's mode.
enum DriveMode : u8 {
    role_0_lengthens,
    role_1_lengthens,
};

/// A drive member: it changes its linked record's extent or scroll while its group runs, and can wobble.
struct DriveMember : Actor {
    FIELD(u8, member_type, 0x03)  // indexes drive_entry_table and drive_limit_table
    FIELD(u8, switch_state, 0x05)
    FIELD(u8, speed_phase, 0x06)
    FIELD(u8, jolt_state, 0x07)
    // The spawner's links: each member names the other three records of its group.
    FIELD(Ptr<Actor>, parent, 0x10)  // the lead end, the partner end, member 1; what members 0 and 1 are placed from
    FIELD(Ptr<Actor>, group_member_14, 0x14)  // member 1, member 0, member 0
    // raised by code outside the drive group's routines: while set, the switch is on, lengthening also moves the main
    // actor and the strip writes its offset
    FIELD(u8, trigger, 0x29)
    FIELD(u8, wobble_trigger, 0x2B)           // raised by code outside the drive group's routines: starts a wobble
    FIELD(Ptr<Actor>, group_member_3C, 0x3C)  // member 2, member 2, the partner end; what a column is placed from
    FIELD(u8, drive_mode, 0x46)
    FIELD(u8, drive_role, 0x47)
    FIELD(s16, drive_speed, 0x4A)
    FIELD(s16, drive_step, 0x50)
    // The angle triple (4096 per turn), from the set-up entry; +0x56 is the heading.
    NESTED(ShortVector, angle_triple, 0x54)
    FIELD(s16, x_angle, 0x54)
    FIELD(s16, z_angle, 0x58)
    FIELD(u8, drive_command, 0x5E)
    FIELD(u16, texture_page, 0x60)
    FIELD(u16, palette, 0x62)
    TABLE(u16, texture_pair, 0x64)  // of vertices 0 to 3 of a body quad; +0x68 and +0x6A also of the base quad's 0, 1
    FIELD(s16, strip_width, 0x6C)
    FIELD(u16, half_6E, 0x6E)  // only cleared, at set-up
    FIELD(u16, jolt_base, 0x78)
    FIELD(u16, jolt_timer, 0x7A)
    FIELD(s16, wobble_phase, 0x7C)
    FIELD(s16, wobble_amplitude, 0x7E)
    // The bases of the main actor's offset: +0x80 plus the sway, or +0x82 less that, by bit 0 of its +0x147.
    FIELD(u16, offset_base_80, 0x80)
    FIELD(u16, offset_base_82, 0x82)
    FIELD(u16, half_84, 0x84)  // from the set-up entry; +0x86 becomes the extent plus this
    FIELD(u16, half_86, 0x86)  // from the set-up entry; after every extent change, the extent plus +0x84
    NESTED(ShortVector, placement_offset, 0x88)
    NESTED(ShortVector, placement_result, 0x90)
    NESTED(Matrix, transform, 0x98)
    FIELD(s32, transform_x, 0xAC)
    FIELD(s32, transform_y, 0xB0)
    FIELD(s32, transform_z, 0xB4)
    FIELD(Ptr<DriveLink>, link, 0xC0)
};

/// Values of DriveEnd::end_phase.
struct EndPhase {
    enum : u8 {
        waiting,
        turning_by_speed,    // entered when the own member's speed became nonzero
        turning_on_command,  // entered on the other end's command (a drive command of 2)
    };
};

/// Values of DriveEnd::end_role.
struct EndRole {
    enum : u8 { lead, partner };
};

/// An end part that an end carries; the part set-up fills it from end_part_table.
struct EndPart : Part {
    FIELD(s16, turn_angle, 0x0C)  // on end part 1, what the active frames turn
};

/// An end of the group: it turns its end part 1 while the group runs, in a handshake with the other end.
/// Angles count 4096 to a turn.
struct DriveEnd : Actor {
    FIELD(u8, end_type, 0x03)  // 0 turns the set-up heading by 216, others by 512; picks the partner's position
    FIELD(u8, end_phase, 0x05)
    FIELD(Ptr<DriveEnd>, other_end, 0x10)
    FIELD(Ptr<DriveMember>, own_member, 0x14)  // role 0 member for the lead end, role 1 member for the partner
    FIELD(u8, drive_mode, 0x46)                // 0 or 1: the way to turn
    FIELD(u8, end_role, 0x47)
    FIELD(s16, speed_copy, 0x4A)    // of the own member's drive_speed, taken every active frame
    FIELD(u8, drive_command, 0x5E)  // 1 run and 0 from the members, 2 and 0 from the other end
    FIELD(u16, tick_timer, 0x60)    // frames since the last tick call
    FIELD(Ptr<EndPart>, end_part_0, 0xC0)
    FIELD(Ptr<EndPart>, end_part_1, 0xC4)
};

/// Both ends add this to y at set-up.
inline constexpr u16 y_added_at_set_up = 175;
/// The heading offset of an end at set-up from the base of the set-up heading, by end type 0 and any other.
inline constexpr u16 type_0_heading_offset = 216, other_type_heading_offset = 512;

/// Two entries of five halfwords, one for each end part.
inline constexpr Address end_part_table = 0x8011EC54;
/// The partner end's position, by end type: x, y and z halfwords.
struct EndPosition : Record {
    static constexpr u32 size = 6;
    FIELD(u16, x, 0x00)
    FIELD(u16, y, 0x02)
    FIELD(u16, z, 0x04)
};
inline constexpr Array<EndPosition> end_position_table{0x8011EC68};

/// (end): creates the two end parts, and moves the end to main state 1, or to 3 when the object stack holds fewer
/// than 2 entries.
inline constexpr Routine set_up_end_parts{0x801149D8};
/// (end): one frame of a running end.
inline constexpr Routine drive_end_active_frame{0x80114784};
/// (lead end): spawns the partner end and the three members and links the five; 0 when one of the first three
/// records could not be allocated, else 2 (also when the last could not).
inline constexpr Routine spawn_drive_group{0x80114630};
/// The behaviour routines that the spawner stores: the partner end's and the members'.
inline constexpr Routine partner_end_behaviour{0x80114B38}, drive_member_behaviour{0x80115DF0};
/// (member): the member's switch, which runs the speed machine and through it the drive action.
inline constexpr Routine member_switch{0x80115C24};

}  // namespace stage_j
