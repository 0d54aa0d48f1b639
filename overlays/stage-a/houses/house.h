// The part-built objects: each variant is built from parts, and most run their steps on part 1 through the init,
// wait, timer and call steps.
#pragma once

#include "overlays/stage-a/kind-table-objects/kind_table_object.h"
#include "overlays/stage-a/set-pieces/steps.h"

namespace houses {

struct House : Actor {
    FIELD(u8, approach_mode, 0x46)
    FIELD(u8, parts_made, 0xBF)  // set once the parts are made; three variant set-ups clear it again
    FIELD(Ptr<Part>, part_1, 0xC4)

    // The hoist house.
    FIELD(u8, hoist_state, 0x06)
    FIELD(Ptr<Part>, wall, 0xC8)
    FIELD(Ptr<Part>, trough, 0xCC)
    FIELD(Ptr<Part>, hoist, 0xD0)
};

enum HoistState { hoist_down, hoist_rising, hoist_up = 10 };

inline constexpr int hoist_due = 0x10;  // in progress_800BFA3F
inline constexpr int hoist_top = -732;
inline constexpr int machine_finished = 7;  // turning_object_stage
inline constexpr int machine_gone = 10;     // the machine house's state
inline constexpr int step_count = 6;

// ---- the steps on part 1: each moves `state` on once it is done ----

inline constexpr Int step{v1};
inline constexpr Ref<Part> part_1{a1};

/// Loads step and part_1. False if there is no such step.
inline bool read_step(Ptr<House> self) {
    step = self->state();
    part_1 = self->part_1();
    return step < step_count;
}

inline Call init_step(Ptr<House> self) {
    ++self->state();
    part_1->spare_angle() = part_1->heading();
    return resident_80072FE0(self, part_1);
}

inline void await_entry(Ptr<House> self) {
    if (handshake_byte != kind_table_objects::Handshake::first_answer) return;
    self->timer() = 0;
    ++self->state();
}

/// RUN(first, first + 8, ...)
inline Answer timer_step(Ptr<House> self) {
    constexpr int delay = 25;
    constexpr Int done_step{v0};

    SECTION(0) {
        if (++self->timer() < delay) return done();
        BLOCK(0x00, 2);
        CALL(resident_80073194(self, part_1), 0x08, 2);
        if (done_step) ++self->state();
        return done();
    }
}

inline void await_departure(Ptr<House> self) {
    if (handshake_byte == kind_table_objects::Handshake::second_claim) ++self->state();
}

/// RUN(first, first, ...)
inline Answer call_step(Ptr<House> self) {
    constexpr Int answered{v0};

    SECTION(0) {
        CALL(resident_8007302C(self, part_1), 0x00, 2);
        if (answered) ++self->state();
        return done();
    }
}

/// One frame of the step dispatch of a run block that shares no step with another. RUN(first, first + 0xD4, ...); the
/// caller goes on in the last block, of 5 instructions.
inline Answer step_dispatch(Ptr<House> self, Table<u32> steps) {
    SECTION(0x80125E68) {
        if (!read_step(self)) goto idle;
        BLOCK(0x80125E68, 7);
        JUMP(steps[step])
        CASE(0x80125E84, 8) CALL(init_step(self), 0x80125EA4, 2);
        CASE(0x80125EAC, 8) await_entry(self);
        CASE(0x80125ECC, 9) RUN(0x80125EF0, 0x80125EF8, timer_step(self));
        CASE(0x80125F00, 7) await_departure(self);
        CASE(0x80125F1C, 2) RUN(0x80125F24, 0x80125F24, call_step(self));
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
