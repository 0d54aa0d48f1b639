// An object of two run modes that starts a motion when its byte +0x2B reads 3. In the second run mode it takes the
// selector of progress_800BF80B as well: it stores the record pointer that resident_8006FB0C returns for it in
// progress_800BF844, and the selector decides whether it then changes to its own run mode.
#include "game/compare_tree.h"
#include "game/game.h"
#include "game/resources.h"
#include "game/stage-z/routines.h"

namespace {

struct TwoRunModeObject : Actor {
    FIELD(u8, mode, 0x5E)             // RunMode
    FIELD(u8, copied_selector, 0x5F)  // the selector, copied from progress_800BF80B
    FIELD(u8, byte_18, 0x18)          // with the next two, set to 48 on the second-mode set-up
    FIELD(u8, byte_19, 0x19)
    FIELD(u8, byte_1A, 0x1A)
};

enum RunMode : u8 { second_mode, own_mode };
// State 0 leads either to 1, on a flag value of 3, or directly to 2, when a selector is taken;
// both return to 0.
enum SecondModeState : u8 { state_0, state_1, state_2 };  // in `state`, in the second run mode
enum OwnState : u8 { own_state_0, own_state_1 };          // in `state`, in its own run mode
// Step 0 picks a motion and then goes to 1 or to 2, never through both: 1 changes the run mode, 2
// hands the selector to resident_8004D4F4.
enum State2Step : u8 { step_0, step_1, step_2 };          // in `step`, in state 2 of the second run mode

constexpr u8 value_3 = 3, value_2 = 2;  // in byte +0x2B
constexpr u8 set_up_kind_active = 9, set_up_byte_0B = 128, value_7B = 4, value_48 = 48;
constexpr u8 bit_1 = 0x02;  // in byte_0D, set on the second-mode set-up
constexpr int value_15 = 15, own_mode_a1 = 4, second_mode_a1 = 223, value_7A = 4;
constexpr int mode_changing_selector = 102;  // the selector after which it runs its own mode

constexpr Cell<u32> resource_word = resource_ptr_table[14], call_800519E0_word = resource_ptr_table[15];
constexpr Address table_8013B6AC = 0x8013B6AC;
constexpr Address motion_8013CEDC = 0x8013CEDC, motion_8013CDD4 = 0x8013CDD4, motion_8013CE04 = 0x8013CE04,
                  motion_8013CE1C = 0x8013CE1C, motion_8013CEA4 = 0x8013CEA4;

constexpr Routine run_second_mode{0x80115B48};

// The name stands for register s0, which the helpers read directly. behave and
// run_second_mode_body each load it from a0 after opening their frame.
constexpr Ref<TwoRunModeObject> self{s0};

/// Whether it takes the selector: 89 to 92, or 102 to 104.
Answer test_selector(Int selector) {
    SECTION(0x80115C28) {
        JOIN(0x80115C28, 2);
        // There is no lower limit here, because run_state_0 has already returned for selectors
        // below 89. So 92 answers true at once, 93 fails the test against 102, 104 passes both
        // tests and 105 fails the first.
        if (selector >= 93) {
            BLOCK(0x80115C30, 2);
            if (selector >= 105) return done(false);
            BLOCK(0x80115C38, 2);
            if (selector < 102) return done(false);
        }
        return done(true);
    }
}

/// State 0: while resident_8007778C answers nonzero, waits for byte +0x2B to read 3, which starts a motion, or
/// for one of its selectors, which it takes.
Answer run_state_0(Int one, Int motion_started) {
    // value_2B and selector share v1, so loading the selector ends the use of the flag value; its
    // tests must all come earlier.
    constexpr Int test_answer{v0}, value_2B{v1}, selector{v1};
    constexpr Ref<Actor> returned{v0};

    SECTION(0x80115B9C) {
        BLOCK(0x80115B9C, 2);
        CALL(resident_8007778C(self), 0x80115BA4, 2);
        if (test_answer == 0) return done();
        BLOCK(0x80115BAC, 4);
        value_2B = self->byte_2B();
        // Tested before the selector, so a 3 starts the motion whatever progress_800BF80A holds.
        if (value_2B == value_3) {
            BLOCK(0x80115BBC, 3);
            CALL(resident_80042354(1, 1), 0x80115BC8, 4);
            CALL(resident_80040D68(self, motion_800A3D70), 0x80115BD8, 6);
            self->motion_status() = motion_started;
            // State 1 counts its two motions in the sub-state and leaves it at 1 when it ends, so
            // it has to be cleared on the way in.
            self->sub_state() = 0;
            ++self->state();
            return done();
        }
        BLOCK(0x80115BF0, 5);
        // A selector is taken only if progress_800BF80A is 1 and the flag byte is 2; otherwise the
        // object stays in state 0 and tests again on a later run.
        if (progress_800BF80A != one) return done();
        BLOCK(0x80115C04, 3);
        if (value_2B != value_2) return done();
        BLOCK(0x80115C10, 6);
        selector = progress_800BF80B;
        self->copied_selector() = selector;  // kept even when it does not take it
        if (selector < 89) return done();
        RUN(0x80115C28, 0x80115C38, test_selector(selector));
        if (!passed()) return done();
        BLOCK(0x80115C40, 4);
        CALL(resident_80042354(1, 1), 0x80115C50, 3);
        // The selector is read from memory again because the call before this one may have
        // overwritten v1.
        CALL(resident_8006FB0C(self, progress_800BF80B), 0x80115C5C, 4);  // a record pointer, or 0
        progress_800BF844 = returned;
        // The pointer is stored in progress_800BF844 even when it is 0; only the write through it
        // depends on this test.
        if (returned != 0) {
            BLOCK(0x80115C6C, 1);
            returned->byte_5E() = 0;
        }
        JOIN(0x80115C70, 2);
        CALL(resident_80040D68(self, motion_8013CE04), 0x80115C78, 6);
        main_actor->z() = self->z();
        self->sub_state() = 0;
        // Set directly, passing over state 1. The motion status is not set here but in state 2,
        // once progress_800BF80A has gone back to 0.
        self->state() = state_2;
        return done();
    }
}

/// State 1: once motion_status reads 255, the motion 0x8013CDD4, then back to state 0.
Answer run_state_1(Int one, Int awaited, Int motion_started) {
    constexpr Int sub_state{v1};

    SECTION(0x80115C90) {
        BLOCK(0x80115C90, 3);
        // After the state machine has run, run calls resident_800518FC only if this byte is
        // nonzero.
        self->byte_01() = one;
        CALL(resident_80077E7C(self), 0x80115C9C, 4);
        if (self->motion_status() != awaited) return done();
        BLOCK(0x80115CAC, 3);
        // The status reaches 255 twice in this state. The first time, with sub-state 0, the second
        // motion starts; the next time, with sub-state 1, the object returns to state 0.
        if ((sub_state = self->sub_state()) == 0) {
            BLOCK(0x80115CC8, 4);
            CALL(resident_80040D68(self, motion_8013CDD4), 0x80115CD8, 3);
            self->motion_status() = motion_started;
            ++self->sub_state();
            return done();
        }
        JOIN(0x80115CB8, 2);
        if (sub_state != 1) return done();
        BLOCK(0x80115CC0, 2);
        self->state() = state_0;
        return done();
    }
}

/// State 2: once progress_800BF80A is 0, a motion by the selector; selector 102 changes it to its own run mode, any
/// other goes to resident_8004D4F4.
Answer run_state_2(Int one, Int awaited, Int motion_started) {
    constexpr Int sub_state{v1}, step{v1}, next_step{v0};

    SECTION(0x80115CE4) {
        BLOCK(0x80115CE4, 3);
        self->byte_01() = one;
        CALL(resident_80077E7C(self), 0x80115CF0, 4);
        if ((sub_state = self->sub_state()) == 0) {
            BLOCK(0x80115D54, 4);
            // The selector was taken while this byte was 1, so the object stays in sub-state 0
            // until the byte has been cleared elsewhere.
            if (progress_800BF80A != 0) return done();
            BLOCK(0x80115D64, 6);
            self->motion_status() = motion_started;
            self->step() = step_0;
            ++self->sub_state();
            return done();
        }
        JOIN(0x80115D00, 2);
        if (sub_state != 1) return done();
        BLOCK(0x80115D08, 4);
        // The steps share this wait: each runs only on a run that finds the status at 255.
        if (self->motion_status() != awaited) return done();
        BLOCK(0x80115D18, 4);
        step = self->step();
        RUN(0x80115D28, 0x80115D4C, section::pass_tree_of_three(step));
        SELECT(step)
        WHEN(step_0) {
            BLOCK(0x80115D7C, 4);
            // The copy made in state 0 is used, so a later change of progress_800BF80B does not
            // affect the choice. Selector 102 leads to step 1, while 103 or 90 leads to step 2.
            if (self->copied_selector() == mode_changing_selector) {
                BLOCK(0x80115D8C, 4);
                CALL(resident_80040D68(self, motion_8013CE1C), 0x80115D9C, 2);
                next_step = step_1;
            } else {
                BLOCK(0x80115DA4, 3);
                CALL(resident_80040D68(self, motion_8013CEA4), 0x80115DB0, 1);
                next_step = step_2;
            }
            JOIN(0x80115DB4, 3);
            self->step() = next_step;
            // The 255 that let step 0 run must be replaced here, so that the next step waits for
            // the motion just started.
            self->motion_status() = motion_started;
        }
        WHEN(step_1) {
            BLOCK(0x80115DC0, 2);
            // With the mode changed and the state set to 0 below, the next call of run enters
            // run_own_states at own_state_0.
            self->mode() = own_mode;
            goto to_state_0;
        }
        WHEN(step_2) {
            BLOCK(0x80115DC8, 3);
            CALL(resident_8004D4F4(self->copied_selector(), 1), 0x80115DD4);
        to_state_0:
            BLOCK(0x80115DD4, 1);
            self->state() = state_0;
        }
        return done();
    }
}

/// The second run mode. Answers what resident_8004190C left in v0.
Answer run_second_mode_body() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    // behave keeps its own value in s2, the register used for motion_started here, so the frame
    // has to save and restore these registers for the caller.
    constexpr Int state{v1}, awaited{s1}, motion_started{s2}, one{s3};

