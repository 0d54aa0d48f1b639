// The fifteen-state action routine: it turns the record toward the target angle; after the contact check
// it hands the record over to state 29, or sets up its speed for a phase of resident motion steps, which may attach it
// to the record named in the scratchpad; timed phases, a move with a contact test and a closing phase follow.
#include "game/contact.h"
#include "game/stage_objects.h"
#include "overlays/stage-a/main-actor-layout-routines/steps.h"

namespace stage_a_large_routines {
namespace {

// Dispatches one call per frame on the record's sub_state, with the set-up sub-states 0, 6 and 9
// running on into the following one in the same frame. The contact check in 2 picks the path: 3
// hands over, 6 and 7 move under resident calls until a flag or an attach ends them, and 9 and 10
// run against a timer. An attach leads through 11, 12 and 13 to 14, which returns to 9. The steps
// share the record in s1 and its timer, whose meaning changes with the sub-state, and the verdict
// they leave decides whether the take-over test follows.
enum SubState { sub_state_4 = 4, speed_set_up = 6, horizontal_speed_set_up = 9, after_attach = 11, sub_states = 15 };
/// The selector bits: bits 4-7 of surface_word in case 1, bits 8-11 in case 3.
enum Selector { selector_bit_0x4 = 4, to_sub_state_9 = 8 };

constexpr int change_mode = 6, speed_set_up_speed = 5120, speed_y_for_bit_0x4 = -14336, speed_y_otherwise = -10240;

constexpr Table<Address> sub_state_cases{0x80109490};

// The steps take no record argument and use s1 directly. s1 is a callee-saved register, so it
// keeps its value across the resident calls, but it has to be loaded from a0 before any step runs.
constexpr Ref<MovedRecord> self{s1};

// Two ways to move on to the next sub-state and end the frame.
constexpr Address step_on = 0x801112E4, step_on_at_once = 0x801112E8;

// Nothing here writes sub_state, so leaving sub-state 1 depends on the helpers called or on other
// code. The verdict passed back is the one end_with_probe leaves.
Answer turn_to_target() {
    SECTION(0x80110B28) {
        RUN(0x80110B28, 0x80110B3C, turn_toward(self, target_angle, 4));
        JOIN(0x80110B4C, 2);
        CALL(resident_80076D68(self), 0x80110B54, 5);
        RUN(0x80110B68, 0x80110B70, end_with_probe(self));
        return done(verdict());
    }
}

// The switch's answer arrives in s0 from contact_check, not as a parameter. This step chooses
// sub-state 6 or 9 and leaves the closing calls of the frame to its caller.
Answer take_odd_case() {
    constexpr int case_1_progress = 128, case_3_progress = 129, sub_state_9_timer = 10, bit_0x100 = 0x100;
    // q and selector are the same register, s0. The first write to selector destroys the answer in
    // q, so the test against case_1 has to come before it and q can't be read afterwards.
    constexpr Int q{s0}, selector{s0}, speed_y_value{v0};

    SECTION(0x80110BF8) {
        BLOCK(0x80110BF8, 10);
        self->flags() |= ActorFlag::flag_0x04;
        RUN(0x80110C20, 0x80110C34, take_side_from_angles(self, 2));
        CALL(resident_8004766C(self), 0x80110C3C, 6);
        CALL(resident_8004960C(self, (scratch_1F80018E & bit_0x100) != 0), 0x80110C54, 3);
        if (q == case_1) {
            BLOCK(0x80110C60, 8);
            self->byte_61() = byte_61_16 + 1;
            progress_800BF840 = case_1_progress;
            // The same surface word can choose differently in the two cases. With 0x0480, case 1
            // takes 0x48 & 0xF = 8 and goes to sub-state 9, while case 3 takes 4 & 0xF = 4 and
            // goes to sub-state 6 with the speed -14336.
            selector = self->surface_word() >> 4 & 0xF;
        } else {
            BLOCK(0x80110C80, 7);
            self->byte_61() = byte_61_32 + 1;
            progress_800BF840 = case_3_progress;
            selector = self->surface_word() >> 8 & 0xF;
        }
        JOIN(0x80110C9C, 3);
        // This bit is tested first and wins: a selector of 12 has both bits set and still goes to
        // sub-state 9, with no vertical speed chosen.
        if (selector & to_sub_state_9) {
            BLOCK(0x80110CA8, 4);
            self->sub_state() = horizontal_speed_set_up;
            // timed_phase reads the timer before lowering it, so 10 lasts ten frames and the
            // eleventh is the first that tests for the marked surface. The frame of sub-state 9
            // already counts as one of them.
            self->timer() = sub_state_9_timer;
        } else {
            BLOCK(0x80110CB8, 3);
            speed_y_value = selector & selector_bit_0x4 ? speed_y_for_bit_0x4 : speed_y_otherwise;
            PASS(0x80110CC4, 1, selector & selector_bit_0x4);
            JOIN(0x80110CC8, 3);
            self->timer() = speed_y_value;  // kept there until the speed set-up copies it to speed_y
            self->sub_state() = speed_set_up;
        }
        JOIN(0x80110CD4, 4);
        self->angle_140() = scratch_1F800196;
        return done();
    }
}

/// The case that the switch answers decides: an odd one sets up the record's speed, any other hands it over.
Answer contact_check() {
    // The mask keeps the bits that both cases share, 1 & 3 = 1, so one test catches both answers
    // and take_odd_case tells them apart.
    constexpr int odd_case = case_1 & case_3;
    constexpr Int q{s0};

    SECTION(0x80110B84) {
        CALL(resident_80055E28(self, 0), 0x80110B84, 2);
        CALL(surface_contact_switch(self), 0x80110B8C, 4);
        if ((q = v0) & odd_case) {
            RUN(0x80110BF8, 0x80110CD4, take_odd_case());
        } else {
            BLOCK(0x80110B9C, 9);
            self->byte_61() = byte_61_clear;
            // Goes from 2 to 3, so the hand-over runs on the next frame, after the side and the
            // reversed target have been set here.
            ++self->sub_state();
            self->side() = self->flags_14A() & 1;
            CALL(resident_80054198(self), 0x80110BC0, 4);
            RUN(0x80110BD0, 0x80110BE8, reverse_target(self, target_angle, self->angle_140(), 4));
        }
        // Both branches meet here. The frame ends with the same resident call and probe whichever
        // sub-state was chosen, and the probe's verdict is what the routine acts on.
        JOIN(0x80110CE4, 2);
        CALL(resident_80076D68(self), 0x80110CEC, 5);
        RUN(0x80110D00, 0x80110D08, end_with_probe(self));
        return done(verdict());
    }
}

Answer hand_over() {
    SECTION(0x80110D40) {
        hand_over_to_state_29(self);
        CALL(resident_80076D68(self), 0x80110D40, 3);
        RUN(0x80110D4C, 0x80110D68, move_vertically_and_probe(self));
        return done(verdict());
    }
}

// ---- the resident motion phase ----

Answer set_up_speed() {
    SECTION(0x80110D94) {
        // resident_motion_phase runs in this same frame and tests flag_181, and flag_29 which is
        // cleared below. One left set from earlier motion would end the phase on its first frame.
        self->vertical_state() = 0;
        self->surface_flags() = 0;
        self->flag_181() = false;
        self->slide_speed() = 0;
        self->half_58() = 0;
        // The timer holds no time here but the speed stored by take_odd_case, -14336 or -10240.
        // Nothing may write the timer between the contact check and this line.
        self->speed_y() = self->timer();
        RUN(0x80110D94, 0x80110DA0, set_sided_speed(self, speed_set_up_speed, 5));
        CALL(resident_object_change_state(self, object_state_99, 0), 0x80110DB4, 6);
        // Cleared after the change of state, so the phase that follows starts with a zero flag
        // even if the call touched it.
        self->flag_29() = 0;
        ++self->sub_state();
        return done();
    }
}

Answer attach() {
    constexpr int value_5 = 5, attach_countdown = 3;

    SECTION(0x80110E58) {
        BLOCK(0x80110E58, 11);
        // The parent comes from the scratchpad at the moment of the attach, so this has to run in
        // the same frame as the test that led here.
        self->parent_record() = scratch_1F800084;
        self->motion_hold() = MotionHold::none;
        self->byte_144() = 0;
        self->flags_14A() = self->side() | flag_bit_1;
        CALL(resident_80074590(value_5, 0, 0), 0x80110E84, 6);
        self->sub_state() = after_attach;
        CALL(resident_object_change_state(self, object_state_64, 2), 0x80110E9C, 3);
        // Counted from the next frame on, because the caller ends this one: 3, 2, 1, and the third
        // frame in sub-state 11 reaches 0 and moves on.
        self->timer() = attach_countdown;
        return done();
    }
}

// The three ways out are tested in a fixed order: a nonzero word_158 attaches the record, then
// flag_29 moves it to state 10, then flag_181 goes on to sub-state 8. With none of them the record
// stays in sub-state 7.
Answer resident_motion_phase() {
    constexpr int least_speed_for_test = -5119, countdown_start = 6;

    SECTION(0x80110DCC) {
        CALL(resident_80076D68(self), 0x80110DCC, 3);
        CALL(resident_80056B48(self, 1), 0x80110DD8, 3);
        CALL(resident_80054650(self, 1), 0x80110DE4, 2);
        RUN(0x80110DEC, 0x80110E28, motion_calls_and_change_at_2(self, object_state_100, 3, 5));
        // speed_y starts at -14336 or -10240, so the resident test is skipped until the speed has
        // risen far enough: -5120 still skips it, -5119 makes the call.
        if (self->speed_y() >= least_speed_for_test) {
            BLOCK(0x80110E3C, 2);
            CALL(resident_80024548(self, 1), 0x80110E44, 1);
            self->word_158() = v0;
        }
        JOIN(0x80110E48, 4);
        // The word is read on frames that skipped the call as well, so a value kept from earlier
        // counts too. closing_writes sets it back to 0.
        if (self->word_158()) {
            RUN(0x80110E58, 0x80110E9C, attach());
            return done(frame_over);
        }
        BLOCK(0x80110EA8, 4);
        if (self->flag_29()) {
            BLOCK(0x80110EB8, 4);
            self->byte_144() = 0;
            CALL(resident_object_change_state(self, object_state_101, 2), 0x80110EC8, 5);
            self->speed() = 0;
            self->state() = state_10;
            // Continues in the block inside move_and_contact_test that raises sub_state and ends
            // the frame, so sub_state is not raised here.
            return continue_at(step_on);
        }
        BLOCK(0x80110EDC, 4);
        if (!self->flag_181()) return done(frame_over);
        BLOCK(0x80110EEC, 3);
        self->byte_144() = 0;
        CALL(resident_object_change_state(self, object_state_220, change_mode), 0x80110EF8, 12);
        self->speed() = 0;
        self->vertical_state() = launch;
        self->timer() = countdown_start;
        ++self->sub_state();
        RUN(0x80110F28, 0x80110F30, end_with_probe(self));
        return done(verdict());
    }
}

Answer count_down() {
    constexpr int next_timer = 3;

    SECTION(0x80110F40) {
        CALL(resident_80076D68(self), 0x80110F40, 7);
        // The timer is lowered before the test, so the 6 set at the end of the motion phase gives
        // six frames here. The value has to be at least 1 on entry, as 0 would go to -1 and miss
        // the test.
        if (--self->timer() == 0) {
            BLOCK(0x80110F5C, 5);
            // This 3 is for timed_phase, which sub-state 9 leads into.
            self->timer() = next_timer;
            ++self->sub_state();
        }
        JOIN(0x80110F70, 2);
        RUN(0x80110F78, 0x80110F94, move_vertically_and_probe(self));
        return done(verdict());
    }
}

// ---- the timed phase ----

Answer set_up_horizontal_speed() {
    // Raises sub_state to 10 and returns without ending the frame, so timed_phase follows at once
    // and the first frame runs both probe steps.
    SECTION(0x80110FB0) {
        RUN(0x80110FB0, 0x80110FB4, apply_speed_sign(self, 8, 1));
        ++self->sub_state();
        CALL(resident_object_change_state(self, object_state_219, change_mode), 0x80110FD4, 5);
        RUN(0x80110FE8, 0x80111030, probe_step(self));
        return done();
    }
}

Answer timed_phase() {
    constexpr int sub_state_1 = 1;  // of state 43
    constexpr Int time_left{v0};

    SECTION(0x80111048) {
        RUN(0x80111048, 0x80111068, run_motion_calls(self));
        RUN(0x8011107C, 0x801110C8, probe_step_long(self, 4));
        if (verdict() != no_take_over) JOIN(0x801110D8, 1);
        JOIN(0x801110DC, 15);
        RUN(0x80111118, 0x80111124, seven_count_call(4));
        // The test comes before the decrement, unlike in count_down: a timer of 3 is lowered on
        // three frames, and the fourth finds 0 and looks at the surface.
        if ((time_left = self->timer()) != 0) {
            BLOCK(0x80111160, 1);
            self->timer() = word(time_left) - 1;
        } else {
            BLOCK(0x80111134, 5);
            if (is_on_marked_surface(self)) {
                BLOCK(0x80111148, 6);
                self->byte_61() = byte_61_32 + 1;
                set_state(self, state_43, sub_state_1);
                return done(frame_over);
            }
        }
        JOIN(0x80111164, 5);
        // Reached while the timer is still running as well, so a cleared bit 0x10 ends the phase
        // at any time. The frame that moved to state 43 has already returned.
        if (self->surface_flags() & Surface::bit_0x10) return done(frame_over);
        BLOCK(0x80111178, 5);
        // Sub-state 4 has no step of its own and goes straight to the routine's end, so the record
        // waits there until other code changes its state.
        self->sub_state() = sub_state_4;
        CALL(resident_object_change_state(self, object_state_220, 8), 0x8011118C, 2);
        return done(frame_over);
    }
}

// ---- after the attach ----

Answer count_down_after_attach() {
    SECTION(0x8011119C) {
        CALL(resident_80076D68(self), 0x8011119C, 7);
        if (--self->timer() != 0) return done(frame_over);
        BLOCK(0x801111B8, 2);
        CALL(resident_80054198(self), 0x801111C0, 5);
        self->surface_flags() = 0;
        CALL(resident_object_change_state(self, object_state_65, 0), 0x801111D4, 3);
        // Enters the shared ending one block later than step_on does. sub_state goes from 11 to 12
        // there.
        return continue_at(step_on_at_once);
    }
}

Answer move_and_contact_test() {
    constexpr int k_for_17E_not_negative = 74, k_for_17E_negative = 37, r_2 = 2, r_3 = 3;
    constexpr int value_4 = 4, value_5 = 5, sign_bit = 0x8000;
    constexpr Int r{s0}, k{a3};

    SECTION(0x80111224) {
        self->fine_x() += self->speed_x() * fixed_one;
        self->fine_z() += self->speed_z() * fixed_one;
        self->fine_y() += self->speed_y() * fixed_one;
        CALL(resident_cos(self->heading()), 0x80111224, 7);
        // A cosine of 4096 adds 4096 * 2 / 4096 = 2 to x, on top of the speed added above. x has
        // to be written now, because the sine call returns in v0 too.
        self->x() += v0 << 1 >> 12;
        CALL(resident_sin(self->heading()), 0x80111240, 7);
        self->z() -= v0 << 1 >> 12;
        CALL(resident_80076D68(self), 0x8011125C, 4);
        // k sits in a3, the fourth argument register, and is passed as the second argument as
        // well. A half_17E of 0x8000 or more gives 37, anything below gives 74.
        k = self->half_17E() & sign_bit ? k_for_17E_negative : k_for_17E_not_negative;
        PASS(0x8011126C, 1, k == k_for_17E_not_negative);
        JOIN(0x80111270, 7);
        CALL(resident_80046A44(self, k, s16(-self->half_68()), k), 0x8011128C, 3);
        // The answer moves to s0 because the next call may overwrite v0, and r is needed after it.
        // Zero keeps the record in this sub-state with neither angle written.
        if ((r = v0) == 0) return done(frame_over);

        BLOCK(0x80111298, 2);
        CALL(resident_80048654(self), 0x801112A0, 11);
        // Both angles are taken from the scratchpad for every nonzero answer, including those that
        // leave the record in this sub-state.
        self->half_58() = scratch_1F8001A2 + quarter_turn;
        self->angle_140() = scratch_1F8001A0;
        if (is_between(r, r_2, r_3)) {
            BLOCK(0x801112CC, 4);
            CALL(resident_80074590(value_4, 0, 0), 0x801112DC, 2);
            self->vertical_state() = 0;
            JOIN(0x801112E4, 1);  // step_on
            JOIN(0x801112E8, 2);  // step_on_at_once
            ++self->sub_state();
        } else {
            BLOCK(0x801112F0, 6);
            // Lets one frame in four through: a counter of 8 makes the call below, 9 to 11 do not.
            if (running_counter & 3) return done(frame_over);
            BLOCK(0x80111308, 3);
            CALL(resident_80074590(value_5, 3, -60), 0x80111314, 2);
        }
        return done(frame_over);
    }
}

// Shared by both endings of run_closing. The writes are done before the resident call is returned
// for CALL to account for, and sub_state goes from 13 to 14. speed_y and any change of state are
// left to the caller.
Call closing_writes() {
    self->byte_144() = 0;
    self->word_158() = 0;
    self->byte_164() = 0;
    self->vertical_state() = 0;
    self->speed() = 0;
    self->motion_hold() = MotionHold::none;
    ++self->sub_state();
    return resident_8005314C(self);
}

Answer run_closing() {
    SECTION(0x80111328) {
        CALL(resident_8006483C(self, 1), 0x80111328, 2);
        CALL(resident_80054650(self), 0x80111330, 4);  // with whatever a1 the last call left
        // flag_29 is tested first, so it wins when both flags are set. It moves the record to
        // state 10 and skips the probe, while flag_181 keeps the state and ends with one.
        if (self->flag_29()) {
            BLOCK(0x80111340, 13);
            self->speed_y() = 0;
            self->state() = state_10;
            CALL(closing_writes(), 0x80111374, 4);
            CALL(resident_object_change_state(self, object_state_22, change_mode), 0x80111384, 2);
            return done(frame_over);
        }
        BLOCK(0x8011138C, 4);
        if (!self->flag_181()) return done(frame_over);
        BLOCK(0x8011139C, 11);
        self->speed_y() = 0;
        CALL(closing_writes(), 0x801113C8, 4);
        CALL(resident_object_change_state(self, object_state_220, change_mode), 0x801113D8, 5);
        RUN(0x801113EC, 0x801113F4, end_with_probe(self));
        return done(verdict());
    }
}

/// Bits 0xA0 of resident_800ECF54, or a resident_80076D68 answer other than 2, send the record back to sub-state 9.
Answer wait_phase() {
    constexpr int value_2 = 2;
    constexpr u16 bits_0xA0 = 0xA0;

    SECTION(0x80111414) {
        // A value of 0x20 has a bit of 0xA0 and goes straight to the write, so resident_80076D68
        // is not called on that frame. 0x50 has none, and the call's answer decides. The vertical
        // motion at the tail runs either way.
        if (!(resident_800ECF54 & bits_0xA0)) {
            BLOCK(0x80111414, 2);
            CALL(resident_80076D68(self), 0x8011141C, 3);
            if (v0 == value_2) goto tail;
        }
        BLOCK(0x80111428, 1);
        self->sub_state() = horizontal_speed_set_up;
    tail:
        JOIN(0x8011142C, 3);
        RUN(0x80111438, 0x80111454, move_vertically_and_probe(self, 1));
        return done(verdict());
    }
}

Answer fifteen_state_routine() {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Int sub_state{v1};

    ROUTINE(0x80110AA0, 10) {
        // Has to come before self is set, because s1 and s0 belong to the caller until the frame
        // has saved them.
        frame.open();
        self = a0;
        // The table has entries for 0 to 14, so this test keeps a larger sub_state from indexing
        // past its end.
        if ((sub_state = self->sub_state()) >= sub_states) goto finish;
        BLOCK(0x80110AC8, 7);
        JUMP(sub_state_cases[sub_state])
        CASE(0x80110AE4, 3) {
            self->half_58() = 0;
            CALL(resident_80054198(self), 0x80110AF0, 7);
            ++self->sub_state();
            CALL(resident_object_change_state(self, object_state_221, change_mode), 0x80110B0C, 7);
            RUN(0x80110B28, 0x80110B70, turn_to_target());
        }
        // Sub-state 1 enters here, where the change of state returns, and so turns the record
        // without repeating the set-up.
        ALSO(0x80110B0C);
        CASE(0x80110B78, 3) RUN(0x80110B84, 0x80110D08, contact_check());
        CASE(0x80110D10, 12) RUN(0x80110D40, 0x80110D68, hand_over());
        ALSO(0x801114A4);  // sub-states 4 and 5
        CASE(0x80110D70, 9) {
            RUN(0x80110D94, 0x80110DB4, set_up_speed());
            ENTRY(0x80110DC4, 2);
            RUN(0x80110DCC, 0x80110F30, resident_motion_phase());
        }
        // Sub-state 7 enters after the speed set-up. Running that again would reset the speeds and
        // flags on each frame.
        ALSO(0x80110DC4);
        CASE(0x80110F38, 2) RUN(0x80110F40, 0x80110F94, count_down());
        CASE(0x80110F9C, 5) {
            RUN(0x80110FB0, 0x80111030, set_up_horizontal_speed());
            JOIN(0x80111040, 2);
            RUN(0x80111048, 0x8011118C, timed_phase());
        }
        ALSO(0x80111040);
        CASE(0x80111194, 2) RUN(0x8011119C, 0x801111D4, count_down_after_attach());
        CASE(0x801111E0, 17) RUN(0x80111224, 0x80111314, move_and_contact_test());
        CASE(0x8011131C, 3) RUN(0x80111328, 0x801113F4, run_closing());
        CASE(0x801113FC, 6) RUN(0x80111414, 0x80111454, wait_phase());
        END_JUMP_WITH_WORD

        if (verdict() == ground_found) RUN(0x80111458, 0x80111494, take_over_test(self));
    // An out-of-range sub_state jumps here directly, passing by the steps and the take-over test,
    // but the saved registers are still restored.
    finish:
        JOIN(0x801114A4, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_a_large_routines

BODY(stage_a, func_80110AA0, stage_a_large_routines::fifteen_state_routine());
