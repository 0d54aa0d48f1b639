// The four sequence programs of the progress-stage actor. Each waits for event code 3, calls resident_80042354 and
// starts the first sequence, then starts the next one each time the sequence status reads 0xFF, one step a call;
// the last step calls resident_80042310.
#include "overlays/stage-f/progress-stage-actor/progress_stage_actor.h"

namespace stage_f::progress_stage_actor {
namespace {

// Plays chains of sequences as small state machines over the step byte in the actor. Past the
// starting step, a call first runs resident_80041098 and goes on only if the status then reads as
// finished, so one call starts at most one sequence. Programs 1 and 3 report their end to the
// caller, which switches programs; programs 2 and 4 answer 0 throughout and go back to step 0 by
// themselves. Progress byte 0x800BFAEA steers programs 1 and 3, and the count byte chooses
// sequences in programs 3 and 4.
constexpr u8 event_3 = 3;
constexpr int start_step_a0 = 1, start_step_a1 = 3;
// Serves as the upper limit of the count sequences and as the one count whose final sequence is
// 0x801337E0 and not 0x801338D0.
constexpr u8 last_count = 5;

constexpr Address first_sequence = 0x801337C8, sequence_801337E0 = 0x801337E0, sequence_801337F0 = 0x801337F0,
                  sequence_80133850 = 0x80133850, sequence_80133860 = 0x80133860, sequence_80133868 = 0x80133868,
                  sequence_801338D0 = 0x801338D0;
/// The count sequences lie 8 bytes apart; the first is that of count 1.
constexpr Address count_sequences = 0x801338A0;
constexpr u32 count_sequence_size = 8;
constexpr Table<u32> program_3_steps_table{0x801097C4};
constexpr u32 program_3_step_count = 5;

/// The program of sub-state 1: the first sequence, 0x801337F0 and, while progress byte 0x800BFAEA is zero,
/// 0x801337E0. It answers 1 once that has ended, and 2 on each call in which it finds that byte nonzero after
/// 0x801337F0.
Answer program_1_steps_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<ProgressStageActor> self{s0};
    // one sits in a saved register and outlives the calls. sequence is a2, the third argument
    // register, so each branch loads it just before going to the shared start.
    constexpr Int one{s1}, step{v1}, answer{v0}, sequence{a2};

    ROUTINE(0x8011E3FC, 9) {
        frame.open();
        self = a0;
        one = 1;
        step = self->program_step();
        if (step == 1) goto at_step_1;
        BLOCK(0x8011E420, 3);
        if (step == 2) goto at_step_2;
        BLOCK(0x8011E42C, 3);
        if (step == 3) goto finish;
        BLOCK(0x8011E438, 2);
        // A step above 3 does nothing and answers 0.
        if (step != 0) goto answer_0;
        BLOCK(0x8011E440, 4);
        if (self->event() != event_3) goto answer_0;
        BLOCK(0x8011E450, 7);
        // The step moves on before the sequence starts, so the next call goes to the wait for its
        // end and the event is not looked at again.
        self->program_step() = one;
        CALL(resident_80042354(start_step_a0, start_step_a1), 0x8011E46C, 3);
        sequence = first_sequence;
        goto start;

    at_step_1:
        BLOCK(0x8011E478, 5);
        CALL(resident_80041098(self), 0x8011E48C, 4);
        if (self->sequence_status() != SequenceStatus::finished) goto answer_0;
        BLOCK(0x8011E49C, 6);
        ++self->program_step();
        sequence = sequence_801337F0;
        goto start;

    at_step_2:
        BLOCK(0x8011E4B4, 3);
        CALL(resident_80041098(self), 0x8011E4C0, 4);
        if (self->sequence_status() != SequenceStatus::finished) goto answer_0;
        BLOCK(0x8011E4D0, 5);
        // Read only at this point, when 0x801337F0 has ended. The step stays at 2 on the nonzero
        // branch, and so does the opening made by resident_80042354: resident_80042310 is left to
        // the end of program 3, which takes over.
        if (progress_800BFAEA == 0) goto start_801337E0;
        BLOCK(0x8011E4E4, 2);
        answer = progress_800BFAEA_nonzero;
        goto leave;
    start_801337E0:
        BLOCK(0x8011E4EC, 5);
        ++self->program_step();
        sequence = sequence_801337E0;
    start:
        JOIN(0x8011E500, 3);
        CALL(resident_object_set_state_table(self, stage_f_state_table, sequence), 0x8011E50C, 2);
        // Replaces the 0xFF of the sequence before, which could otherwise be taken for the end of
        // the one just started.
        self->sequence_status() = one;
        goto answer_0;

    finish:
        BLOCK(0x8011E514, 2);
        CALL(resident_80041098(self), 0x8011E51C, 4);
        if (self->sequence_status() != SequenceStatus::finished) goto answer_0;
        BLOCK(0x8011E52C, 2);
        CALL(resident_80042310(), 0x8011E534, 2);
        // Set after the call, because answer is v0 and a call may overwrite it. The step is left
        // at 3 for the caller to reset.
        answer = ended;
        goto leave;
    answer_0:
        BLOCK(0x8011E53C, 1);
        answer = 0;
    leave:
        JOIN(0x8011E540, 5);
        return frame.ret();
    }
}

/// The program of sub-state 2: the first sequence, 0x80133850 and 0x801337E0, then resident_80042310 and the program
/// waits again.
Answer program_2_steps_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<ProgressStageActor> self{s0};
    constexpr Int one{s1}, step{v1}, answer{v0}, sequence{a2};

