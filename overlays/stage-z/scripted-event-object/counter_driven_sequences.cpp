// The three counter-driven sequences that the form driver runs for three values of the form byte: each waits until
// byte 0x800BF80F is clear, counts the occasion, plays state tables that the counter picks, and records a value that
// the counter picks in byte +0x7A.
#include "game/compare_tree.h"
#include "game/stage-z/routines.h"
#include "game/stage_objects.h"

namespace stage_z::scripted_event {
namespace {

// Each function advances the record's sub_state as its steps complete, so a sequence is spread
// over many calls, and a step that has to wait simply leaves and is entered again. Playing a table
// takes two parts: one step sets it and puts the status at 1, and a later step advances it until
// the status reads finished. The first and third functions raise progress_counter, while the
// second only reads it. Counts 1 and 2 use one set of tables and counts from 3 up another. The
// second and third end by writing a new form byte, which takes the record out of their hands; the
// first leaves the form as it is.
constexpr u8 step_count = 5, highest_count = 9;
/// Forms, in the form byte, that these sequences hand the driver. With byte 0x800BF92F at 255 the sequence at
/// 0x801217E8 hands it form 9, else form 3.
enum Form : u8 { form_3 = 3, form_6 = 6, form_9 = 9 };

constexpr Ref<Actor> object{s0};
// x and sub_state are both v1, so sub_state is gone once x is chosen; later steps therefore go
// back to the record to raise it.
constexpr Int answer{v0}, x{v1}, sub_state{v1};
constexpr Int flags_base{s1};

/// The sequence at 0x801215BC: resident_80042354 and the count, a table by the count, a second table with
/// resident_8006CBA8 on the object's position, a third by the count, and the end.
Answer run_sequence_801215BC() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Table<u32> steps{0x80109B4C};

