// Two lighter relatives of the six-step trigger sequence: its six steps without halting the main actor or polling the
// resident tests, and a two-state routine whose linked object lives for at least 60 calls after the start.
#include "overlays/stage-f/trigger-group/trigger_actor.h"

namespace stage_f_trigger_group {
namespace {

constexpr int step_count = 6;
constexpr Table<u32> step_table{0x80109698};

/// The same six steps with the same phase hand-over: phase 1 on the trigger, a wait for phase 2, phase 3 on the next
/// trigger, a wait for phase 4; it never halts the main actor, polls no resident test and finishes its last step at
/// once.
Answer second_six_step_sequence_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<TriggerActor> self{s0};
    constexpr Ref<MainActor> main{a1};
    constexpr Int step{v1}, n{a0}, answer{v0};
    constexpr Ref<Actor> linked{v1};

    ROUTINE(0x8011A174, 9) {
        frame.open();
        self = a0;
        main = main_actor;
        step = self->sub_state();
        answer = past_table_answer;
        if (step >= step_count) goto finish;
        BLOCK(0x8011A198, 6);
        JUMP(step_table[step], v0)
        CASE(0x8011A1B8, 6) {  // wait for the trigger, and start
            RUN(0x8011A1D0, 0x8011A1E0, trigger_test(self, main));
            if (!passed()) goto finish;
            BLOCK(0x8011A1F0, 15);
            ++self->sub_state();
            scratch_1F8001C6 = 1;
            sequence_phase = SequencePhase::at_step_0;
            trigger_number = self->trigger_number();
            if (self->cue_switch() != 0) {
                BLOCK(0x8011A22C, 4);
                CALL(resident_80074590(23, 0, 15), 0x8011A23C);
            }
            BLOCK(0x8011A23C, 9);
            n = start_table[self->trigger_number()];
            answer = no_linked_object;
            if (s16(n) == no_linked_object) goto without_linked;
            BLOCK(0x8011A260, 2);
            CALL(start_linked(n), 0x8011A268, 2);
            self->linked() = answer;
            goto finish;
        }
        CASE(0x8011A270, 5) {  // wait for byte 0x800BF816
            if ((answer = progress_800BF816) == 0) goto finish;
            BLOCK(0x8011A284, 2);
            answer = self->sub_state();
            goto advance;
        }
        CASE(0x8011A28C, 5) {  // wait for phase 2, and end the linked object
            answer = SequencePhase::for_step_2;
            if (sequence_phase != SequencePhase::for_step_2) goto finish;
            BLOCK(0x8011A2A0, 5);
            if ((answer = progress_800BF80F) != 0) goto finish;
            BLOCK(0x8011A2B4, 5);
            answer = ++self->sub_state();
            linked = self->linked();
            if (linked == 0) goto finish;
            BLOCK(0x8011A2C8, 3);
            linked->main_state() = linked_ended;
            self->linked() = 0;
            goto finish;
        }
        CASE(0x8011A2D4, 6) {  // wait for the trigger again
            RUN(0x8011A2EC, 0x8011A2FC, trigger_test(self, main));
            if (!passed()) goto finish;
            BLOCK(0x8011A30C, 10);
            ++self->sub_state();
            sequence_phase = SequencePhase::at_step_3;
            if ((answer = self->cue_switch()) == 0) goto finish;
            BLOCK(0x8011A334, 3);
            CALL(resident_80074590(23, 0, 15), 0x8011A340, 2);
            goto finish;
        }
        CASE(0x8011A348, 5) {  // wait for phase 4
            answer = SequencePhase::for_step_4;
            if (sequence_phase != SequencePhase::for_step_4) goto finish;
            BLOCK(0x8011A35C, 5);
            if ((answer = progress_800BF80F) != 0) goto finish;
            BLOCK(0x8011A370, 2);
            answer = self->sub_state();
        advance:
            JOIN(0x8011A378, 3);
            self->sub_state() = ++answer;
            goto finish;
        }
        CASE(0x8011A384, 1) {  // +6 = 0 at once
            self->sub_state() = 0;
        }
        END_JUMP
        goto finish;
    without_linked:
        BLOCK(0x8011A1B0, 2);
        self->linked() = 0;
    finish:
        JOIN(0x8011A388, 4);
        return frame.ret();
    }
}

/// The timer's value at the start: the linked object lives for at least this many calls.
constexpr int timer_start = 60;

/// Starts the linked object on a trigger and keeps it for at least 60 calls, then until the main actor shows no
/// trigger of the group's kind any more.
Answer timed_trigger_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<TriggerActor> self{s0};
    constexpr Ref<MainActor> main{a1};
    constexpr Int step{v1}, n{a0}, answer{v0};
    constexpr Ref<Actor> linked{v1};
    enum Step : u8 { waiting_for_trigger, waiting_for_timer };

    ROUTINE(0x80119C84, 9) {
        frame.open();
        self = a0;
        main = main_actor;
        step = self->sub_state();
        if (step == waiting_for_trigger) goto wait_for_trigger;
        BLOCK(0x80119CA8, 3);
        answer = 1;
        if (step == waiting_for_timer) goto count_down;
        BLOCK(0x80119CB4, 2);
        goto finish;

    wait_for_trigger:
        BLOCK(0x80119CBC, 6);
        RUN(0x80119CD4, 0x80119CE4, trigger_test<true>(self, main));
        if (!passed()) goto finish;
        BLOCK(0x80119CF4, 11);
        self->sub_state() = waiting_for_timer;
        self->timer() = timer_start;
        n = start_table[self->trigger_number()];
        answer = no_linked_object;
        if (s16(n) == no_linked_object) goto without_linked;
        BLOCK(0x80119D20, 3);
        CALL(start_linked(n), 0x80119D2C, 2);
        self->linked() = answer;
        goto finish;
    without_linked:
        BLOCK(0x80119D34, 2);
        self->linked() = 0;
        goto finish;

    count_down:
        BLOCK(0x80119D3C, 4);
        answer = self->timer();
        if (answer != 0) {
            BLOCK(0x80119D4C, 1);
            self->timer() = answer - 1;
        }
        JOIN(0x80119D50, 5);
        answer = main->trigger_code() & trigger_kind_mask;
        if (answer == group_trigger_kind) goto finish;
        BLOCK(0x80119D64, 4);
        if ((answer = self->timer()) != 0) goto finish;
        BLOCK(0x80119D74, 4);
        linked = self->linked();
        answer = linked_ended;
        if (linked != 0) {
            BLOCK(0x80119D84, 2);
            linked->main_state() = linked_ended;
            self->linked() = 0;
        }
        JOIN(0x80119D8C, 1);
        self->sub_state() = waiting_for_trigger;
    finish:
        JOIN(0x80119D90, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_trigger_group

BODY(stage_f, func_8011A174, stage_f_trigger_group::second_six_step_sequence_body());
BODY(stage_f, func_80119C84, stage_f_trigger_group::timed_trigger_body());
