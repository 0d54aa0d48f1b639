// Mode 99 of variant 5: a timed sequence. It waits for the event word to reach 1 and then 2, spawning a
// companion at each; counts the countdown word down and turns its expiry, or the counter at 0x800BFA26 reaching 100,
// into an outcome in the event word; records the outcome in the flag byte 0x800BF9C3 with the companion that goes with
// it; and after a pause finishes through set_answer_3_progress at once, or runs the two-choice prompt and finishes
// through set_answer_2_progress or set_answer_3_progress by its answer.
#include "overlays/stage-i/variant-object-modes/variant_object_modes.h"

namespace stage_i::variant_modes {
namespace {

constexpr Table<u32> sequence_jump_table{0x80109334};
constexpr u32 sequence_state_count = 10;

// The event word's values: the two that states 0 and 1 wait for, and the three outcomes.
constexpr u32 event_1 = 1, event_2 = 2, counter_outcome = 255, outcome_800BF8FA_255 = 128, expiry_outcome = 16;
// What the outcome leaves in outcome_flag_byte, for the next set-up of a variant 5 object.
constexpr u8 counter_code = 1, code_800BF8FA_255 = 3, expiry_code = 2, first_answer_code = 128;
// The companions' modes, the spawner's a1.
constexpr s32 state_0_companion = 2, state_1_companion = 3, counter_companion = 0, companion_800BF8FA_255 = 4,
              expiry_companion = 1;

constexpr s32 call_8007E038_a0 = 54, call_8007E038_a1 = 3;
constexpr u16 start_pause = 30, outcome_pause = 120, expiry_pause = 90, prompt_pause = 28;
constexpr u32 mark_period = 30, last_mark = 150;
constexpr s32 countdown_mark_a0 = 131;
constexpr u16 count_100 = 100;
constexpr u8 value_before_prompt = 2;  // in progress_800BF80F
constexpr u8 lifecycle_3 = 3;  // the lifecycle byte +4 that the companions' behaviour answers with resident_8007A624

enum PromptAnswer : s32 { no_answer, first_answer };
enum SequenceState : u8 { state_7 = 7 };  // the pause, then bit 0x80 of progress_800BF80F

/// Counts the pause down: true on the call that takes it below 0.
bool pause_runs_out(Ptr<VariantObject> self) {
    const u16 left = u16(self->pause() - 1);
    self->pause() = left;
    return s16(left) == -1;
}

void next_state(Ptr<VariantObject> self) { self->sequence_state() = self->sequence_state() + 1; }

Answer timed_sequence_step_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<VariantObject> self{s1};
    constexpr Int state{v1}, event{v1}, made{v0}, two{s0}, left{v0}, quotient{v1}, code{v1}, answer{v1};
    constexpr Ref<Actor> other{v1};

