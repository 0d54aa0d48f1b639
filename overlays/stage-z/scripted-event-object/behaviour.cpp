// The scripted event object's life: its set-up, which picks the form from progress_flags bytes, and its
// running frames. Variant 0 plays one state-table sequence; variant 1 runs the form driver.
#include "game/compare_tree.h"
#include "game/stage-z/routines.h"
#include "game/stage_objects.h"

namespace stage_z::scripted_event {
namespace {

// Each call does one step of the object's life, chosen by the record's lifecycle byte: set-up,
// running or state_3. Set-up gets no further until resident_800519E0 answers zero; after that the
// variant decides between a fixed motion and a form picked from challenge_state, the progress
// bytes and the counter. While running, variant 1 is handed to drive_form and variant 0 steps its
// own sequence, and both meet at frame_end, where the trigger byte is cleared. challenge_state and
// progress_counter are shared with the timed challenge and the counter-driven sequences, so what
// those write steers a later set-up.
enum Variant : u8 { single_sequence, forms };
/// Values of sub_state in the single sequence.
enum SubState : u8 { waiting, starting, playing, played };

/// The value of the trigger byte +0x2B that starts a sequence.
constexpr u8 triggered = 3;
constexpr u8 set_up_kind = 9, set_up_value_0B = 15;
constexpr u16 table_bit = 0x20;
constexpr Address set_up_table = 0x8013B534, bit_set_up_table = 0x8013B894;
constexpr int set_up_value = 15, set_up_word = 24, data_word = 14;
constexpr Address single_table = 0x8013E798;
constexpr Routine drive_form{0x80121BA0};

/// Bit 0x80 of challenge_state selects the challenge form, whose countdown starts from 2700.
constexpr u8 challenge_bit = 0x80;
// The run step of the challenge takes off one per counted call, so the first 2400 calls pass in
// silence and the cues begin when 300 is left.
constexpr s32 challenge_countdown_start = 2700;

/// Values of the form byte +0x05 in variant 1, as the set-up picks them.
enum Form : u8 {
    form_0 = 0,
    form_1 = 1,
    form_2 = 2,
    form_3 = 3,
    challenge_form = 4,
    form_5 = 5,
    form_6 = 6,
    form_7 = 7,
    form_8 = 8,
    form_9 = 9,
    form_10 = 10,
    form_11 = 11,
};
// Passed as the third argument of resident_80077C40. These are not form numbers: form 6 uses 20,
// and the other forms use 1.
enum Motion : u8 { form_motion = 1, single_motion = 6, form_6_motion = 20 };

constexpr Ref<Actor> record{s1};
// v0 is overwritten by calls, and form below names the same register, so a chosen form has to
// reach the record before the next call.
constexpr Int answer{v0};

/// The fields that every variant gets once resident_800519E0 accepts the record, up to its move on to running.
void write_common_fields() {
    record->extents(3) = 256;
    record->byte_0B() = set_up_value_0B;
    record->kind_byte_00() = set_up_kind;
    record->extents(2) = 128;
    record->trigger_byte() = 0;
    record->flag_29() = 0;
    record->resource() = resource_ptr_table[data_word];
    // Comes after the accepted set-up call, so a refused record stays in set-up and tries again on
    // its next call.
    ++record->lifecycle_byte();
}

void place(s32 x, s32 y, s32 z) {
    record->x() = x;
    record->y() = y;
    record->z() = z;
}

void set_first_two_extents() {
    record->extents(0) = 100;
    record->extents(1) = 200;
}

Answer behave() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    // Several names share a register: life, one and kept_128 are all s0, and variant, challenge
    // and count are all v1. Writing one of them ends the use of the others. The s registers keep
    // their values across calls, while v1, a2 and a3 do not.
    constexpr Int life{s0}, one{s0}, kept_128{s0}, variant{v1}, sub_state{s2}, table{a3}, form{v0}, challenge{v1},
        count{v1}, motion{a2};

