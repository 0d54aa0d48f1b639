// Triggered state-table objects that go back to their wait: each waits for its trigger, plays one state table, and
// answers 1 on the frame on which the table ends. Some have a leading sub-state of their own.
#include "game/compare_tree.h"
#include "game/stage-z/routines.h"
#include "game/stage_objects.h"

namespace stage_z::triggered_state_table_objects {
namespace {

/// The value of the trigger byte at which the wait goes on.
constexpr u8 triggered = 3;
constexpr s32 second_trigger_heading = -512, motion_heading = -200;
/// a2 of resident_80077C40: in the motion sub-state, and on the second trigger.
enum MotionA2 : u8 { motion_sub_state_a2 = 23, second_trigger_a2 = 25 };

/// Values of sub_state in the sequences of three steps.
enum Step : u8 { waiting, setting_up, playing };
/// Values of sub_state in those with a leading sub-state.
enum LeadStep : u8 { leading, lead_waiting, lead_setting_up, lead_playing };

constexpr Int ended{v0};

/// The base form: on the trigger it calls resident_80042354, then installs its table and plays it to the end.
Answer play_on_trigger(Address data, Address table) {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Ref<Actor> self{s1};
    constexpr Int sub_state{s0}, next{v0};

    STORES(0x80120E5C, 0x80120E64, 0x80120E68, 0x80120EB4, 0x80120EE8, 0x80120EF0, 0x80120F10);
    ROUTINE(0x80120E58, 9) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        if (sub_state == setting_up) {
            BLOCK(0x80120ECC, 8);
            self->sub_state() = playing;
            CALL(resident_object_set_state_table(self, data, table), 0x80120EEC, 2);
            // The sub-state that led here, which is 1.
            self->state_table_status() = sub_state;
            goto not_ended;
        }
        JOIN(0x80120E7C, 2);
        if (sub_state < setting_up) {
            BLOCK(0x80120E94, 2);
            if (sub_state == waiting) goto wait;
            BLOCK(0x80120E9C, 2);
            goto not_ended;
        }
        JOIN(0x80120E84, 2);
        if (sub_state == playing) goto play;
        // A secondary entry, in the branch's delay slot: entered here, it answers 0 through the frame that sp holds.
        ENTRY(0x80120E88, 1);
        ended = 0;
        JOIN(0x80120E8C, 2);
        goto leave;
    wait:
        BLOCK(0x80120EA4, 4);
        if (self->trigger_byte() != triggered) goto not_ended;
        BLOCK(0x80120EB4, 4);
        next = 1;
        self->sub_state() = next;
        CALL(resident_80042354(1, 1), 0x80120EC4, 2);
        goto not_ended;
    play:
        BLOCK(0x80120EF4, 2);
        CALL(resident_80041098(self), 0x80120EFC, 4);  // resident_object_step_state_table
        if (self->state_table_status() != SequenceStatus::finished) goto not_ended;
        BLOCK(0x80120F0C, 2);
        self->sub_state() = waiting;
        CALL(resident_80042310(), 0x80120F14, 2);
        ended = 1;
        goto leave;
    not_ended:
        BLOCK(0x80120F1C, 1);
        ended = 0;
    leave:
        JOIN(0x80120F20, 5);
        return frame.ret();
    }
}

/// The base form with a second trigger in its wait: when the progress byte 0x800BF9C5 reads 2 it writes the heading
/// 0xFE00, adds 1 to byte +5 and calls resident_80077C40 with 25.
Answer play_with_second_trigger() {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Ref<Actor> self{s1};
    constexpr Int sub_state{s0}, next{v0};

    STORES(0x80120B4C, 0x80120B54, 0x80120B58, 0x80120BA4, 0x80120BE4, 0x80120BF0, 0x80120C18, 0x80120C20, 0x80120C40);
    ROUTINE(0x80120B48, 9) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        if (sub_state == setting_up) {
            BLOCK(0x80120BFC, 8);
            self->sub_state() = playing;
            CALL(resident_object_set_state_table(self, data_block_80140F7C, 0x8013E454), 0x80120C1C, 2);
            self->state_table_status() = sub_state;
            goto not_ended;
        }
        JOIN(0x80120B6C, 2);
        if (sub_state < setting_up) {
            BLOCK(0x80120B84, 2);
            if (sub_state == waiting) goto wait;
            BLOCK(0x80120B8C, 2);
            goto not_ended;
        }
        JOIN(0x80120B74, 2);
        if (sub_state == playing) goto play;
        ended = 0;
        JOIN(0x80120B7C, 2);
        goto leave;
    wait:
        BLOCK(0x80120B94, 4);
        if (self->trigger_byte() == triggered) {
            BLOCK(0x80120BA4, 4);
            next = 1;
            self->sub_state() = next;
            CALL(resident_80042354(1, 1), 0x80120BB4, 2);
            goto not_ended;
        }
        BLOCK(0x80120BBC, 4);
        if (progress_800BF9C5 != 2) goto not_ended;
        BLOCK(0x80120BCC, 10);
        {
            const u8 byte_5 = self->state();
            self->heading() = second_trigger_heading;
            self->state() = byte_5 + 1;
        }
        CALL(resident_80077C40(self, data_block_80140F7C, second_trigger_a2), 0x80120BF4, 2);
        goto not_ended;
    play:
        BLOCK(0x80120C24, 2);
        CALL(resident_80041098(self), 0x80120C2C, 4);  // resident_object_step_state_table
        if (self->state_table_status() != SequenceStatus::finished) goto not_ended;
        BLOCK(0x80120C3C, 2);
        self->sub_state() = waiting;
        CALL(resident_80042310(), 0x80120C44, 2);
        ended = 1;
        goto leave;
    not_ended:
        BLOCK(0x80120C4C, 1);
        ended = 0;
    leave:
        JOIN(0x80120C50, 5);
        return frame.ret();
    }
}

