// The record of the follow routines of stages R, S, T and U: in stages R, T and U the record follows main_actor, in
// stage S the scratch point does. Each hands the record and a 16.16 position to resident_8006E3F4. Those stages name it
// only the record; it is not the follow_record of stages B and F (record_800E8008) or of stage M (0x1F8000D0).
#pragma once

#include "game/actor.h"
#include "game/camera.h"
#include "game/transform.h"
#include "game/vector.h"
#include "runtime/blocks.h"

struct FollowRecord : Record {
    FIELD(u8, state, 0x02)            // 0 (set up), then 1 (run); the routine returns at once from 2 on
                                      // (stage S: 0 set-up, 1 follow, any other value idle)
    NESTED(Position, position, 0x08)  // 16.16; the followers write only the integer halves
    FIELD(u16, half_56, 0x56)         // cleared at set-up; stages T and U give it no role
    FIELD(u16, heading, 0x56)         // the same, as stages R and S call it: the heading
    FIELD(u8, flags, 0x64)            // bit 7 (stages R and U: cleared, then set again while main_actor +0x2A is 9;
                                      // stage T: set at set-up); stage R hands bits 0-6 to resident_8006E3F4
};

inline constexpr u8 flags_bit_7 = 0x80, flags_bits_0_to_6 = 0x7F;
/// What the set-up stores in the half at 0x1F8000EE.
inline constexpr s16 set_up_value_1F8000EE = -2750;
/// What the follow routines hand to resident_8006CEC4 in a2.
inline constexpr s32 resident_8006CEC4_a2 = 224;

/// The set-up of stages R, T and U: +0x56 (stage R's heading) cleared, the half at 0x1F8000EE set, the state stepped
/// on, and the stage's own x, y and z in the integer halves of the scratchpad position at 0x1F8000D0, which `position`
/// is under the caller's stage's name (stages T and U: the view_record).
inline void set_up_at(Ptr<FollowRecord> self, Ptr<Position> position, s16 x, s16 y, s16 z) {
    self->half_56() = 0;
    scratch_1F8000EE = set_up_value_1F8000EE;
    self->state() = self->state() + 1;
    position->x() = x;
    position->y() = y;
    position->z() = z;
}
