// The two-variant scripted actor: variant 0 keeps to a point beside a parent until a progress byte says that the scene
// has moved on, then waits at a fixed point and plays a scripted sequence on the record at 0x800E8008; variant 1 drops
// from above with effects and then waits at its resting point.
#pragma once

#include "game/camera.h"
#include "game/progress.h"
#include "game/resources.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-f/support.h"
#include "game/stage_objects.h"
#include "game/table_set_up_actor.h"

namespace stage_f_two_variant {

using namespace stage_f;

/// The parent that variant 0 keeps beside: a rotation in 4.12 and a translation, in the coprocessor's layout.
struct ParentRecord : Actor {
    TABLE(s16, matrix_elements, 0x98)  // nine elements, row by row
    TABLE(s32, translation, 0xAC)      // x, y, z
};

struct TwoVariantActor : table_set_up_actor::TableSetUpActor {
    FIELD(u8, run_sub_state, 0x05)                 // its sub-state of the run routines and of the jump arc
    FIELD(u8, finish_step, 0x06)                   // its step of variant 1's finish
    FIELD(Ptr<ParentRecord>, parent_record, 0x10)  // variant 0 keeps beside it
    FIELD(s16, frame_counter, 0x40)                // variant 0's 45-frame countdown, variant 1's 30-frame count
    FIELD(s16, vertical_acceleration, 0x50)        // added to vertical_speed each frame
    FIELD(u16, half_68, 0x68)                      // 38 for variant 0, 26 for variant 1
};

/// The main state: set-up, run, finish and release.
struct MainState {
    enum : u8 { set_up, run, finish, release };
};

struct Variant {
    enum : u8 { beside_parent, dropping };
};

/// The parent placement point, 80 units along the parent's local x axis, on one axis (0 x, 1 y, 2 z).
inline s16 parent_placement_point(Ptr<ParentRecord> parent, s32 axis) {
    const s32 element = parent->matrix_elements(3 * axis);
    return s16(u16(parent->translation(axis)) + ((element * 5) >> 8));
}

inline void place_at_parent_placement_point(Ptr<TwoVariantActor> self, Ptr<ParentRecord> parent) {
    self->x() = parent_placement_point(parent, 0);
    self->y() = parent_placement_point(parent, 1);
    self->z() = parent_placement_point(parent, 2);
}

/// Variant 0's rest point, once its scene step is 8 or more.
inline constexpr s16 rest_x = 5952, rest_y = -3240, rest_z = 11960;
/// Variant 0's scene step: from this on the actor starts at its rest point.
inline constexpr u8 step_at_rest = 8, step_countdown_ended = 9, step_finished = 10;
/// Variant 1's scene step: from this on the set-up puts it straight at rest; its finish writes the next.
inline constexpr u8 variant_1_at_rest = 10, variant_1_finished = 11;

/// What variant 0's set-up and the jump arc's launch store in +0x0B.
inline constexpr u8 byte_0B_value = 16;

/// The sub-state that both set-ups write for at rest.
inline constexpr u8 resting = 10;

}  // namespace stage_f_two_variant