/// Its first step only arms the wait; then as the base form.
Answer arm_then_play() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Ref<Actor> self{s0};
    constexpr Int one{s1}, sub_state{v1};

    STORES(0x80120C68, 0x80120C70, 0x80120C74, 0x80120CBC, 0x80120CD4, 0x80120D04, 0x80120D0C, 0x80120D2C);
    ROUTINE(0x80120C64, 9) {
        frame.open();
        self = a0;
        one = 1;
        sub_state = self->sub_state();
        if (sub_state == lead_waiting) {
            BLOCK(0x80120CC0, 4);
            if (self->trigger_byte() != triggered) goto not_ended;
            BLOCK(0x80120CD0, 5);
            self->sub_state() = 2;
            CALL(resident_80042354(1, 1), 0x80120CE4, 2);
            goto not_ended;
        }
        RUN(0x80120C88, 0x80120CB0, section::pass_short_tree_of_four(sub_state));
        SELECT(sub_state)
        WHEN(leading) {
            BLOCK(0x80120CB8, 2);
            self->sub_state() = one;
            goto not_ended;
        }
        WHEN(lead_setting_up) {
            BLOCK(0x80120CEC, 7);
            self->sub_state() = 3;
            CALL(resident_object_set_state_table(self, data_block_80140F7C, 0x8013E474), 0x80120D08, 2);
            self->state_table_status() = one;
            goto not_ended;
        }
        WHEN(lead_playing) {
            BLOCK(0x80120D10, 2);
            CALL(resident_80041098(self), 0x80120D18, 4);  // resident_object_step_state_table
            if (self->state_table_status() != SequenceStatus::finished) goto not_ended;
            BLOCK(0x80120D28, 2);
            self->sub_state() = leading;
            CALL(resident_80042310(), 0x80120D30, 2);
            ended = 1;
            goto leave;
        }
    not_ended:
        BLOCK(0x80120D38, 1);
        ended = 0;
    leave:
        JOIN(0x80120D3C, 5);
        return frame.ret();
    }
}

/// Its leading sub-state calls resident_80077C40 with 23 and then writes the heading 0xFF38; then as the base form.
Answer motion_then_play() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Ref<Actor> self{s0};
    constexpr Int one{s1}, sub_state{v1};

    STORES(0x80120D54, 0x80120D5C, 0x80120D60, 0x80120DB8, 0x80120DC4, 0x80120DDC, 0x80120E0C, 0x80120E14, 0x80120E34);
    ROUTINE(0x80120D50, 9) {
        frame.open();
        self = a0;
        one = 1;
        sub_state = self->sub_state();
        if (sub_state == lead_waiting) {
            BLOCK(0x80120DC8, 4);
            if (self->trigger_byte() != triggered) goto not_ended;
            BLOCK(0x80120DD8, 5);
            self->sub_state() = 2;
            CALL(resident_80042354(1, 1), 0x80120DEC, 2);
            goto not_ended;
        }
        RUN(0x80120D74, 0x80120D9C, section::pass_short_tree_of_four(sub_state));
        SELECT(sub_state)
        WHEN(leading) {
            BLOCK(0x80120DA4, 6);
            self->sub_state() = one;
            CALL(resident_80077C40(self, data_block_80140F7C, motion_sub_state_a2), 0x80120DBC, 3);
            self->heading() = motion_heading;
            goto not_ended;
        }
        WHEN(lead_setting_up) {
            BLOCK(0x80120DF4, 7);
            self->sub_state() = 3;
            CALL(resident_object_set_state_table(self, data_block_80140F7C, 0x8013E51C), 0x80120E10, 2);
            self->state_table_status() = one;
            goto not_ended;
        }
        WHEN(lead_playing) {
            BLOCK(0x80120E18, 2);
            CALL(resident_80041098(self), 0x80120E20, 4);  // resident_object_step_state_table
            if (self->state_table_status() != SequenceStatus::finished) goto not_ended;
            BLOCK(0x80120E30, 2);
            self->sub_state() = leading;
            CALL(resident_80042310(), 0x80120E38, 2);
            ended = 1;
            goto leave;
        }
    not_ended:
        BLOCK(0x80120E40, 1);
        ended = 0;
    leave:
        JOIN(0x80120E44, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::triggered_state_table_objects

BODY(stage_z, func_80120B48, stage_z::triggered_state_table_objects::play_with_second_trigger());
BODY(stage_z, func_80120C64, stage_z::triggered_state_table_objects::arm_then_play());
BODY(stage_z, func_80120D50, stage_z::triggered_state_table_objects::motion_then_play());
BODY(stage_z, func_80120E58, stage_z::triggered_state_table_objects::play_on_trigger(0x80140F7C, 0x8013E618));
BODY(stage_z, func_80120F34, stage_z::triggered_state_table_objects::play_on_trigger(0x80140F7C, 0x8013E6F8));
BODY(stage_z, func_80121010, stage_z::triggered_state_table_objects::play_on_trigger(0x80140F7C, 0x8013E738));
BODY(stage_z, func_801210EC, stage_z::triggered_state_table_objects::play_on_trigger(0x80140F7C, 0x8013E778));
BODY(stage_e, func_8011A9C8, stage_z::triggered_state_table_objects::play_on_trigger(0x8013995C, 0x80135D88));
