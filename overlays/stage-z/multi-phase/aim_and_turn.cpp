// The multi-phase object's aim: a pose for each row and elevation, or a shot at that elevation; and its turn-around
// by half a circle.
#include "game/stage-z/routines.h"
#include "overlays/stage-z/multi-phase/multi_phase.h"

namespace stage_z::multi_phase {
namespace {

// Chooses an elevation for the object and shows it as a pose or fires along it, and separately
// turns the object through half a circle. The aim takes its angle from the current pose or from
// the direction to the main actor, then rounds it to one of five columns in the requested row of
// the pose table. The turn is a small state machine on turn_state that moves the heading one step
// a call and answers 1 once, when it is done.
constexpr s32 fire = -1, columns = 5, table_call_argument = 8, value_0x1000 = 0x1000;
constexpr Table<u8> pose_table{0x8013E1D0};

/// A = k x 512 - 1024, where k = p remainder 5.
s32 angle_of_column(s32 p) {
    const s32 k = modulo_by<columns>(p);
    // Columns 0 to 4 give -1024, -512, 0, 512 and 1024.
    return ((k << 16) >> 7) - 0x400;
}

// Adding 1280, which is 1024 plus half a column, rounds to the nearest column: 255 gives 1535 >> 9
// = 2 and 256 gives 1536 >> 9 = 3. Angles from -1280 to 1279 stay within columns 0 to 4.
s32 column_of_angle(s32 A) { return u32((A + 1280) & 0xFFF) >> 9; }

/// (actor, row or fire): 1 when it has started a new pose.
Answer aim_pose_body() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<MultiPhase> self{s1};
    constexpr Int row{s2}, A{s0}, index{v1};

    ROUTINE(0x8011B9EC, 10) {
        frame.open();
        self = a0;
        row = a1;
        if (self->listed_flag() == 0) goto no_change;
        BLOCK(0x8011BA14, 4);
        // With aim_source set, the elevation is read back from the pose, so a new row keeps its
        // column: index 13 is column 3, angle 512, and row 3 then gives 3 + 15 = 18.
        if (self->aim_source() != 0) {
            BLOCK(0x8011BAA0, 15);
            A = angle_of_column(self->pose_index());
        } else {
            BLOCK(0x8011BA24, 24);
            {
                const s16 dx = s16(u16(main_actor->x()) - u16(self->x()));
                const s16 dz = s16(u16(main_actor->z()) - u16(self->z()));
                a1 = s16(u16(main_actor->y()) - u16(self->y()));
                // Each square can reach 2^30, so the sum of two can need the unsigned range.
                const u32 dx_squared = u32(mul(dx, dx));
                a0 = dx_squared + u32(mul(dz, dz));
            }
            // The height difference moves to a saved register, since the square root call may
            // overwrite a1.
            A = a1;
            CALL(resident_isqrt(a0), 0x8011BA84, 5);
            CALL(resident_atan2(A, s16(v0)), 0x8011BA98, 2);
            A = v0;
        }
        BLOCK(0x8011BADC, 3);
        // Fire is row -1 and must leave before the index is computed. The answer is 0 even when a
        // shot was spawned.
        if (row == fire) {
            BLOCK(0x8011BAE8, 5);
            // spawns a moving child object
            CALL(stage_z_spawn_launched_object(self, s16(A), self->shot_speed()), 0x8011BAFC, 2);
            goto no_change;
        }
        BLOCK(0x8011BB04, 8);
        index = column_of_angle(A) + columns * row;
        // An unchanged index leaves the running pose alone, so callers may ask for the same row on
        // every call.
        if (index == self->pose_index()) goto no_change;
        BLOCK(0x8011BB24, 11);
        self->pose_index() = index;
        CALL(resident_80077CFC(self, family_table_80141E14, pose_table[s16(index)], table_call_argument), 0x8011BB50,
             10);
        self->linked_records()[1]->half_38() = value_0x1000;
        self->linked_records()[1]->half_3A() = value_0x1000;
        self->linked_records()[1]->half_3C() = value_0x1000;
        v0 = 1;
        goto out;
    no_change:
        BLOCK(0x8011BB78, 1);
        v0 = 0;
    out:
        JOIN(0x8011BB7C, 6);
        return frame.ret();
    }
}

enum Turn : s16 { turn_requested = 0, turning = 1 };
constexpr s16 half_turn_angle = 0x800, turn_step_value = 0x100;

/// (actor): 1 on the call that completes a requested turn-around.
Answer turn_around_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<MultiPhase> self{s0};
    constexpr Int T{v1}, heading{v1};

    ROUTINE(0x8011BB94, 8) {
        frame.open();
        self = a0;
        T = self->turn_state();
        if (T == turn_requested) {
            BLOCK(0x8011BBC4, 4);
            CALL(resident_turn_direction(self->target_heading(), self->heading(), 1), 0x8011BBD4, 4);
            // The sign of the step and the side of the target must agree. The requesting call
            // already takes the first step, so 0x800 / 0x100 makes the turn finish on the eighth
            // call.
            if (self->turn_sense() != 0) {
                BLOCK(0x8011BBE4, 4);
                self->turn_step() = u16(-turn_step_value);
                JOIN(0x8011BBF4, 4);
                v0 = u16(self->heading()) - half_turn_angle;
            } else {
                BLOCK(0x8011BC04, 6);
                self->turn_step() = turn_step_value;
                v0 = u16(self->heading()) + half_turn_angle;
            }
            JOIN(0x8011BC1C, 6);
            self->target_heading() = v0;
            self->busy_flag() = 1;
            self->turn_state() = turning;
        } else {
            BLOCK(0x8011BBB4, 2);
            if (T != turning) {
                BLOCK(0x8011BBBC, 2);
                v0 = 0;
                goto out;
            }
        }
        BLOCK(0x8011BC34, 7);
        heading = u16(self->heading()) + self->turn_step();
        self->heading() = heading;
        if (self->turn_sense() != 0) {
            BLOCK(0x8011BC50, 4);
            if (self->target_heading() < s16(heading)) goto not_yet;
            goto completion;
        }
        BLOCK(0x8011BC60, 7);
        if (s16(heading) < self->target_heading()) {
        not_yet:
            JOIN(0x8011BC7C, 3);
            v0 = 0;
            goto out;
        }
    completion:
        BLOCK(0x8011BC88, 6);
        self->heading() = self->target_heading();
        self->turn_state() = turn_idle;
        self->busy_flag() = 0;
        // The spin angle is mirrored for the new heading: 0x400 becomes 0xC00.
        self->spin_angle() = 0x1000 - self->spin_angle();
        v0 = 1;
    out:
        JOIN(0x8011BCA0, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::multi_phase

BODY(stage_z, func_8011B9EC, stage_z::multi_phase::aim_pose_body());
BODY(stage_z, func_8011BB94, stage_z::multi_phase::turn_around_body());
