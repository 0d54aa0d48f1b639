// A trigger actor's five-state sequence: while progress_800BF871 is 2 it first runs an opening (a resident start call,
// a 16-call wait and a resident completion test); then on the trigger it halts the main actor and sets the gate byte,
// and once a resident test reports completion it writes four progress values.
#include "overlays/stage-f/trigger-group/trigger_actor.h"

namespace stage_f_trigger_group {
namespace {

constexpr int step_count = 5;
constexpr Table<u32> step_table{0x80109668};
/// The progress_800BF871 that runs the opening, and the one that its completion leaves.
constexpr u8 runs_opening = 2, opening_complete = 1;
constexpr int skip_to_trigger = 3;
constexpr s16 opening_half_50 = 1024;  // stored before the opening's start call
constexpr s16 opening_wait = 15;       // calls of 16
constexpr u8 end_236_value = 1, end_839_value = 1;
constexpr u16 end_83A_value = 285;

Answer gated_sequence_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<TriggerActor> self{s0};
    constexpr Ref<MainActor> main{s1};
    constexpr Int step{v1}, answer{v0};

    ROUTINE(0x80119DA0, 11) {
        frame.open();
        self = a0;
        main = main_actor;
        step = self->sub_state();
        answer = past_table_answer;
        if (step >= step_count) goto finish;
        BLOCK(0x80119DCC, 7);
        JUMP(step_table[step])
        CASE(0x80119DE8, 5) {  // choose the opening
            if (progress_800BF871 == runs_opening) goto start_opening;
            BLOCK(0x80119DFC, 2);
            self->sub_state() = skip_to_trigger;
            answer = skip_to_trigger;
            goto finish;
        start_opening:
            BLOCK(0x80119E04, 5);
            self->half_50() = opening_half_50;
            ++self->sub_state();
            CALL(resident_80072EFC(self), 0x80119E18, 5);
            self->opening_timer() = opening_wait;
            answer = opening_wait;
            goto finish;
        }
        CASE(0x80119E2C, 9) {  // the opening wait
            answer = --self->opening_timer();
            if (answer != -1) goto finish;
            BLOCK(0x80119E50, 4);
            answer = ++self->sub_state();
            goto finish;
        }
        CASE(0x80119E60, 2) {  // the opening's completion
            CALL(resident_80072F14(self), 0x80119E68, 2);
            if (answer == 0) goto finish;
            BLOCK(0x80119E70, 7);
            ++self->sub_state();
            progress_800BF871 = opening_complete;
            answer = opening_complete;
            goto finish;
        }
        CASE(0x80119E8C, 6) {  // wait for the trigger, halt the main actor and set object_gate_byte
            RUN(0x80119EA4, 0x80119EB4, trigger_test(self, main));
            if (!passed()) goto finish;
            BLOCK(0x80119EC4, 11);
            ++self->sub_state();
            scratch_1F8001C6 = 1;
            object_gate_byte = object_gate_2;
            main->byte_145() = 0;
            CALL(resident_80054198(main_actor), 0x80119EF0, 7);
            main->state() = 0;
            main->sub_state() = 0;
            main->step() = 0;
            if ((answer = self->cue_switch()) == 0) goto finish;
            BLOCK(0x80119F0C, 3);
            CALL(resident_80074590(23, 0, 15), 0x80119F18, 2);
            goto finish;
        }
        CASE(0x80119F20, 2) {  // once the test reports completion, write the end values
            CALL(resident_80072E60(self), 0x80119F28, 2);
            if (answer == 0) goto finish;
            BLOCK(0x80119F30, 12);
            ++self->sub_state();
            scratch_1F800236 = end_236_value;
            progress_800BF80F = 2;
            progress_800BF839 = end_839_value;
            progress_800BF83A = end_83A_value;
            answer = progress_flags;
        }
        END_JUMP
    finish:
        JOIN(0x80119F60, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_trigger_group

BODY(stage_f, func_80119DA0, stage_f_trigger_group::gated_sequence_body());
