// The object handler with two alternative workers and its companion routine, which places the record at 0x800BF844,
// and the two step sequences on the step byte +0x78 that jitter that record.
#include "overlays/stage-a/variant-handlers/variant_handler.h"

using namespace stage_a::variant_handlers;

namespace {

/// The record at 0x800BF844, as func_8013C860 writes it.
struct PlacedRecord : Actor {
    FIELD(s16, half_60, 0x60)
};

/// The step record R of the jitter sequences, and the record that func_8013C860 is given.
struct RestPositionHolder : Actor {
    NESTED(ShortVector, rest_position, 0x48)  // of the record at 0x800BF844
    FIELD(s16, counter_72, 0x72)              // func_8013BFE4 picks its cue call by it; func_8013C170 counts in it
};

/// Values of `selector`.
enum Selector { selects_worker_0, selects_worker_1 };
/// Values of progress_800BFA36.
enum Progress { progress_0, progress_1, progress_2 };

constexpr Address table_80147C2C = 0x80147C2C;  // goes to resident_80040D68 just after the selector +0x7A is written
constexpr int set_up_heading = 1746;
constexpr int phase_2_angle = 1746;  // a1 of resident_80041438 in worker 0's phase 2, the same value

constexpr Routine worker_0{0x8013C354}, worker_1{0x8013C530};

// ---- worker 0 ----

enum Phase { phase_0, phase_1, phase_2 };

// phase_0 starts an opening table, phase_1 chooses the next one and records progress, and phase_2
// repeats its call until the answer is not 0. With progress_800BFB52 at 0, a run that finds
// progress_800BFA36 at 0 moves it to 1, and a run that finds it at 1 leaves it and takes code 3
// instead.
Answer run_worker_0_phase(Ref<Actor> self) {
    constexpr Address table_80147C3C = 0x80147C3C, table_80147C64 = 0x80147C64;
    constexpr int selector_3 = 3;
    // answer is v0, so it holds the result of the call just made and has to be tested before
    // another call replaces it.
    constexpr Int answer{v0}, table{a1};

    SECTION(0x8013C418) {
        BLOCK(0x8013C418, 8);
        SELECT(self->worker_phase())
        WHEN(phase_0) {
            BLOCK(0x8013C44C, 4);
            CALL(resident_80040D68(self, table_80147C3C), 0x8013C45C, 4);
            set_wait_byte_2(self);
            self->worker_phase() = phase_1;
        }
        WHEN(phase_1) {
            BLOCK(0x8013C46C, 13);
            // Looked at before progress_800BFA36, so a value other than 0 moves that byte to 2
            // whatever it held.
            if (progress_800BFB52) {
                BLOCK(0x8013C4B0, 9);
                progress_800BFA36 = progress_2;
                table = table_80147C64;
            } else if (progress_800BFA36 != progress_0) {
                BLOCK(0x8013C4A0, 4);
                table = with_selector(self, table_80147C2C, selector_3);
            } else {
                progress_800BFA36 = progress_1;
                table = resident_800A3E58;
            }
            CALL(resident_80040D68(self, table), 0x8013C4D4, 4);
            self->worker_phase() = phase_2;
            set_wait_byte_2(self);
        }
        WHEN(phase_2) {
            BLOCK(0x8013C4E4, 3);
            CALL(call_80041438(self, phase_2_angle), 0x8013C4F0, 2);
            // An answer of 0 leaves phase and sub-state as they are, so the next call that passes
            // the gate asks again.
            if (!answer) return done();
            BLOCK(0x8013C4F8, 5);
            // phase_1 may have written progress 2 already, but the change of worker waits until
            // here, so that worker 0 first completes its own sequence; behaviour reads the new
            // selector on its next call.
            if (progress_800BFA36 == progress_2) self->selector() = selects_worker_1;
            JOIN(0x8013C50C, 1);
            self->worker_sub_state() = WorkerSubState::trigger;
        }
        return done();
    }
}

Answer worker_0_body() {
    constexpr Frame frame{32, 16, s2, ra, s1, s0};
    constexpr Ref<Actor> self{s2};

    STORES(0x8013C358, 0x8013C360, 0x8013C364, 0x8013C368, 0x8013C3C8, 0x8013C3E4, 0x8013C3E8, 0x8013C3F4, 0x8013C3FC,
           0x8013C460, 0x8013C468, 0x8013C494, 0x8013C4A8, 0x8013C4BC, 0x8013C4D8, 0x8013C4E0, 0x8013C508, 0x8013C50C);
    ROUTINE(0x8013C354, 12) {
        frame.open();
        self = a0;
        SELECT(self->worker_sub_state())
        WHEN(WorkerSubState::trigger) {
            RUN(0x8013C38C, 0x8013C3C4, start_on_trigger_if_tested(self, resident_800A3D90, 9));
            if (passed()) {
                // The opening phase is for progress 0 alone; a later run starts at phase_1,
                // without table 0x80147C3C.
                if (progress_800BFA36 == progress_0) {
                    self->worker_phase() = phase_0;
                } else {
                    BLOCK(0x8013C3E8, 1);
                    self->worker_phase() = phase_1;
                }
                JOIN(0x8013C3EC, 3);
                self->worker_sub_state() = WorkerSubState::phases;
            }
        }
        WHEN(WorkerSubState::phases) {
            RUN(0x8013C3F8, 0x8013C408, call_80041098_setting_run_gate(self));
            // Each phase needs the gate call to pass; until it does, the phase byte stays and only
            // the calls around it are made.
            if (passed()) RUN(0x8013C418, 0x8013C50C, run_worker_0_phase(self));
        }
        JOIN(0x8013C510, 2);
        CALL(resident_8004190C(self), 0x8013C518, 6);
        return frame.ret();
    }
}

// ---- worker 1, for the selector 1, which the set-up and worker 0 write when the progress byte 0x800BFA36 is 2 ----

int choose_code() {
    // The bytes are tried in order, and 255 hands the choice on to the next. With
    // progress_800BF8DE and progress_800BF8E1 at 255, progress_800BF8E3 at 5 gives 11; if that is
    // 255 too, progress_800BF8E4 gives 14 at 255 and 13 otherwise.
    if (progress_800BF8DE != progress_255) return 10;
    if (progress_800BF8E1 != progress_255) return 12;
    // 0 needs its own test ahead of the next line, which would give it 11.
    if (progress_800BF8E3 == 0) return 13;
    if (progress_800BF8E3 != progress_255) return 11;
    return progress_800BF8E4 != progress_255 ? 13 : 14;
}

Answer worker_1_body() {
    constexpr Frame worker_frame{32, 16, s1, ra, s0};  // the shared frame, saved in another order
    // These hide the file's Phase values inside this worker: here phase_1 only ends the sequence,
    // whereas in worker 0 it chooses a table.
    enum { phase_0, phase_1 };
    constexpr Ref<Actor> self{s1};
    constexpr Int code{v0};

    STORES(0x8013C534, 0x8013C53C, 0x8013C540, 0x8013C5A0, 0x8013C5A8, 0x8013C5B0, 0x8013C5B8, 0x8013C668, 0x8013C684,
           0x8013C690, 0x8013C694);
    ROUTINE(0x8013C530, 11) {
        worker_frame.open();
        self = a0;
        SELECT(self->worker_sub_state())
        WHEN(WorkerSubState::trigger) {
            RUN(0x8013C564, 0x8013C59C, start_on_trigger_if_tested(self, resident_800A3D90));
            if (passed()) enter_phases(self);
        }
        WHEN(WorkerSubState::phases) {
            RUN(0x8013C5B4, 0x8013C5C4, call_80041098_setting_run_gate(self));
            if (passed()) {
                BLOCK(0x8013C5D4, 6);
                SELECT(self->worker_phase())
                WHEN(phase_0) {
                    BLOCK(0x8013C5F4, 20);
                    // code sits in v0, so it has to reach with_selector before a call puts its own
                    // result there.
                    code = choose_code();
                    BLOCK(0x8013C668, 5);
                    CALL(resident_80040D68(self, with_selector(self, table_80147C2C, code)), 0x8013C67C, 6);
                    {
                        const u8 phase = self->worker_phase();
                        set_wait_byte_2(self);
                        // From phase_0 this makes phase_1, whose arm sends the worker back to
                        // waiting for the trigger.
                        self->worker_phase() = phase + 1;
                    }
                }
                WHEN(phase_1) {
                    BLOCK(0x8013C694, 1);
                    self->worker_sub_state() = WorkerSubState::trigger;
                }
            }
        }
        JOIN(0x8013C698, 2);
        CALL(resident_8004190C(self), 0x8013C6A0, 5);
        return worker_frame.ret();
    }
}

// ---- the behaviour ----

void write_set_up_fields(Ptr<Actor> self) {
    self->kind_active_byte() = kind_active_9;
    self->half_82() = 256;
    self->half_84() = 160;
    self->half_86() = 310;
    self->heading() = set_up_heading;
    // Assigns the whole byte, so the other flags in it are cleared, not kept.
    self->flags_0B() = flags_0B_top_bit;
    self->half_80() = 128;
    self->half_58() = 0;
    self->half_54() = 0;
}

Answer behaviour() {
    constexpr Frame handler_frame{32, 16, s0, ra, s2, s1};
    constexpr Ref<Actor> self{s0};
    constexpr Int main_state{v1}, selector_value{v1};

    STORES(0x8013C6B8, 0x8013C6C0, 0x8013C6C4, 0x8013C6C8, 0x8013C75C, 0x8013C774, 0x8013C780, 0x8013C788, 0x8013C790,
           0x8013C798, 0x8013C7A0, 0x8013C7A8, 0x8013C7AC, 0x8013C7B0, 0x8013C7B4, 0x8013C7CC, 0x8013C7D0, 0x8013C7D8,
           0x8013C7E4);
    ROUTINE(0x8013C6B4, 10) {
        handler_frame.open();
        self = a0;
        main_state = self->main_state();
        RUN(0x8013C6DC, 0x8013C704, section::pass_short_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            RUN(0x8013C70C, 0x8013C72C, try_set_up(self, set_up_80141524));
            // Without a pass, neither the fields nor the selector are written, and start_running
            // is not reached.
            if (!passed()) goto finish;
            BLOCK(0x8013C734, 3);
            CALL(resident_80051B04(self->linked_record_C0(1), value_30, 17), 0x8013C740, 8);
            CALL(load_state_tables(self), 0x8013C760, 6);
            CALL(set_7B_and_call_80041718(self, 2), 0x8013C778, 22);
            write_set_up_fields(self);
            // Progress 2 can stand before this object is set up; it then starts with worker 1 at
            // once, without a run of worker 0 to hand over to it.
            if (progress_800BFA36 == progress_2) {
                BLOCK(0x8013C7D0, 1);
                self->selector() = selects_worker_1;
            } else {
                self->selector() = selects_worker_0;
            }
            JOIN(0x8013C7D4, 5);
            start_running(self);
        }
        WHEN(Life::running) {
            BLOCK(0x8013C7E8, 6);
            // Read again on each running call, which is how worker 0's change of selector takes
            // effect. The load replaces main_state, as both are v1.
            selector_value = self->selector();
            RUN(0x8013C808, 0x8013C830, work_as(self, selector_value, worker_0, worker_1));
            BLOCK(0x8013C838, 2);
        }
        WHEN(Life::common_step) {
            BLOCK(0x8013C840, 2);
            CALL(resident_8007A624(self), 0x8013C848);
        }
    finish:
        BLOCK(0x8013C848, 6);
        return handler_frame.ret();
    }
}

// ---- the record at 0x800BF844: the companion routine that places it, and the step sequences that jitter it ----

constexpr int value_80B4 = 0x80B4, cue_49 = 49;

Answer place_addressed_record() {
    constexpr FixedPoint fixed_position{6800, -4702, 11500};
    constexpr Ref<RestPositionHolder> given_record{a0};
    constexpr Ref<PlacedRecord> placed_record{v1};

    STORES(0x8013C86C, 0x8013C874, 0x8013C878, 0x8013C87C, 0x8013C880, 0x8013C884, 0x8013C88C, 0x8013C890, 0x8013C898,
           0x8013C89C);
    ROUTINE(0x8013C860, 18) {
        placed_record = progress_800BF844;
        // Sub-state, selector and phase together put the record where worker 0 goes on from
        // phase_0 without waiting for a trigger.
        placed_record->worker_sub_state() = WorkerSubState::phases;
        placed_record->selector() = selects_worker_0;
        placed_record->half_60() = 0;
        placed_record->worker_phase() = phase_0;
        // The assignment runs from right to left: 6800 goes to the placed record's x and then to
        // the given record's rest x. Both need the same coordinates, because the jitter sequences
        // compute each position from the rest position and not from where the record stands.
        given_record->rest_position()->x() = placed_record->x() = fixed_position.x;
        given_record->rest_position()->y() = placed_record->y() = fixed_position.y;
        given_record->rest_position()->z() = placed_record->z() = fixed_position.z;
        return ret(true);
    }
}

/// RUN(first, first + 0x24, ...). The caller goes on in the last block, which runs `last_count` instructions.
Answer call_80041718_and_800440E4(Ref<RestPositionHolder> step_record, int code, u32 last_count) {
    // Offsets are relative because both step sequences run this in their step_0, from 0x8013C03C
    // and 0x8013C1C8; adding 0x24 gives the ends 0x8013C060 and 0x8013C1EC. last_count is 5 in one
    // and 4 in the other, as each caller's code after the call differs.
    SECTION(0) {
        BLOCK(0x00, 4);
        CALL(resident_80041718(step_record, code, 4), 0x10, 5);
        CALL(resident_800440E4(main_actor, value_80B4, 4), 0x24, last_count);
        return done();
    }
}

/// Puts each of L's x, y, z at its rest value + 7 - (random AND 0xF): RUN(first, first + 0x38, ...)
Answer jitter_record_l(Ref<RestPositionHolder> step_record, Ref<Actor> record_l) {
    // Register v0 again: each result of resident_rand has to be used before the next call replaces
    // it, so the draws cannot be gathered first.
    constexpr Int random{v0};

    SECTION(0) {
        BLOCK(0x00, 2);
        CALL(resident_rand(), 0x08, 6);
        // Counts from the rest value and not from the current x, so offsets do not add up over the
        // calls. They range from -8 to +7: a random number whose low four bits are 4 gives +3, and
        // a rest x of 6800 becomes 6803. Each axis draws its own number.
        record_l->x() = step_record->rest_position()->x() + jitter(random, 15);
        CALL(resident_rand(), 0x20, 6);
        record_l->y() = step_record->rest_position()->y() + jitter(random, 15);
        CALL(resident_rand(), 0x38, 5);
        record_l->z() = step_record->rest_position()->z() + jitter(random, 15);
        return done();
    }
}

// The step byte carries the sequence from call to call: step_0 makes the opening calls, waiting
// lasts while half_04 of record_38 is 0, and jittering moves the record on each call until
// finish_byte is 1. `finished` is true only for the call that puts the record back to rest.
Answer jitter_then_rest() {
    constexpr Frame frame{32, 16, s1, s2, ra, s0};
    enum { step_0, waiting, jittering };
    constexpr int code_17 = 17, cue_15 = 15;
    constexpr Ref<RestPositionHolder> step_record{s1};
    constexpr Ref<Actor> record_l{s0};
    constexpr Int step{v1};

    STORES(0x8013BFE8, 0x8013BFF4, 0x8013BFFC, 0x8013C000, 0x8013C070, 0x8013C0CC, 0x8013C0EC, 0x8013C104, 0x8013C118,
           0x8013C134, 0x8013C140, 0x8013C150);
    ROUTINE(0x8013BFE4, 16) {
        frame.open();
        step_record = a0;
        s2 = 1;
        step = step_record->step_byte();
        record_l = progress_800BF844;
        SELECT(step)
        WHEN(step_0) {
            RUN(0x8013C03C, 0x8013C060, call_80041718_and_800440E4(step_record, code_17, 5));
            ++step_record->step_byte();
        }
        WHEN(waiting) {
            BLOCK(0x8013C074, 6);
            if (step_record->record_38()->half_04()) {
                BLOCK(0x8013C08C, 4);
                CALL(resident_800521F4(0, 0, 160, 4), 0x8013C09C, 8);
                // This sequence only reads +0x72, so the cue depends on what was left there: 0
                // picks cue 49 and another value picks cue 15.
                CALL(step_record->counter_72() ? resident_80074590(cue_15, 5, 0) : resident_80074590(cue_49, 8, 0),
                     0x8013C0C4, 3);
                // The jittering arm is not entered in this call, so the record first moves on the
                // next one.
                step_record->step_byte() = jittering;
            }
        }
        WHEN(jittering) {
            RUN(0x8013C0D0, 0x8013C108, jitter_record_l(step_record, record_l));
            // Tested after this call's jitter, so the three writes below have the last word and
            // the record ends exactly at its rest position.
            if (step_record->finish_byte() == 1) {
                BLOCK(0x8013C12C, 10);
                record_l->x() = step_record->rest_position()->x();
                record_l->y() = step_record->rest_position()->y();
                record_l->z() = step_record->rest_position()->z();
                finished = true;
                goto finish;
            }
        }
        // Reached from each step that is not yet complete, and also for a step value outside the
        // enum; the goto above passes over it to keep the true.
        finished = false;
    finish:
        BLOCK(0x8013C158, 6);
        return frame.ret();
    }
}

// The first three arms advance through one shared increment at next_step, and finishing ends the
// sequence. The jitter belongs to no single arm: it follows the selection and covers both counting
// and finishing.
Answer count_then_offset() {
    constexpr Frame worker_frame{32, 16, s0, ra, s1};  // the shared frame, saved in another order
    enum { step_0, waiting, counting, finishing };
    constexpr int code_18 = 18, counted_runs = 7, value_2330 = 2330;
    constexpr Ref<RestPositionHolder> step_record{s0};
    constexpr Ref<Actor> record_l{s1};
    constexpr Int step{v1};

    STORES(0x8013C174, 0x8013C184, 0x8013C188, 0x8013C224, 0x8013C254, 0x8013C27C, 0x8013C2B8, 0x8013C2C4, 0x8013C2D0,
           0x8013C2D8, 0x8013C30C, 0x8013C324, 0x8013C338);
    ROUTINE(0x8013C170, 16) {
        worker_frame.open();
        step_record = a0;
        step = step_record->step_byte();
        record_l = progress_800BF844;
        SELECT(step)
        WHEN(step_0) {
            RUN(0x8013C1C8, 0x8013C1EC, call_80041718_and_800440E4(step_record, code_18, 4));
            // step is v1, which a called routine is free to overwrite, so the step byte is loaded
            // again before the shared increment uses it.
            step = step_record->step_byte();
            goto next_step;
        }
        WHEN(waiting) {
            BLOCK(0x8013C1FC, 4);
            if (step_record->record_38()->half_04()) {
                BLOCK(0x8013C20C, 4);
                CALL(resident_800521F4(0, 0, 240, 8), 0x8013C21C, 3);
                step = step_record->step_byte();
                // Has to be 0 before counting starts, or the number of counted runs would depend
                // on an old value.
                step_record->counter_72() = 0;
                goto next_step;
            }
        }
        WHEN(counting) {
            BLOCK(0x8013C228, 5);
            // Tested before the increment below: over the seven runs the counter reads 0 to 6
            // here, so the cue is called at 0 and at 4.
            if (step_record->counter_72() % 4 == 0) {
                BLOCK(0x8013C23C, 3);
                CALL(resident_80074590(cue_49, 6, 0), 0x8013C248);
            }
            BLOCK(0x8013C248, 9);
            // The seventh run takes the counter from 6 to 7 and so advances the step; the six
            // before it leave the step at counting.
            if (++step_record->counter_72() >= counted_runs) {
                BLOCK(0x8013C26C, 2);
                step = step_record->step_byte();
            next_step:  // the three steps before the last share their step's advance
                JOIN(0x8013C274, 3);
                step_record->step_byte() = step + 1;
            }
        }
        WHEN(finishing) {
            BLOCK(0x8013C280, 4);
            // Until finish_byte is 1 this arm does nothing, and the jitter after the selection
            // goes on.
            if (step_record->finish_byte() == 1) {
                BLOCK(0x8013C290, 3);
                // Has to come before the writes below, so that it is given the position where the
                // last jitter left the record, not the final one.
                CALL(resident_800312D4(value_2330, record_l->position(), value_minus_10), 0x8013C29C, 4);
                CALL(resident_80051B04(record_l->linked_record_C0(0), 12, 107), 0x8013C2AC, 12);
                // Ends 50 away from the rest x, where jitter_then_rest ends on it: a rest x of
                // 6800 gives 6850.
                record_l->x() = step_record->rest_position()->x() + 50;
                record_l->y() = step_record->rest_position()->y();
                record_l->half_54() = 3000;
                record_l->z() = step_record->rest_position()->z();
                finished = true;
                // Also passes over the jitter below, which would overwrite the final position just
                // written.
                goto finish;
            }
        }
        BLOCK(0x8013C2DC, 5);
        // Reads the step byte again after the selection, so the call that moves from waiting to
        // counting already jitters the record.
        if (step_record->step_byte() >= counting) RUN(0x8013C2F0, 0x8013C328, jitter_record_l(step_record, record_l));
        finished = false;
    finish:
        BLOCK(0x8013C340, 5);
        return worker_frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8013BFE4, jitter_then_rest());
BODY(stage_a, func_8013C170, count_then_offset());
// worker_0 and worker_1 hold the addresses of this body and the next, 0x8013C354 and 0x8013C530,
// and behaviour reaches both through them; a changed address has to be changed in both places.
BODY(stage_a, func_8013C354, worker_0_body());
BODY(stage_a, func_8013C530, worker_1_body());
BODY(stage_a, func_8013C6B4, behaviour());
BODY(stage_a, func_8013C860, place_addressed_record());
