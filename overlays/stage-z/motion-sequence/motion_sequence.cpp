// A short motion sequence for a record: it waits until turn_byte reads 1 (or starts at once when its +0x2B is 3),
// plays the motion whose descriptor its byte +2 selects, sets turn_byte to 1 and then adds 1 to it, and moves its state
// byte +5 on.
#include "game/game.h"

namespace {

enum SubState { start, run };
enum Step { step_0, step_1 };

constexpr u8 turn_1 = 1, starts_at_once = 3;  // starts_at_once: +0x2B's value that starts it without the turn byte
/// The values of the descriptor selector +2 that have a motion descriptor.
constexpr u8 value_35 = 35, value_36 = 36, value_37 = 37;
constexpr Address start_at_once_motion = 0x8013CF84, motion_35 = 0x8013CFB4, motion_36 = 0x8013CFDC,
                  motion_37 = 0x8013D004;

constexpr Ref<Actor> self{s1};
// selector and step share v1, so the step that was read is gone once the selector is loaded. The
// increment in run therefore works on the record's own byte.
constexpr Int sub_state{s0}, selector{v1}, step{v1};

// Nothing here loops or blocks: a call whose condition is not met goes to finish, and the next
// call for the record tests it again.
Answer run_motion_sequence() {
    constexpr Frame frame{32, 16, s1, ra, s0};

    ROUTINE(0x801169D0, 9) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        if (sub_state == start) {
            BLOCK(0x80116A04, 4);
            if (self->byte_2B() == starts_at_once) {
                BLOCK(0x80116A14, 3);
                // This way in plays two motions, start_at_once_motion now and the selected one
                // from step_0 of run. It does not test turn_byte but sets it to 1 itself between
                // the two, which is the value that a record held in start waits for.
                CALL(resident_80042354(1, 1), 0x80116A20, 4);
                CALL(resident_80040D68(self, start_at_once_motion), 0x80116A30, 6);
                self->motion_status() = sequence_status_2;
                self->step() = step_0;
                self->sub_state() = run;
                goto finish;
            }
            BLOCK(0x80116A48, 5);
            if (turn_byte != turn_1) goto finish;
            BLOCK(0x80116A5C, 4);
            selector = self->descriptor_selector();
            // Selectors 35, 36 and 37 leave their descriptor in a1 for the shared call below. Any
            // other value, such as 34 or 38, skips that call, yet the record still goes on to run.
            if (selector == value_36) {
                BLOCK(0x80116AA4, 3);
                a1 = motion_36;
            } else {
                BLOCK(0x80116A6C, 2);
                if (selector < value_37) {
                    BLOCK(0x80116A74, 2);
                    if (selector != value_35) {
                        BLOCK(0x80116A7C, 2);
                        goto enter_run;
                    }
                    BLOCK(0x80116A98, 3);
                    a1 = motion_35;
                } else {
                    BLOCK(0x80116A84, 3);
                    if (selector != value_37) {
                        BLOCK(0x80116A90, 2);
                        goto enter_run;
                    }
                    BLOCK(0x80116AB0, 2);
                    a1 = motion_37;
                }
            }
            JOIN(0x80116AB8, 4);
            CALL(resident_80040D68(self, a1), 0x80116AC8);
        enter_run:
            BLOCK(0x80116AC8, 6);
            self->motion_status() = sequence_status_2;
            // The selected motion is the last one of the sequence, so this way in passes over
            // step_0, which would set turn_byte and start the same motion again.
            self->step() = step_1;
            self->sub_state() = run;
            goto finish;
        }
        BLOCK(0x801169F4, 2);
        // Any sub-state other than start and run gets nothing but the call at finish.
        if (sub_state != run) goto finish;
        BLOCK(0x801169FC, 2);
        BLOCK(0x80116AE0, 2);
        CALL(resident_80041098(self), 0x80116AE8, 4);
        // Until the status reads awaited, neither the step nor turn_byte changes.
        if (self->motion_status() != SequenceStatus::awaited) goto finish;
        BLOCK(0x80116AF8, 4);
        if ((step = self->step()) == step_0) {
            BLOCK(0x80116B18, 7);
            // Comes after the first motion and before the selected one, so a record waiting in
            // start can begin its own motion while this one plays its second.
            turn_byte = turn_1;
            selector = self->descriptor_selector();
            if (selector == value_36) {
                BLOCK(0x80116B64, 3);
                a1 = motion_36;
            } else {
                BLOCK(0x80116B34, 2);
                if (selector < value_37) {
                    BLOCK(0x80116B3C, 2);
                    if (selector != value_35) {
                        BLOCK(0x80116B44, 2);
                        goto next_step;
                    }
                    BLOCK(0x80116B58, 3);
                    a1 = motion_35;
                } else {
                    BLOCK(0x80116B4C, 3);
                    if (selector != value_37) goto next_step;
                    BLOCK(0x80116B70, 2);
                    a1 = motion_37;
                }
            }
            JOIN(0x80116B78, 4);
            CALL(resident_80040D68(self, a1), 0x80116B88);
        next_step:
            BLOCK(0x80116B88, 6);
            self->motion_status() = sequence_status_2;
            // step_0 becomes step_1 even when the selector had no descriptor, so the sequence
            // cannot stay in this step.
            ++self->step();
            goto finish;
        }
        BLOCK(0x80116B08, 2);
        if (step == step_1) {
            BLOCK(0x80116BA0, 10);
            // If turn_byte still holds the 1 it had when the selected motion began, it becomes 2,
            // and a record in start that tests for 1 no longer passes.
            ++turn_byte;
            // Step and sub-state go back to their first values before the state moves on, so a
            // later pass through this routine begins at start again.
            self->step() = 0;
            self->sub_state() = start;
            ++self->state();
        } else {
            BLOCK(0x80116B10, 2);
        }
    finish:
        // Every path ends here, so this call is made each time the routine runs, also while the
        // record is still waiting for its turn.
        BLOCK(0x80116BC8, 2);
        CALL(resident_8004190C(self), 0x80116BD0, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_801169D0, run_motion_sequence());
