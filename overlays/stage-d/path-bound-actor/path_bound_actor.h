// The actor that keeps to the path and floor that its parent's linked part gives, until it is launched off it.
#pragma once

#include "game/compare_tree.h"
#include "game/game.h"
#include "game/stage_objects.h"

namespace stage_d::path_bound_actor {

struct PathBoundActor : Actor {
    FIELD(u8, step, 0x06)
    FIELD(u8, rise_step, 0x07)
    FIELD(u8, turn_request, 0x2B)  // nonzero: turn at the next run
    FIELD(s16, countdown, 0x40)
    FIELD(u8, direction, 0x46)  // 256 to the turn
    FIELD(s16, step_x, 0x48)    // for each unit of speed, or for each run on the last stretch
    FIELD(s16, step_y, 0x4A)
    FIELD(s16, step_z, 0x4C)
    FIELD(u16, spin, 0x54)            // kept to 12 bits
    FIELD(u8, path_mode, 0x5E)        // bit 0 read by the path step; arrived_mode once it is at the end
    FIELD(u8, target, 0x5F)           // the side, then the number of the target record
    FIELD(s16, event_recorded, 0x60)  // 1: the launch recorded the progress event; each run ends with resident_8006CBA8
    FIELD(u8, vertical_mode, 0xBF)    // nonzero: y moves by step_y alone; bit 0 also keeps it off the floor
};

inline constexpr u8 arrived_mode = 3;

/// The parent whose path the actor keeps to, with the records that it aims for.
struct PathParent : Actor {
    FIELD(u8, path_flags, 0x5E)  // bit 1: the alternative angle holds
    FIELD(s16, alternative_target, 0x6C)
    FIELD(u16, alternative_angle, 0x6E)
    FIELD(u16, reached_target, 0x7A)  // bit 1: on the last stretch; bit 2: the target faces the far way
    TABLE(Ptr<Actor>, target, 0xC0)
};

/// A record that the actor aims for.
struct PathTarget : Record {
    FIELD(s16, facing, 0x0C)
    FIELD(s16, x, 0x2C)  // whole units
    FIELD(s16, z, 0x34)
    FIELD(u8, marks, 0x3E)  // 0x40 once the actor has arrived there
};

/// (actor): keeps it on the parent's path and floor; the low byte of its answer is the contact byte.
inline constexpr Routine place_on_base{0x80110EE4};
inline constexpr Routine run_move{0x80126138}, rise_step_routine{0x80126040};

/// Values of Actor::state (+5) in main state 1: the worker that each one runs.
struct SubState {
    enum : u8 { before_launch, on_path, arrived };
};

/// The linked part of the actor's parent, which its position and heading come from.
inline Ptr<Part> linked_part(Ptr<Actor> self) { return self->parent()->part()[1]; }

}  // namespace stage_d::path_bound_actor