    ROUTINE(0x80115B48, 10) {
        frame.open();
        self = a0;
        one = 1, awaited = SequenceStatus::awaited, motion_started = sequence_status_2;
        state = self->state();
        RUN(0x80115B70, 0x80115B94, section::pass_tree_of_three(state));
        SELECT(state)
        WHEN(state_0) {
            RUN(0x80115B9C, 0x80115C78, run_state_0(one, motion_started));
            // State 0 and unknown states jump past resident_80041098; states 1 and 2 go through it
            // on each run, even when they returned early.
            goto call_8004190C;
        }
        WHEN(state_1) RUN(0x80115C90, 0x80115CD8, run_state_1(one, awaited, motion_started));
        WHEN(state_2) RUN(0x80115CE4, 0x80115DD4, run_state_2(one, awaited, motion_started));
        else goto call_8004190C;
        BLOCK(0x80115DD8, 2);
        CALL(resident_80041098(self), 0x80115DE0);
    call_8004190C:
        BLOCK(0x80115DE0, 2);
        CALL(resident_8004190C(self), 0x80115DE8, 7);
        return frame.ret();
    }
}

Answer set_up(Int one) {
    constexpr Int answer_800519E0{v0}, byte_0D_value{v0};

    SECTION(0x80115E60) {
        BLOCK(0x80115E60, 7);
        CALL(resident_800519E0(self, value_15, call_800519E0_word, table_8013B6AC), 0x80115E7C, 2);
        if (answer_800519E0) return done();  // tried again on the next call
        BLOCK(0x80115E84, 7);
        self->resource() = resource_word;
        CALL(resident_object_set_state_table(self, table_80140F7C, resident_800A3D18), 0x80115EA0, 23);
        self->byte_0B() = set_up_byte_0B;
        self->kind_active_byte() = set_up_kind_active;
        set_halves_80_to_86(self, 96, 192, 192, 344);
        self->byte_7B() = value_7B;
        self->byte_2B() = 0;
        self->flag_29() = 0;
        self->half_58() = 0;
        self->heading() = 0;
        self->half_54() = 0;
        // A value of 0xFF starts the object in its own run mode at once. Any other value starts it
        // in the second mode, which it can leave later through selector 102.
        if (progress_800BF911 == progress_255) {
            BLOCK(0x80115F3C, 3);
            CALL(resident_80041718(self, own_mode_a1, 0), 0x80115F48, 1);
            self->mode() = one;  // own_mode
        } else {
            BLOCK(0x80115EFC, 3);
            CALL(resident_800416A8(self, -1, 0), 0x80115F08, 4);
            CALL(resident_80041718(self, second_mode_a1, 0), 0x80115F18, 9);
            byte_0D_value = self->byte_0D();
            self->byte_1A() = value_48;
            self->byte_19() = value_48;
            self->byte_18() = value_48;
            self->mode() = second_mode;
            // The bit is ORed in, so the other bits of the byte keep their values.
            self->byte_0D() = byte_0D_value | bit_1;
        }
        BLOCK(0x80115F4C, 5);
        // Only a set-up that got this far moves the lifecycle on; the early return above leaves it
        // unchanged.
        ++self->lifecycle_byte();
        return done();
    }
}

