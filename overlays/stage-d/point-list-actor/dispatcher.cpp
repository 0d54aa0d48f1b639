// The point-list actor's behaviour routine: its life, and the handlers that its state selects.
#include "overlays/stage-d/point-list-actor/point_list_actor.h"

namespace stage_d::point_list_actor {
namespace {

// Runs one step of the actor, choosing first by main state and then, in main states 1 and 2, by a
// state that indexes a branch table. Set-up and closing go straight to the frame's exit, while the
// handlers of main states 1 and 2 normally meet in a common tail that clears flag_29 and makes a
// last call if byte_01 is set. The handlers keep their progress in the actor's own fields, and the
// next run reads main_state and state from there to choose again. A countdown in the same record
// can hold main state 1 back.
constexpr Table<u32> state1_branch_table{0x80109980}, state2_branch_table{0x80109998};
// The counts guard the table reads: state 5 is the last one main state 1 looks up and state 11 the
// last for main state 2. Anything larger goes to the common tail without a read.
constexpr int state1_count = 6, state2_count = 12, state_2 = 2;
constexpr Routine set_up_point_list_actor{0x8011DCAC};

constexpr Ref<PointListActor> self{s0};
// These names share two registers: m, s and tail_call_due are all v1, while k, f and
// answer_80080750 are all v0. Each value is gone once the next is assigned, so reordering the
// steps can destroy one that is still needed.
constexpr Int m{v1}, s{v1}, k{v0}, f{v0}, answer_80080750{v0}, tail_call_due{v1};

Answer dispatcher() {
    constexpr Frame frame{24, 16, s0, ra};
    // 0x8011DB74 is the second step of the run_act_at_random case, so a handler that continues
    // there still gets run_follow_signal before the tail. Continuing at common_tail leaves that
    // call out.
    constexpr Address common_tail = 0x8011DC50, closing_call = 0x8011DB74;

    ROUTINE(0x8011D988, 7) {
        frame.open();
        self = a0;
        m = self->main_state();
        RUN(0x8011D9A4, 0x8011D9D0, section::pass_tree_of_four(m));
        SELECT(m)
        WHEN(setting_up) {
            BLOCK(0x8011D9D8, 3);
            CALL(set_up_point_list_actor(self), 0x8011D9E4, 2);
            goto finish;
        }
        WHEN(main_state_1) {
            BLOCK(0x8011D9EC, 2);
            CALL(resident_8007778C(self), 0x8011D9F4, 4);
            k = self->main_state_1_countdown();
            // A nonzero countdown uses up the whole run apart from the tail. With 2 stored, two
            // runs only count (2 to 1, 1 to 0) and the third is the first to reach a state
            // handler.
            if (k) {
                BLOCK(0x8011DA04, 3);
                self->main_state_1_countdown() = k - 1;
                return continue_at(common_tail);
            }
            BLOCK(0x8011DA10, 5);
            s = self->state();
            if (s >= state1_count) return continue_at(common_tail);
            BLOCK(0x8011DA24, 6);
            JUMP(state1_branch_table[s])
            CASE(0x8011DA3C, 2) {
                CALL(resident_80076D68(self), 0x8011DA44, 4);
                // Variant 3 does not need progress_800BF809 to be zero; for the other variants
                // both bytes must be zero before the actor moves.
                IF (self->variant() == 3, OR(0x8011DA54, 4, !progress_800BF809),
                    AND(0x8011DA64, 4, !object_gate_byte)) {
                    BLOCK(0x8011DA74, 3);
                    // Odd variants travel and even ones follow the path of points.
                    if (self->variant() & 1) {
                        BLOCK(0x8011DA80, 2);
                        CALL(run_travel(self), 0x8011DA88, 2);
                    } else {
                        BLOCK(0x8011DA90, 2);
                        CALL(run_path_follower(self), 0x8011DA98, 2);
                    }
                    return continue_at(closing_call);
                }
                return continue_at(common_tail);
            }
            CASE(0x8011DAA0, 4) {
                // Variant 3 turns and bobs here without a look at either byte, whereas the others
                // keep station only while both are zero.
                if (self->variant() == 3) {
                    BLOCK(0x8011DAB0, 2);
                    CALL(run_turn_and_bob(self), 0x8011DAB8, 2);
                    return continue_at(closing_call);
                }
                IF (AT(0x8011DAC0, 4, !progress_800BF809), AND(0x8011DAD0, 4, !object_gate_byte)) {
                    BLOCK(0x8011DAE0, 2);
                    CALL(run_keep_station(self), 0x8011DAE8, 2);
                    return continue_at(closing_call);
                }
                return continue_at(common_tail);
            }
            CASE(0x8011DAF0, 5) {
                if (!progress_800BF809) {
                    BLOCK(0x8011DB04, 2);
                    CALL(run_sway(self), 0x8011DB0C, 2);
                }
                return continue_at(common_tail);
            }
            CASE(0x8011DB14, 4) {
                IF (self->variant() == 3, OR(0x8011DB24, 4, !progress_800BF809),
                    AND(0x8011DB34, 4, !object_gate_byte)) {
                    BLOCK(0x8011DB44, 2);
                    CALL(run_aim_turn_and_ease(self), 0x8011DB4C, 2);
                    CALL(resident_80076D68(self), 0x8011DB54, 2);
                    CALL(resident_80076D68(self), 0x8011DB5C, 2);
                    CALL(resident_80076D68(self), 0x8011DB64, 2);
                }
                return continue_at(common_tail);
            }
            CASE(0x8011DB6C, 2) {
                CALL(run_act_at_random(self), 0x8011DB74, 2);
                CALL(run_follow_signal(self), 0x8011DB7C, 2);
                return continue_at(common_tail);
            }
            CASE(0x8011DB84, 2) {
                CALL(resident_80076D68(self), 0x8011DB8C, 2);
                CALL(run_six_phases(self), 0x8011DB94, 2);
                return continue_at(common_tail);
            }
            END_JUMP
        }
        WHEN(main_state_2) {
            BLOCK(0x8011DB9C, 2);
            CALL(resident_8007778C(self), 0x8011DBA4, 5);
            s = self->state();
            if (s >= state2_count) return continue_at(common_tail);
            BLOCK(0x8011DBB8, 7);
            JUMP(state2_branch_table[s])
            CASE(0x8011DBD4, 4) {
                // While this test fails the countdown is not run at all, so its counter and
                // sub-state stand still and it later resumes where it was.
                IF (!progress_800BF809, AND(0x8011DBE4, 4, !object_gate_byte)) {
                    BLOCK(0x8011DBF4, 3);
                    CALL(run_count_down(self), 0x8011DC00, 2);
                }
                return continue_at(common_tail);
            }
            CASE(0x8011DC08, 2) {
                CALL(run_start_up(self), 0x8011DC10, 2);
                return continue_at(common_tail);
            }
            CASE(0x8011DC18, 2) {
                CALL(run_mark(self), 0x8011DC20, 4);
                CALL(resident_80080750(self, 0, 0), 0x8011DC30, 2);
                // The name stands for v0 as the call left it, so the test must come before
                // anything else writes v0. A nonzero answer goes to closing and skips the tail,
                // which leaves flag_29 as it is for this run.
                if (answer_80080750) {
                    BLOCK(0x8011DC38, 3);
                    self->main_state() = closing;
                    goto finish;
                }
                BLOCK(0x8011DC44, 1);
                // The state is stored before the arc runs, so the arc already sees 2 in this same
                // run, and the next run looks up entry 2 of the table.
                self->state() = state_2;
                JOIN(0x8011DC48, 2);
                CALL(run_arc(self), 0x8011DC50);
            }
            ALSO(0x8011DC48);
            ALSO(0x8011DC50);
            END_JUMP
        }
        WHEN(closing) {
            BLOCK(0x8011DC70, 5);
            f = self->flags_1B();
            // The countdown of main state 2 sets this same bit. If closing begins while it is set,
            // the first run only clears it and the second does the work below.
            if (f & closing_delayed) {  // bit 6 delays the closing by one run
                BLOCK(0x8011DC84, 2);
                self->flags_1B() = f & ~closing_delayed;
                goto finish;
            }
            BLOCK(0x8011DC8C, 4);
            // The link is cleared first, so the controller holds 0 there by the time
            // resident_8007A624 is given the actor.
            self->controller()->linked_actor() = 0;
            CALL(resident_8007A624(self), 0x8011DC9C);
            goto finish;
        }
        else goto finish;

        BLOCK(0x8011DC50, 4);
        tail_call_due = self->byte_01();
        // flag_29 is cleared after the handlers, so whatever they read in it was set since the
        // last run that came through here. Clearing it earlier would hide it from the countdown.
        self->flag_29() = 0;
        if (tail_call_due) {
            BLOCK(0x8011DC60, 2);
            CALL(resident_800518FC(self), 0x8011DC68);
        }
        BLOCK(0x8011DC68, 2);
    finish:
        BLOCK(0x8011DC9C, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::point_list_actor

BODY(stage_d, func_8011D988, point_list_actor::dispatcher());