    STORES(0x801215C0, 0x801215C8, 0x801215CC, 0x80121624, 0x80121648, 0x80121658, 0x801216C0, 0x801216E0, 0x80121720,
           0x80121798, 0x801217A4, 0x801217D0);
    ROUTINE(0x801215BC, 10) {
        frame.open();
        object = a0;
        sub_state = object->sub_state();
        // The upper part of the step table's address: 0x80110000 less 0x64B4 is 0x80109B4C.
        answer = 0x80110000;
        // Guards the jump table, which has entries for 0 to 4 only. It is also the resting place
        // of this sequence: the last step raises sub_state to 5, and later calls then do nothing.
        if (sub_state >= step_count) goto leave;
        BLOCK(0x801215E4, 7);
        JUMP(steps[sub_state])
        CASE(0x80121600, 5) {
            answer = progress_800BF80F;
            // Nothing has been changed yet, so waiting here has no effect on the count or on
            // sub_state.
            if (answer) goto leave;
            BLOCK(0x80121614, 5);
            ++object->sub_state();
            CALL(resident_80042354(1, 1), 0x80121628, 7);
            {
                const u8 c = progress_counter;
                answer = c + 1;
                // Stops the counter at 9: 8 becomes 9, but 9 stays 9. Since sub_state has already
                // advanced, one run of the sequence counts at most once.
                if (c >= highest_count) goto leave;
            }
            JOIN(0x80121644, 2);
            progress_counter = answer;
            goto leave;
        }
        CASE(0x8012164C, 10) {
            ++object->sub_state();
            // The count was raised in the step before, so a first occasion arrives here as 1.
            // Counts 1 and 2 take this table, 3 to 9 the other.
            if (progress_counter < 3) {
                BLOCK(0x80121688, 5);
                a2 = 0x8013E970;
            } else {
                BLOCK(0x80121674, 5);
                a2 = 0x8013E9C8;
            }
            goto set_up;
        }
        CASE(0x8012169C, 2) {
            CALL(resident_80041098(object), 0x801216A4, 4);  // resident_object_step_state_table
            answer = SequenceStatus::finished;
            if (object->state_table_status() != answer) goto leave;
            BLOCK(0x801216B4, 4);
            record_800E8008->byte_64() = Byte64::value_8;  // the main actor's byte +0x1EC
            CALL(resident_8006CBA8(object->position()), 0x801216C4, 8);
            ++object->sub_state();
            // Falls into the shared set_up code, which expects the table address in a2. That is
            // why it is loaded after the calls above, which may overwrite a2.
            a2 = 0x8013E8E8;
        set_up:
            BLOCK(0x801216E4, 2);
            CALL(resident_object_set_state_table(object, table_80140F7C, a2), 0x801216EC, 2);
            // The status goes back to 1 with each new table; left at finished, it could make the
            // next step take the new table as already played.
            answer = 1;
            goto started;
        }
        CASE(0x801216F4, 2) {
            // Called before the table is stepped, so it also happens on the frame in which the
            // table finishes. The sequence at 0x801217E8 leaves it out on that frame.
            CALL(resident_8006CBA8(object->position()), 0x801216FC, 2);
            CALL(resident_80041098(object), 0x80121704, 4);  // resident_object_step_state_table
            answer = SequenceStatus::finished;
            if (object->state_table_status() != answer) goto leave;
            BLOCK(0x80121714, 11);
            ++object->sub_state();
            flags_base = area_number.address;
            // Picks both the third table and the value for byte +0x7A. Count 1 gives 4, count 2
            // gives 5, counts 3 to 8 give 4 and count 9 gives 5.
            if (progress_counter < 3) {
                BLOCK(0x80121740, 5);
                CALL(resident_object_set_state_table(object, table_80140F7C, 0x8013E9B0), 0x80121754, 4);
                // Loaded after the call because v1 does not survive it.
                x = 4;
                if (progress_counter == 1) goto chosen;
                BLOCK(0x80121764, 2);
                x = 5;
                goto chosen;
            }
            BLOCK(0x8012176C, 5);
            CALL(resident_object_set_state_table(object, table_80140F7C, 0x8013EA08), 0x80121780, 5);
            x = 4;
            if (progress_counter < highest_count) goto chosen;
            BLOCK(0x80121794, 1);
            x = 5;
        chosen:
            BLOCK(0x80121798, 2);
            object->byte_7A() = x;
            answer = 1;
        started:
            BLOCK(0x801217A0, 2);
            // Shared by the steps that set a table, with the 1 already in v0. The value for byte
            // +0x7A is stored before this label, so a jump straight to started leaves that byte
            // alone.
            object->state_table_status() = answer;
            goto leave;
        }
        CASE(0x801217A8, 2) {
            CALL(resident_80041098(object), 0x801217B0, 4);  // resident_object_step_state_table
            answer = SequenceStatus::finished;
            if (object->state_table_status() != answer) goto leave;
            BLOCK(0x801217C0, 5);
            ++object->sub_state();
            // Answers the resident_80042354 call of the first step, and is reached only when the
            // last table has finished.
            CALL(resident_80042310(), 0x801217D4);
        }
        END_JUMP
    leave:
        BLOCK(0x801217D4, 5);
        return frame.ret();
    }
}

/// The sequence at 0x801217E8: resident_80042354, a table by the count, a second table with resident_8006CBA8 on the
/// object's position, a third by the count with that call on each frame while the second runs, and the hand-over to
/// the form that a progress byte names.
Answer run_sequence_801217E8() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Table<u32> steps{0x80109B64};
    // status shares s1 with flags_base, and form shares v0 with answer. Each pair is used in
    // different steps, so they do not collide.
    constexpr Int status{s1}, form{v0};

