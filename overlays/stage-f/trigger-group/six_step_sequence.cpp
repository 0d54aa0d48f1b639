// The six-step trigger sequence: on the trigger it halts the main actor and starts its linked object, writes the
// sequence phase and waits for the phase values that other code writes, then ends the linked object.
#include "overlays/stage-f/trigger-group/trigger_actor.h"

namespace stage_f_trigger_group {
namespace {

constexpr int step_count = 6;
constexpr Table<u32> step_table{0x80109650};

// Runs at most one step per call, because each case ends by leaving the routine; sub_state keeps
// the position between calls. The result is 1 on the call in which the last step completes and 0
// on every other path.
Answer six_step_sequence_body() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<TriggerActor> self{s0};
    constexpr Ref<MainActor> main{s1};
    constexpr Int progress_base{s2}, one{s3};
    constexpr Int step{v1}, n{a0}, answer{v0};
    constexpr Ref<Actor> linked{v1};

    ROUTINE(0x801199C0, 13) {
        frame.open();
        self = a0;
        main = main_actor;
        step = self->sub_state();
        // Sub-states 0 to 5 index the table; 6 or more must leave here, since the jump would read
        // past its entries.
        if (step >= step_count) goto return_zero;
        BLOCK(0x801199F4, 7);
        JUMP(step_table[step])
        CASE(0x80119A10, 6) {  // wait for the trigger, and start
            // For an actor with trigger number 3, code 0x2003 passes while the busy byte is 0, and
            // 0x2004 fails. Bits 5 to 11 lie outside both masks, so 0x2023 passes too.
            RUN(0x80119A28, 0x80119A38, trigger_test(self, main));
            if (!passed()) goto return_zero;
            BLOCK(0x80119A48, 11);
            ++self->sub_state();
            scratch_1F8001C6 = 1;
            progress_base = progress_flags;
            one = 1;
            // The phase has to be read before it is overwritten below. With running_at_step_0 the
            // halt is skipped; with any other value the main actor's state, sub-state and step go
            // back to 0.
            if (sequence_phase != SequencePhase::running_at_step_0) {
                BLOCK(0x80119A74, 3);
                main->byte_145() = 0;
                CALL(resident_80054198(main_actor), 0x80119A80, 3);
                main->state() = 0;
                main->sub_state() = 0;
                main->step() = 0;
            }
            JOIN(0x80119A8C, 8);
            sequence_phase = SequencePhase::at_step_0;
            trigger_number = self->trigger_number();
            if (self->cue_switch() != 0) {
                BLOCK(0x80119AAC, 3);
                CALL(resident_80074590(23, 0, 15), 0x80119AB8);
            }
            BLOCK(0x80119AB8, 9);
            n = start_table[self->trigger_number()];
            // This 0 is what linked receives when the table holds -1; otherwise start_linked
            // leaves its result in v0 in its place. Storing on both paths also overwrites a
            // pointer from an earlier run.
            answer = 0;
            if (s16(n) != no_linked_object) {
                BLOCK(0x80119ADC, 2);
                CALL(start_linked(n), 0x80119AE4);
            }
            BLOCK(0x80119AE4, 2);
            self->linked() = answer;
            goto return_zero;
        }
        CASE(0x80119AEC, 2) {  // wait for the resident test and the flag
            CALL(resident_80072E60(self), 0x80119AF4, 2);
            // Both conditions must hold in the same call: a nonzero test result is not remembered
            // while progress_800BF816 is still 0.
            if (answer == 0) goto return_zero;
            BLOCK(0x80119AFC, 4);
            if (progress_800BF816 == 0) goto return_zero;
            BLOCK(0x80119B0C, 5);
            ++self->sub_state();
            CALL(resident_80072EFC(self), 0x80119B20, 2);
            goto return_zero;
        }
        CASE(0x80119B28, 5) {  // wait for phase 2, and end the linked object
            if (sequence_phase != SequencePhase::for_step_2) goto return_zero;
            BLOCK(0x80119B3C, 4);
            if (progress_800BF80F != 0) goto return_zero;
            BLOCK(0x80119B4C, 6);
            // The step advances even when no linked object was started, so a null pointer skips
            // only the ending.
            ++self->sub_state();
            linked = self->linked();
            if (linked == 0) goto return_zero;
            BLOCK(0x80119B64, 3);
            linked->main_state() = linked_ended;
            // With the pointer dropped, later steps hold no reference to an object that has been
            // told to end.
            self->linked() = 0;
            goto return_zero;
        }
        CASE(0x80119B70, 6) {  // wait for the trigger again
            RUN(0x80119B88, 0x80119B98, trigger_test(self, main));
            if (!passed()) goto return_zero;
            BLOCK(0x80119BA8, 9);
            ++self->sub_state();
            progress_base = progress_flags;
            // Works as in the first step, but here running_at_step_3 is the phase that skips the
            // halt.
            if (sequence_phase != SequencePhase::running_at_step_3) {
                BLOCK(0x80119BCC, 3);
                main->byte_145() = 0;
                CALL(resident_80054198(main_actor), 0x80119BD8, 3);
                main->state() = 0;
                main->sub_state() = 0;
                main->step() = 0;
            }
            JOIN(0x80119BE4, 6);
            sequence_phase = SequencePhase::at_step_3;
            if (self->cue_switch() == 0) goto return_zero;
            BLOCK(0x80119BFC, 3);
            CALL(resident_80074590(23, 0, 15), 0x80119C08, 2);
            goto return_zero;
        }
        CASE(0x80119C10, 5) {  // wait for phase 4
            if (sequence_phase != SequencePhase::for_step_4) goto return_zero;
            BLOCK(0x80119C24, 5);
            if (progress_800BF80F != 0) goto return_zero;
            BLOCK(0x80119C38, 5);
            ++self->sub_state();
            goto return_zero;
        }
        CASE(0x80119C4C, 2) {  // wait for resident_80072F14, and arm it again
            CALL(resident_80072F14(self), 0x80119C54, 2);
            if (answer == 0) goto return_zero;
            BLOCK(0x80119C5C, 2);
            self->sub_state() = 0;
            answer = 1;
            goto finish;
        }
        END_JUMP
    return_zero:
        // v0 can hold a leftover here, such as the trigger number after a failed test, so it is
        // cleared. The last step jumps past this line to keep its 1.
        BLOCK(0x80119C64, 1);
        answer = 0;
    finish:
        JOIN(0x80119C68, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_trigger_group

BODY(stage_f, func_801199C0, stage_f_trigger_group::six_step_sequence_body());
