// The three-step sequence routine: on the trigger it starts the state sequence 0x801494FC, moving the progress byte
// 0x800BF9B5 to 1 and then to 2, and answers 1 whenever it finds that sequence ended.
#include "game/stage_objects.h"
#include "overlays/stage-d/driven-kinds/driven_kinds.h"

namespace stage_d::driven_kinds {
namespace {

using namespace ::driven_kinds;

// Values of step_06. The numbers matter: the register value one stands for starting when the step
// is tested and stored, and also supplies the progress value, the marker and the answer.
enum SequenceStep : u8 { awaiting_trigger, starting, running };

Answer run_three_step_sequence() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<DrivenActor> self{s0};
    constexpr Int step{s1}, one{s2};

    ROUTINE(0x80122FAC, 10) {
        frame.open();
        self = a0;
        // Read once, so a step stored below counts from the next call: a trigger seen at step 0
        // leaves 1, the next call starts the sequence and leaves 2, and the one after that first
        // runs it. A step above 2 changes nothing and answers 0.
        step = self->step_06();
        one = 1;
        if (step == one) goto start;
        BLOCK(0x80122FD4, 2);
        if (step == running) goto run_sequence;
        BLOCK(0x80122FDC, 2);
        if (step != awaiting_trigger) goto answer_0;
        BLOCK(0x80122FE4, 4);
        if (self->trigger_byte() != triggered) goto answer_0;
        BLOCK(0x80122FF4, 10);
        self->step_06() = one;
        CALL(resident_80042354(1, 1), 0x8012301C, 3);
        progress_800BF9B5 = one;
        goto answer_0;

    start:
        BLOCK(0x80123028, 8);
        self->step_06() = running;
        CALL(resident_object_set_state_table(self, driver_param_table, object_state_table_d), 0x80123048, 2);
        self->sequence_marker() = one;
        goto answer_0;

    run_sequence:
        BLOCK(0x80123050, 2);
        CALL(resident_80041098(self), 0x80123058, 4);
        if (self->sequence_marker() != SequenceMarker::ended) goto answer_0;
        // The step stays at running, so the routine does not arm itself for another trigger; a
        // later call runs this branch again and repeats the ending if the marker still reads
        // ended.
        BLOCK(0x80123068, 2);
        CALL(resident_80042310(), 0x80123070, 2);
        CALL(resident_80040B48(sequence_end_a0), 0x80123078, 4);
        progress_800BF9B5 = 2;
        v0 = one;
        goto finish;

    answer_0:
        BLOCK(0x80123088, 1);
        v0 = 0;
    finish:
        JOIN(0x8012308C, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::driven_kinds

BODY(stage_d, func_80122FAC, stage_d::driven_kinds::run_three_step_sequence());
