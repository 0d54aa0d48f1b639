// The attached object: it follows the reference record that its attachment mode chooses, its part is drawn as a strip
// of textured quads, it can carry the main actor and it oscillates when its trigger flag is set.
#pragma once

#include "game/game.h"

namespace stage_e::attached_object {

/// Values of AttachedObject::mode.
enum Attachment : u8 { mode_0, mode_1, mode_2, stand_alone };

/// Values of the motion request +0x5E, on the object and its linked records.
enum Request : u8 { no_request, move_request, arrived };

/// The object's `part_record` (+0xC0); its +0x3A is the hang length, which the set-up calls the part's size value.
struct ObjectPart : Part {
    FIELD(u16, flash_value, 0x02)  // the motion step's flash value
    FIELD(u16, scroll_offset, 0x12)
    FIELD(u16, scroll_base, 0x16)
    FIELD(u16, hang_length, 0x3A)
    FIELD(u16, size_value, 0x3A)  // the set-up's name
};

/// The records linked at +0x10, +0x14 and +0x3C (the parent, the partner and the third linked record): actor records
/// whose +0x46 and +0x5E take the object's travel direction and motion request; the mirror reads the hang length of the
/// partner's part.
struct LinkedRecord : Actor {
    FIELD(u8, travel_direction, 0x46)
    FIELD(Ptr<ObjectPart>, part_record, 0xC0)
};

struct AttachedObject : Actor {
    FIELD(u8, type, 0x03)
    FIELD(u8, ride_state, 0x05)
    FIELD(u8, motion_state, 0x06)  // the behaviour's sub-state in its states 3 to 5
    FIELD(u8, flash_state, 0x07)
    FIELD(Ptr<Actor>, third_linked, 0x3C)  // the third linked record: the reference of mode 2
    FIELD(u8, travel_direction, 0x46)
    FIELD(u8, mode, 0x47)
    FIELD(s16, travel_speed, 0x4A)
    FIELD(u16, speed_step, 0x50)
    NESTED(ShortVector, angles, 0x54)  // about x, y and z, 4096 to a turn
    FIELD(s16, angle_x, 0x54)
    FIELD(s16, angle_z, 0x58)
    TABLE(u16, strip, 0x60)  // +0x60 to +0x6E; the strip drawer reads them to +0x6C
    FIELD(u16, mirror_total, 0x70)
    FIELD(s16, second_key, 0x72)
    FIELD(s16, first_key, 0x74)
    FIELD(s16, arrival_enabled, 0x76)
    FIELD(u16, flash_base, 0x78)
    FIELD(u16, flash_counter, 0x7A)
    FIELD(u16, phase, 0x7C)            // of the oscillation, 4096 to a turn
    FIELD(s16, amplitude, 0x7E)        // of the oscillation
    FIELD(s16, end_offset, 0x84)       // the travel step's name for the third of the extents
    FIELD(s16, end_height, 0x86)       // the travel step's for the fourth: the hang length plus the end offset
    NESTED(ShortVector, offset, 0x88)  // from the reference
    NESTED(ShortVector, placed, 0x90)  // the position that resident_80051D20 computes
    FIELD(s16, placed_x, 0x90)
    FIELD(s16, placed_y, 0x92)
    FIELD(s16, placed_z, 0x94)
    NESTED(Matrix, transform, 0x98)
    FIELD(s32, transform_x, 0xAC)
    FIELD(s32, transform_y, 0xB0)
    FIELD(s32, transform_z, 0xB4)
    FIELD(u8, call_flag, 0xBF)
    FIELD(Ptr<ObjectPart>, part_record, 0xC0)
};

/// Places the object from its reference (a0 = the object).
inline constexpr Routine transform_update{0x801291F4};

/// The behaviour routine of the companion actor.
inline constexpr Routine strip_end_behaviour{0x80127E94};
inline constexpr u8 companion_kind = 22;

/// The companion's fields, once resident_actor_alloc_alt(2, 4, 0) has given one.
inline void fill_companion(Ptr<Actor> companion, Ptr<Actor> object) {
    companion->behaviour() = strip_end_behaviour;
    companion->kind() = companion_kind;
    companion->parent() = object;
    companion->byte_03() = object->byte_03();  // the object's type
    companion->byte_2A() = object->byte_2A();
}

inline Call allocate_companion() { return resident_actor_alloc_alt(2, 4, 0); }

inline constexpr s32 oscillation_call = 129, phase_step = 480, amplitude_step = 8;

/// How many 320s the part's size holds: a restart's amplitude is 8 for each, counting none as one and at most four.
inline u32 size_steps(u16 size) { return (mul_unsigned_high(size, 0xCCCCCCCD) >> 8) & 0xFFFF; }
inline constexpr s32 fewest_steps = 1, most_steps = 4;

}  // namespace stage_e::attached_object