    ROUTINE(0x8011E554, 9) {
        frame.open();
        self = a0;
        one = 1;
        step = self->program_step();
        if (step == 1) goto at_step_1;
        BLOCK(0x8011E578, 3);
        if (step == 2) goto at_step_2;
        BLOCK(0x8011E584, 3);
        if (step == 3) goto finish;
        BLOCK(0x8011E590, 2);
        // Steps above 3 fall out here with no effect, as in program 1.
        if (step != 0) goto answer_0;
        BLOCK(0x8011E598, 4);
        if (self->event() != event_3) goto answer_0;
        BLOCK(0x8011E5A8, 7);
        self->program_step() = one;
        CALL(resident_80042354(start_step_a0, start_step_a1), 0x8011E5C4, 3);
        sequence = first_sequence;
        goto start;

    at_step_1:
        BLOCK(0x8011E5D0, 5);
        CALL(resident_80041098(self), 0x8011E5E4, 4);
        if (self->sequence_status() != SequenceStatus::finished) goto answer_0;
        BLOCK(0x8011E5F4, 6);
        ++self->program_step();
        sequence = sequence_80133850;
        goto start;

    at_step_2:
        BLOCK(0x8011E60C, 2);
        CALL(resident_80041098(self), 0x8011E614, 4);
        if (self->sequence_status() != SequenceStatus::finished) goto answer_0;
        BLOCK(0x8011E624, 5);
        // Both middle steps add 1 and share the start below; only the table differs, so the byte
        // runs 0, 1, 2, 3 and then back to 0.
        ++self->program_step();
        sequence = sequence_801337E0;
    start:
        JOIN(0x8011E638, 4);
        CALL(resident_object_set_state_table(self, stage_f_state_table, sequence), 0x8011E648, 2);
        self->sequence_status() = one;
        goto answer_0;

    finish:
        BLOCK(0x8011E650, 2);
        CALL(resident_80041098(self), 0x8011E658, 4);
        if (self->sequence_status() != SequenceStatus::finished) goto answer_0;
        BLOCK(0x8011E668, 2);
        // The program stays selected, and with its step at 0 the next event code 3 plays the whole
        // chain again.
        self->program_step() = 0;
        CALL(resident_80042310(), 0x8011E670);
    answer_0:
        BLOCK(0x8011E670, 6);
        answer = 0;
        return frame.ret();
    }
}

