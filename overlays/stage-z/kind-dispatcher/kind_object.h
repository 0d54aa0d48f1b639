// The record of the class whose one driver runs nine kinds of object, each with its own set-up and per-frame step.
#pragma once

#include "game/game.h"

namespace stage_z::kind_object {

/// The kind byte picks the set-up and the per-frame step; the variant is a parameter of the kind.
struct KindObject : Actor {
    FIELD(u8, kind_byte, 0x03)
    FIELD(u8, second_state_byte, 0x07)  // the emitters' second state byte
    FIELD(u8, byte_47, 0x47)
    FIELD(s16, spread_step, 0x48)        // the spread: less from part 0's z offset and added to part 2's each frame
    FIELD(s16, z_speed, 0x48)            // arc_with_z_speed's word for it
    FIELD(s16, rise_speed, 0x4A)         // y grows by this, shifted left by 8, each running frame
    FIELD(u16, rise_acceleration, 0x50)  // added to rise_speed each running frame
    FIELD(u16, half_5A, 0x5A)
    FIELD(u16, half_5C, 0x5C)
};

/// The driver's own word, which the spawners store as the behaviour.
inline constexpr Routine drive{0x80132418};

/// Kinds that the spawners make.
enum Kind : u8 {
    kind_0 = 0,
    kind_1 = 1,
    kind_3 = 3,
    kind_4 = 4,
    kind_5 = 5,
    kind_8 = 8,
    kind_count = 9,
};

/// The progress-dependent set-up hands resident_80051B70 85 or 86 by progress_800BFA11 and progress_800BF92E (86 from
/// progress_800BFA11 = 2 on); the emitters hand resident_80051B04 the same values with their part 0.
inline constexpr int argument_12 = 12, value_85 = 85, value_86 = 86, value_86_progress = 2;

/// The least of the four numbers that the random-pose set-up hands resident_80077B38, and where it places the record.
inline constexpr int first_pose_number = 14, pose_x = 14913, pose_y = -11575, pose_z = 18110;

/// What the random-pose set-up writes into byte +0x0B.
inline constexpr u8 pose_0B = 16;

/// What the progress-dependent set-up writes into byte +0x3F of its first part.
inline constexpr u8 part_byte_3F_value = 0xE0;
/// Bit of flags_0D that the progress-dependent set-up sets.
inline constexpr u8 progress_set_up_bit = 4;

/// The end of the progress-dependent set-up: the flag, and byte +0x3F of the first part. The part is not tested.
inline void mark_progress_set_up(Ptr<KindObject> self) {
    self->flags_0D() |= progress_set_up_bit;
    self->part(0)->byte_3F() = part_byte_3F_value;
}

/// Between the random pose's two draws.
inline void clear_for_pose(Ptr<KindObject> self) {
    self->flags_0D() = 0;
    self->half_5C() = 0;
    self->byte_0B() = pose_0B;
    self->half_5A() = 0;
    self->byte_47() = 0;
    self->part_count() = 0;
}

inline void take_pose(Ptr<KindObject> self, u32 random) {
    self->variant_byte() = random & 3;
    self->x() = pose_x;
    self->y() = pose_y;
    self->z() = pose_z;
}

}  // namespace stage_z::kind_object

namespace stage_z::kind_object::routine {

// Set-ups, each run once.
inline constexpr Routine set_up_three_parts{0x8013115C};
inline constexpr Routine set_up_with_random_angle{0x80131274};
/// (record, first entry of the part table).
inline constexpr Routine set_up_parts_from{0x80131520};
inline constexpr Routine set_up_listed_parts{0x80131824};

// Per-frame steps.
inline constexpr Routine rise_and_spread{0x801313B4};
inline constexpr Routine rise_801316C4{0x801316C4};
inline constexpr Routine step_main_actor_states{0x80131B18};
inline constexpr Routine arc_with_parts{0x80131C90};
inline constexpr Routine emit_while_flagged{0x80131F80};
inline constexpr Routine trigger_on_main_actor{0x80132154};
inline constexpr Routine arc_with_z_speed{0x801322E0};

// Their helpers.
inline constexpr Routine emit_for_a_phase{0x80131E10};
/// (any): a new record of kind 8, or 0.
inline constexpr Routine spawn_kind_8{0x80132A80};

}  // namespace stage_z::kind_object::routine
