// A cycle of four steps: start a state sequence, run it until it has ended, wait for the halfword 0x800BF830 to read
// 0xFFFF, and report the end of the cycle once before starting over.
#include "game/game.h"
#include "game/stage-d/routines.h"

namespace stage_d::leaping_child {
namespace {

// The order matters: the running step moves on by adding 1, so awaiting_0xFFFF has to come
// directly after it.
enum CycleStep : u8 { starting, running, awaiting_0xFFFF, reporting };

constexpr u16 value_FFFF = 0xFFFF;

// Answers 1 on the reporting run and 0 on the others. Each step takes at least one run, so a cycle
// takes four or more. A step value above 3 changes nothing and answers 0.
Answer run_sequence_cycle() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Actor> self{s0};
    constexpr Int one{s1}, step{v1};

    ROUTINE(0x801232DC, 10) {
        frame.open();
        self = a0;
        one = 1;
        step = self->cycle_step();
        if (step == one) goto run_sequence;
        BLOCK(0x80123304, 2);
        if (s32(step) >= 2) goto later_steps;
        BLOCK(0x8012330C, 2);
        if (step != starting) goto answer_0;
        BLOCK(0x80123314, 14);
        self->cycle_step() = one;
        // This run only sets the sequence up; resident_80041098 is first called for it on the next
        // one.
        CALL(resident_object_set_state_table(self, driver_param_table, cycle_state_table), 0x8012334C, 4);
        self->sequence_marker() = one;
        progress_800BF9EB = 0;
        goto answer_0;

    run_sequence:
        BLOCK(0x8012335C, 2);
        CALL(resident_80041098(self), 0x80123364, 4);
        // Tested after the call, so a marker that reads ended on return moves the step on in the
        // same run.
        if (self->sequence_marker() != SequenceMarker::ended) goto answer_0;
        BLOCK(0x80123374, 3);
        ++self->cycle_step();
        goto answer_0;

    later_steps:
        BLOCK(0x80123380, 2);
        if (step == reporting) goto report;
        BLOCK(0x80123388, 2);
        if (step != awaiting_0xFFFF) goto answer_0;
        BLOCK(0x80123390, 5);
        // Until the halfword matches, the step stays put. The store and the call below happen once
        // per cycle, and the answer of 1 follows a run later.
        if (progress_800BF830 != value_FFFF) goto answer_0;
        BLOCK(0x801233A4, 3);
        self->cycle_step() = reporting;
        progress_800BF9DD = one;
        CALL(resident_80042310(), 0x801233B0, 2);
        goto answer_0;

    report:
        BLOCK(0x801233B8, 3);
        self->cycle_step() = starting;
        v0 = one;
        goto finish;

    answer_0:
        BLOCK(0x801233C4, 1);
        v0 = 0;
    finish:
        JOIN(0x801233C8, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::leaping_child

BODY(stage_d, func_801232DC, stage_d::leaping_child::run_sequence_cycle());