/// The program of sub-state 3: the first sequence and 0x80133860; then, while progress byte 0x800BFAEA is nonzero,
/// 0x80133868 and the count sequence by turns; at last the final sequence by the count. It answers 1 once that has
/// ended.
Answer program_3_steps_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<ProgressStageActor> self{s0};
    constexpr Int step{v1}, answer{v0}, sequence{a2}, count{v1};

    ROUTINE(0x8011E688, 9) {
        frame.open();
        self = a0;
        step = self->program_step();
        // The unsigned test keeps the jump within its five entries; a step of 5 or more just
        // answers 0.
        if (u32(step) >= program_3_step_count) goto answer_0;
        BLOCK(0x8011E6AC, 7);
        JUMP(program_3_steps_table[step])
        CASE(0x8011E6C8, 4) {
            if (self->event() != event_3) goto answer_0;
            BLOCK(0x8011E6D8, 6);
            self->program_step() = step + 1;  // the step as read, not read again
            CALL(resident_80042354(start_step_a0, start_step_a1), 0x8011E6F0, 6);
            sequence = first_sequence;
            goto start;
        }
        // Also the point of entry from program 1. The status is then that of a sequence already
        // ended, and 0x80133860 follows without a new event.
        CASE(0x8011E708, 2) {
            CALL(resident_80041098(self), 0x8011E710, 4);
            if (self->sequence_status() != SequenceStatus::finished) goto answer_0;
            BLOCK(0x8011E720, 9);
            ++self->program_step();
            sequence = sequence_80133860;
            goto start;
        }
        CASE(0x8011E744, 2) {
            CALL(resident_80041098(self), 0x8011E74C, 4);
            if (self->sequence_status() != SequenceStatus::finished) goto answer_0;
            BLOCK(0x8011E75C, 5);
            // Looked at each time round the loop, so the turns between 0x80133868 and the count
            // sequence go on until the byte reads 0 at this step.
            if (progress_800BFAEA == 0) goto to_final;
            BLOCK(0x8011E770, 6);
            ++self->program_step();
            sequence = sequence_80133868;
            goto start;
        to_final:
            BLOCK(0x8011E788, 9);
            // Goes from step 2 to step 4, passing over step 3, which belongs to the loop.
            self->program_step() += 2;
            // A count of 5 ends with 0x801337E0, any other count with 0x801338D0.
            if (count_byte != last_count) goto final_801338D0;
            BLOCK(0x8011E7AC, 2);
            sequence = sequence_801337E0;
            goto start;
        final_801338D0:
            BLOCK(0x8011E7B4, 1);
            sequence = sequence_801338D0;
        start:
            JOIN(0x8011E7B8, 9);
            CALL(resident_object_set_state_table(self, stage_f_state_table, sequence), 0x8011E7DC, 3);
            self->sequence_status() = 1;
            goto answer_0;
        }
        CASE(0x8011E7E8, 2) {
            CALL(resident_80041098(self), 0x8011E7F0, 4);
            if (self->sequence_status() != SequenceStatus::finished) goto answer_0;
            BLOCK(0x8011E800, 7);
            count = count_byte;
            // One unsigned test shuts out both ends: a count of 0 wraps to 0xFFFFFFFF and a count
            // of 6 gives 5, while counts 1 to 5 give 0 to 4 and pass.
            if (u32(count - 1) >= last_count) goto back_to_step_2;
            BLOCK(0x8011E81C, 36);
            // The offset is taken from the count itself: a count of 2 gives 0x801338A0 + 8 * 2 =
            // 0x801338B0.
            sequence = count_sequences + count_sequence_size * u32(count);
            CALL(resident_object_set_state_table(self, stage_f_state_table, sequence), 0x8011E8AC);
        back_to_step_2:
            BLOCK(0x8011E8AC, 6);
            self->sequence_status() = 1;
            // Back from step 3 to step 2, where the progress byte is read again. A count outside 1
            // to 5 comes here as well, with no new sequence started.
            --self->program_step();
            goto answer_0;
        }
        CASE(0x8011E8C4, 2) {
            CALL(resident_80041098(self), 0x8011E8CC, 4);
            if (self->sequence_status() != SequenceStatus::finished) goto answer_0;
            BLOCK(0x8011E8DC, 2);
            // Program 4, which the caller selects on the answer 1, needs the step at 0 to begin
            // with its event wait.
            self->program_step() = 0;
            CALL(resident_80042310(), 0x8011E8E4, 2);
            answer = 1;
            goto leave;
        }
        END_JUMP

    answer_0:
        BLOCK(0x8011E8EC, 1);
        answer = 0;
    leave:
        JOIN(0x8011E8F0, 4);
        return frame.ret();
    }
}