    STORES(0x801217EC, 0x801217F4, 0x801217F8, 0x80121850, 0x80121868, 0x801218B4, 0x8012190C, 0x80121930, 0x80121960,
           0x801219DC, 0x801219E8, 0x80121A34, 0x80121A38);
    ROUTINE(0x801217E8, 10) {
        frame.open();
        object = a0;
        sub_state = object->sub_state();
        answer = 0x80110000;
        if (sub_state >= step_count) goto leave;
        BLOCK(0x80121810, 7);
        JUMP(steps[sub_state])
        CASE(0x8012182C, 5) {
            answer = progress_800BF80F;
            if (answer) goto leave;
            BLOCK(0x80121840, 5);
            ++object->sub_state();
            // Unlike the other two sequences, this one does not raise the counter; the steps below
            // use the count as they find it.
            CALL(resident_80042354(1, 1), 0x80121854, 2);
            goto leave;
        }
        CASE(0x8012185C, 11) {
            ++object->sub_state();
            flags_base = area_number.address;
            // Byte +0x7A is written here and again after the second table. Here count 1 gives 11,
            // count 2 gives 11 + 2 = 13, counts 3 to 8 give 10 and count 9 gives 10 + 2 = 12.
            if (progress_counter < 3) {
                BLOCK(0x80121888, 5);
                CALL(resident_object_set_state_table(object, table_80140F7C, 0x8013EA20), 0x8012189C, 5);
                x = 11;
                if (progress_counter >= 2) goto add_2;
                BLOCK(0x801218B0, 2);
                object->byte_7A() = x;
                // Stores 11 itself and joins past add_2 and chosen, so the 2 is not added.
                goto started;
            }
            BLOCK(0x801218B8, 5);
            CALL(resident_object_set_state_table(object, table_80140F7C, 0x8013EA70), 0x801218CC, 5);
            x = 10;
            if (progress_counter >= highest_count) goto add_2;
            BLOCK(0x801218E0, 2);
            goto chosen;
        }
        CASE(0x801218E8, 2) {
            CALL(resident_80041098(object), 0x801218F0, 4);  // resident_object_step_state_table
            answer = SequenceStatus::finished;
            if (object->state_table_status() != answer) goto leave;
            BLOCK(0x80121900, 4);
            record_800E8008->byte_64() = Byte64::value_8;  // the main actor's byte +0x1EC
            CALL(resident_8006CBA8(object->position()), 0x80121910, 9);
            ++object->sub_state();
            CALL(resident_object_set_state_table(object, table_80140F7C, 0x8013E8E8), 0x80121934, 2);
            // Joins at started and not at chosen, because x holds no chosen value here and byte
            // +0x7A must keep the one from the step before.
            goto started;
        }
        CASE(0x8012193C, 2) {
            CALL(resident_80041098(object), 0x80121944, 4);  // resident_object_step_state_table
            if (object->state_table_status() != SequenceStatus::finished) goto position_call;
            BLOCK(0x80121954, 11);
            ++object->sub_state();
            flags_base = area_number.address;
            // Each value is one above that of the earlier choice: count 1 gives 12, count 2 gives
            // 14, counts 3 to 8 give 11 and count 9 gives 13.
            if (progress_counter < 3) {
                BLOCK(0x80121980, 5);
                CALL(resident_object_set_state_table(object, table_80140F7C, 0x8013EA58), 0x80121994, 5);
                x = 12;
                if (progress_counter >= 2) goto add_2;
                BLOCK(0x801219A8, 2);
                goto chosen;
            }
            BLOCK(0x801219B0, 5);
            CALL(resident_object_set_state_table(object, table_80140F7C, 0x8013EAA8), 0x801219C4, 5);
            x = 11;
            // Count 9 does not jump and runs on into add_2, so the order of these blocks matters.
            if (progress_counter < highest_count) goto chosen;
        add_2:
            BLOCK(0x801219D8, 1);
            x = x + 2;
        chosen:
            BLOCK(0x801219DC, 1);
            object->byte_7A() = x;
        started:
            BLOCK(0x801219E0, 1);
            answer = 1;
            JOIN(0x801219E4, 2);
            object->state_table_status() = answer;
            goto leave;
        position_call:
            BLOCK(0x801219EC, 2);
            // Reached only while the second table is still running; the frame that finishes it
            // sets the third table instead.
            CALL(resident_8006CBA8(object->position()), 0x801219F4, 2);
            goto leave;
        }
        CASE(0x801219FC, 2) {
            CALL(resident_80041098(object), 0x80121A04, 4);  // resident_object_step_state_table
            status = object->state_table_status();
            answer = SequenceStatus::finished;
            if (status != answer) goto leave;
            BLOCK(0x80121A14, 2);
            CALL(resident_80042310(), 0x80121A1C, 5);
            form = form_9;
            // status is known to equal finished here, and the same number serves as the 255 that
            // byte 0x800BF92F is compared with. It is kept in s1 so that it outlives the call
            // above. The set-up likewise picks form 9 for 255.
            if (progress_800BF92F != status) {
                BLOCK(0x80121A30, 1);
                form = form_3;
            }
            JOIN(0x80121A34, 2);
            object->form_05() = form;
            // Gives the next form a fresh start at sub_state 0; a leftover 4 would otherwise carry
            // over into it.
            object->sub_state() = 0;
        }
        END_JUMP
    leave:
        JOIN(0x80121A3C, 5);
        return frame.ret();
    }
}

