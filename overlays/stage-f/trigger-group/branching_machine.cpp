// The branching five-state trigger machine: on the trigger it branches on two flag bits of the main actor's +0x174;
// with bit 0 it puts the main actor into state 56 and runs the six-step sequence, with bit 1 it puts it into state 57
// and waits, and with neither it makes the closing pair of calls and waits for bit 0.
#include "overlays/stage-f/trigger-group/trigger_actor.h"

namespace stage_f_trigger_group {
namespace {

constexpr int step_count = 5;
constexpr Table<u32> step_table{0x80109680};

enum Step : u8 {
    waiting_for_trigger,
    bit_0_branch_wait,
    running_six_step_sequence,
    bit_1_branch_wait,
    watching_main_actor
};

/// The main actor's flag bits at +0x174 that choose the branch; bit 0 wins.
constexpr u8 bit_0_branch = 1 << 0, bit_1_branch = 1 << 1;
constexpr u8 state_56 = 56, state_57 = 57, sub_state_2 = 2;
constexpr int resident_80040B48_a0 = 86;
constexpr int closing_8004ED94_a0 = 81;
constexpr int state_1_closing_80074590_a0 = 141, state_1_closing_8004ED94_a0 = 79;

Answer branching_machine_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<TriggerActor> self{s1};
    constexpr Ref<MainActor> main{s0};
    constexpr Int step{v1}, answer{v0}, b{v1}, closing_a0{a0};

    ROUTINE(0x80119F74, 11) {
        frame.open();
        self = a0;
        answer = main_actor_page;  // the upper half of main_actor's address, left in v0 while 0x800BF873 is nonzero
        main = main_actor;
        if (progress_800BF873 != 0) goto finish;
        BLOCK(0x80119FA0, 5);
        step = self->step_state();
        answer = past_table_answer;
        if (step >= step_count) goto finish;
        BLOCK(0x80119FB4, 6);
        JUMP(step_table[step])
        CASE(0x80119FCC, 6) {  // wait for the trigger, and choose the branch
            RUN(0x80119FE4, 0x80119FF4, trigger_test(self, main));
            if (!passed()) goto finish;
            BLOCK(0x8011A004, 2);
            CALL(resident_80040B48(resident_80040B48_a0), 0x8011A00C, 5);
            b = main->flag_bits_174();
            if ((b & bit_0_branch) == 0) goto bit_1_test;
            BLOCK(0x8011A020, 9);
            self->step_state() = bit_0_branch_wait;
            object_gate_byte = object_gate_2;
            main->state() = state_56;
            answer = state_56;
            main->sub_state() = sub_state_2;
            goto finish;
        bit_1_test:
            BLOCK(0x8011A044, 3);
            if ((b & bit_1_branch) == 0) goto neither_bit;
            BLOCK(0x8011A050, 9);
            self->step_state() = bit_1_branch_wait;
            object_gate_byte = object_gate_2;
            main->state() = state_57;
            answer = state_57;
            main->sub_state() = sub_state_2;
            goto finish;
        neither_bit:
            BLOCK(0x8011A074, 2);
            self->step_state() = watching_main_actor;
            goto closing_pair;
        }
        CASE(0x8011A07C, 5) {  // the bit-0 branch: wait for progress_800BF80E
            if ((answer = progress_800BF80E) == 0) goto finish;
            BLOCK(0x8011A090, 6);
            ++self->step_state();
            CALL(resident_80074590(state_1_closing_80074590_a0, 0, 0), 0x8011A0A8, 2);
            closing_a0 = state_1_closing_8004ED94_a0;
            goto call_8004ED94;
        }
        CASE(0x8011A0B0, 2) {  // the bit-0 branch: the six-step sequence to its end
            CALL(six_step_sequence(self), 0x8011A0B8, 2);
            if (answer == 0) goto finish;
            BLOCK(0x8011A0C0, 2);
            self->step_state() = waiting_for_trigger;
            goto finish;
        }
        CASE(0x8011A0C8, 5) {  // the bit-1 branch: wait for progress_800BF80E, and clear object_gate_byte
            if ((answer = progress_800BF80E) == 0) goto finish;
            BLOCK(0x8011A0DC, 5);
            ++self->step_state();
            object_gate_byte = 0;
        closing_pair:
            JOIN(0x8011A0F0, 4);
            CALL(resident_80074590(25, 0, 15), 0x8011A100, 1);
            closing_a0 = closing_8004ED94_a0;
        call_8004ED94:
            JOIN(0x8011A104, 2);
            CALL(resident_8004ED94(closing_a0, 65), 0x8011A10C, 2);
            goto finish;
        }
        CASE(0x8011A114, 6) {  // watch the main actor: its trigger kind, then bit 0 and progress_800BF80E
            answer = main->trigger_code() & trigger_kind_mask;
            if (answer == group_trigger_kind) goto kind_still_0x2000;
            BLOCK(0x8011A12C, 2);
            self->step_state() = waiting_for_trigger;
            goto finish;
        kind_still_0x2000:
            BLOCK(0x8011A134, 5);
            if ((answer = main->flag_bits_174() & bit_0_branch) == 0) goto finish;
            BLOCK(0x8011A148, 4);
            object_gate_byte = object_gate_2;
            progress_800BF81E = 0;
            answer = progress_flags;
            if (progress_800BF80E == 0) goto finish;
            BLOCK(0x8011A158, 2);
            self->step_state() = bit_0_branch_wait;
            answer = 1;
        }
        END_JUMP
    finish:
        JOIN(0x8011A160, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_trigger_group

BODY(stage_f, func_80119F74, stage_f_trigger_group::branching_machine_body());
