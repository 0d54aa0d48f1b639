// The actor sub-state routine: a set-up, then three sub-states that test the flag bytes and the button
// presses, request object states and run the actor step; and the actor step on its own.
#include "game/compare_tree.h"
#include "overlays/stage-a/main-actor-layout-routines/steps.h"

namespace stage_a_large_routines {
namespace {

// Set-up goes straight on into sub-state 1 in the same frame. After that, bit 1 of flags_14A
// steers: clear, it moves 1 on to 2; set, it brings 2 and 3 back to 1. A press moves 2 to 3, and a
// spent countdown moves 3 back to 2.
enum SubState { setting_up, sub_state_1, sub_state_2, sub_state_3 };
enum SpeedStepState { speed_step_state_2 = 2, speed_step_state_6 = 6 };  // a take-over runs the speed step in these

// press_countdown is counted in frames of sub-state 3. change_mode goes with the object state
// requests of the three sub-states; set_up passes 4 instead.
constexpr int press_countdown = 8, change_mode = 6;
constexpr int bit_2 = 4;  // of flag_byte_5F

constexpr Routine regulate_slide_speed{0x8010FF9C};

// s0 keeps its value across calls, so the helpers here use the record without taking it as a
// parameter. Each entry routine must load it from a0, after opening its frame and before running
// them.
constexpr Ref<MovedRecord> self{s0};
// Calls do not preserve a2, so each branch sets this after its last call and before
// resident_80056878 takes it.
constexpr Int presses{a2};  // the press counter, as resident_80056878 is given it

bool flag_14A_bit_1_set() { return self->flags_14A() & flag_bit_1; }
bool press_seen() { return pad_buttons & button_mask_170; }
Call call_56878(s32 presses) { return resident_80056878(self, self->flags_14A(), presses); }

void move_by_slide_speed() {
    // Read once, after regulate_slide_speed has returned, so all three axes move by the same
    // speed. set_up zeroes direction_y, so y gains nothing here until that field is set again.
    const s32 k = self->slide_speed();
    self->fine_x() += mul(self->direction_x(), k);
    self->fine_z() += mul(self->direction_z(), k);
    self->fine_y() += mul(self->direction_y(), k);
}

/// The actor step up to its vertical motion. RUN(first, first + 0xA8, ...).
template <class Pace>
Answer move_and_run_vertical_motion(s32 n, Pace f) {
    SECTION(0) {
        CALL(resident_80056B48(self, n), 0x00, 2);
        CALL(regulate_slide_speed(self), 0x08, 24);
        move_by_slide_speed();
        // The resident call needs both bytes to be 0. If either is set, for example byte_61 at 16
        // or 32 after a contact case, bit_2 is cleared instead and the other bits of flag_byte_5F
        // stay.
        IF (!self->byte_16B(), AND(0x68, 4, !self->byte_61())) {
            BLOCK(0x78, 3);
            CALL(resident_80054650(self, 0), 0x84, 2);
        } else {
            BLOCK(0x8C, 5);
            self->flag_byte_5F() &= ~bit_2;
        }
        JOIN(0xA0, 2);
        CALL(vertical_motion(self, f), 0xA8, 2);
        return done();
    }
}

/// The speed step: adds the slide speed to the horizontal speed, within its limit. RUN(first, first + 0x7C, ...).
Answer speed_step() {
    constexpr Int state{v1}, limit{a0};
    constexpr Var<s16> t{v1};

    SECTION(0) {
        // In states other than 2 and 6 the horizontal speed stays as it is.
        IF (AT(0x00, 4, (state = self->state()) != speed_step_state_6), AND(0x10, 2, state != speed_step_state_2))
            return done();
        BLOCK(0x18, 9);
        // The sum is narrowed to 16 bits before its sign picks the bound, and the limit holds in
        // both directions. With a limit of 4096, 4000 + 300 becomes 4096 and -4000 - 300 becomes
        // -4096.
        if ((t = self->speed() + self->slide_speed()) >= 0) {
            BLOCK(0x3C, 7);
            if (t > (limit = self->speed_limit())) {
                BLOCK(0x58, 2);
                t = limit;
            }
        } else {
            BLOCK(0x60, 6);
            if (t < (limit = -self->speed_limit())) {
                BLOCK(0x78, 1);
                t = limit;
            }
        }
        JOIN(0x7C, 2);
        self->speed() = t;
        return done();
    }
}

/// The actor step, and the change of state that a take-over leads to. RUN(first, first + 0x214, ...).
Answer actor_step(EffectPace pace) {
    constexpr Int answered{v0};

    SECTION(0) {
        RUN(0x00, 0xA8, move_and_run_vertical_motion(0, pace));
        CALL(resident_80055D5C(self), 0xB0, 2);
        CALL(resident_80055284(self), 0xB8, 5);
        // The probe clears surface_word and surface_flags, and a take-over fills them again. The
        // state 43 test and the contact switch read them, so they come only after a take-over.
        RUN(0xCC, 0x130, probe_step_took_over(self, probe_ground_under_after_clearing));
        if (!passed()) {
            BLOCK(0x138, 2);
            CALL(resident_80056D44(self, 0), 0x140, 2);
            return done();
        }
        BLOCK(0x148, 2);
        CALL(resident_80055390(self), 0x150, 2);
        // A nonzero answer ends the step with the speed change alone; state 43 and the contact
        // switch are then not tried.
        if (answered) {
            RUN(0x198, 0x214, speed_step());
            return done();
        }
        BLOCK(0x158, 5);
        RUN(0x16C, 0x180, enter_state_43(self));
        // State 43 goes first: once the record is handed to it, the contact switch must not run,
        // as it could write another behaviour number.
        if (passed()) return done();
        BLOCK(0x188, 2);
        CALL(surface_contact_switch(self), 0x190, 2);
        return done();
    }
}

Answer set_up() {
    SECTION(0x80110150) {
        BLOCK(0x80110150, 7);
        self->byte_16A() = 0;
        self->slide_speed() = 0;
        self->half_50() = 0;
        self->byte_17B() = true;
        self->half_58() = 0;
        self->motion_hold() = MotionHold::none;
        CALL(resident_80053D90(self), 0x8011016C, 9);
        self->flag_181() = true;
        self->landing_bounce() = 0;
        self->vertical_state() = launch;
        self->sub_state() = sub_state_1;
        // Needs vertical_state at launch, set just above. Sub-state 1 follows in the same frame
        // and its actor step calls vertical_motion again, so the set-up frame has two vertical
        // steps.
        CALL(vertical_motion(self, every_eighth_count), 0x80110190, 4);
        CALL(resident_object_change_state(self, object_state_220, 4), 0x801101A0, 1);
        self->direction_y() = 0;
        return done();
    }
}

Answer run_sub_state_1() {
    SECTION(0x801101A4) {
        JOIN(0x801101A4, 4);
        self->half_58() = 0;
        CALL(resident_80055E28(self, 1), 0x801101B4, 5);
        // The new sub-state counts from the next frame; the actor step below still runs in this
        // one. While the bit stays set, object state 221 is requested only if bit 1 of flags_149
        // is set too.
        if (!flag_14A_bit_1_set()) {
            BLOCK(0x801101C8, 5);
            ++self->sub_state();
        } else {
            BLOCK(0x801101DC, 5);
            if (self->flags_149() & flag_bit_1) {
                BLOCK(0x801101F0, 4);
                CALL(resident_object_change_state(self, object_state_221, change_mode), 0x80110200);
            }
        }
        BLOCK(0x80110200, 4);
        CALL(call_56878(0), 0x80110210, 3);
        RUN(0x8011021C, 0x80110430, actor_step(every_eighth_count));
        return done();
    }
}

/// Passes when the periodic call is due, like run_sub_state_3.
Answer run_sub_state_2() {
    SECTION(0x80110438) {
        BLOCK(0x80110438, 3);
        CALL(resident_80055E28(self, 1), 0x80110444, 5);
        if (flag_14A_bit_1_set()) {
            BLOCK(0x80110458, 3);
            CALL(resident_object_change_state(self, object_state_220, change_mode), 0x80110464, 7);
            --self->sub_state();
            presses = 0;
        } else {
            BLOCK(0x80110480, 3);
            CALL(resident_object_change_state(self, object_state_219, change_mode), 0x8011048C, 8);
            // The first press starts the count at 1 and arms the countdown. Nothing counts down in
            // this frame, so sub-state 3 starts with the full 8.
            if (press_seen()) {
                BLOCK(0x801104AC, 9);
                self->countdown() = press_countdown;
                self->press_counter() = presses = 1;
                ++self->sub_state();
            } else {
                BLOCK(0x801104D0, 3);
                presses = 0;
            }
        }
        JOIN(0x801104DC, 2);
        CALL(call_56878(presses), 0x801104E4, 3);
        RUN(0x801104F0, 0x80110704, actor_step(every_eighth_count));

        JOIN(0x8011070C, 12);
        {
            // Due when the running counter is a multiple of 15: at 30, but not at 31. a3 is set
            // between the test and the branch, so it holds the same on both ways.
            const bool due = pace_is_due<slow_pace>();
            a3 = high_word();
            if (due) return done();
        }
        BLOCK(0x8011073C, 2);
        return done(false);
    }
}

Answer run_sub_state_3() {
    SECTION(0x80110744) {
        BLOCK(0x80110744, 2);
        CALL(resident_80076D68(self), 0x8011074C, 3);  // a second time in this sub-state
        CALL(resident_80055E28(self, 1), 0x80110758, 5);
        if (flag_14A_bit_1_set()) {
            BLOCK(0x8011076C, 3);
            CALL(resident_object_change_state(self, object_state_220, change_mode), 0x80110778, 5);
            self->sub_state() = sub_state_1;
            CALL(call_56878(0), 0x8011078C, 2);
        } else {
            BLOCK(0x80110794, 8);
            // A further press rearms the countdown and passes the raised count, 2 for the second
            // press. Without a press 0 is passed, but press_counter keeps its value for the next
            // one.
            if (press_seen()) {
                BLOCK(0x801107B4, 8);
                self->countdown() = press_countdown;
                presses = ++self->press_counter();
            } else {
                BLOCK(0x801107D4, 3);
                presses = 0;
            }
            JOIN(0x801107E0, 2);
            CALL(call_56878(presses), 0x801107E8, 7);
            // From 8, the eighth frame without a press reaches 0 and returns to sub-state 2. A
            // press in this sub-state is counted down in its own frame too, to 7, so seven more
            // quiet frames end it.
            if (--self->countdown() == 0) {
                BLOCK(0x80110804, 4);
                --self->sub_state();
            }
            JOIN(0x80110814, 1);
        }
        JOIN(0x80110818, 2);
        RUN(0x80110820, 0x80110A34, actor_step(every_fourth_count));

        JOIN(0x80110A3C, 15);
        if (!pace_is_due<fast_pace>()) return done(false);
        BLOCK(0x80110A78, 1);
        return done();
    }
}

Answer sub_state_routine() {
    constexpr Int sub_state{v1};

    ROUTINE(0x801100F4, 6) {
        medium_frame.open();
        self = a0;
        CALL(resident_80076D68(self), 0x8011010C, 4);
        // The branch is chosen by the value read here, so a change of sub_state made below waits
        // for the next frame. A value above 3 goes straight to the finish.
        sub_state = self->sub_state();
        s1 = 1;
        RUN(0x8011011C, 0x80110148, section::pass_tree_of_four(sub_state));
        SELECT(sub_state)
        WHEN(setting_up, sub_state_1) {
            if (sub_state == setting_up) RUN(0x80110150, 0x801101A0, set_up());
            RUN(0x801101A4, 0x80110430, run_sub_state_1());
            // This way skips the periodic call and resident_800552B8, which belong to sub-states 2
            // and 3; the verdict of sub-state 1 is not used.
            goto finish;
        }
        WHEN(sub_state_2) RUN(0x80110438, 0x8011073C, run_sub_state_2());
        WHEN(sub_state_3) RUN(0x80110744, 0x80110A78, run_sub_state_3());
        else goto finish;

        // Tests the verdict of the sub-state just run, so no other RUN may come in between.
        if (passed()) {
            JOIN(0x80110A7C, 2);
            CALL(resident_call_51(), 0x80110A84);
        }
        BLOCK(0x80110A84, 2);
        CALL(resident_800552B8(self), 0x80110A8C);
    finish:
        BLOCK(0x80110A8C, 5);
        return medium_frame.ret();
    }
}

/// The actor step on its own, without sub-states. Takes the record and an EffectPace.
Answer actor_step_alone() {
    constexpr Int pace{s1};

    ROUTINE(0x801120C4, 7) {
        medium_frame.open();
        // The pace is moved to s1 because the first call below may overwrite a1.
        self = a0, pace = a1;
        CALL(resident_80055284(self), 0x801120E0, 3);
        RUN(0x801120EC, 0x80112194, move_and_run_vertical_motion(1, pace));
        CALL(resident_80055D5C(self), 0x8011219C, 5);
        RUN(0x801121B0, 0x80112214, probe_step_took_over(self, probe_ground_under_after_clearing));
        // Unlike in actor_step, a take-over leads to nothing more here: no speed step, no state 43
        // and no contact switch.
        if (!passed()) {
            BLOCK(0x8011221C, 2);
            CALL(resident_80056D44(self, 0), 0x80112224);
        }
        BLOCK(0x80112224, 5);
        return medium_frame.ret();
    }
}

}  // namespace
}  // namespace stage_a_large_routines

BODY(stage_a, func_801100F4, stage_a_large_routines::sub_state_routine());
BODY(stage_a, func_801120C4, stage_a_large_routines::actor_step_alone());