/// Its own machine's two states: motions once byte +0x2B reads 3.
Answer run_own_states(Int one, Int awaited) {
    constexpr Int state{v1}, test_answer{v0}, sub_state{v1};

    SECTION(0x80115F90) {
        BLOCK(0x80115F90, 4);
        // The state is loaded and tested once, so the change from 0 to 1 made below takes effect
        // on the next run.
        if ((state = self->state()) == own_state_1) goto own_state_1_motions;
        BLOCK(0x80115FA0, 2);
        if (state != own_state_0) return done();
        BLOCK(0x80115FA8, 4);
        CALL(resident_8007778C(self), 0x80115FB8, 2);
        if (test_answer == 0) return done();
        BLOCK(0x80115FC0, 4);
        if (self->byte_2B() != value_3) return done();
        BLOCK(0x80115FD0, 3);
        // byte_7B was set to 4 during set-up, and nothing else here writes it.
        CALL(resident_80041768(self, self->byte_7B(), 4), 0x80115FDC, 3);
        CALL(resident_80042354(1, 1), 0x80115FE8, 4);
        CALL(resident_80040D68(self, motion_800A3D70), 0x80115FF8, 6);
        self->motion_status() = sequence_status_2;
        self->sub_state() = 0;
        ++self->state();
        return done();

    own_state_1_motions:
        BLOCK(0x80116010, 3);
        self->byte_01() = one;
        CALL(resident_80077E7C(self), 0x8011601C, 4);
        // While the motion is unfinished the sub-state is left alone, but resident_80041098 is
        // still called.
        if (self->motion_status() != awaited) goto call_80041098;
        BLOCK(0x8011602C, 4);
        // Sub-state 0 starts the second motion and raises itself to 1; when the status next reads
        // 255, the object goes back to own_state_0, which clears the sub-state before it is used
        // again.
        if ((sub_state = self->sub_state()) == 0) {
            BLOCK(0x8011604C, 5);
            self->byte_7A() = value_7A;
            CALL(resident_80040D68(self, motion_8013CEDC), 0x80116060, 6);
            self->motion_status() = sequence_status_2;
            ++self->sub_state();
        } else {
            BLOCK(0x8011603C, 2);
            if (sub_state == 1) {
                BLOCK(0x80116044, 2);
                self->state() = own_state_0;
            }
        }
    call_80041098:
        BLOCK(0x80116078, 3);
        // Only own_state_1 gets here; own_state_0 returns above on all its paths, without this
        // call.
        return leave_to_callee(resident_80041098(self), 0x80116084);
    }
}

