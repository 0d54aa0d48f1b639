// The opponent actor's driver: the set-up, which hands the record to the entry sequence until that has been shown,
// the running frame with its two built-in steps (idle and pause) and the table of the others, and main states 2 and
// 3, whose frames other routines run.
#include "game/compare_tree.h"
#include "game/resources.h"
#include "game/stage-l/opponent_actor.h"
#include "game/stage-l/routines.h"
#include "game/state_driver.h"

namespace stage_l::opponent {
namespace {

/// The steps by `step_selector`; which word leads to which target is overlay data.
constexpr Table<u32> step_table{0x801091C0};

/// What the set-up hands to resident_800519E0: 19, a word of resource_ptr_table and a table in overlay data.
constexpr int set_up_a1 = 19;
constexpr Cell<u32> set_up_word = resource_ptr_table[18];
constexpr Address set_up_table = 0x8011AEB8;
/// What the arming stores in +0x6E.
constexpr s16 arming_value_6E = 3;
/// What set-up step 1 stores in each byte of the triple +0x18 to +0x1A.
constexpr u8 byte_triple_value = 0x80;

/// The entry sequence, which is shown before the actor is first armed: bit 0x10 of the progress byte once it has been
/// shown, the state table with the table handed beside it, and the entry sequence routine.
constexpr state_driver::FirstSequence entry_sequence{0x10, 0x8012708C, 0x8011ADD8, run_entry_sequence};

constexpr Ref<OpponentActor> self{s0};

/// Set-up step 1: resident_800519E0, the body sizes, the companion record, and the choice between the entry
/// sequence and the arming.
Answer set_up_step_1() {
    SECTION(0x8010FA34) {
        BLOCK(0x8010FA34, 7);
        s1 = resource_ptr_table.address;
        CALL(resident_800519E0(self, set_up_a1, set_up_word, set_up_table), 0x8010FA50, 2);
        if (v0 != 0) return done();
        BLOCK(0x8010FA58, 26);
        self->reach() = opponent_reach;
        self->half_82() = opponent_half_82;
        self->vertical_extent() = opponent_vertical_extent;
        self->upper_bound_term() = opponent_upper_bound_term;
        self->cleared_1B() = 0;
        self->angle_58() = 0;
        self->heading() = 0;
        self->angle_54() = 0;
        self->step_timer() = 0;
        self->ground_contact() = 0;
        self->byte_5E() = 0;
        self->spin_flag() = 0;
        self->tail_enable() = 0;
        self->byte_1A() = byte_triple_value;
        self->byte_19() = byte_triple_value;
        self->byte_18() = byte_triple_value;
        self->flags_0D() |= 1;
        // The companion record, with its behaviour routine (stage H's ground marker).
        RUN(0x8010FAC0, 0x8010FACC, state_driver::attach_ground_marker(self, ground_marker));
        RUN(0x8010FAF8, 0x8010FB5C, state_driver::hand_to_sequence_unless_played(self, entry_sequence));
        return done();
        // The hand-over's last call comes back here.
        BLOCK(0x8010FB80, 2);
        return done();
    }
}

/// The driver: one call a frame, on the record in a0.
Answer opponent_driver() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int main_state{v1}, step{v1}, hold_counter{v0};
    /// The face step, inside the pause step, where the idle step goes on.
    constexpr Address face_step = 0x8010FDCC;

    ROUTINE(0x8010F9B4, 10) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        // a0 holds the 1 of the compare tree; a1 stays in place for the handler of main state 2.
        a0 = 1;
        a1 = main_actor;
        if (main_state == Life::running) goto running;
        RUN(0x8010F9DC, 0x8010FA0C, section::pass_wide_split_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) goto set_up;
        WHEN(Life::state_2) goto main_state_2;
        WHEN(Life::state_3) goto call_8007A624;
        else goto leave;

        // ---- set-up ----
    set_up:
        BLOCK(0x8010FA14, 4);
        step = self->step_selector();
        if (step == SetUpStep::second_set_up_step) goto set_up_step_2_block;
        BLOCK(0x8010FA24, 2);
        if (step == SetUpStep::first_set_up_step) goto set_up_step_1_block;
        BLOCK(0x8010FA2C, 2);
        goto leave;
    set_up_step_1_block:
        RUN(0x8010FA34, 0x8010FB80, set_up_step_1());
        goto leave;
    set_up_step_2_block:
        RUN(0x8010FB88, 0x8010FBE4, state_driver::start_running(self, arming_value_6E));  // the arming
        goto leave;

        // ---- a running frame ----
    running:
        BLOCK(0x8010FBEC, 10);
        self->tail_enable() = 1;
        self->reach() = opponent_reach;
        self->half_82() = opponent_half_82;
        self->vertical_extent() = opponent_vertical_extent;
        self->upper_bound_term() = opponent_upper_bound_term;
        hold_counter = self->hold_counter();  // read after the sizes are written
        if (hold_counter == 0) goto run_step;
        BLOCK(0x8010FC14, 3);
        self->hold_counter() = hold_counter - 1;
        goto tail;
    run_step:
        RUN(0x8010FC20, 0x8010FC3C, state_driver::call_8004190C_and_read_state(self, opponent_step_count));
        if (!passed()) goto tail;
        BLOCK(0x8010FC50, 7);
        JUMP(step_table[step])
        CASE(0x8010FC6C, 6) {
            // The idle step: the chooser clears the sub-state that its start stores again at once.
            RUN(0x8010FC84, 0x8010FCF4, state_driver::choose_and_test_contact(self, choose_state, proximity_test));
            if (passed()) return continue_at(face_step);
            goto tail;
        }
        CASE(0x8010FCFC, 2) {
            CALL(warp(self), 0x8010FD04, 2);
            goto tail;
        }
        CASE(0x8010FD0C, 2) {
            CALL(aim_and_run(self), 0x8010FD14, 2);
            goto tail;
        }
        CASE(0x8010FD1C, 2) {
            CALL(pause_state_routine(self), 0x8010FD24, 2);
            goto tail;
        }
        CASE(0x8010FD2C, 5) {  // the pause step
            RUN(0x8010FD40, 0x8010FDF8, state_driver::wait_state(self));
            goto tail;
        }
        CASE(0x8010FE00, 2) {
            CALL(projectile_step(self), 0x8010FE08, 2);
            goto tail;
        }
        CASE(0x8010FE10, 2) return leave_to_callee(spin_hop(self), 0x8010FE18);  // back into the tail
        WHEN(moved(0x8010FE18)) goto tail;                                       // the step that runs only the tail
        END_JUMP

        // ---- the tail, after every running frame ----
    tail:
        RUN(0x8010FE18, 0x8010FE38, state_driver::close_running_frame(self));
        goto leave;

        // ---- main states 2 and 3: the frame is another routine's ----
    main_state_2:
        BLOCK(0x8010FE48, 2);
        CALL(reaction_dispatch(self, main_actor), 0x8010FE50, 2);
        goto leave;
    call_8007A624:
        BLOCK(0x8010FE58, 2);
        CALL(resident_8007A624(self), 0x8010FE60);
    leave:
        BLOCK(0x8010FE60, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_l::opponent

BODY(stage_l, func_8010F9B4, stage_l::opponent::opponent_driver());
