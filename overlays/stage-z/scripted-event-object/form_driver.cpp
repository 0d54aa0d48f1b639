// The scripted event object's form driver: each frame it jumps by the form byte to one of twelve handlers. Four call
// a worker routine; the other eight play one state table each, started by the trigger byte or once byte 0x800BF80F is
// clear, and some endings rewrite the form byte.
#include "game/compare_tree.h"
#include "game/stage-z/routines.h"
#include "game/stage_objects.h"

namespace stage_z::scripted_event {
namespace {

/// Values of sub_state in the forms that play a table.
enum SubState : u8 { waiting, setting_up, playing, played };

constexpr u8 triggered = 3, form_count = 12, highest_count = 9;
constexpr Table<u32> form_handlers{0x80109B7C};
constexpr Routine run_sequence_801215BC{0x801215BC}, run_sequence_801217E8{0x801217E8},
    run_sequence_80121A50{0x80121A50}, run_challenge{0x801211C8};
enum Form : u8 { form_7 = 7, form_9 = 9 };

constexpr Ref<Actor> record{s0};
constexpr Int sub_state{s1}, next{v0}, form{v0};

Answer drive_form() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int taken{v1}, own_sub_state{v1};
    constexpr Address leave_at = 0x80121FE0;

    ROUTINE(0x80121BA0, 10) {
        frame.open();
        record = a0;
        taken = record->form_05();
        if (taken >= form_count) goto leave;
        BLOCK(0x80121BC8, 7);
        JUMP(form_handlers[taken])
        // Plays its table once, on the trigger.
        CASE(0x80121BE4, 4) {
            sub_state = record->sub_state();
            if (sub_state != setting_up) goto once_tree;
            BLOCK(0x80121BF4, 6);
            a2 = 0x8013E820;
            goto set_up;
        }
        CASE(0x80121C0C, 2) {
            CALL(run_sequence_801215BC(record), 0x80121C14, 2);
            goto leave;
        }
        CASE(0x80121C1C, 2) {
            CALL(run_sequence_801217E8(record), 0x80121C24, 2);
            goto leave;
        }
        // Plays its table once, on the trigger, and calls resident_80042310 at its end.
        CASE(0x80121C2C, 4) {
            sub_state = record->sub_state();
            if (sub_state == setting_up) goto sequence_set_up;
            BLOCK(0x80121C3C, 2);
            if (sub_state == playing) goto sequence_playing;
            BLOCK(0x80121C44, 2);
            if (sub_state != waiting) goto leave;
            BLOCK(0x80121C4C, 2);
            goto wait_for_trigger;
        sequence_set_up:
            BLOCK(0x80121C54, 6);
            a2 = 0x8013E8B0;
            goto set_up;
        sequence_playing:
            BLOCK(0x80121C6C, 2);
            CALL(resident_80041098(record), 0x80121C74, 4);  // resident_object_step_state_table
            if (record->sequence_status() != SequenceStatus::finished) goto leave;
            BLOCK(0x80121C84, 5);
            ++record->sub_state();
            CALL(resident_80042310(), leave_at);
        }
        CASE(0x80121C98, 2) {
            CALL(run_challenge(record), 0x80121CA0, 2);
            goto leave;
        }
        CASE(0x80121CA8, 2) {
            CALL(run_sequence_80121A50(record), 0x80121CB0, 2);
            goto leave;
        }
        // On the trigger it plays the table that a progress byte picks; at its end it may take form 7.
        CASE(0x80121CB8, 4) {
            own_sub_state = record->sub_state();
            if (own_sub_state == setting_up) {
                BLOCK(0x80121D10, 5);
                a2 = 0x8013EBD0;
                if (progress_800BFB02) {
                    BLOCK(0x80121D24, 4);
                    a2 = 0x8013EC00;
                }
                JOIN(0x80121D34, 2);
                record->sub_state() = playing;
                CALL(resident_object_set_state_table(record, table_80140F7C, a2), 0x80121D3C, 3);
                record->sequence_status() = 1;
                goto leave;
            }
            RUN(0x80121CC8, 0x80121CEC, section::pass_tree_of_three(own_sub_state));
            SELECT(own_sub_state)
            WHEN(waiting) {
                BLOCK(0x80121CF4, 7);
                if (record->trigger_byte() != triggered) goto leave;
                next = setting_up;
                goto start_sequence;
            }
            WHEN(playing) {
                BLOCK(0x80121D48, 2);
                CALL(resident_80041098(record), 0x80121D50, 4);  // resident_object_step_state_table
                if (record->sequence_status() != SequenceStatus::finished) goto leave;
                BLOCK(0x80121D60, 4);
                form = form_7;
                if (progress_800BF92E != progress_255) goto end_sequence;
                BLOCK(0x80121D70, 2);
                goto store_form;
            }
            else goto leave;
        }
        // Plays its table once, on the trigger; handler 1's case shares its steps.
        CASE(0x80121D78, 4) {
            sub_state = record->sub_state();
            if (sub_state == setting_up) goto once_set_up;
        once_tree:
            BLOCK(0x80121D88, 2);
            if (sub_state == playing) goto once_playing;
            BLOCK(0x80121D90, 2);
            if (sub_state != waiting) goto leave;
            BLOCK(0x80121D98, 2);
            goto wait_for_trigger;
        once_set_up:
            BLOCK(0x80121DA0, 6);
            a2 = 0x8013E868;
            goto set_up;
        once_playing:
            BLOCK(0x80121DB8, 2);
            CALL(resident_80041098(record), 0x80121DC0, 4);  // resident_object_step_state_table
            if (record->sequence_status() != SequenceStatus::finished) goto leave;
            BLOCK(0x80121DD0, 5);
            ++record->sub_state();
            goto leave;
        }
        // Once byte 0x800BF80F is clear it counts the occasion and plays its table; then form 9.
        CASE(0x80121DE4, 4) {
            sub_state = record->sub_state();
            if (sub_state == setting_up) {
                BLOCK(0x80121E48, 6);
                a2 = 0x8013ED18;
                goto set_up;
            }
            JOIN(0x80121DF4, 2);
            if (sub_state == playing) goto play_to_form_9;
            BLOCK(0x80121DFC, 2);
            if (sub_state != waiting) goto leave;
            BLOCK(0x80121E04, 4);
            if (progress_800BF80F) goto leave;
            BLOCK(0x80121E14, 3);
            record->sub_state() = setting_up;
            CALL(resident_80042354(1, 1), 0x80121E20, 7);
            {
                const u8 counted = progress_counter;
                if (counted >= highest_count) goto count_kept;
                next = counted + 1;
            }
            JOIN(0x80121E3C, 1);
            progress_counter = next;
        count_kept:
            BLOCK(0x80121E40, 2);
            challenge_state = 0;
            goto leave;
        }
        // Plays its table on the trigger, and again on a later one; the trigger test and the sequence's start that most
        // forms share lie in it.
        CASE(0x80121E60, 4) {
            sub_state = record->sub_state();
            if (sub_state == setting_up) goto again_set_up;
            BLOCK(0x80121E70, 2);
            if (sub_state != playing) goto again_not_playing;
            BLOCK(0x80121E78, 2);
            goto again_playing;
        again_not_playing:
            BLOCK(0x80121E80, 2);
            if (sub_state != waiting) goto again_leave;
            BLOCK(0x80121E88, 2);
            goto wait_for_trigger;
        again_leave:
            BLOCK(0x80121E90, 2);
            goto leave;
        wait_for_trigger:
            BLOCK(0x80121E98, 4);
            if (record->trigger_byte() != triggered) goto leave;
            next = setting_up;
        start_sequence:
            BLOCK(0x80121EA8, 4);
            record->sub_state() = next;
            CALL(resident_80042354(1, 1), 0x80121EB8, 2);
            goto leave;
        again_set_up:
            BLOCK(0x80121EC0, 6);
            a2 = 0x8013ED98;
            goto set_up;
        again_playing:
            BLOCK(0x80121ED8, 2);
            CALL(resident_80041098(record), 0x80121EE0, 4);  // resident_object_step_state_table
            if (record->sequence_status() != SequenceStatus::finished) goto leave;
            BLOCK(0x80121EF0, 2);
            goto end_sequence;
        }
        // Once byte 0x800BF80F is clear it plays its table; then form 9. It shares handler 12's steps.
        CASE(0x80121EF8, 4) {
            sub_state = record->sub_state();
            if (sub_state == setting_up) {
                BLOCK(0x80121F18, 6);
                a2 = 0x8013EDD0;
                goto set_up;
            }
            JOIN(0x80121F08, 2);
            if (sub_state == playing) goto play_to_form_9;
            BLOCK(0x80121F10, 2);
            goto clear_byte_tree;
        }
        // Once byte 0x800BF80F is clear it plays its table; then form 9. The table's set-up, the play to
        // form 9 and the end of a sequence that most forms share lie in it.
        CASE(0x80121F30, 4) {
            sub_state = record->sub_state();
            if (sub_state == setting_up) goto clear_byte_set_up;
            BLOCK(0x80121F40, 2);
            if (sub_state != playing) goto clear_byte_tree;
            BLOCK(0x80121F48, 2);
            goto play_to_form_9;
        clear_byte_tree:
            BLOCK(0x80121F50, 2);
            if (sub_state != waiting) goto clear_byte_leave;
            BLOCK(0x80121F58, 2);
            goto wait_until_clear;
        clear_byte_leave:
            BLOCK(0x80121F60, 2);
            goto leave;
        wait_until_clear:
            BLOCK(0x80121F68, 4);
            if (progress_800BF80F) goto leave;
            BLOCK(0x80121F78, 3);
            record->sub_state() = setting_up;
            CALL(resident_80042354(1, 1), 0x80121F84, 3);
            challenge_state = 0;
            goto leave;
        clear_byte_set_up:
            BLOCK(0x80121F90, 5);
            a2 = 0x8013EE10;
        set_up:
            BLOCK(0x80121FA4, 3);
            record->sub_state() = playing;
            CALL(resident_object_set_state_table(record, table_80140F7C, a2), 0x80121FB0, 2);
            record->sequence_status() = sub_state;
            goto leave;
        play_to_form_9:
            BLOCK(0x80121FB8, 2);
            CALL(resident_80041098(record), 0x80121FC0, 4);  // resident_object_step_state_table
            if (record->sequence_status() != SequenceStatus::finished) goto leave;
            BLOCK(0x80121FD0, 1);
            form = form_9;
        store_form:
            BLOCK(0x80121FD4, 1);
            record->form_05() = form;
        end_sequence:
            BLOCK(0x80121FD8, 2);
            record->sub_state() = waiting;
            CALL(resident_80042310(), leave_at);
        }
        END_JUMP
    leave:
        BLOCK(leave_at, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::scripted_event

BODY(stage_z, func_80121BA0, stage_z::scripted_event::drive_form());
