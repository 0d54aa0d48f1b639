// The staged interaction object: each trigger through +0x2B plays one sequence. The progress bytes pick its first
// stage; stages 0 and 1 each play once and move on, and the final stage, 2, plays again on every trigger, a sequence
// chosen from a progress count.
#include "game/stage-e/routines.h"
#include "overlays/stage-e/sequence-objects/sequence_objects.h"

namespace stage_e::sequence_objects {
namespace {

/// Values of Actor::stage_05; stage 3 is the inert stage, in which only the per-frame steps run.
enum Stage : u8 { stage_0, stage_1, final_stage, inert_stage };
/// Values of Actor::sub_state, the interaction sub-state.
enum SubState : u8 { waiting_for_trigger, starting, waiting_for_end };

constexpr Address resident_800519E0_a3 = 0x80135A0C, class_table = 0x8013995C;
constexpr Address stage_0_sequence = 0x80135D88, stage_1_sequence = 0x80135F24;
constexpr Address below_100_sequence = 0x8013603C, from_100_sequence = 0x80136054, count_126_sequence = 0x8013606C;
// Variant A of the set-up while progress byte 0x800BF873 is nonzero, variant B while it is 0.
constexpr s32 resident_800519E0_a1 = 13, variant_a_a2 = 6, variant_b_a2 = 0;
constexpr u8 variant_a_kind = 2, variant_b_kind = 9;
// These thresholds apply to the count after its deductions: exactly 126 has its own sequence, a
// count below 100 has another, and the other values from 100 up share the third.
constexpr s32 count_126 = 126, count_100 = 100;
constexpr s16 staged_heading = 1328;

// Each of these bytes that reads 0xFF lowers the count by one.
constexpr Cell<u8> count_deductions[] = {counted_byte_939, counted_byte_93A, counted_byte_93C, counted_byte_93D};

// This names register s1 and has no storage of its own. The driver loads it from a0 and relies on
// its calls to preserve s1; the final-stage routine keeps its record in s0 instead, which its
// frame saves.
constexpr Ref<Actor> self{s1};
// The driver reaches play_final_stage_body through this address, the same one that the body gives
// to ROUTINE.
constexpr Routine play_final_stage{0x8011A4AC};
// ended shares v0 with the answers of calls, so it has to be written after the last call on a path
// and read before the next one.
constexpr Int sub_state{s0}, ended{v0};  // s0: the sub-state byte +6 during the run

/// The final stage's sequence: answers 1 on the call in which it has ended.
Answer play_final_stage_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> actor{s0};
    constexpr Int count{a0}, chosen{a2};

    ROUTINE(0x8011A4AC, 8) {
        frame.open();
        // The record moves to s0 because a0 is reused for the count and because it must survive
        // the calls below.
        actor = a0;
        v1 = actor->sub_state();
        if (v1 == starting) goto start;
        RUN(0x8011A4CC, 0x8011A4EC, section::pass_short_tree_of_three(v1));
        SELECT(v1)
        WHEN(waiting_for_trigger) {
            BLOCK(0x8011A4F4, 4);
            if (actor->flag_byte() != trigger_value) goto not_ended;
            BLOCK(0x8011A504, 4);
            // The trigger only arms the sequence. This call still answers 0, the next call starts
            // the sequence, and the call after that is the first to test for its end.
            actor->sub_state() = starting;
            CALL(resident_80042354(1, 1), 0x8011A514, 2);
            goto not_ended;
        }
        WHEN(waiting_for_end) {
            BLOCK(0x8011A5E0, 2);
            CALL(resident_80041098(actor), 0x8011A5E8, 4);
            // The status is read after resident_80041098 has run, so an end that shows up there is
            // acted on in this same call.
            if (actor->sequence_status() != SequenceStatus::finished) goto not_ended;
            BLOCK(0x8011A5F8, 2);
            // Going back to waiting, with no stage change here, is what lets the final stage play
            // again on a later trigger.
            actor->sub_state() = waiting_for_trigger;
            CALL(resident_80042310(), 0x8011A600, 2);
            ended = 1;
            goto leave;
        }
        else goto not_ended;
    start:
        BLOCK(0x8011A51C, 9);
        actor->sub_state() = waiting_for_end;
        // The sequence is picked from the count as it stands when it starts, one call after the
        // trigger. For example, a count of 128 with two of the four bytes at 0xFF becomes 126 and
        // takes the exact branch, while 101 with the same two bytes becomes 99 and takes the
        // below-100 sequence.
        count = progress_count;  // the progress count of the final-stage step
        if (count_deductions[0] == progress_255) {
            BLOCK(0x8011A540, 1);
            count = count - 1;
        }
        JOIN(0x8011A544, 4);
        if (count_deductions[1] == progress_255) {
            BLOCK(0x8011A554, 1);
            count = count - 1;
        }
        JOIN(0x8011A558, 4);
        if (count_deductions[2] == progress_255) {
            BLOCK(0x8011A568, 1);
            count = count - 1;
        }
        JOIN(0x8011A56C, 4);
        if (count_deductions[3] == progress_255) {
            BLOCK(0x8011A57C, 1);
            count = count - 1;
        }
        JOIN(0x8011A580, 2);
        // The exact value is tested ahead of the range, since 126 would otherwise fall in with the
        // counts from 100 up.
        if (count == count_126) goto exact;
        BLOCK(0x8011A588, 6);
        if (count < count_100) {
            BLOCK(0x8011A5A0, 2);
            chosen = below_100_sequence;
            goto play;
        }
        BLOCK(0x8011A5A8, 5);
        chosen = from_100_sequence;
        goto play;
    exact:
        BLOCK(0x8011A5BC, 4);
        chosen = count_126_sequence;
    play:
        JOIN(0x8011A5CC, 2);
        CALL(set_state_table(actor, class_table, chosen), 0x8011A5D4, 3);
        // This is written after the table call, so the wait begins from the started value whatever
        // the call left in the status byte.
        actor->sequence_status() = SequenceStatus::started;
        goto not_ended;
    not_ended:
        BLOCK(0x8011A608, 1);
        ended = 0;
    leave:
        JOIN(0x8011A60C, 4);
        return frame.ret();
    }
}

// Dispatches on the lifecycle byte: set-up picks a variant and a first stage, running plays the
// current stage and then the per-frame steps, and state 3 hands the record to resident_8007A624.
// Other values do nothing. Stages 0 and 1 share the code behind trigger_call, start_sequence and
// sequence_end and differ only in the sequence they choose.
Answer staged_interaction_driver() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int life{v1}, stage{v1}, kind{v0}, chosen{a2};

