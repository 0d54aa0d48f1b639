// The run steps of behaviour set A that the dispatcher makes inline and that stand again as routines of their own.
#pragma once

#include "overlays/stage-e/behaviour-set-a/set_a.h"

namespace stage_e::set_a {

inline constexpr s32 resident_8004BD64_a1 = 2, resident_8004D4F4_a0 = 28, resident_8004ED94_a0 = 112;
inline constexpr s16 launch_speed = -8192, motion_calls = 20;

/// Whether the key byte lies in the range that the object's saved kind names, both ends included.
inline bool key_in_range(Ptr<SetObject> self) {
    const Ptr<KeyRange> range = key_range_table[range_of_kind[self->parameter()]];
    const s16 lo = range->low(), hi = range->high();
    const s32 b = key_byte;
    return b >= lo && b <= hi;
}

/// The offset (0, 98, -32) at scratchpad 0x1F8000C0 that the type-8 step hands to resident_8004BD64 with the parent's
/// words +0xDC and +0xD0.
inline void stage_offset_vector() {
    offset_vector->x() = 0;
    offset_vector->y() = 98;
    offset_vector->z() = -32;
}

/// The launch values of a type-9 object: its speed, its acceleration by spawn parameter, and its count of motion
/// calls.
inline void launch_type_9(Ptr<SetObject> self) {
    self->vertical_speed() = launch_speed;
    self->acceleration() = self->spawn_parameter() < 3 ? 512 : 256;
    self->call_counter() = motion_calls;
    self->sub_state() = self->sub_state() + 1;
}

/// One motion call; the call that ends the count ends the object.
inline void move_type_9(Ptr<SetObject> self) {
    if (u16(--self->call_counter()) == 0) self->main_state() = Life::finished;
    self->fine_y() += s32(self->vertical_speed()) << 8;
    self->vertical_speed() += self->acceleration();
}

}  // namespace stage_e::set_a
