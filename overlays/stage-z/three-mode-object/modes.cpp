// The object's modes 0 and 1: state machines that play state tables, count down, and hand the record to the
// flag-selected table sequence.
#include "overlays/stage-z/three-mode-object/three_mode_object.h"

namespace three_mode_object {
namespace {

// Two state machines, one for each mode, that take a step per call and keep their place in
// mode_state, with sub_state as the place inside the current table. Playing a table means waiting
// for release_byte, installing the table, then calling resident_80041098 until sequence_status
// reads awaited. Both modes pass through the flag-selected sequence when a variant flag is set and
// afterwards settle on table 0x8013CAB0 or 0x8013CA80, depending on progress_800BF925. That
// sequence uses the same sub_state byte as its own step, so what a mode leaves there decides where
// the sequence begins.
enum Mode0State { playing_8013CA08, playing_8013CA80, counting_down, flag_selected, playing_8013CAB0, mode_0_states };
// The numbers differ from mode 0's: 1 is the table 0x8013CA80 in both, but the flag-selected
// sequence is 2 here and 3 there, and 0x8013CAB0 is 3 here and 4 there.
enum Mode1State { flag_test, mode_1_playing_8013CA80, mode_1_flag_selected, mode_1_playing_8013CAB0 };

constexpr Table<u32> mode_0_cases{0x80109858};
constexpr int countdown_start = 30;

// Bound at this address in flag_sequence.cpp; it answers 0 while it is still going and 1 on the
// call that ends it.
constexpr Routine run_flag_selected_sequence{0x801149A8};

constexpr Ref<ThreeModeObject> self{s1};
constexpr Int sub_state{s0};

/// Mode 0: the table 0x8013CA08, then the flag-selected sequence after a countdown if a flag is set, else the
/// table 0x8013CA80.
Answer run_mode_0() {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Int state{v1};

    ROUTINE(0x80114CC8, 10) {
        frame.open();
        self = a0;
        // Guards the jump table, which is indexed by the state: 5 or more leaves without a step.
        if ((state = self->mode_state()) >= mode_0_states) goto exit;
        BLOCK(0x80114CF0, 7);
        JUMP(mode_0_cases[state])
        CASE(0x80114D0C, 4) {
            sub_state = self->sub_state();
            if (sub_state == installing) {
                BLOCK(0x80114D6C, 8);
                self->sub_state() = running;
                CALL(install(self, state_table_8013CA08), 0x80114D8C, 2);
                // Stores installing, the value read before the byte was changed to running; s0
                // keeps it over the install call.
                self->sequence_status() = sub_state;
                goto exit;
            }
            BLOCK(0x80114D1C, 2);
            if (sub_state < installing) {
                BLOCK(0x80114D40, 4);
                // behaviour.cpp clears the release byte after each run, so the release has to be
                // there on the very call that tests it.
                if (self->release_byte() != awaited_value) goto exit;
                BLOCK(0x80114D50, 5);
                // Moves on first, so the table is installed on the next call and not on this one.
                self->sub_state() = installing;
                CALL(resident_80042354(1, 1), 0x80114D64, 2);
                goto exit;
            }
            BLOCK(0x80114D24, 3);
            if (sub_state != running) {
                BLOCK(0x80114D30, 2);
                goto exit;
            }
            BLOCK(0x80114D94, 2);
            CALL(resident_80041098(self), 0x80114D9C, 4);
            if (self->sequence_status() != SequenceStatus::awaited) goto exit;
            BLOCK(0x80114DAC, 6);
            self->sub_state() = waiting;
            // v0 becomes the number of the lowest set flag, or 0 for none: flags 2 and 4 together
            // give 2. Only zero or nonzero matters below, as the sequence tests the flags again
            // for itself.
            v0 = 1;
            if (!variant_flag_1) {
                BLOCK(0x80114DC4, 3);
                v0 = 2;
                if (!variant_flag_2) {
                    BLOCK(0x80114DD0, 3);
                    v0 = 3;
                    if (!variant_flag_3) {
                        BLOCK(0x80114DDC, 2);
                        v0 = variant_flag_4 ? 4 : 0;
                    }
                }
            }
            JOIN(0x80114DE4, 2);
            if (v0 != 0) {
                BLOCK(0x80114DEC, 5);
                // resident_80042310 is not called on this path; the flag-selected sequence calls
                // it when it ends.
                self->mode_state() = counting_down;
                self->countdown() = countdown_start;
                goto exit;
            }
            BLOCK(0x80114E1C, 3);
            CALL(resident_80042310(), 0x80114E28, 2);
            self->mode_state() = playing_8013CA80;
            goto exit;
        }
        CASE(0x80114E30, 3) {
            // Only the table differs from the last case, so a2 carries it into the shared steps
            // there. Nothing between here and the install may change a2.
            a2 = state_table_8013CA80;
            goto table_sequence;
        }
        CASE(0x80114E68, 7) {
            // A start of 30 reaches 0 on the 30th call after the one that set it. The test is for
            // exactly 0 in 16 bits, so a count of 0 on entry would wrap to 65535 and go on
            // counting.
            if (u16(--self->countdown()) != 0) goto exit;
            BLOCK(0x80114E84, 5);
            // The sequence reads this byte as its step, so this replaces the waiting left by the
            // first table before the state moves from 2 to 3.
            self->sub_state() = installing;
            ++self->mode_state();
            goto exit;
        }
        CASE(0x80114E98, 2) {
            CALL(run_flag_selected_sequence(self), 0x80114EA0, 4);
            if (v0 == 0) goto exit;
            BLOCK(0x80114EB0, 2);
            // Tested only when the sequence has ended. By then it has put sub_state back to
            // step_0, from which the closing table's own steps begin.
            if (progress_800BF925 == progress_255) {
                BLOCK(0x80114EB8, 2);
                self->mode_state() = playing_8013CAB0;
            } else {
                BLOCK(0x80114EC0, 3);
                self->mode_state() = playing_8013CA80;
            }
            goto exit;
        }
        CASE(0x80114ECC, 2) {
            a2 = state_table_8013CAB0;
        table_sequence:
            BLOCK(0x80114ED4, 4);
            sub_state = self->sub_state();
            if (sub_state == installing) {
                BLOCK(0x80114F2C, 8);
                self->sub_state() = running;
                CALL(install(self, a2), 0x80114F4C, 2);
                self->sequence_status() = sub_state;
                goto exit;
            }
            BLOCK(0x80114EE4, 2);
            if (sub_state < installing) {
                BLOCK(0x80114F00, 4);
                if (self->release_byte() != awaited_value) goto exit;
                BLOCK(0x80114F10, 5);
                self->sub_state() = installing;
                CALL(resident_80042354(1, 1), 0x80114F24, 2);
                goto exit;
            }
            BLOCK(0x80114EEC, 3);
            if (sub_state != running) {
                BLOCK(0x80114EF8, 2);
                goto exit;
            }
            BLOCK(0x80114F54, 2);
            CALL(resident_80041098(self), 0x80114F5C, 4);
            if (self->sequence_status() != SequenceStatus::awaited) goto exit;
            BLOCK(0x80114F6C, 2);
            // mode_state is not changed, so the same table is played again at each later release;
            // modes 0 and 1 have no way out of their closing tables here.
            self->sub_state() = waiting;
            CALL(resident_80042310(), 0x80114F74);
        }
        END_JUMP

    exit:
        BLOCK(0x80114F74, 5);
        return frame.ret();
    }
}

/// Mode 1: the flag-selected sequence straight away if a flag is set, else the table 0x8013CA80.
Answer run_mode_1() {
    constexpr Frame frame{32, 16, s1, ra, s2, s0};
    // one sits in s2 so that it outlives the call of the sequence. It is later written as a state,
    // where 1 means mode_1_playing_8013CA80.
    constexpr Int state{v1}, one{s2};

    ROUTINE(0x80114F88, 11) {
        frame.open();
        self = a0;
        one = 1;
        // The state is read once, so a state written below takes effect on the next call.
        if ((state = self->mode_state()) == mode_1_playing_8013CA80) {
            BLOCK(0x80115040, 4);
            sub_state = self->sub_state();
            if (sub_state == installing) {
                BLOCK(0x80115088, 8);
                self->sub_state() = running;
                CALL(install(self, state_table_8013CA80), 0x801150A8, 2);
                self->sequence_status() = sub_state;
                goto exit;
            }
            BLOCK(0x80115050, 2);
            // The waiting and running steps are the same for both tables and are shared at
            // wait_step and run_step; only the install differs, so each state has its own.
            if (sub_state < installing) goto wait_step;
            BLOCK(0x80115058, 3);
            if (sub_state == running) goto run_step;
            BLOCK(0x80115064, 2);
            goto exit;
        }
        BLOCK(0x80114FB4, 2);
        if (state == flag_test) {
            BLOCK(0x80114FD8, 6);
            v0 = 1;
            // As in mode 0, v0 ends as the lowest set flag's number or 0, and only nonzero counts.
            if (variant_flag_1) goto flag_tested;
            BLOCK(0x80114FF0, 4);
            v0 = 2;
            if (variant_flag_2) goto flag_tested;
            BLOCK(0x80115000, 4);
            v0 = 3;
            if (variant_flag_3) goto flag_tested;
            BLOCK(0x80115010, 5);
            v0 = variant_flag_4 ? 4 : 0;
        flag_tested:
            BLOCK(0x80115024, 2);
            if (v0 != 0) {
                BLOCK(0x8011502C, 3);
                // No countdown here, and sub_state is left alone, so the sequence starts at the
                // step that byte already holds.
                self->mode_state() = mode_1_flag_selected;
            } else {
                BLOCK(0x80115038, 2);
                self->mode_state() = one;
            }
            goto exit;
        }
        BLOCK(0x80114FBC, 3);
        if (state == mode_1_flag_selected) {
            BLOCK(0x801150B0, 2);
            CALL(run_flag_selected_sequence(self), 0x801150B8, 4);
            // 0 means the sequence is still going, so the mode stays in this state and calls it
            // again next time.
            if (v0 == 0) goto exit;
            BLOCK(0x801150C8, 2);
            if (progress_800BF925 == progress_255) {
                BLOCK(0x801150D0, 2);
                self->mode_state() = mode_1_playing_8013CAB0;
            } else {
                BLOCK(0x801150D8, 2);
                self->mode_state() = one;
            }
            goto exit;
        }
        BLOCK(0x80114FC8, 2);
        // A state above 3 matches nothing and leaves the record as it is.
        if (state != mode_1_playing_8013CAB0) {
            BLOCK(0x80114FD0, 2);
            goto exit;
        }
        BLOCK(0x801150E0, 4);
        sub_state = self->sub_state();
        if (sub_state == installing) {
            BLOCK(0x8011513C, 7);
            self->sub_state() = running;
            CALL(install(self, state_table_8013CAB0), 0x80115158, 2);
            self->sequence_status() = sub_state;
            goto exit;
        }
        BLOCK(0x801150F0, 2);
        if (sub_state >= installing) {
            BLOCK(0x801150F8, 3);
            if (sub_state == running) goto run_step;
            BLOCK(0x80115104, 2);
            goto exit;
        }
    wait_step:
        BLOCK(0x80115110, 4);
        if (self->release_byte() != awaited_value) goto exit;
        BLOCK(0x80115120, 5);
        self->sub_state() = installing;
        CALL(resident_80042354(1, 1), 0x80115134, 2);
        goto exit;
    run_step:
        // Reached from states 1 and 3 alike. No table address is needed, because the install was
        // done on an earlier call.
        BLOCK(0x80115160, 2);
        CALL(resident_80041098(self), 0x80115168, 4);
        if (self->sequence_status() != SequenceStatus::awaited) goto exit;
        BLOCK(0x80115178, 2);
        // As in mode 0, only sub_state goes back, so the current table repeats after the next
        // release.
        self->sub_state() = waiting;
        CALL(resident_80042310(), 0x80115180);
    exit:
        BLOCK(0x80115180, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace three_mode_object

BODY(stage_z, func_80114CC8, three_mode_object::run_mode_0());
BODY(stage_z, func_80114F88, three_mode_object::run_mode_1());
