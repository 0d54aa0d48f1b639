// The record of an object that another record asks for and that follows it, until it is handed over and
// re-initialised as an object of another class.
#pragma once

#include "game/game.h"
#include "game/maths.h"
#include "game/stage-z/routines.h"

namespace stage_z::attached {

/// The flag bit of the kind byte, which the first two gates set: with it +0x58 follows the parent's +0x58 and
/// resident_800517F8 is called, and the placement takes the heading at 0x1F8001A0.
inline constexpr u8 flag_0x80 = 0x80;
inline constexpr u8 kind_bits = 0x1F;

/// Values of the lifecycle byte; 4 to 255 are idle.
struct Lifecycle {
    enum : u8 { set_up, follow, hand_over, resident_step };
};

struct Attached : Actor {
    FIELD(u8, class_code, 0x02)
    FIELD(u8, kind_byte, 0x03)
    FIELD(u8, lifecycle, 0x04)  // a Lifecycle value
    FIELD(u16, angle_5A, 0x5A)  // takes the parent's +0x58 while bit 0x80 of the kind byte is clear
    FIELD(u16, offset_x, 0x60)
    FIELD(u16, offset_y, 0x62)
    FIELD(u16, offset_z, 0x64)
    FIELD(u16, half_5C, 0x5C)
    FIELD(u16, value_70, 0x70)    // 0 or 2, by the kind
    TABLE(u16, halves_7A, 0x7A)   // three, 0x1300 in one variant
    FIELD(u8, mirror_flag, 0xBE)  // nonzero: the angle follows the negated parent angle
};

inline constexpr u8 attached_class = 55;

/// A half of the parent's place moved by the record's offset: the parent's half is read first.
inline u16 moved_half(Cell<s16> parent_half, Cell<u16> offset) {
    const u16 from = parent_half;
    return from + offset;
}
inline constexpr Routine attached_object_behaviour{0x8013466C};

namespace routine {
/// (record, parent): the kind's resources, place and orientation.
inline constexpr Routine set_up{0x80134000};
/// (record): re-initialises the record as an object of another class, or marks it for the resident step.
inline constexpr Routine hand_over{0x801344F4};
}  // namespace routine

}  // namespace stage_z::attached