Answer run(Int one, Int awaited) {
    constexpr Int mode{v1};

    SECTION(0x80115F60) {
        BLOCK(0x80115F60, 4);
        if ((mode = self->mode()) == own_mode) {
            RUN(0x80115F90, 0x80116078, run_own_states(one, awaited));
            // The second mode makes this call inside its own routine, so it appears only in this
            // branch.
            BLOCK(0x80116084, 2);
            CALL(resident_8004190C(self), 0x8011608C);
        } else {
            BLOCK(0x80115F70, 4);
            if (mode == second_mode) {
                BLOCK(0x80115F80, 2);
                CALL(run_second_mode(self), 0x80115F88, 2);
            }
        }
        BLOCK(0x8011608C, 4);
        // Tested after either mode has run, so a value stored by the state machine in this run
        // already counts.
        if (self->byte_01() != 0) {
            BLOCK(0x8011609C, 2);
            CALL(resident_800518FC(self), 0x801160A4);
        }
        BLOCK(0x801160A4, 2);
        // Clearing the byte after the mode has read it makes a 2 or a 3 last for one run. Clearing
        // it earlier would hide it from both modes.
        self->byte_2B() = 0;
        return done();
    }
}

Answer behave() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int lifecycle{v1}, awaited{s1}, one{s2};

    ROUTINE(0x80115E04, 10) {
        frame.open();
        self = a0;
        // Both constants are loaded before the dispatch and handed down, so the states compare and
        // store these registers.
        one = 1, awaited = SequenceStatus::awaited;
        lifecycle = self->lifecycle_byte();
        RUN(0x80115E2C, 0x80115E58, section::pass_tree_of_four(lifecycle));
        SELECT(lifecycle)
        WHEN(Life::set_up) RUN(0x80115E60, 0x80115F4C, set_up(one));
        WHEN(Life::running) RUN(0x80115F60, 0x801160A4, run(one, awaited));
        WHEN(Life::state_3) {
            BLOCK(0x801160AC, 2);
            CALL(resident_8007A624(self), 0x801160B4);
        }
        // The three cases and any other lifecycle value meet here to close the frame.
        BLOCK(0x801160B4, 6);
        return frame.ret();
    }
}

}  // namespace

// This routine is also called from run, through the address held in run_second_mode.
BODY(stage_z, func_80115B48, run_second_mode_body());
BODY(stage_z, func_80115E04, behave());
