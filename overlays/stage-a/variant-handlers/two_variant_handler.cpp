// The two-variant object handler and the workers of its variants 0 and 1. Each worker waits for the trigger, then
// steps through tables that progress bytes choose; variant 1's also notes which of three progress bytes chose its
// table. Beside them, the progress-bit cue routine, which sets the bit of progress_800BFA46 that a record's +0x47
// numbers.
#include "game/stage-a/routines.h"
#include "overlays/stage-a/variant-handlers/variant_handler.h"

using namespace stage_a::variant_handlers;

namespace {

// A second view of the handler's object for variant 1's worker: it adds +0x46, which that worker
// only reads, and +0x47, which it writes.
struct VariantOneActor : Actor {
    FIELD(u8, byte_46, 0x46)
    FIELD(u8, chosen_by, 0x47)  // which of the three progress bytes chose the table
};

enum Variant { variant_0, variant_1 };
enum Step { step_0, step_1, step_2, step_3 };

constexpr SetUpArgs set_up_args{28, 0x80141434};
// Both workers start this table at step_0; their own tables come in from step_1 on.
constexpr Address step_0_table = 0x80146EA8;

// These addresses have to match the func_ names given to BODY at the end of the file, since
// behaviour hands them to work_as to reach the two workers.
constexpr Routine two_variant_worker_0{0x8013924C}, two_variant_worker_1{0x80139458};

/// After the trigger: step 0 of sub-state 1.
void enter_steps(Ptr<Actor> self) {
    // The reset is needed because a finished sequence goes back to waiting with the step byte
    // still at step_3.
    self->variant_worker_step() = step_0;
    self->worker_sub_state() = WorkerSubState::steps;
}

// ---- the worker for variant 0 ----

constexpr Address table_80146EB8 = 0x80146EB8, table_80146EE0 = 0x80146EE0, table_80146F78 = 0x80146F78;
constexpr int code_6 = 6, code_12 = 12;

// One call does one step. step_1 chooses a table by progress bytes, step_2 runs only after table
// 0x80146EE0, to follow it with a second one, and step_3 goes back to waiting for the trigger.
// With progress_800BF8DF and progress_800BFA3A both at 0 the steps are 0, 1, 2, 3; with
// progress_800BFA3A at 1 they are 0, 1, 3.
Answer run_variant_0_step(Ref<Actor> self) {
    constexpr Int next_step{v0}, progress{v1}, table{a1};

    SECTION(0x80139310) {
        BLOCK(0x80139310, 8);
        SELECT(self->variant_worker_step())
        WHEN(step_0) {
            BLOCK(0x8013934C, 4);
            CALL(resident_80040D68(self, step_0_table), 0x8013935C, 6);
            set_wait_byte_2(self);
            ++self->variant_worker_step();
            return done();
        }
        WHEN(step_1) {
            BLOCK(0x80139374, 11);
            progress = progress_800BF8DF;
            // 255 here outranks the other two bytes: it takes table 0x80146EB8 with code 12
            // without looking at them.
            if (progress == progress_255) {
                BLOCK(0x801393DC, 5);
                table = with_code(self, table_80146EB8, code_12);
                goto start_table;
            }
            if (progress_800BFA3A == 0) {
                CALL(resident_80040D68(self, table_80146EE0), 0x801393A0, 2);
                // next_step lives in v0, the register in which a call returns its result, so it
                // gets its value after the call; set before, it could be lost.
                next_step = step_2;
                goto table_started;
            }
            BLOCK(0x801393A8, 4);
            if (progress_800BFADB) {
                BLOCK(0x801393CC, 4);
                table = table_80146F78;
            } else {
                BLOCK(0x801393B8, 5);
                table = with_code(self, table_80146EB8, code_6);
            }
            goto start_table;
        }
        WHEN(step_2) {
            BLOCK(0x801393F0, 8);
            // progress_800BFADB is read afresh, so it counts as it stands now, not as it stood in
            // step_1.
            table = progress_800BFADB ? table_80146F78 : resident_800A3E38;
        // step_1 jumps into this arm too, so step_3 follows whichever table it chose; only table
        // 0x80146EE0 enters further down, at table_started, with step_2 already set as the next
        // step.
        start_table:
            JOIN(0x80139410, 3);
            CALL(resident_80040D68(self, table), 0x8013941C, 1);
            next_step = step_3;
        table_started:
            JOIN(0x80139420, 4);
            self->variant_worker_step() = next_step;
            set_wait_byte_2(self);
        }
        WHEN(step_3) {
            BLOCK(0x80139430, 1);
            self->worker_sub_state() = WorkerSubState::trigger;
        }
        return done();
    }
}

Answer two_variant_worker_0_body() {
    constexpr Frame frame{40, 16, s1, s2, ra, s3, s0};
    constexpr Ref<Actor> self{s1};

    STORES(0x80139250, 0x80139258, 0x80139260, 0x80139264, 0x80139268, 0x80139284, 0x801392DC, 0x801392E4, 0x801392EC,
           0x801392F4, 0x80139364, 0x80139370, 0x801393C8, 0x801393EC, 0x80139420, 0x8013942C, 0x80139430);
    ROUTINE(0x8013924C, 12) {
        frame.open();
        self = a0;
        s2 = area_number.address, s3 = progress_255;
        // Tested on every call and before the sub-state, so 255 stops a sequence at whatever step
        // it is: the main state moves to common_step, which behaviour acts on at its next call,
        // and this call also leaves out resident_8004190C.
        if (progress_800BF8DE == progress_255) {
            BLOCK(0x8013927C, 3);
            self->main_state() = Life::common_step;
            goto finish;
        }
        BLOCK(0x80139288, 6);
        SELECT(self->worker_sub_state())
        WHEN(WorkerSubState::trigger) {
            BLOCK(0x801392A8, 2);
            CALL(call_8007778C_if_active(self), 0x801392B0, 4);
            RUN(0x801392C0, 0x801392D8, start_on_trigger(self, resident_800A3D90));
            // The sub-state has already been selected for this call, so step_0 runs on the next
            // call at the earliest.
            if (passed()) enter_steps(self);
        }
        WHEN(WorkerSubState::steps) {
            RUN(0x801392F0, 0x80139300, call_80041098_setting_run_gate(self));
            // When the gate call does not pass, the step byte is left alone and the same step is
            // due again on the next call.
            if (passed()) RUN(0x80139310, 0x80139430, run_variant_0_step(self));
        }
        JOIN(0x80139434, 2);
        CALL(resident_8004190C(self), 0x8013943C);
    finish:
        BLOCK(0x8013943C, 7);
        return frame.ret();
    }
}

// ---- the worker for variant 1 ----

constexpr Address table_80147108 = 0x80147108, table_80146EC8 = 0x80146EC8, table_80146ED8 = 0x80146ED8;
// Indexed by the choice 0 to 2, in line with the progress bytes 0x800BFAD8 to 0x800BFADA; another
// choice would need its own entry here.
constexpr Address step_2_tables[] = {0x801471D0, 0x80147210, 0x80147250};
constexpr Address table_80147290 = 0x80147290, table_801472A8 = 0x801472A8;
constexpr int code_7 = 7, code_20 = 20;
constexpr int low_four_bits = 0x0F, bit_0x10 = 0x10;  // in progress_800BFA46
constexpr int byte_46_value = 23, value_53 = 53, value_26 = 26;

/// Passes when the progress byte `choice` from 0x800BFAD8 on is not 0, which it then notes and leaves its table for:
/// RUN(first, first + 0x14, ...).
Answer choose_by_progress_byte(Ref<VariantOneActor> self, int choice, Int table) {
    // Offsets start at 0 because the same blocks occur three times: 5 and 3 instructions make 0x20
    // bytes, the distance between the starts 0x80139620, 0x80139640 and 0x80139660.
    SECTION(0) {
        BLOCK(0x00, 5);
        if (!progress_800BFAD8[choice]) return done(false);
        BLOCK(0x14, 3);
        // Written only when the byte is set; after a failed attempt +0x47 keeps its earlier value
        // and table is not loaded.
        self->chosen_by() = choice;
        table = step_2_tables[choice];
        return done(true);
    }
}

/// Takes the table of the first of the three progress bytes that is set, or one of two by the low four bits of
/// progress_800BFA46.
Answer run_step_2(Ref<VariantOneActor> self) {
    constexpr Int table{a1};

    SECTION(0x80139620) {
        // The lowest index wins: passed() speaks of the latest attempt, so a later byte is looked
        // at only when those before it were 0. With the bytes 0, 1, 1 the second one chooses:
        // +0x47 becomes 1 and the table is 0x80147210.
        RUN(0x80139620, 0x80139634, choose_by_progress_byte(self, 0, table));
        if (!passed()) RUN(0x80139640, 0x80139654, choose_by_progress_byte(self, 1, table));
        if (!passed()) RUN(0x80139660, 0x80139674, choose_by_progress_byte(self, 2, table));
        if (passed()) {
            // This arm leaves the step at step_2, so the choice is made again at the next step
            // call; only the other arm goes on to step_3.
            BLOCK(0x80139680, 3);
            CALL(resident_80040D68(self, table), 0x8013968C, 2);
        } else {
            BLOCK(0x80139694, 8);
            // The four low bits must all be set: 0x0F or 0x1F gives table 0x801472A8, while 0x07
            // gives 0x80147290.
            if ((progress_800BFA46 & low_four_bits) != low_four_bits) {
                CALL(resident_80040D68(self, table_80147290), 0x801396B4, 2);
            } else {
                BLOCK(0x801396BC, 3);
                CALL(resident_80040D68(self, table_801472A8), 0x801396C8, 4);
            }
            BLOCK(0x801396DC, 2);
            self->variant_worker_step() = step_3;
        }
        JOIN(0x801396E4, 3);
        set_wait_byte_2(self);
        return done();
    }
}

// step_2 is a detour for the values 1 to 254 of progress_800BF937; with 0 or 255 there, step_1
// goes straight to step_3.
Answer run_variant_1_step(Ref<VariantOneActor> self) {
    constexpr Int progress{v1};

    SECTION(0x8013954C) {
        BLOCK(0x8013954C, 8);
        SELECT(self->variant_worker_step())
        WHEN(step_0) {
            BLOCK(0x80139588, 4);
            CALL(resident_80040D68(self, step_0_table), 0x80139598, 4);
            set_wait_byte_2(self);
            self->variant_worker_step() = step_1;
        }
        WHEN(step_1) {
            BLOCK(0x801395A8, 8);
            progress = progress_800BF937;
            if (progress != 0 && progress != progress_255) {
                BLOCK(0x801395D0, 5);
                CALL(resident_80040D68(self, with_code(self, table_80146ED8, code_7)), 0x801395E4, 4);
                set_wait_byte_2(self);
                self->variant_worker_step() = step_2;
                return done();
            }
            BLOCK(0x801395F4, 6);
            // progress can only be 0 or 255 by now, so the true side of this choice is the 255
            // case.
            CALL(resident_80040D68(self, progress ? with_code(self, table_80146EC8, code_20) : table_80147108),
                 0x8013960C, 5);
            set_wait_byte_2(self);
            self->variant_worker_step() = step_3;
        }
        WHEN(step_2) RUN(0x80139620, 0x801396E4, run_step_2(self));
        WHEN(step_3) {
            BLOCK(0x801396F0, 1);
            self->worker_sub_state() = WorkerSubState::trigger;
        }
        return done();
    }
}

/// While the progress byte 0x800BF816 is not 0 it holds back: it takes no trigger and does not write +1.
Answer two_variant_worker_1_body() {
    constexpr Frame worker_frame{32, 16, s0, ra, s1};  // the shared frame, saved in another order
    constexpr Ref<VariantOneActor> self{s0};

    STORES(0x8013945C, 0x80139464, 0x80139468, 0x801394D4, 0x801394DC, 0x801394E4, 0x801394F8, 0x8013959C, 0x801395A4,
           0x801395E0, 0x801395E8, 0x801395F0, 0x80139600, 0x80139610, 0x8013961C, 0x80139638, 0x80139658, 0x80139678,
           0x801396E0, 0x801396EC, 0x801396F0);
    ROUTINE(0x80139458, 11) {
        worker_frame.open();
        self = a0;
        SELECT(self->worker_sub_state())
        WHEN(WorkerSubState::trigger) {
            BLOCK(0x8013948C, 5);
            // Leaves before resident_8004190C as well. In the steps sub-state the same byte leaves
            // out only run_gate and resident_80077E7C, and the sequence goes on.
            if (progress_800BF816) goto finish;
            BLOCK(0x801394A0, 2);
            CALL(resident_8007778C(self), 0x801394A8, 4);
            RUN(0x801394B8, 0x801394D0, start_on_trigger(self, resident_800A3D70));
            if (passed()) enter_steps(self);
        }
        WHEN(WorkerSubState::steps) {
            BLOCK(0x801394E8, 4);
            if (!progress_800BF816) {
                BLOCK(0x801394F8, 3);
                self->run_gate() = true;
                CALL(resident_80077E7C(self), 0x80139504);
            }
            BLOCK(0x80139504, 2);
            CALL(resident_80041098(self), 0x8013950C, 4);
            // The cue is called only when the low four bits of the word are 0, so at 32 but not at
            // 33. The second test has a block of its own, which runs only when +0x46 is 23.
            IF (self->byte_46() == byte_46_value, AND(0x8013951C, 5, (scratch_1F80017C & 15) == 0)) {
                BLOCK(0x80139530, 3);
                CALL(resident_80074590(value_53, 20, 0), 0x8013953C);
            }
            BLOCK(0x8013953C, 4);
            // Holds back only the step: while the wait lasts, resident_80041098 and
            // resident_8004190C are still called each time.
            if (wait_is_over(self)) RUN(0x8013954C, 0x801396F0, run_variant_1_step(self));
        }
        JOIN(0x801396F4, 2);
        CALL(resident_8004190C(self), 0x801396FC);
    finish:
        BLOCK(0x801396FC, 5);
        return worker_frame.ret();
    }
}

/// The record that the progress-bit cue is given: only its +0x47 is read.
struct BitNumberRecord : Record {
    FIELD(u8, bit_number, 0x47)
};

/// Sets the bit of progress_800BFA46 that +0x47 numbers and clears bit 0x10.
Answer cue_progress_bit() {
    constexpr Ref<BitNumberRecord> record{a0};

    STORES(0x801398F4, 0x80139910);
    ROUTINE(0x801398E0, 15) {
        bare_frame.open();
        {
            const u32 bit = record->bit_number();
            // The AND with 31 keeps the shift below the 32-bit width, from which on C++ leaves it
            // undefined. The clear comes after the set: an old value of 0x11 with number 2 becomes
            // 0x15 and then 0x05.
            progress_800BFA46 = (progress_800BFA46 | 1u << (bit & 31)) & ~bit_0x10;
        }
        CALL(resident_80074590(value_26, 27, 0), 0x8013991C, 4);
        return bare_frame.ret(true);
    }
}

// ---- both ----

Answer behaviour() {
    constexpr Frame handler_frame{32, 16, s0, ra, s2, s1};
    constexpr Ref<Actor> self{s0};
    // main_state and variant share v1, so main_state is gone once the variant is read; the
    // selection on it has to be over by then.
    constexpr Int main_state{v1}, variant{v1}, heading{v0};

    STORES(0x80139714, 0x8013971C, 0x80139720, 0x80139724, 0x801397A8, 0x801397BC, 0x801397C8, 0x801397D0, 0x801397D8,
           0x801397E0, 0x801397E8, 0x801397F0, 0x801397F4, 0x80139804, 0x80139830, 0x80139838, 0x80139844, 0x8013989C);
    ROUTINE(0x80139710, 10) {
        handler_frame.open();
        self = a0;
        main_state = self->main_state();
        RUN(0x80139738, 0x80139760, section::pass_short_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            RUN(0x80139768, 0x80139788, try_set_up(self, set_up_args));
            // Leaves without start_running, so a set-up that did not pass is not taken for a
            // finished one.
            if (!passed()) goto finish;
            BLOCK(0x80139790, 7);
            CALL(load_state_tables(self), 0x801397AC, 5);
            CALL(set_7B_and_call_80041718(self, 1), 0x801397C0, 28);
            set_kind_active_and_set_up_values(self, 384);
            raise_flags_0B_top_bit(self);
            // Only variants 0 and 1 get a heading here; the last arm jumps over the write, so
            // another variant keeps what it had. For variant 0 the byte that also steers its
            // step_1 decides: progress_800BFA3A at 1 gives 1326, at 0 it gives 3680.
            SELECT(self->variant())
            WHEN(variant_0) heading = progress_800BFA3A ? 1326 : 3680;
            WHEN(variant_1) heading = quarter_turn;
            else goto heading_kept;
            BLOCK(0x80139830, 1);
            self->heading() = heading;
        heading_kept:
            JOIN(0x80139834, 5);
            start_running(self);
        }
        WHEN(Life::running) {
            BLOCK(0x80139848, 6);
            variant = self->variant();
            RUN(0x80139868, 0x80139890, work_as(self, variant, two_variant_worker_0, two_variant_worker_1));
            BLOCK(0x80139898, 2);
            // Comes after the worker, which looks for its trigger during work_as; a trigger it did
            // not take is not kept for the next call.
            self->trigger_byte() = 0;
        }
        WHEN(Life::common_step) {
            BLOCK(0x801398A0, 2);
            CALL(resident_8007A624(self), 0x801398A8);
        }
    finish:
        BLOCK(0x801398A8, 6);
        return handler_frame.ret();
    }
}

}  // namespace

// behaviour reaches this body through two_variant_worker_0, which holds the same address
// 0x8013924C; the two have to change together.
BODY(stage_a, func_8013924C, two_variant_worker_0_body());
BODY(stage_a, func_80139458, two_variant_worker_1_body());
BODY(stage_a, func_80139710, behaviour());
BODY(stage_a, func_801398E0, cue_progress_bit());