/// The program of sub-state 4: the first sequence, then the count sequences from 1 up to the count, one each time the
/// sequence before it has ended (the step byte stays 1), then the final sequence by the count; then resident_80042310
/// and the program waits again.
Answer program_4_steps_body() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<ProgressStageActor> self{s1};
    // step takes s0 here and self moves to s1, the other way about from the programs above.
    // counter is a0, which the next call reuses for its first argument.
    constexpr Int step{s0}, one{s2}, answer{v0}, sequence{a2}, counter{a0};

    ROUTINE(0x8011E900, 10) {
        frame.open();
        self = a0;
        step = self->program_step();
        one = 1;
        if (step == 1) goto next_count;
        BLOCK(0x8011E928, 3);
        if (step == 2) goto finish;
        BLOCK(0x8011E934, 2);
        if (step != 0) goto answer_0;
        BLOCK(0x8011E93C, 4);
        if (self->event() != event_3) goto answer_0;
        BLOCK(0x8011E94C, 8);
        self->program_step() = one;
        CALL(resident_80042354(start_step_a0, start_step_a1), 0x8011E96C, 6);
        CALL(resident_object_set_state_table(self, stage_f_state_table, first_sequence), 0x8011E984, 3);
        self->sequence_status() = one;
        // Starts at 0 because it is raised before use, so the first count sequence is that of 1.
        self->sequence_counter() = 0;
        goto answer_0;

    next_count:
        BLOCK(0x8011E990, 2);
        CALL(resident_80041098(self), 0x8011E998, 4);
        if (self->sequence_status() != SequenceStatus::finished) goto answer_0;
        BLOCK(0x8011E9A8, 12);
        counter = ++self->sequence_counter();
        // With a count of 2 the counter goes 1, 2, 3: the first two values play their sequences,
        // and 3 moves on to the final one. A count of 0 goes there straight after the first
        // sequence. The count is read anew each time, so a change in mid-chain alters the length.
        if (s32(count_byte) >= s32(counter)) goto play_count;
        BLOCK(0x8011E9D8, 9);
        ++self->program_step();
        // The same choice of final sequence as in program 3.
        if (count_byte != last_count) goto final_801338D0;
        BLOCK(0x8011E9FC, 2);
        sequence = sequence_801337E0;
        goto start;
    final_801338D0:
        BLOCK(0x8011EA04, 2);
        sequence = sequence_801338D0;
        goto start;
    play_count:
        BLOCK(0x8011EA0C, 4);
        // A counter above 5, possible only with a count above 5, starts nothing; just the status
        // is rewritten, and the step stays at 1.
        if (u32(counter - 1) >= last_count) goto status_1;
        BLOCK(0x8011EA1C, 35);
        sequence = count_sequences + count_sequence_size * u32(counter);
    start:
        JOIN(0x8011EAA8, 5);
        CALL(resident_object_set_state_table(self, stage_f_state_table, sequence), 0x8011EABC);
    status_1:
        BLOCK(0x8011EABC, 3);
        self->sequence_status() = one;
        goto answer_0;

    finish:
        BLOCK(0x8011EAC8, 2);
        CALL(resident_80041098(self), 0x8011EAD0, 4);
        if (self->sequence_status() != SequenceStatus::finished) goto answer_0;
        BLOCK(0x8011EAE0, 2);
        // The sub-state is not touched, so program 4 stays selected and the next event code 3
        // starts again from the first sequence.
        self->program_step() = 0;
        CALL(resident_80042310(), 0x8011EAE8);
    answer_0:
        BLOCK(0x8011EAE8, 7);
        answer = 0;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f::progress_stage_actor

// The names carry the same addresses as the Routine constants in the header, through which the
// dispatcher calls these bodies.
BODY(stage_f, func_8011E3FC, stage_f::progress_stage_actor::program_1_steps_body());
BODY(stage_f, func_8011E554, stage_f::progress_stage_actor::program_2_steps_body());
BODY(stage_f, func_8011E688, stage_f::progress_stage_actor::program_3_steps_body());
BODY(stage_f, func_8011E900, stage_f::progress_stage_actor::program_4_steps_body());