    STORES(0x8011A76C, 0x8011A788, 0x8011A7A0);
    ROUTINE(0x8011A61C, 9) {
        frame.open();
        self = a0;
        life = self->lifecycle_byte();
        if (life == Life::running) goto run;
        RUN(0x8011A640, 0x8011A66C, section::pass_tree_of_four(life));
        SELECT(life)
        WHEN(Life::set_up) {
            BLOCK(0x8011A674, 4);
            // The variants differ in the resource entry passed on (35 or 33), the last argument of
            // resident_80077C40 (6 or 0) and the kind byte (2 or 9). Entry 34 and the class table
            // serve both.
            if (progress_800BF873 == 0) goto variant_b_set_up;
            BLOCK(0x8011A684, 7);
            s0 = resource_ptr_table;
            CALL(resident_800519E0(self, resident_800519E0_a1, resource_ptr_table[35], resident_800519E0_a3),
                 0x8011A6A0, 2);
            // A nonzero answer leaves before any field is filled in and before the lifecycle byte
            // is advanced here, so set-up is not counted as done.
            if (v0 != 0) goto leave;
            BLOCK(0x8011A6A8, 6);
            self->resource() = resource_ptr_table[34];
            CALL(resident_80077C40(self, class_table, variant_a_a2), 0x8011A6C0, 2);
            // kind is also v0, so it can be loaded only after the last call of the set-up.
            kind = variant_a_kind;
            goto fill_in;
        variant_b_set_up:
            BLOCK(0x8011A6C8, 7);
            s0 = resource_ptr_table;
            CALL(resident_800519E0(self, resident_800519E0_a1, resource_ptr_table[33], resident_800519E0_a3),
                 0x8011A6E4, 2);
            if (v0 != 0) goto leave;
            BLOCK(0x8011A6EC, 6);
            self->resource() = resource_ptr_table[34];
            CALL(resident_80077C40(self, class_table, variant_b_a2), 0x8011A704, 1);
            kind = variant_b_kind;
        fill_in:
            JOIN(0x8011A708, 24);
            {
                const u8 life_now = self->lifecycle_byte();
                self->kind_active_byte() = kind;
                set_extents(self, 150, 300, 128, 256);
                self->heading() = staged_heading;
                self->half_54() = 0;
                self->half_58() = 0;
                self->flag_byte() = 0;
                self->flag_29() = 0;
                self->lifecycle_byte() = life_now + 1;
            }
            // The first match wins: a byte at 0x800BF8E5 other than 0xFF gives stage 0, then a
            // value below 3 at 0x800BFA3E gives stage 1, and only after both does 0x800BF873
            // decide between the final and the inert stage. This is decided once. An object that
            // starts at stage 0 or 1 later reaches the final stage by counting up, without reading
            // 0x800BF873 again.
            if (progress_800BF8E5 != progress_255) {
                BLOCK(0x8011A768, 2);
                self->stage_05() = stage_0;
                goto leave;
            }
            BLOCK(0x8011A770, 5);
            if (progress_800BFA3E < 3) {
                BLOCK(0x8011A784, 2);
                self->stage_05() = stage_1;
                goto leave;
            }
            BLOCK(0x8011A78C, 4);
            if (progress_800BF873 == 0) {
                BLOCK(0x8011A7A4, 3);
                self->stage_05() = final_stage;
                goto leave;
            }
            BLOCK(0x8011A79C, 2);
            self->stage_05() = inert_stage;
            goto leave;
        }
        WHEN(Life::state_3) {
            BLOCK(0x8011A968, 2);
            CALL(resident_8007A624(self), 0x8011A970);
        }
        else goto leave;
        goto leave;

    run:
        BLOCK(0x8011A7B0, 4);
        stage = self->stage_05();
        if (stage == stage_1) goto run_stage_1;
        RUN(0x8011A7C0, 0x8011A7E0, section::pass_short_tree_of_three(stage));
        SELECT(stage)
        WHEN(stage_0) {
            BLOCK(0x8011A7E8, 4);
            sub_state = self->sub_state();
            if (sub_state == starting) {
                BLOCK(0x8011A838, 6);
                self->sub_state() = waiting_for_end;
                // Only the sequence differs from stage 1, so the start itself is shared. sub_state
                // still holds starting here, and the shared code depends on that.
                chosen = stage_0_sequence;
                goto start_sequence;
            }
            RUN(0x8011A7F8, 0x8011A818, section::pass_short_tree_of_three(sub_state));
            SELECT(sub_state)
            WHEN(waiting_for_trigger) {
                BLOCK(0x8011A820, 4);
                if (self->flag_byte() != trigger_value) goto not_ended;
                BLOCK(0x8011A830, 2);
                // This is the value of starting, which the shared code at trigger_call stores as
                // the sub-state.
                v0 = 1;
                goto trigger_call;
            }
            WHEN(waiting_for_end) {
                BLOCK(0x8011A850, 2);
                CALL(resident_80041098(self), 0x8011A858, 4);
                if (self->sequence_status() != SequenceStatus::finished) goto not_ended;
                BLOCK(0x8011A868, 2);
                goto sequence_end;
            }
            else goto not_ended;
        }
        WHEN(final_stage) {
            BLOCK(0x8011A940, 2);
            // The answer is not looked at, so stage_05 stays at the final stage however often its
            // sequence ends.
            CALL(play_final_stage(self), 0x8011A948);
        }
        else goto call_8007778C;
        goto call_8007778C;

    run_stage_1:
        BLOCK(0x8011A870, 4);
        sub_state = self->sub_state();
        if (sub_state == starting) goto stage_1_start;
        RUN(0x8011A880, 0x8011A8A0, section::pass_short_tree_of_three(sub_state));
        SELECT(sub_state)
        WHEN(waiting_for_trigger) {
            BLOCK(0x8011A8A8, 4);
            if (self->flag_byte() != trigger_value) goto not_ended;
            BLOCK(0x8011A8B8, 1);
            v0 = 1;
        trigger_call:
            JOIN(0x8011A8BC, 3);
            self->sub_state() = v0;
            CALL(resident_80042354(1, 1), 0x8011A8C8, 2);
            // This has to follow the call, which may leave its own answer in v0.
            ended = 0;
            goto check_end;
        }
        WHEN(waiting_for_end) {
            BLOCK(0x8011A8F8, 2);
            CALL(resident_80041098(self), 0x8011A900, 4);
            if (self->sequence_status() != SequenceStatus::finished) goto not_ended;
        sequence_end:
            BLOCK(0x8011A910, 2);
            // The sub-state is reset before the stage counts up, so the next stage begins by
            // waiting for a trigger of its own.
            self->sub_state() = waiting_for_trigger;
            CALL(resident_80042310(), 0x8011A918, 2);
            ended = 1;
            goto check_end;
        }
        else goto not_ended;
    stage_1_start:
        BLOCK(0x8011A8D0, 5);
        self->sub_state() = waiting_for_end;
        chosen = stage_1_sequence;
    start_sequence:
        JOIN(0x8011A8E4, 3);
        CALL(set_state_table(self, class_table, chosen), 0x8011A8F0, 2);
        // sub_state is the register copy read before the byte moved on to waiting_for_end, so it
        // is still starting, and the status becomes 1. Reading the byte again here would store 2
        // instead.
        self->sequence_status() = sub_state;
        ended = 0;
        goto check_end;
    not_ended:
        BLOCK(0x8011A920, 1);
        ended = 0;
    check_end:
        JOIN(0x8011A924, 2);
        if (ended != 1) goto call_8007778C;
        BLOCK(0x8011A92C, 5);
        // Only stages 0 and 1 lead here, so the count goes from 0 to 1 or from 1 to 2 and does not
        // carry the final stage into the inert one.
        ++self->stage_05();
    call_8007778C:
        BLOCK(0x8011A948, 2);
        CALL(resident_8007778C(self), 0x8011A950, 2);
        CALL(resident_8004190C(self), 0x8011A958, 2);
        CALL(resident_800518FC(self), 0x8011A960, 2);
        // The trigger is cleared at the end of every running frame, whatever the stage. One that
        // arrives while a sequence is starting or playing is therefore dropped, not kept for
        // later.
        self->flag_byte() = 0;
    leave:
        BLOCK(0x8011A970, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::sequence_objects

BODY(stage_e, func_8011A4AC, sequence_objects::play_final_stage_body());
BODY(stage_e, func_8011A61C, sequence_objects::staged_interaction_driver());
