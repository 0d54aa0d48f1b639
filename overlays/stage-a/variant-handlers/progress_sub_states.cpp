// The object handler with progress-driven sub-states, its five-step sequence and its state-table sequences.
#include "overlays/stage-a/variant-handlers/variant_handler.h"

using namespace stage_a::variant_handlers;

namespace {

struct ProgressDrivenObject : Actor {
    FIELD(u8, sequence_choice, 0xBF)  // 1 or 0: which of two sequences step 1 started
};

/// Values of `sub_state_05`, the sub-state +5 in state 1.
enum SubState { sub_state_0, sub_state_1, sub_state_2, sub_state_3 };
/// Values of `phase_06`, the phase +6 within sub-states 1 to 3.
enum Phase { phase_0, phase_1 };
/// Values of `sub_state` +6 in the state-table sequence routines.
enum SequenceSubState { start, wait };

// The other answer is 0, which covers both waiting and a finished sequence.
constexpr int answer_2 = 2;  // the answer of the five-step sequence on which the handler moves on

constexpr Address table_80147604 = 0x80147604, table_80147644 = 0x80147644, table_80147664 = 0x80147664;
constexpr Address table_8014766C = 0x8014766C, table_801476AC = 0x801476AC;
constexpr Address table_8014767C = 0x8014767C, table_80147694 = 0x80147694, table_801478E4 = 0x801478E4;
constexpr Address table_8014791C = 0x8014791C, table_80147924 = 0x80147924;

constexpr Routine five_step_sequence{0x8013A7D4};

constexpr s16 set_up_y = -3870, set_up_z = 5634;  // the set-up writes them when 0x800BF922 is 0xFF

// One of the two bits is enough. The set-up, the five-step sequence and the choice of table all go
// by this test, so a change here affects all three.
bool either_progress_bit_set() { return (progress_800BF89E & 0x200) || (progress_800BF881 & 4); }
Address choose_table_by_progress_bits() { return either_progress_bit_set() ? table_80147694 : table_8014767C; }
Address choose_table_by_800BF928() { return progress_800BF928 == progress_255 ? table_80147924 : table_8014791C; }

/// Goes with every new state table.
void set_wait_byte_1(Ptr<Actor> self) { self->wait_byte() = wait_1; }

// Starts go through this and ends through its counterpart below. The 1 is in place before the
// returned Call is made, and callers read it as phase_1 or wait, so their next run waits and does
// not start again.
Call write_6_as_1_and_call_80042354(Ptr<Actor> self) {
    self->byte_06() = 1;
    return resident_80042354(1, 2);
}

// Puts +6 back to its first value, so the caller can start a sequence again on its next run.
Call write_6_as_0_and_call_80042310(Ptr<Actor> self) {
    self->byte_06() = 0;
    return resident_80042310();
}

void write_800BF854() { progress_800BF854 = 1; }

/// Waits for the wait byte to read 0xFF; then advances +6 (the step, phase or sub-state of its callers), calls
/// resident_80042310 and sets object_gate_byte. Passes then. Starts with a call: RUN(first, first + 0x24, ...). The
/// caller goes on in the last block, which runs `last_count` instructions.
Answer advance_when_wait_is_over(Ptr<Actor> self, u32 last_count = 4) {
    SECTION(0) {
        CALL(resident_80041098(self), 0x00, 4);
        // Until the wait is over nothing is written here, so the caller simply tries again on its
        // next run.
        if (!wait_is_over(self)) return done(false);
        BLOCK(0x10, 5);
        // Adds 1 and does not reset: a caller waiting in phase 1 ends up in 2, which matches
        // neither of its phases, and so it rests.
        ++self->byte_06();
        CALL(resident_80042310(), 0x24, last_count);
        object_gate_byte = 2;
        return done(true);
    }
}

/// RUN(first, first + 0x38, ...). `last_count` is the length of its last block.
Answer start_table_801478E4(Ref<Actor> self, u32 last_count = 2) {
    SECTION(0) {
        BLOCK(0x00, 5);
        // Nothing has been written yet, so +6 stays 0 and the start is tried again on each run
        // until the byte is clear. The caller cannot tell the two outcomes apart from the answer.
        if (progress_800BF80F) return done();
        BLOCK(0x14, 3);
        CALL(write_6_as_1_and_call_80042354(self), 0x20, 6);
        CALL(resident_object_set_state_table(self, table_80148790, table_801478E4), 0x38, last_count);
        set_wait_byte_1(self);
        return done();
    }
}

// ---- the five-step sequence ----

Answer five_step_sequence_body() {
    // Holds one code address per step. The range test before the jump keeps the index within 0 to
    // 4.
    constexpr Table<u32> steps{0x8010A394};
    constexpr int step_count = 5;
    constexpr Ref<ProgressDrivenObject> self{s0};
    constexpr Int step{v1}, answer{v0};

    STORES(0x8013A7D8, 0x8013A7E0, 0x8013A83C, 0x8013A87C, 0x8013A8CC, 0x8013A8E4, 0x8013A938, 0x8013A948, 0x8013A964,
           0x8013A978, 0x8013A9A4, 0x8013A9B4, 0x8013A9D8, 0x8013A9E0);
    ROUTINE(0x8013A7D4, 9) {
        step_frame.open();
        self = a0;
        step = self->step_06();
        // Step 5 is also the resting place after the last step: the final increment takes 4 to 5,
        // and from then on each run answers 0.
        if (step >= step_count) goto go_on;
        BLOCK(0x8013A7F8, 7);
        JUMP(steps[step])
        CASE(0x8013A814, 5) {
            // Step 0 holds back while the byte is set and leaves the step alone, so the test
            // repeats on the next run.
            if (progress_800BF80F) goto go_on;
            BLOCK(0x8013A828, 6);
            ++self->step_06();
            CALL(resident_80042354(1, 2), 0x8013A840, 6);
            // The call comes back at 0x8013A970, the block under sequence_started, where the wait
            // byte is set for the new table.
            CALL(resident_object_set_state_table(self, table_80148790, table_80147604), 0x8013A970);
        }
        CASE(0x8013A858, 2) {
            CALL(resident_80041098(self), 0x8013A860, 4);
            if (!wait_is_over(self)) goto go_on;
            BLOCK(0x8013A870, 15);
            ++self->step_06();
            if (either_progress_bit_set()) {
                BLOCK(0x8013A8B0, 5);
                CALL(resident_object_set_state_table(self, table_80148790, table_80147664), 0x8013A8C4, 3);
                // Kept in the record because step 2 needs to know which sequence was started, and
                // the progress bits may have changed by then.
                self->sequence_choice() = true;
            } else {
                BLOCK(0x8013A8D0, 4);
                CALL(resident_object_set_state_table(self, table_80148790, table_80147644), 0x8013A8E0, 2);
                self->sequence_choice() = false;
            }
            goto sequence_started;
        }
        CASE(0x8013A8E8, 2) {
            CALL(resident_80041098(self), 0x8013A8F0, 4);
            if (!wait_is_over(self)) goto go_on;
            BLOCK(0x8013A900, 9);
            // Leaves the sequence early when the progress byte is set and the bits were clear in
            // step 1. With sequence_choice 1 the byte has no effect and step 3 follows.
            if (progress_800BFB04 && !self->sequence_choice()) {
                BLOCK(0x8013A924, 6);
                self->step_06() = 0;
                CALL(resident_object_set_state_table(self, table_80148790, table_801476AC), 0x8013A93C, 4);
                set_wait_byte_1(self);
                // The answer shares v0 with the results of calls, so it is written after the last
                // call.
                answer = answer_2;
                goto finish;
            }
            BLOCK(0x8013A94C, 9);
            ++self->step_06();
            CALL(resident_object_set_state_table(self, table_80148790, table_8014766C), 0x8013A970);
        sequence_started:
            BLOCK(0x8013A970, 3);
            set_wait_byte_1(self);
        }
        CASE(0x8013A97C, 2) RUN(0x8013A984, 0x8013A9A8, advance_when_wait_is_over(self));
        CASE(0x8013A9B8, 5) {  // waits for the main actor's byte +0x1EE to read 3
            // The last wait is on the main actor and not on this object's wait byte. When it ends,
            // the step becomes 5 and progress_800BF854 is set, once.
            if (record_800E8008->byte_66() != Byte66::value_3) goto go_on;
            BLOCK(0x8013A9CC, 6);
            ++self->step_06();
            write_800BF854();
        }
        END_JUMP_WITH_WORD
    go_on:
        JOIN(0x8013A9E4, 1);
        // Waiting steps, completed steps and the resting step 5 all answer 0; the early exit jumps
        // past this line.
        answer = 0;
    finish:
        JOIN(0x8013A9E8, 4);
        return step_frame.ret();
    }
}

// ---- the behaviour ----

void set_up_fields(Ptr<Actor> self) {
    self->kind_active_byte() = kind_active_9;
    set_halves_80_to_86(self, 80, 160, 192, 342);
    self->heading() = half_turn;
    const u8 main_state = self->main_state();
    self->half_54() = 0;
    self->half_58() = 0;
    self->trigger_byte() = 0;
    self->byte_29() = 0;
    // Moves the object out of the set-up state, so that state's code is not selected again on the
    // next run.
    self->main_state() = main_state + 1;
}

Answer run_sub_state(Ref<Actor> self) {
    constexpr Int answer{v0};

    SECTION(0x8013ABB4) {
        SELECT(self->sub_state_05())
        WHEN(sub_state_0) {
            BLOCK(0x8013ABB4, 2);
            CALL(five_step_sequence(self), 0x8013ABBC, 7);
            if (answer != answer_2) return done();
            // The sequence has already started table_801476AC and set the wait byte. Sub-state 2
            // is therefore entered in phase 1, which waits for that table; phase 0 would start
            // table_801478E4 over it. The phase write also replaces the 0 that the sequence left
            // in +6.
            self->sub_state_05() = sub_state_2;
            self->phase_06() = phase_1;
        }
        WHEN(sub_state_1) {
            BLOCK(0x8013ABD8, 6);
            SELECT(self->phase_06())
            WHEN(phase_0) {
                BLOCK(0x8013ABF8, 5);
                // While the byte is set the phase stays 0, so the start is tried again on the next
                // run.
                if (progress_800BF80F) return done();
                BLOCK(0x8013AC0C, 3);
                CALL(write_6_as_1_and_call_80042354(self), 0x8013AC18, 18);
                // Comes back at 0x8013ADD8, the block that sub-state 3 also uses to set the wait
                // byte.
                CALL(resident_object_set_state_table(self, table_80148790, choose_table_by_progress_bits()),
                     0x8013ADD8);
            }
            WHEN(phase_1) {
                BLOCK(0x8013AC6C, 2);
                RUN(0x8013AC74, 0x8013AC98, advance_when_wait_is_over(self, 6));
                // Happens once: the section has moved the phase to 2, which neither branch here
                // takes, so sub-state 1 has nothing more to do.
                if (passed()) write_800BF854();
            }
        }
        WHEN(sub_state_2) {
            BLOCK(0x8013ACB0, 6);
            SELECT(self->phase_06())
            WHEN(phase_0) RUN(0x8013ACD4, 0x8013AD0C, start_table_801478E4(self));
            WHEN(phase_1) {
                RUN(0x8013AD14, 0x8013AD1C, call_80041098_and_wait(self));
                if (!passed()) return done();
                BLOCK(0x8013AD2C, 2);
                CALL(write_6_as_0_and_call_80042310(self), 0x8013AD34, 10);
                // Together with the 0 just written to the phase, this enters sub-state 3 at its
                // start.
                ++self->sub_state_05();
            }
        }
        WHEN(sub_state_3) {
            BLOCK(0x8013AD5C, 6);
            SELECT(self->phase_06())
            WHEN(phase_0) {
                BLOCK(0x8013AD7C, 4);
                // The handler clears the trigger byte at the end of each run, so a trigger counts
                // for one run and has to be written anew for the next.
                if (self->trigger_byte() != trigger_value) return done();
                BLOCK(0x8013AD8C, 3);
                CALL(write_6_as_1_and_call_80042354(self), 0x8013AD98, 13);
                CALL(resident_object_set_state_table(self, table_80148790, choose_table_by_800BF928()), 0x8013ADD8, 3);
                set_wait_byte_1(self);
            }
            WHEN(phase_1) {
                RUN(0x8013ADE4, 0x8013ADEC, call_80041098_and_wait(self));
                if (!passed()) return done();
                BLOCK(0x8013ADFC, 2);
                // The phase is 0 again, so sub-state 3 plays once for each trigger and never
                // leaves. The call comes back at 0x8013AE04, where the handler goes on after this
                // section.
                return leave_to_callee(write_6_as_0_and_call_80042310(self), 0x8013AE04);
            }
        }
        return done();
    }
}

Answer behaviour() {
    constexpr Frame handler_frame{32, 16, s1, ra, s2, s0};
    constexpr Ref<Actor> self{s1};
    // s0 holds the main state just until the set-up loads resource_ptr_table into the same
    // register, so the state must not be read after that.
    constexpr Int main_state{s0}, progress{v1};

    STORES(0x8013A9FC, 0x8013AA04, 0x8013AA08, 0x8013AA0C, 0x8013AA8C, 0x8013AA94, 0x8013AA9C, 0x8013AAA4, 0x8013AAAC,
           0x8013AAB4, 0x8013AABC, 0x8013AACC, 0x8013AAD0, 0x8013AAD4, 0x8013AAD8, 0x8013AAE0, 0x8013AAF4, 0x8013AAFC,
           0x8013AB08, 0x8013AB18, 0x8013AB58, 0x8013AB60, 0x8013ABCC, 0x8013ABD4, 0x8013AC14, 0x8013AC94, 0x8013ACA0,
           0x8013ACAC, 0x8013ACF0, 0x8013AD10, 0x8013AD30, 0x8013AD58, 0x8013AD94, 0x8013ADE0, 0x8013AE00, 0x8013AE10,
           0x8013AE28);
    ROUTINE(0x8013A9F8, 10) {
        handler_frame.open();
        self = a0;
        s2 = 1;
        main_state = self->main_state();
        RUN(0x8013AA20, 0x8013AA48, section::pass_short_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            s0 = resource_ptr_table;
            RUN(0x8013AA50, 0x8013AA70, try_set_up(self, set_up_80141524));
            // If the set-up does not pass, the fields below stay unwritten, the main state
            // included.
            if (!passed()) goto finish;
            BLOCK(0x8013AA78, 6);
            self->resource() = resource_ptr_table[resource_slot];
            CALL(resident_80077C40(self, table_80148790, 0), 0x8013AA90, 31);
            set_up_fields(self);
            progress = progress_800BF922;
            // The progress byte picks the first sub-state: 255 gives 3 with its own y and z, and 0
            // gives the five-step sequence. Anything else depends on the bits: a 7 with both bits
            // clear and progress_800BFB04 set gives 2, otherwise 1.
            if (progress == progress_255) {
                self->sub_state_05() = sub_state_3;
                self->y() = set_up_y;
                self->z() = set_up_z;
            } else {
                BLOCK(0x8013AB0C, 4);
                if (progress == 0) {
                    self->sub_state_05() = sub_state_0;
                } else {
                    BLOCK(0x8013AB1C, 16);
                    if (!either_progress_bit_set() && progress_800BFB04) {
                        self->sub_state_05() = sub_state_2;
                    } else {
                        BLOCK(0x8013AB5C, 2);
                        self->sub_state_05() = sub_state_1;
                    }
                }
            }
        }
        WHEN(Life::running) {
            BLOCK(0x8013AB64, 2);
            CALL(resident_8007778C(self), 0x8013AB6C, 2);
            CALL(resident_8004190C(self), 0x8013AB74, 10);
            RUN(0x8013ABB4, 0x8013ADFC, run_sub_state(self));
            BLOCK(0x8013AE04, 2);
            CALL(resident_800518FC(self), 0x8013AE0C, 8);
            // Comes after run_sub_state, which reads the byte; clearing it earlier would lose each
            // trigger.
            self->trigger_byte() = 0;
            // The gate is closed at the end of each run unless the progress byte is 255.
            if (progress_800BF922 != progress_255) self->run_gate() = false;
        }
        WHEN(Life::resident_step) {
            BLOCK(0x8013AE2C, 2);
            CALL(resident_8007A624(self), 0x8013AE34);
        }
    finish:
        BLOCK(0x8013AE34, 6);
        return handler_frame.ret();
    }
}

// ---- the state-table sequence routines: each plays one sequence, in its sub-state +6 ----

Answer play_sequence_once() {
    // The stack layout must match the order in which this routine saves its registers, here s1
    // before ra and s0.
    constexpr Frame worker_frame{32, 16, s1, ra, s0};  // the shared frame, saved in another order
    constexpr Ref<Actor> self{s1};
    constexpr Int sub_state{s0};  // as read on entry

    STORES(0x8013AF4C, 0x8013AF54, 0x8013AF58, 0x8013AF9C, 0x8013B000, 0x8013B02C, 0x8013B038, 0x8013B040);
    ROUTINE(0x8013AF48, 11) {
        worker_frame.open();
        self = a0;
        SELECT(sub_state = self->sub_state())
        WHEN(start) {
            BLOCK(0x8013AF7C, 5);
            // Leaves the sub-state at start, so the sequence begins on the first run that finds
            // the byte clear.
            if (progress_800BF80F) goto finish;
            BLOCK(0x8013AF90, 4);
            CALL(write_6_as_1_and_call_80042354(self), 0x8013AFA0, 18);
            CALL(resident_object_set_state_table(self, table_80148790, choose_table_by_progress_bits()), 0x8013AFF8, 3);
            set_wait_byte_1(self);
        }
        WHEN(wait) {
            BLOCK(0x8013B004, 2);
            // Passing moves the sub-state from 1 to 2, which selects nothing, so the sequence is
            // not repeated until something sets the sub-state back to 0.
            RUN(0x8013B00C, 0x8013B030, advance_when_wait_is_over(self, 5));
            if (passed()) write_800BF854();
        }
    finish:
        BLOCK(0x8013B044, 5);
        return worker_frame.ret();
    }
}

/// Answers 1 on the run that finishes the sequence.
Answer play_sequence_and_answer() {
    constexpr Ref<Actor> self{s0};

    STORES(0x8013B05C, 0x8013B064, 0x8013B0AC, 0x8013B0D0, 0x8013B0F0);
    ROUTINE(0x8013B058, 10) {
        step_frame.open();
        self = a0;
        SELECT(self->sub_state())
        WHEN(start) RUN(0x8013B090, 0x8013B0C8, start_table_801478E4(self, 3));
        WHEN(wait) {
            RUN(0x8013B0D4, 0x8013B0DC, call_80041098_and_wait(self));
            if (passed()) {
                BLOCK(0x8013B0EC, 2);
                // The sub-state returns to 0 together with the answer 1, so a further call starts
                // the sequence over.
                CALL(write_6_as_0_and_call_80042310(self), 0x8013B0F4, 2);
                finished = true;
                goto finish;
            }
        }
        finished = false;
    finish:
        BLOCK(0x8013B100, 4);
        return step_frame.ret();
    }
}

Answer play_sequence_on_trigger() {
    constexpr Ref<Actor> self{s0};

    STORES(0x8013B114, 0x8013B11C, 0x8013B15C, 0x8013B1A8, 0x8013B1C8);
    ROUTINE(0x8013B110, 10) {
        step_frame.open();
        self = a0;
        SELECT(self->sub_state())
        WHEN(start) {
            BLOCK(0x8013B140, 4);
            // Without the trigger value the routine changes nothing. It does not clear the byte
            // itself; the handler's running state does that at the end of its run.
            if (self->trigger_byte() != trigger_value) goto finish;
            BLOCK(0x8013B150, 4);
            CALL(write_6_as_1_and_call_80042354(self), 0x8013B160, 13);
            CALL(resident_object_set_state_table(self, table_80148790, choose_table_by_800BF928()), 0x8013B1A0, 3);
            set_wait_byte_1(self);
        }
        WHEN(wait) {
            RUN(0x8013B1AC, 0x8013B1B4, call_80041098_and_wait(self));
            if (!passed()) goto finish;
            BLOCK(0x8013B1C4, 2);
            // Back to start, so the sequence can be played again, but it needs the trigger value
            // to be present once more.
            CALL(write_6_as_0_and_call_80042310(self), 0x8013B1CC);
        }
    finish:
        BLOCK(0x8013B1CC, 4);
        return step_frame.ret();
    }
}

}  // namespace

// The address in the name must equal that of five_step_sequence, through which run_sub_state calls
// this body.
BODY(stage_a, func_8013A7D4, five_step_sequence_body());
BODY(stage_a, func_8013A9F8, behaviour());
BODY(stage_a, func_8013AF48, play_sequence_once());
BODY(stage_a, func_8013B058, play_sequence_and_answer());
BODY(stage_a, func_8013B110, play_sequence_on_trigger());
