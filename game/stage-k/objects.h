// The record of stage K's kind-dispatched objects: one behaviour runs them all, and the kind byte picks the set-up and
// the per-frame step of each through tables in the overlay's data. Beside it, the record of the small set-up and motion
// routines that run the same set-ups and steps on records of their own.
#pragma once

#include "game/game.h"
#include "game/resources.h"
#include "game/table_set_up_actor.h"

namespace stage_k {

/// The fields that the kinds' steps give a meaning. Each kind uses only some of them.
struct KindObject : Actor {
    FIELD(u8, object_kind, 0x03)       // 0-7 index the handler tables; any higher value selects nothing
    FIELD(u8, phase, 0x05)             // owned by the kind's own step
    FIELD(s16, character_count, 0x0E)  // of a number label, as the resident program answered it
    TABLE(u8, character_buffer, 0x44)  // the characters of a number label
    FIELD(u8, cleared_byte, 0x47)
    FIELD(s16, label_x, 0x54)          // the base point of a number label
    FIELD(s16, position_copy_x, 0x54)  // a copy of the integer position, taken by the number label set-up
    FIELD(s16, label_y, 0x56)
    FIELD(s16, position_copy_y, 0x56)  // the number label set-up's
    FIELD(s16, label_z, 0x58)
    FIELD(s16, position_copy_z, 0x58)  // the number label set-up's
    // stage K's craft: the main actor is carried while it is below release_climb; above 0 the periodic effect has id 14
    FIELD(s16, climb_count, 0x58)        // stage K's craft
    FIELD(s16, half_5a, 0x5A)            // cleared by the set-ups
    FIELD(s16, bob_angle, 0x5A)          // stage K's number label
    FIELD(s16, half_5c, 0x5C)            // cleared by the set-ups
    FIELD(u16, palette, 0x5C)            // stage K's number label: of the current character
    FIELD(u8, kind_variant, 0x5E)        // set by the spawner; picks variants of the set-up
    FIELD(u8, label_call_counter, 0x5E)  // stage K's number label
    FIELD(u8, craft_stage, 0x5E)         // stage K's craft: 0 the phase sequence, 1 the closing count, any other idle
    // The bouncing motion as the behaviour's own set-up and step name it (the table set-ups and the sway step of
    // SetUpAndMotionRecord run the same code on the same cells).
    FIELD(s16, bounce_base_x, 0x60)  // the base point of a bouncing motion
    FIELD(s16, base_x, 0x60)         // stage K's craft: where it stood when the main actor boarded
    FIELD(s16, bounce_base_y, 0x62)
    FIELD(s16, base_y, 0x62)  // stage K's craft
    FIELD(s16, bounce_base_z, 0x64)
    FIELD(s16, base_z, 0x64)        // stage K's craft
    FIELD(s16, bounce_angle, 0x66)  // 4096 to the turn
    FIELD(s16, bounce_radius, 0x68)
};

/// The record of the overlay's small actor set-up and motion routines (the table set-ups, the sway step and the
/// progress number), which are reached through tables in overlay data or from the resident program; laid out as an
/// actor record, with the cells that these routines use.
struct SetUpAndMotionRecord : Actor {
    FIELD(s16, number_result, 0x0E)    // the low half of what resident_80079634 answered
    FIELD(u8, cleared_byte, 0x47)      // cleared by the set-ups
    FIELD(s16, position_copy_x, 0x54)  // a copy of the integer position, taken on the first run
    FIELD(s16, position_copy_y, 0x56)
    FIELD(s16, position_copy_z, 0x58)
    FIELD(s16, half_5a, 0x5A)        // cleared by the set-ups
    FIELD(s16, half_5c, 0x5C)        // cleared by the set-ups
    FIELD(u8, set_up_variant, 0x5E)  // nonzero selects the second variant of the set-ups
    FIELD(s16, home_x, 0x60)         // the sway motion's home point
    FIELD(s16, home_y, 0x62)         // drifts on by 4 to 7 each sway step
    FIELD(s16, home_z, 0x64)
    FIELD(s16, sway_angle, 0x66)  // 4096 to the turn
    FIELD(s16, sway_radius, 0x68)
};

/// The behaviour word of every kind object; the spawners store it.
inline constexpr Routine kind_object_behaviour{0x80111744};

/// The set-ups that hand a record to resident_80077B38 with the overlay's table and an index, after giving it
/// resource_800ECF80 as its shared data block: the table, the index of each, and where it is placed. The kind objects'
/// behaviour runs them as set-up handlers among its own blocks; the stand-alone set-up routines run them alone.
namespace table_set_ups {
inline constexpr Address set_up_table = 0x8011A6D4;

/// The set-up at a fixed point: its index (the variant's is the next) and its place.
inline constexpr s32 fixed_index = 1, fixed_variant_index = 2;
inline constexpr s16 fixed_x = 1600, fixed_y = -860, fixed_z = 2400;

/// The set-up at the reference point, whose motion the kind objects call the bouncing motion and the stand-alone
/// set-ups the sway motion: its index 3, one more while `event_step` (the byte 0x800BFA58, which the stand-alone
/// set-ups name only by its address) is nonzero, and two more in the variant; the variant starts with its y 150 less
/// than the reference point's and a radius of 64, not 128.
inline constexpr s32 bouncing_index = 3, event_step_index_step = 1, variant_index_step = 2;
inline constexpr s32 sway_index = bouncing_index;
inline constexpr s16 variant_y_offset = 150, variant_radius = 64, plain_start_angle = 1400, plain_radius = 128;

/// The set-up of a record where it is, without a place of its own.
inline constexpr s32 in_place_index = 7;

// The stores that follow the table set-up, on a kind object or a SetUpAndMotionRecord alike.

/// What the fixed-point set-up stores after the table set-up: +0x0B = 16, the fixed point, and +0x5C, +0x5A and +0x47
/// cleared, in that order.
template <class Self>
inline void store_fixed_point(Self self) {
    self->flags_0B() = table_set_up_actor::set_up_16;
    self->x() = fixed_x;
    self->y() = fixed_y;
    self->z() = fixed_z;
    self->half_5c() = 0;
    self->half_5a() = 0;
    self->cleared_byte() = 0;
}

/// What the set-up at the reference point stores first after the table set-up: +0x0B = 16, +0x47 = 0, +0x5C = 0 and
/// +0x5A = 0, in that order.
template <class Self>
inline void clear_at_reference_point(Self self) {
    self->flags_0B() = table_set_up_actor::set_up_16;
    self->cleared_byte() = 0;
    self->half_5c() = 0;
    self->half_5a() = 0;
}

/// What the in-place set-up stores after the table set-up: +0x5C = 0, +0x0B = 16, +0x5A = 0 and +0x47 = 0, in that
/// order.
template <class Self>
inline void finish_in_place(Self self) {
    self->half_5c() = 0;
    self->flags_0B() = table_set_up_actor::set_up_16;
    self->half_5a() = 0;
    self->cleared_byte() = 0;
}
}  // namespace table_set_ups

}  // namespace stage_k