    ROUTINE(0x80121FF4, 10) {
        frame.open();
        record = a0;
        life = record->lifecycle_byte();
        RUN(0x8012201C, 0x80122048, section::pass_tree_of_four(life));
        SELECT(life)
        WHEN(Life::set_up) {
            BLOCK(0x80122050, 5);
            // Bit 0x20 of this progress byte only swaps the table handed to resident_800519E0; the
            // rest of the set-up is the same either way.
            if (progress_800BFE56 & table_bit) {
                BLOCK(0x80122064, 6);
                table = bit_set_up_table;
            } else {
                BLOCK(0x8012207C, 5);
                table = set_up_table;
            }
            JOIN(0x80122090, 2);
            CALL(resident_800519E0(record, set_up_value, resource_ptr_table[set_up_word], table), 0x80122098, 2);
            if (answer) goto leave;
            BLOCK(0x801220A0, 17);
            variant = record->variant();
            write_common_fields();
            if (variant == forms) goto choose_form;
            BLOCK(0x801220E4, 3);
            // The common fields are already written and the lifecycle byte advanced, so a record
            // with a variant above 1 still moves on to running, but with no motion started and
            // extents 0 and 1 untouched.
            if (variant != single_sequence) goto leave;
            BLOCK(0x801220F0, 2);
            motion = single_motion;
            goto start_motion;

        choose_form:
            BLOCK(0x801220F8, 5);
            challenge = challenge_state;
            // This test must come before the comparisons with 0 and 1, since 0x80 would otherwise
            // count as a value above 1 and pick form 2 or 11.
            if (challenge & challenge_bit) {
                BLOCK(0x8012210C, 6);
                challenge_countdown = challenge_countdown_start;
                record->form_05() = challenge_form;
                JOIN(0x80122124, 20);
                place(14976, -11404, 16848);
                record->byte_2A() = 0;
                // Reuses the register of life and one. That is harmless here because this path
                // goes straight to leave and reads neither again.
                kept_128 = 128;
                CALL(resident_80041194(record, stage_objects::half_86_less_84(record), 0, 0), 0x80122174, 8);
                record->extents(0) = 64;
                record->extents(1) = kept_128;
                CALL(resident_80077C40(record, table_80140F7C, form_motion), 0x80122194, 2);
                // Skips the shared ending, which would replace the extents 64 and 128 with 100 and
                // 200.
                goto leave;
            }
            BLOCK(0x8012219C, 3);
            if (challenge != 0) goto challenge_nonzero;
            BLOCK(0x801221A8, 4);
            // With challenge_state 0 the progress bytes are tested from 92E down to 92D. If 92E is
            // 255, then 92F picks the form: 0 gives form 7, 255 gives form 9, anything between
            // gives form 3. Otherwise 92D picks it: 0 gives form 0, 255 gives form 6, anything
            // between gives form 3.
            if (progress_800BF92E != progress_255) goto byte_92E_not_255;
            BLOCK(0x801221B8, 4);
            form = form_7;
            if (!progress_800BF92F) goto store_form;
            BLOCK(0x801221C8, 2);
            if (progress_800BF92F != progress_255) goto to_form_3;
            BLOCK(0x801221D0, 2);
            form = form_9;
            goto store_form;
        to_form_3:
            BLOCK(0x801221D8, 2);
            form = form_3;
            goto store_form;
        byte_92E_not_255:
            BLOCK(0x801221E0, 4);
            if (progress_800BF92D != progress_255) goto byte_92D_not_255;
            BLOCK(0x801221F0, 6);
            // Form 6 writes its own form byte, motion and position, so it joins after store_form
            // and start_motion; passing through them would start motion 1 instead of 20.
            record->form_05() = form_6;
            CALL(resident_80077C40(record, table_80140F7C, form_6_motion), 0x80122208, 7);
            place(15200, -11378, 18130);
            goto halves_80_82;
        byte_92D_not_255:
            BLOCK(0x80122224, 2);
            if (progress_800BF92D) goto to_form_3;
            BLOCK(0x8012222C, 2);
            form = form_0;
            goto store_form;
        challenge_nonzero:
            BLOCK(0x80122234, 2);
            if (challenge != 1) goto challenge_above_1;
            BLOCK(0x8012223C, 4);
            // The value 1 is what the challenge writes at a finish. Count 2 then gives form 5,
            // count 9 gives form 8, or form 10 if 92F is 255, and other counts give form 1. At
            // counts 2 and 9 the sequence at 0x801215BC also records 5 rather than 4.
            count = progress_counter;
            form = form_5;
            if (count == 2) goto store_form;
            BLOCK(0x8012224C, 2);
            if (count == 9) goto count_9;
            BLOCK(0x80122254, 2);
            form = form_1;
            goto store_form;
        count_9:
            BLOCK(0x8012225C, 4);
            form = form_8;
            if (progress_800BF92F == progress_255) goto to_form_10;
            BLOCK(0x8012226C, 2);
            goto store_form;
        to_form_10:
            BLOCK(0x80122274, 2);
            form = form_10;
            goto store_form;
        challenge_above_1:
            BLOCK(0x8012227C, 4);
            // Reached with values above 1 that lack bit 0x80, such as the 2 left by a time-out or
            // by the prompt's second choice.
            form = form_2;
            if (progress_800BF92F != progress_255) goto store_form;
            BLOCK(0x8012228C, 1);
            form = form_11;
        store_form:
            BLOCK(0x80122290, 1);
            record->form_05() = form;
            JOIN(0x80122294, 4);
            motion = form_motion;
        start_motion:
            BLOCK(0x801222A4, 2);
            CALL(resident_80077C40(record, table_80140F7C, motion), 0x801222AC);
        halves_80_82:
            BLOCK(0x801222AC, 5);
            set_first_two_extents();
        }
        WHEN(Life::running) {
            BLOCK(0x801222C0, 2);
            CALL(resident_8007778C(record), 0x801222C8, 4);
            variant = record->variant();
            // s0 still holds the lifecycle value that led here, and it serves as the constant 1
            // for this test and for the stores below. Nothing may write s0 in between.
            if (variant == one) {
                BLOCK(0x801223AC, 2);
                CALL(drive_form(record), 0x801223B4);
                goto frame_end;
            }
            JOIN(0x801222D8, 2);
            if (variant != single_sequence) goto frame_end;
            BLOCK(0x801222E0, 2);
            sub_state = record->sub_state();
            JOIN(0x801222E8, 4);
            if (sub_state == one) {
                BLOCK(0x8012234C, 8);
                record->sub_state() = playing;
                CALL(resident_object_set_state_table(record, table_80140F7C, single_table), 0x8012236C, 2);
                // sub_state is 1 on this branch, so the status starts at 1. It sits in s2, which
                // survives the call above.
                record->sequence_status() = sub_state;
                goto frame_end;
            }
            RUN(0x801222F8, 0x80122318, section::pass_short_tree_of_three(sub_state));
            SELECT(sub_state)
            WHEN(waiting) {
                BLOCK(0x80122320, 4);
                // The trigger is cleared at the end of each running frame, so a 3 counts only in
                // the frame that finds it. If the trigger is seen in frame N, the table is set in
                // frame N+1 and first stepped in frame N+2.
                if (record->trigger_byte() != triggered) goto frame_end;
                BLOCK(0x80122330, 5);
                record->sub_state() = one;
                progress_800BFA11 = one;
                CALL(resident_80042354(1, 3), 0x80122344, 2);
            }
            WHEN(playing) {
                BLOCK(0x80122374, 2);
                CALL(resident_80041098(record), 0x8012237C, 4);  // resident_object_step_state_table
                if (record->sequence_status() != SequenceStatus::finished) goto frame_end;
                BLOCK(0x8012238C, 5);
                ++record->sub_state();
                CALL(resident_80042310(), 0x801223A0, 3);
                // The frame still finishes through frame_end; from the next call on, the lifecycle
                // switch leads to state_3 and the sequence is no longer stepped.
                record->lifecycle_byte() = Life::state_3;
            }
        frame_end:
            BLOCK(0x801223B4, 4);
            if (record->byte_01()) {
                BLOCK(0x801223C4, 2);
                CALL(resident_8004190C(record), 0x801223CC, 2);
                CALL(resident_800518FC(record), 0x801223D4);
            }
            BLOCK(0x801223D4, 2);
            // Must stay after both variants have run, because clearing it earlier would hide the
            // trigger from the waiting step and from drive_form.
            record->trigger_byte() = 0;
        }
        WHEN(Life::state_3) {
            BLOCK(0x801223DC, 2);
            CALL(resident_8007A624(record), 0x801223E4);
        }
    leave:
        BLOCK(0x801223E4, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::scripted_event

BODY(stage_z, func_80121FF4, stage_z::scripted_event::behave());
