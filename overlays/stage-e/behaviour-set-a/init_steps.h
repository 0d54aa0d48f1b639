// The init steps of behaviour set A that the dispatcher makes inline and that stand again as routines of their own.
#pragma once

#include "game/record_midway.h"
#include "overlays/stage-e/behaviour-set-a/set_a.h"

namespace stage_e::set_a {

inline constexpr s32 type_3_set_up = 31, type_5_set_up = 24, type_6_set_up = 68, type_8_set_up = 74;
inline constexpr u8 type_6_kind = 16;

inline void clear_angles(Ptr<SetObject> self) {
    self->angle_54() = 0;
    self->heading() = 0;
    self->third_angle() = 0;
}

/// Midway between the two records that the main actor points to, its y less 32, with its four size values.
inline void place_strip_object(Ptr<SetObject> self) {
    self->x() = s16(records_midway_x());
    self->y() = s16(records_midway_y());
    const s32 z = records_midway_z();
    self->third_angle() = 0;
    self->heading() = 0;
    self->angle_54() = 0;
    self->y() = u16(self->y()) - 32;
    self->size_value_80() = 64;
    self->size_value_82() = 128;
    self->size_value_84() = 100;
    self->size_value_86() = 100;
    self->z() = s16(z);
}

/// Saves the kind byte in +0x60, where the range test reads it as a range index, and sets kind 16.
inline void save_kind(Ptr<SetObject> self) {
    const u8 kind = self->kind();
    self->kind() = type_6_kind;
    self->parameter() = kind;
}

/// idx: 16 plus the remainder of a random number divided by 3, which keeps the sign of a negative one (14 to 18).
inline s32 type_9_index(s32 random) { return random - 3 * divide_by<3>(random) + 16; }

/// Type 9 after its call of resident_80077B38: a fixed position and cleared fields.
inline void place_type_9(Ptr<SetObject> self) {
    self->byte_0B() = 16;
    self->x() = 19500;
    self->y() = -2028;
    self->byte_0D() = 0;
    self->half_5C() = 0;
    self->half_5A() = 0;
    self->byte_47() = 0;
    self->part_count() = 0;
    self->z() = 7520;
}

}  // namespace stage_e::set_a
