// The kind-207 actor: made 50 units lower on the y axis than its parent, it moves along y in steps of 10 until a
// resident test answers, and in lifecycle 2 counts itself once in a progress byte.
#include "game/stage-b/assets.h"
#include "game/stage_objects.h"
#include "game/state_2_or_3.h"

namespace {

using namespace stage_objects;

// Runs one actor as a state machine: the spawn function fills a new record and gives it the
// behaviour's address, and the behaviour picks a step by main_state on each call. set_up raises
// main_state once it succeeds and count_once assigns the final state, while move_along_y keeps its
// own progress in run_state. The steps take no arguments but share self, a name for register s0,
// so the behaviour must load it before it runs one of them.
struct Kind207Actor : Actor {
    FIELD(u8, run_state, 0x05)
};

// moving is 0, the value run_state has to hold on entry to state 1 for the actor to move; set_up
// does not assign it.
enum RunState { moving, staying };
constexpr int actor_kind = 207, set_up_id = 54, value_157 = 157, lower_by = 50, step = 10;
constexpr Routine kind_207_behaviour{0x8013A8E4};

constexpr Ref<Kind207Actor> self{s0};

Answer set_up() {
    SECTION(0x8013A93C) {
        BLOCK(0x8013A93C, 3);
        CALL(resident_80051B70(self, stage_b_assets::set_up_argument, set_up_id), 0x8013A948, 2);
        // A nonzero answer leaves main_state unassigned, so the next call in this state tries the
        // set-up again.
        if (v0) return done();
        BLOCK(0x8013A950, 18);
        self->byte_0B() = 15;
        set_size_values(self, 50, 100, 120, 120);
        self->byte_2A() = 4;
        self->kind_active_byte() = ActorFlag::bit_0x01;
        self->flag_29() = 0;
        self->angle_58() = 0;
        self->angle_54() = 0;
        self->heading() = half_turn + eighth_turn;
        CALL(resident_800517F8(self), 0x8013A998, 5);
        ++self->main_state();
        return done();
    }
}

Answer move_along_y() {
    // Names register v0, so it must be read before another call replaces the answer.
    constexpr Int test_answer{v0};

    SECTION(0x8013A9AC) {
        BLOCK(0x8013A9AC, 2);
        CALL(resident_8007778C(self), 0x8013A9B4, 4);
        if (test_answer) CALL(resident_800517F8(self), 0x8013A9C4);
        BLOCK(0x8013A9C4, 2);
        CALL(resident_8004766C(self), 0x8013A9CC, 4);
        if (self->run_state() != moving) return done();
        BLOCK(0x8013A9DC, 6);
        self->y() += step;
        // The test follows the step, so at least one step is taken. For a parent at y 200 the
        // actor starts at 150 and reaches 200 after five steps.
        CALL(resident_80049250(self, 0, 50), 0x8013A9F4, 5);
        if (test_answer) ++self->run_state();
        return done();
    }
}

Answer count_once() {
    SECTION(0x8013AA10) {
        BLOCK(0x8013AA10, 3);
        self->byte_01() = true;
        CALL(resident_80077E7C(self), 0x8013AA1C, 2);
        CALL(resident_800517F8(self), 0x8013AA24, 8);
        if (!in_state_2_or_3(self)) return done();
        BLOCK(0x8013AA44, 3);
        CALL(resident_8004D4C4(value_157, 1), 0x8013AA50, 2);
        CALL(resident_8004B0D8(self), 0x8013AA58, 9);
        ++progress_800BF9C8;
        // Leaving state 2 is what keeps the count to one.
        self->main_state() = Life::final;
        return done();
    }
}

Answer kind_207_behaviour_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};

    ROUTINE(0x8013A8E4, 11) {
        frame.open();
        // s0 belongs to the caller, so the frame is opened before self overwrites it.
        self = a0;
        s1 = 1;
        SELECT(self->main_state())
        WHEN(Life::set_up) RUN(0x8013A93C, 0x8013A998, set_up());
        WHEN(Life::state_1) RUN(0x8013A9AC, 0x8013A9F4, move_along_y());
        WHEN(Life::state_2) RUN(0x8013AA10, 0x8013AA58, count_once());
        WHEN(Life::final) {
            BLOCK(0x8013AA7C, 2);
            CALL(resident_8007A624(self), 0x8013AA84);
        }
        BLOCK(0x8013AA84, 5);
        return frame.ret();
    }
}

/// Answers whether one was made at the actor in a0, 50 lower on the y axis.
Answer spawn_kind_207_actor() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> parent{s0}, spawned{v1};

    ROUTINE(0x8013AA98, 8) {
        frame.open();
        parent = a0;
        CALL(resident_actor_alloc(parent, 1, 2, actor_kind), 0x8013AAB8, 3);
        // A null answer skips the block with v0 still 0, which is then the routine's own answer.
        if ((spawned = v0)) {
            BLOCK(0x8013AAC4, 14);
            spawned->behaviour() = kind_207_behaviour;
            spawned->x() = parent->x();
            spawned->y() = parent->y() - lower_by;
            spawned->z() = parent->z();
            v0 = true;
        }
        JOIN(0x8013AAFC, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_b, func_8013A8E4, kind_207_behaviour_body());
BODY(stage_b, func_8013AA98, spawn_kind_207_actor());
