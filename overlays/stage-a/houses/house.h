// The insides of the area's houses: rooms built from parts, most with a door that shuts behind the main actor.
#pragma once

#include "overlays/stage-a/kind-table-objects/kind_table_object.h"
#include "overlays/stage-a/set-pieces/steps.h"

namespace houses {

struct House : Actor {
    FIELD(u8, approach_mode, 0x46)
    FIELD(u8, has_leaf, 0xBF)  // else the way out is a bare opening, and silent
    FIELD(Ptr<Part>, leaf, 0xC4)

    // The hoist house.
    FIELD(u8, hoist_state, 0x06)
    FIELD(Ptr<Part>, wall, 0xC8)
    FIELD(Ptr<Part>, trough, 0xCC)
    FIELD(Ptr<Part>, hoist, 0xD0)
};

enum HoistState { hoist_down, hoist_rising, hoist_up = 10 };

inline constexpr int hoist_due = 0x10;  // in slider_scene_flags
inline constexpr int hoist_top = -732;
inline constexpr int machine_finished = 7;  // turning_object_stage
inline constexpr int machine_gone = 10;     // the machine house's state
inline constexpr int door_step_count = 6;

// ---- the door: each step moves `state` on once it is done ----

inline constexpr Int door_step{v1};
inline constexpr Ref<Part> leaf{a1};

/// Loads door_step and leaf. False if there is no such step.
inline bool pick_door_step(Ptr<House> self) {
    door_step = self->state();
    leaf = self->leaf();
    return door_step < door_step_count;
}

inline Call start_with_door_open(Ptr<House> self) {
    ++self->state();
    leaf->spare_angle() = leaf->heading();
    return resident_80072FE0(self, leaf);
}

inline void await_entry(Ptr<House> self) {
    if (handshake_byte != kind_table_objects::Handshake::first_answer) return;
    self->timer() = 0;
    ++self->state();
}

/// RUN(first, first + 8, ...)
inline Answer shut_door(Ptr<House> self) {
    constexpr int delay = 25;
    constexpr Int shut{v0};

    SECTION(0) {
        if (++self->timer() < delay) return done();
        BLOCK(0x00, 2);
        CALL(resident_80073194(self, leaf), 0x08, 2);
        if (shut) ++self->state();
        return done();
    }
}

inline void await_departure(Ptr<House> self) {
    if (handshake_byte == kind_table_objects::Handshake::second_claim) ++self->state();
}

/// RUN(first, first, ...)
inline Answer open_door(Ptr<House> self) {
    constexpr Int open{v0};

    SECTION(0) {
        CALL(resident_8007302C(self, leaf), 0x00, 2);
        if (open) ++self->state();
        return done();
    }
}

/// One frame of a door that shares no step with another. RUN(first, first + 0xD4, ...); the caller goes on in the last
/// block, of 5 instructions.
inline Answer run_door(Ptr<House> self, Table<u32> steps) {
    SECTION(0x80125E68) {
        if (!pick_door_step(self)) goto idle;
        BLOCK(0x80125E68, 7);
        JUMP(steps[door_step])
        CASE(0x80125E84, 8) CALL(start_with_door_open(self), 0x80125EA4, 2);
        CASE(0x80125EAC, 8) await_entry(self);
        CASE(0x80125ECC, 9) RUN(0x80125EF0, 0x80125EF8, shut_door(self));
        CASE(0x80125F00, 7) await_departure(self);
        CASE(0x80125F1C, 2) RUN(0x80125F24, 0x80125F24, open_door(self));
        ALSO(0x80125F3C);
        END_JUMP
    idle:
        BLOCK(0x80125F3C, 5);
        return done();
    }
}

/// In scene.cpp; `state` holds the house's. RUN(first, first + 0x90, ...).
Answer play_scene(Ptr<House> self, Int state);

}  // namespace houses
