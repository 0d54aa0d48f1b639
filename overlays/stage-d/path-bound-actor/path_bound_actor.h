// The actor that keeps to the path and floor that its parent and the parent's linked record give, once it is launched.
#pragma once

#include "game/compare_tree.h"
#include "game/game.h"
#include "game/stage_objects.h"

namespace stage_d::path_bound_actor {

struct PathBoundActor : Actor {
    FIELD(u8, sub_state_05, 0x05)    // in main states 1 and 2
    FIELD(u8, step_06, 0x06)         // the step byte of the sub-state workers' sequences
    FIELD(u8, rise_step_byte, 0x07)  // the step byte of rise_step
    FIELD(u8, counter_08, 0x08)      // the launch's counter, which the set-up writes as the part count
    FIELD(u8, flag_byte_29, 0x29)    // the launch's word for the contact byte
    FIELD(u8, turn_flag, 0x2B)       // turn flag: non-zero makes the sub-state 1 worker turn it, which clears it
    FIELD(s16, countdown, 0x40)
    FIELD(s16, turn_speed, 0x44)      // the launch's word for the speed
    FIELD(u8, direction, 0x46)        // 256 to the turn
    FIELD(s16, step_x, 0x48)          // for each unit of speed, or for each run in step 2 of the sub-state-2 worker
    FIELD(s16, speed_vector_x, 0x48)  // the same three, as the launch calls them: the speed vector
    FIELD(s16, step_y, 0x4A)
    FIELD(s16, speed_vector_y, 0x4A)  // the launch's
    FIELD(s16, step_z, 0x4C)
    FIELD(s16, speed_vector_z, 0x4C)  // the launch's
    FIELD(u16, spin, 0x54)            // kept to 12 bits
    FIELD(s16, half_angle, 0x54)      // half of the parent's linked angle, as half_angle_and_launch writes it
    FIELD(u8, path_mode, 0x5E)        // bit 0 read by place_on_base; arrived_mode once arrived
    FIELD(u8, side_and_target, 0x5F)  // the side and target index
    FIELD(u8, turn_side, 0x5F)        // the launch's: 1 with the turn speed -2048, 0 with 2048
    FIELD(s16, event_recorded, 0x60)  // 1: the launch recorded the progress event; each run ends with resident_8006CBA8
    FIELD(s16, parameter_80, 0x80)    // of the parameter set, +0x80 to +0x86, that the set-up writes together
    FIELD(s16, parameter_82, 0x82)
    FIELD(s16, height_pair_84, 0x84)  // the height pair that place_on_base uses
    FIELD(s16, height_pair_86, 0x86)
    FIELD(u8, vertical_mode, 0xBF)  // nonzero: y moves by step_y alone; bit 0 makes place_on_base report no contact
};

inline constexpr u8 arrived_mode = 3;

/// A target record that the actor aims for.
struct PathTarget : Record {
    FIELD(s16, angle, 0x0C)
    FIELD(s16, x, 0x2C)  // whole units
    FIELD(s16, z, 0x34)
    FIELD(u8, byte_3E, 0x3E)  // bit 0x40 set by the sub-state 1 worker
};

/// The parent on whose path the actor moves, with the target records that it aims for.
struct PathParent : Actor {
    FIELD(u8, bits_5E, 0x5E)  // bit 1: the angle test reads angle_6E when half_6C matches target_index
    FIELD(s16, half_6C, 0x6C)
    FIELD(u16, angle_6E, 0x6E)
    // Receives the actor's target index; bit 1: counted steps toward the target; bit 2: the angle test found 2048.
    FIELD(u16, target_index, 0x7A)
    TABLE(Ptr<PathTarget>, target, 0xC0)
    FIELD(Ptr<Part>, linked_record, 0xC4)  // position, heading and angles come from it
};

/// (actor): keeps it on the parent's path and floor; the low byte of its answer is the contact byte.
inline constexpr Routine place_on_base{0x80110EE4};
inline constexpr Routine motion_step_routine{0x80126138}, rise_step_routine{0x80126040};

/// Values of PathBoundActor::sub_state_05 in main state 1: the worker that each one runs.
struct SubState {
    enum : u8 { state_0, state_1, state_2 };
};

/// The linked record of the actor's parent (its word +0xC4), which its position, heading and angles come from.
inline Ptr<Part> linked_record(Ptr<Actor> self) { return self->parent()->part()[1]; }

}  // namespace stage_d::path_bound_actor