/// The sequence at 0x80121A50: a first step that calls resident_80042354, counts the occasion and clears the challenge
/// state byte, one table, and then either a countdown of 60 calls or, at once, form 6.
Answer run_sequence_80121A50() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    // Held in s1 so that the 1 is still there after the calls, where it is stored as sub_state and
    // as status.
    constexpr Int one{s1};
    constexpr u16 countdown_calls = 60;

    STORES(0x80121A54, 0x80121A5C, 0x80121A60, 0x80121AC0, 0x80121AE0, 0x80121AE8, 0x80121B08, 0x80121B10, 0x80121B40,
           0x80121B48, 0x80121B58, 0x80121B64, 0x80121B74, 0x80121B84, 0x80121B88);
    ROUTINE(0x80121A50, 9) {
        frame.open();
        object = a0;
        one = 1;
        sub_state = object->sub_state();
        // State 1 is handled ahead of the switch, which covers 0, 2 and 3.
        if (sub_state == 1) {
            BLOCK(0x80121AEC, 8);
            object->sub_state() = 2;
            CALL(resident_object_set_state_table(object, table_80140F7C, 0x8013EAC0), 0x80121B0C, 2);
            object->state_table_status() = one;
            goto leave;
        }
        RUN(0x80121A74, 0x80121AA0, section::pass_tree_of_four(sub_state));
        SELECT(sub_state)
        WHEN(0) {
            BLOCK(0x80121AA8, 4);
            answer = progress_800BF80F;
            if (answer) goto leave;
            BLOCK(0x80121AB8, 3);
            object->sub_state() = one;
            CALL(resident_80042354(1, 1), 0x80121AC4, 7);
            {
                const u8 c = progress_counter;
                answer = c + 1;
                // At 9 only the store of the counter is skipped; the clearing of challenge_state
                // below still happens.
                if (c >= highest_count) goto cleared;
            }
            JOIN(0x80121AE0, 1);
            progress_counter = answer;
        cleared:
            BLOCK(0x80121AE4, 2);
            // With 0 here, a later set-up picks the form from the progress bytes and no longer
            // from the outcome of the challenge.
            challenge_state = 0;
            goto leave;
        }
        WHEN(2) {
            BLOCK(0x80121B14, 2);
            CALL(resident_80041098(object), 0x80121B1C, 4);  // resident_object_step_state_table
            answer = progress_page;
            if (object->state_table_status() != SequenceStatus::finished) goto leave;
            BLOCK(0x80121B2C, 4);
            // Chooses how form 6 is reached. A nonzero byte goes through the countdown in state 3;
            // zero switches at once, with sub_state 0 and the call to resident_80042310.
            if (progress_800BFB02) {
                BLOCK(0x80121B54, 5);
                // The call that sets 60 does not count down itself. The next 60 calls take it from
                // 60 to 0, and the last of them changes the form.
                object->countdown() = countdown_calls;
                answer = object->sub_state() + 1;
                object->sub_state() = answer;
                goto leave;
            }
            JOIN(0x80121B3C, 4);
            object->form_05() = form_6;
            object->sub_state() = 0;
            CALL(resident_80042310(), 0x80121B4C, 2);
            goto leave;
        }
        WHEN(3) {
            BLOCK(0x80121B68, 7);
            {
                const u16 left = u16(object->countdown()) - 1;
                object->countdown() = left;
                answer = form_6;
                if (left != 0) goto leave;
            }
            JOIN(0x80121B84, 2);
            object->form_05() = answer;
            // Form 6 is entered at sub_state 1 on this path and at 0 on the direct one, and
            // resident_80042310 is called only on the direct one, so the two endings cannot be
            // merged as they stand.
            object->sub_state() = one;
        }
        else answer = 3;
    leave:
        BLOCK(0x80121B8C, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::scripted_event

BODY(stage_z, func_801215BC, stage_z::scripted_event::run_sequence_801215BC());
BODY(stage_z, func_801217E8, stage_z::scripted_event::run_sequence_801217E8());
BODY(stage_z, func_80121A50, stage_z::scripted_event::run_sequence_80121A50());
