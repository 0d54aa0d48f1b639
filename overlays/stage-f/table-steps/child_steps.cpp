// Two child steps that overlay tables run: one makes a child record for the actor, the other starts the child and
// waits until its +0x5E reads 0.
#include "game/actor.h"
#include "game/services.h"
#include "game/stage-f/support.h"

namespace stage_f::table_steps {
namespace {

constexpr u8 make_a1 = 40, make_a2 = 8, start_a1 = 25, start_a2 = 4, spawn_a1 = 1, child_started = 1;

/// The actor that the child steps work on, as the start-and-wait step uses it.
struct ChildStepActor : Actor {
    FIELD(u8, step_counter, 0x78)  // the start-and-wait step's own
};

/// Values of ChildStepActor::step_counter.
struct Step {
    enum : u8 { starting, waiting };
};

/// Makes the child, also when none comes (the word then holds 0), and is done at once.
Answer make_child() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> self{s0};

    ROUTINE(0x80125AE0, 7) {
        frame.open();
        self = a0;
        CALL(resident_80041718(self, make_a1, make_a2), 0x80125AFC, 3);
        CALL(spawn_carried_prop(self, spawn_a1), 0x80125B08, 6);  // stage F's child steps: "make the child"
        self->child_record() = v0;
        return frame.ret(1);
    }
}

/// Starts the child on the first run and waits for it on the runs after; done once the child's byte_5E reads 0.
/// Where no child could be made the word holds 0: then nothing is started and there is nothing to wait for, where
/// the game would write into low memory and wait on whatever it read there.
Answer start_and_wait_for_child() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<ChildStepActor> self{s0};
    constexpr Int step{v0}, result{v0};
    constexpr Ref<Actor> child{v1};

    ROUTINE(0x80125B20, 8) {
        frame.open();
        self = a0;
        step = self->step_counter();
        if (step == Step::starting) goto start;
        BLOCK(0x80125B40, 2);
        if (step == Step::waiting) goto waiting;
        BLOCK(0x80125B48, 2);
        result = 0;
        goto finish;

    start:
        BLOCK(0x80125B50, 4);
        child = self->child_record();
        if (child != 0) {
            BLOCK(0x80125B60, 1);
            child->state() = child_started;
        }
        JOIN(0x80125B64, 2);
        CALL(resident_80041718(self, start_a1, start_a2), 0x80125B6C, 6);
        self->step_counter() = u8(self->step_counter() + 1);
        result = 0;
        goto finish;

    waiting:
        BLOCK(0x80125B84, 4);
        child = self->child_record();
        result = 1;
        if (child == 0) goto finish;
        BLOCK(0x80125B94, 3);
        result = child->byte_5E() == 0;
    finish:
        JOIN(0x80125BA0, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f::table_steps

BODY(stage_f, func_80125AE0, stage_f::table_steps::make_child());
BODY(stage_f, func_80125B20, stage_f::table_steps::start_and_wait_for_child());
