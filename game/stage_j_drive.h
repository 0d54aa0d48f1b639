// Stage J's drive group: two drive ends and three drive members, linked to one another through their records. The
// ends and the members read each other's fields, so their records live here.
#pragma once

#include "game/game.h"

namespace stage_j {

/// The record that a drive member owns: its extent sizes the member's strip, and its scroll offset slides it.
struct DriveLink : Part {
    FIELD(u16, jolt_offset, 0x02)  // the y offset; a jolt alternates it
    FIELD(u16, scroll_offset, 0x12)
    FIELD(u16, scroll_base, 0x16)
    FIELD(s32, origin_y, 0x30)  // where the attachment test measures from
    FIELD(u16, extent, 0x3A)
};

/// Values of DriveMember::drive_command and DriveEnd::drive_command.
enum DriveCommand : u8 { drive_idle, drive_run, drive_stop };

/// Values of DriveMember::drive_role: the first two sway, the third is a plain column.
enum DriveRole : u8 { first_swaying_role, second_swaying_role, column_role };

/// A drive member: it changes its linked record's extent or scroll while its group runs, and can wobble.
struct DriveMember : Actor {
    FIELD(u8, switch_state, 0x05)
    FIELD(u8, speed_phase, 0x06)
    FIELD(u8, jolt_state, 0x07)
    FIELD(Ptr<Actor>, group_member, 0x14)
    FIELD(u8, trigger, 0x29)         // raised by others: the switch is on, and the strip may carry the main actor
    FIELD(u8, wobble_trigger, 0x2B)  // raised by others: starts a wobble
    FIELD(Ptr<Actor>, column_reference, 0x3C)  // what a column is placed from
    FIELD(u8, drive_mode, 0x46)
    FIELD(u8, drive_role, 0x47)
    FIELD(s16, drive_speed, 0x4A)
    FIELD(s16, drive_step, 0x50)
    FIELD(u8, drive_command, 0x5E)
    FIELD(u16, texture_page, 0x60)
    FIELD(u16, palette, 0x62)
    TABLE(u16, texture_pair, 0x64)  // four u/v pairs: the near and far edges of a body quad
    FIELD(s16, strip_width, 0x6C)
    FIELD(u16, spare_6e, 0x6E)
    FIELD(u16, jolt_base, 0x78)
    FIELD(u16, jolt_timer, 0x7A)
    FIELD(s16, wobble_phase, 0x7C)
    FIELD(s16, wobble_amplitude, 0x7E)
    FIELD(u16, carry_base, 0x80)  // where the carried main actor is held from
    FIELD(u16, carry_span, 0x82)  // the same, from the other side
    FIELD(u16, extent_margin, 0x84)
    FIELD(u16, extent_reach, 0x86)
    NESTED(ShortVector, placement_offset, 0x88)
    NESTED(ShortVector, placement_result, 0x90)
    NESTED(Matrix, transform, 0x98)
    FIELD(s32, transform_x, 0xAC)
    FIELD(s32, transform_y, 0xB0)
    FIELD(s32, transform_z, 0xB4)
    FIELD(Ptr<DriveLink>, link, 0xC0)
};

/// A drive end: it turns its end part 1 while its own member drives, in a handshake with the other end.
struct DriveEnd : Actor {
    FIELD(u8, end_phase, 0x05)
    FIELD(Ptr<DriveEnd>, other_end, 0x10)
    FIELD(Ptr<DriveMember>, own_member, 0x14)
    FIELD(u8, drive_mode, 0x46)
    FIELD(s16, speed_copy, 0x4A)
    FIELD(u8, drive_command, 0x5E)
    FIELD(u16, tick_timer, 0x60)
    FIELD(Ptr<Part>, end_part_0, 0xC0)
    FIELD(Ptr<Part>, end_part_1, 0xC4)
};

/// An end part's `roll` is the angle that the active frame turns.
inline Cell<s16> turn_angle(Ptr<Part> part) { return part->roll(); }

/// The member's behaviour routine, which the group spawner installs.
inline constexpr Routine drive_member_behaviour{0x80115DF0};
/// (member): the switch, speed machine and drive action of a member.
inline constexpr Routine drive_member_machine{0x80115C24};

}  // namespace stage_j