    ROUTINE(0x80113D7C, 10) {
        frame.open();
        self = a0;
        state = self->sequence_state();
        if (u32(state) >= sequence_state_count) goto leave;
        BLOCK(0x80113DA4, 7);
        JUMP_OUT(sequence_jump_table[state], v0)
        END_JUMP

        // State 0: waits for E = 1, and calls resident_8007E038 until it gives a record.
        BLOCK(0x80113DC0, 5);
        if (event_word != event_1) goto leave;
        BLOCK(0x80113DD4, 2);
        CALL(resident_8007E038(call_8007E038_a0, call_8007E038_a1), 0x80113DDC, 3);
        self->record_8007E038() = made;
        if (made == 0) goto spawn_in_state_0;
        BLOCK(0x80113DE8, 3);
        next_state(self);
    spawn_in_state_0:
        JOIN(0x80113DF4, 3);
        CALL(spawn_type_0_prop(self, state_0_companion), 0x80113E00, 2);
        self->spawned_companion() = made;
        goto leave;

        // State 1: waits for E = 2, then sets both records' +4 to 3 and spawns the next companion.
        BLOCK(0x80113E08, 5);
        if (event_word != event_2) goto leave;
        BLOCK(0x80113E1C, 6);
        self->pause() = start_pause;
        next_state(self);
        other = self->record_8007E038();
        if (other == 0) goto record_8007E038_set;
        BLOCK(0x80113E34, 2);
        other->lifecycle_byte() = lifecycle_3;
    record_8007E038_set:
        JOIN(0x80113E3C, 3);
        other = self->spawned_companion();
        if (other == 0) goto spawn_in_state_1;
        BLOCK(0x80113E48, 1);
        other->lifecycle_byte() = lifecycle_3;
    spawn_in_state_1:
        JOIN(0x80113E4C, 5);
        CALL(spawn_type_0_prop(self, state_1_companion), 0x80113E60, 4);
        self->spawned_companion() = made;
        object_gate_byte = 0;
        goto leave;

        // States 2 and 3: the pause, then the outcome or the countdown, in every call.
        BLOCK(0x80113E70, 9);
        if (!pause_runs_out(self)) goto outcome;
        BLOCK(0x80113E94, 5);
        next_state(self);
        other = self->spawned_companion();
        if (other == 0) goto outcome;
        BLOCK(0x80113EA8, 2);
        other->lifecycle_byte() = lifecycle_3;
    outcome:
        JOIN(0x80113EB0, 5);
        event = event_word;
        if (event != counter_outcome) goto other_outcomes;
        BLOCK(0x80113EC4, 4);
        outcome_flag_byte = counter_code;
        a1 = counter_companion;
        goto spawn_outcome;
    other_outcomes:
        BLOCK(0x80113ED4, 3);
        if (event != outcome_800BF8FA_255) goto expiry_or_countdown;
        BLOCK(0x80113EE0, 3);
        outcome_flag_byte = code_800BF8FA_255;
        a1 = companion_800BF8FA_255;
    spawn_outcome:
        JOIN(0x80113EEC, 3);
        CALL(spawn_type_0_prop(self, a1), 0x80113EF8, 9);
        self->pause() = outcome_pause;
        next_state(self);
        object_gate_byte = object_gate_2;
        goto leave;
    expiry_or_countdown:
        BLOCK(0x80113F1C, 3);
        two = expiry_code;  // the same register is then stored into object_gate_byte
        if (event != expiry_outcome) goto countdown;
        BLOCK(0x80113F28, 4);
        outcome_flag_byte = u8(two);
        CALL(spawn_type_0_prop(self, expiry_companion), 0x80113F38, 8);
        self->pause() = expiry_pause;
        next_state(self);
        object_gate_byte = u8(two);
        goto leave;

    countdown:
        BLOCK(0x80113F58, 5);
        if (countdown_word != 0) goto counting;
        BLOCK(0x80113F6C, 5);
        event = expiry_outcome;
        if (progress_800BF8FA != progress_255) goto store_expiry;
        BLOCK(0x80113F80, 1);
        event = outcome_800BF8FA_255;
    store_expiry:
        JOIN(0x80113F84, 3);
        event_word = u32(event);
        goto leave;
    counting:
        BLOCK(0x80113F90, 5);
        if (object_gate_byte != 0) goto leave;
        BLOCK(0x80113FA4, 8);
        left = u32(countdown_word) - 1;
        countdown_word = left;
        if (u32(left) >= last_mark + 1) goto counter_test;
        BLOCK(0x80113FC4, 2);
        if (left == 0) goto counter_test;
        BLOCK(0x80113FCC, 6);
        quotient = divide_unsigned_by<mark_period>(u32(left));
        if (u32(quotient) * mark_period != u32(left)) goto counter_test;
        BLOCK(0x80113FE4, 2);
        CALL(resident_80074590(countdown_mark_a0, 0, 0), 0x80113FEC);
    counter_test:
        BLOCK(0x80113FEC, 5);
        if (progress_800BF8FA == progress_255) goto leave;
        BLOCK(0x80114000, 6);
        if (item_count < count_100) goto leave;
        BLOCK(0x80114018, 3);
        event_word = counter_outcome;
        goto leave;

        // State 4: after the outcome's pause, the finish through set_answer_3_progress at once, or the prompt's pause.
        BLOCK(0x80114024, 9);
        if (!pause_runs_out(self)) goto leave;
        BLOCK(0x80114048, 4);
        code = outcome_flag_byte;
        if (code == counter_code) goto finish_at_once;
        BLOCK(0x80114058, 3);
        if (code != code_800BF8FA_255) goto ask_later;
        BLOCK(0x80114064, 4);
        if (progress_800BF8FC == progress_255) goto ask_later;
    finish_at_once:
        BLOCK(0x80114074, 4);
        next_state(self);
        goto leave;
    ask_later:
        BLOCK(0x80114084, 10);
        self->sequence_state() = state_7;
        prompt_selection = 0;
        progress_800BF80F = value_before_prompt;
        self->pause() = prompt_pause;
        goto leave;

        // State 5: the finish through set_answer_3_progress, without the prompt.
        BLOCK(0x801140AC, 5);
        next_state(self);
        goto finish_by_answer_3_progress;

        // State 7: the prompt's pause.
        BLOCK(0x801140C0, 9);
        if (!pause_runs_out(self)) goto leave;
        BLOCK(0x801140E4, 8);
        next_state(self);
        progress_800BF80F = progress_800BF80F | 0x80;
        goto leave;

        // State 8: the prompt, until it is answered.
        BLOCK(0x80114104, 2);
        CALL(two_choice_box(), 0x8011410C, 2);  // the two-choice prompt
        answer = v0;
        if (answer == no_answer) goto leave;
        BLOCK(0x80114114, 5);
        next_state(self);
        if (answer != first_answer) goto finish_by_answer_3_progress;
        BLOCK(0x80114128, 5);
        CALL(set_answer_2_progress(), 0x8011413C, 6);
        outcome_flag_byte = first_answer_code;
        item_count = 0;
        goto leave;

    finish_by_answer_3_progress:
        BLOCK(0x80114154, 2);
        CALL(set_answer_3_progress(), 0x8011415C);
    leave:
        BLOCK(0x8011415C, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_i::variant_modes

BODY(stage_i, func_80113D7C, stage_i::variant_modes::timed_sequence_step_body());
