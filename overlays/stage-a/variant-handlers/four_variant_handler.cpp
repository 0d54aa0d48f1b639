// The object handler with four variant workers: the set-up chooses the variant by the progress byte 0x800BFA43, and
// variants 0, 1 and 2 end their sequence by switching the record to the next variant.
#include "overlays/stage-a/variant-handlers/variant_handler.h"

using namespace stage_a::variant_handlers;

namespace {

/// Values of `selector` and of variant_choice_byte, into which the timed eight-step sequence writes 3, 4 and 5.
enum Variant { variant_0, variant_1, variant_2, variant_3 };
// Values of worker_phase in the workers of variants 1 to 3. Phase 0 starts a table; in variants 1
// and 2, phase 1 leads back to waiting for the trigger and phase 2 to the next variant, while
// variant 3 has just phases 0 and 1.
enum Phase { phase_0, phase_1, phase_2 };

/// What differs between the workers of variants 1 and 2.
struct VariantValues {
    // Read in phase 0: non-zero starts own_table and leads to phase 2, zero starts table_8014795C
    // and leads to phase 1.
    Cell<u8> test_byte;
    Address own_table;
    int selector_value;     // +0x7A
    Address phase_1_block;  // the caller's block that phase 1 runs into
};

constexpr SetUpArgs set_up_args{15, 0x801414AC};
constexpr Address table_8014795C = 0x8014795C, table_8014796C = 0x8014796C;
// 0x8013B47C is the JOIN in worker 1 that puts the sub-state back to trigger, so phase 1 skips the
// writes of the next variant that stand before it. The address has to stay equal to that of the
// block. In the values of variant 2, 0x8013BB44 plays the same part for worker 2.
constexpr VariantValues variant_1_values{progress_800BFA38, 0x80147A3C, 4, 0x8013B47C};
constexpr VariantValues variant_2_values{progress_800BFB51, 0x80147AF4, 12, 0x8013BB44};
constexpr int code_43 = 43, code_45 = 45;           // of scratch_code_byte
constexpr u8 kind_active_2 = 2, kind_active_3 = 3;  // in the kind/active byte +0
constexpr int half_84_value = 192, half_86_value = 384;

// run_variant calls the workers through these addresses, and the BODY lines at the end tie the
// bodies to the same ones, so the two places must agree.
constexpr Routine four_variant_worker_0{0x8013B1DC}, four_variant_worker_1{0x8013B32C},
    four_variant_worker_2{0x8013B9F8};
constexpr Routine four_variant_worker_3{0x8013BB64};

/// The four workers save s0, ra, s1 in that order.
constexpr Frame worker_frame{32, 16, s0, ra, s1};
// s0 is preserved across calls, so self is still valid after each CALL. For the same reason the
// caller's s0 has to be saved first: worker_frame.open() comes before self = a0.
constexpr Ref<Actor> self{s0};
constexpr Int sub_state{s1};

// ---- variant 0 ----

bool trigger_holds() {
    // All three conditions must hold in the same run, and one set bit of bits_8200 is enough to
    // hold the trigger back. The limit itself counts: x = 14250 passes, 14249 does not.
    return !(main_actor->half_17E() & MainStatus::bits_8200) && scratch_code_byte == code_43
           && ref_position->x() >= 14250;
}

// Writes the variant twice: run_variant reads the selector, so the running record changes over on
// its next run, and choose_variant reads variant_choice_byte, so a later set-up starts with
// variant 1 as well. Sub-state and phase go back to their start because worker 0 leaves its
// sub-state at 2, which worker 1 would read as one of its own.
void hand_over_to_variant_1() {
    variant_choice_byte = variant_1;
    self->kind_active_byte() = kind_active_9;
    self->half_84() = half_84_value;
    self->half_86() = half_86_value;
    self->worker_phase() = 0;
    self->worker_sub_state() = WorkerSubState::trigger;
    self->selector() = variant_1;
}

// Goes through three sub-states: wait for trigger_holds(), wait for a non-zero answer of
// resident_8005308C and start table_8014796C, then wait for that sequence to end and hand over.
// Each step takes effect on the next run, as the sub-state is selected once per run.
Answer four_variant_worker_0_body() {
    enum { sub_state_0, sub_state_1, sub_state_2 };
    // v0 holds the answer of the call just made, so it must be tested before another call
    // overwrites it.
    constexpr Int test_answer{v0};

    STORES(0x8013B1E0, 0x8013B1F4, 0x8013B1FC, 0x8013B20C, 0x8013B28C, 0x8013B2C0, 0x8013B2CC, 0x8013B2E8, 0x8013B2F0,
           0x8013B2F8, 0x8013B300, 0x8013B304, 0x8013B308, 0x8013B30C);
    // Addresses and counts fit together at four bytes an instruction: 15 instructions from
    // 0x8013B1DC end at 0x8013B218, where the CALL below comes back.
    ROUTINE(0x8013B1DC, 15) {
        worker_frame.open();
        self = a0;
        // Written on every run before the sub-states are looked at, so the 9 that the hand-over
        // writes later in the run is the value that remains.
        self->kind_active_byte() = scratch_code_byte == code_43 ? kind_active_3 : kind_active_2;
        CALL(resident_8007778C(self), 0x8013B218, 8);
        SELECT(sub_state = self->worker_sub_state())
        WHEN(sub_state_0) {
            BLOCK(0x8013B24C, 17);
            if (trigger_holds()) self->worker_sub_state() = sub_state_1;
        }
        WHEN(sub_state_1) {
            BLOCK(0x8013B290, 2);
            CALL(resident_8005308C(), 0x8013B298, 2);
            if (test_answer) {
                BLOCK(0x8013B2A0, 2);
                CALL(resident_80042354(1, 2), 0x8013B2A8, 4);
                CALL(resident_80040D68(self, table_8014796C), 0x8013B2B8, 6);
                // Read again after the two calls, so that the increment builds on what the record
                // holds by then; an unchanged 1 becomes 2.
                sub_state = self->worker_sub_state();
                set_wait_byte_2(self);
                self->worker_sub_state() = sub_state + 1;
            }
        }
        WHEN(sub_state_2) {
            RUN(0x8013B2D0, 0x8013B2D8, call_80041098_and_wait(self));
            if (passed()) {
                BLOCK(0x8013B2E8, 10);
                hand_over_to_variant_1();
            }
        }
        // All sub-states meet here, so resident_8004190C is called on every run, also on the one
        // that hands over.
        JOIN(0x8013B310, 2);
        CALL(resident_8004190C(self), 0x8013B318, 5);
        return worker_frame.ret();
    }
}

// ---- variants 1 to 3 ----

/// +0 is 9 only while the scratchpad code byte is `code`. Passes in sub-state 1 when the wait byte reads 0xFF:
/// RUN(first, first + 0x80, ...).
Answer run_sub_states(int code) {
    // Offsets count from the start of the caller's RUN, which lets three workers share the
    // section. For worker 1, 0x8013B360 + 0x80 gives the 0x8013B3E0 of its RUN.
    SECTION(0) {
        self->kind_active_byte() = scratch_code_byte == code ? kind_active_9 : kind_active_2;
        BLOCK(0x00, 6);
        SELECT(sub_state = self->worker_sub_state())
        WHEN(WorkerSubState::trigger) {
            RUN(0x20, 0x58, start_on_trigger_if_tested(self, resident_800A3D70));
            if (passed()) enter_phases(self);
        }
        WHEN(WorkerSubState::phases) {
            RUN(0x70, 0x80, call_80041098_setting_run_gate(self));
            // The answer of the wait becomes the answer of the section, so the caller runs its
            // phases on the run in which the wait ends and not before.
            return done(passed());
        }
        // The trigger sub-state ends here even when it has just entered the phases, so the
        // caller's phase code starts on a later run at the earliest.
        return done(false);
    }
}

/// Passes in phase 2: RUN(first, first + 0x78, ...). Phase 1 goes on at the caller's block.
Answer run_phases(VariantValues values) {
    SECTION(0) {
        BLOCK(0x00, 8);
        SELECT(self->worker_phase())
        WHEN(phase_0) {
            BLOCK(0x30, 5);
            // The branch decides how the round ends. With the byte set, the worker goes on to the
            // next variant after own_table; with it zero, the worker returns to the trigger and
            // tests the byte again in a later phase 0.
            if (values.test_byte) {
                BLOCK(0x44, 4);
                CALL(resident_80040D68(self, values.own_table), 0x54, 3);
                self->worker_phase() = phase_2;
            } else {
                BLOCK(0x60, 5);
                // Variants 1 and 2 share this table and differ in the selector value, 4 or 12,
                // that with_selector is given along with it.
                CALL(resident_80040D68(self, with_selector(self, table_8014795C, values.selector_value)), 0x74, 1);
                self->worker_phase() = phase_1;
            }
            JOIN(0x78, 3);
            set_wait_byte_2(self);
        }
        WHEN(phase_1) return continue_at(values.phase_1_block);
        WHEN(phase_2) return done(true);
        return done(false);
    }
}

// run_sub_states has to pass before run_phases is tried. One round is trigger, phase 0, wait, and
// then phase 1 or 2, which decides between another round and variant 2.
Answer four_variant_worker_1_body() {
    STORES(0x8013B330, 0x8013B344, 0x8013B34C, 0x8013B35C, 0x8013B3BC, 0x8013B3C4, 0x8013B3CC, 0x8013B3D4, 0x8013B44C,
           0x8013B460, 0x8013B464, 0x8013B470, 0x8013B474, 0x8013B478, 0x8013B47C);
    ROUTINE(0x8013B32C, 13) {
        worker_frame.open();
        self = a0;
        RUN(0x8013B360, 0x8013B3E0, run_sub_states(code_43));
        if (passed()) RUN(0x8013B3F0, 0x8013B468, run_phases(variant_1_values));
        // passed() speaks of the latest RUN. If run_sub_states failed, run_phases did not run, and
        // the failure still stands here.
        if (passed()) {
            BLOCK(0x8013B474, 2);
            variant_choice_byte = variant_2;
            self->selector() = variant_2;
            // Reached from phase 2 after the variant writes above, and straight from phase 1
            // without them. Both need the sub-state back at trigger.
            JOIN(0x8013B47C, 1);
            self->worker_sub_state() = WorkerSubState::trigger;
        }
        JOIN(0x8013B480, 2);
        CALL(resident_8004190C(self), 0x8013B488, 5);
        return worker_frame.ret();
    }
}

/// Leaves variant_choice_byte as it is; the timed eight-step sequence writes 3, 4 and 5 into it.
Answer four_variant_worker_2_body() {
    STORES(0x8013B9FC, 0x8013BA10, 0x8013BA18, 0x8013BA28, 0x8013BA88, 0x8013BA90, 0x8013BA98, 0x8013BAA0, 0x8013BB18,
           0x8013BB2C, 0x8013BB30, 0x8013BB3C, 0x8013BB40, 0x8013BB44);
    ROUTINE(0x8013B9F8, 13) {
        worker_frame.open();
        self = a0;
        RUN(0x8013BA2C, 0x8013BAAC, run_sub_states(code_45));
        if (passed()) RUN(0x8013BABC, 0x8013BB34, run_phases(variant_2_values));
        if (passed()) {
            BLOCK(0x8013BB40, 1);
            // Changes the record's selector alone, so a set-up after this goes by whatever
            // variant_choice_byte then holds.
            self->selector() = variant_3;
            JOIN(0x8013BB44, 1);
            self->worker_sub_state() = WorkerSubState::trigger;
        }
        JOIN(0x8013BB48, 2);
        CALL(resident_8004190C(self), 0x8013BB50, 5);
        return worker_frame.ret();
    }
}

// The last of the chain: it never changes the selector. Phase 0 starts a sequence, phase 1 returns
// to the trigger, and the worker repeats this round.
Answer four_variant_worker_3_body() {
    constexpr int bit_100 = 0x100;

    STORES(0x8013BB68, 0x8013BB7C, 0x8013BB84, 0x8013BB94, 0x8013BBF4, 0x8013BBFC, 0x8013BC04, 0x8013BC0C, 0x8013BC64,
           0x8013BC7C, 0x8013BC88, 0x8013BC8C);
    ROUTINE(0x8013BB64, 13) {
        worker_frame.open();
        self = a0;
        RUN(0x8013BB98, 0x8013BC18, run_sub_states(code_45));
        if (passed()) {
            BLOCK(0x8013BC28, 6);
            SELECT(self->worker_phase())
            WHEN(phase_0) {
                BLOCK(0x8013BC48, 12);
                // & binds tighter than ?:, so the bit is tested first: 0x180 gives 17 and 0x080
                // gives 16. The selector is in place before the table is handed over.
                self->sequence_selector() = progress_800BFE56 & bit_100 ? 17 : 16;
                CALL(resident_80040D68(self, table_8014795C), 0x8013BC78, 5);
                self->worker_phase() = phase_1;
                set_wait_byte_2(self);
            }
            WHEN(phase_1) {
                BLOCK(0x8013BC8C, 1);
                self->worker_sub_state() = WorkerSubState::trigger;
            }
        }
        JOIN(0x8013BC90, 2);
        CALL(resident_8004190C(self), 0x8013BC98, 5);
        return worker_frame.ret();
    }
}

// ---- the behaviour ----

Answer choose_variant() {
    SECTION(0x8013BDC4) {
        {
            // Read before the helper call and written back after it, so the flags are built from
            // the value on entry, whatever the helper does to that byte.
            const u8 flags_0B_value = self->flags_0B();
            set_kind_active_and_set_up_values(self, half_86_value);
            self->half_42() = 0;
            self->flags_0B() = (flags_0B_value & flags_0B_kept_bits) | flags_0B_top_bit;
        }
        // Variants 0 and 1 have their own branches and every other value shares the last one.
        // There 2 selects variant 2, and the rest, such as the 4 of the timed sequence, selects
        // variant 3.
        SELECT(variant_choice_byte)
        WHEN(variant_0) {
            BLOCK(0x8013BDC4, 9);
            self->kind_active_byte() = kind_active_2;
            // Variant 0 has its own pair of halves, which hand_over_to_variant_1 replaces with 192
            // and 384. It is also the one variant that is not placed here.
            self->half_84() = 2000;
            self->half_86() = 2192;
            self->heading() = 2350;
            self->selector() = variant_0;
        }
        WHEN(variant_1) {
            BLOCK(0x8013BDE8, 10);
            place(self, {14609, -8988, 9128});
            self->heading() = 3370;
            self->selector() = variant_1;
        }
        else {
            BLOCK(0x8013BE10, 14);
            self->kind_active_byte() = kind_active_2;
            place(self, {14129, -8988, 8200});
            self->heading() = 1322;
            if (variant_choice_byte == variant_2) {
                BLOCK(0x8013BE48, 2);
                self->selector() = variant_2;
            } else {
                BLOCK(0x8013BE50, 3);
                CALL(resident_800312D4(value_2316, self->position(), value_minus_10), 0x8013BE5C, 2);
                self->selector() = variant_3;
            }
        }
        JOIN(0x8013BE64, 5);
        start_running(self);
        return done();
    }
}

Answer run_variant() {
    SECTION(0x8013BE78) {
        BLOCK(0x8013BE78, 9);
        SELECT(self->selector())
        WHEN(variant_0) {
            BLOCK(0x8013BEB8, 2);
            CALL(four_variant_worker_0(self), 0x8013BEC0, 2);
        }
        WHEN(variant_1) {
            BLOCK(0x8013BEC8, 2);
            CALL(four_variant_worker_1(self), 0x8013BED0, 2);
        }
        WHEN(variant_2) {
            BLOCK(0x8013BED8, 2);
            CALL(four_variant_worker_2(self), 0x8013BEE0, 2);
        }
        WHEN(variant_3) {
            BLOCK(0x8013BEE8, 2);
            CALL(four_variant_worker_3(self), 0x8013BEF0);
        }
        BLOCK(0x8013BEF0, 4);
        // Read after the worker has run, so a gate that the worker changes counts in the same run.
        if (self->run_gate()) {
            BLOCK(0x8013BF00, 2);
            CALL(resident_800518FC(self), 0x8013BF08, 2);
        }
        return done();
    }
}

Answer behaviour() {
    constexpr Frame handler_frame{32, 16, s0, ra, s2, s1};
    constexpr Int main_state{v1};

    STORES(0x8013BCB0, 0x8013BCB8, 0x8013BCBC, 0x8013BCC0, 0x8013BD44, 0x8013BD58, 0x8013BD64, 0x8013BD6C, 0x8013BD74,
           0x8013BD7C, 0x8013BD84, 0x8013BD8C, 0x8013BD90, 0x8013BD94, 0x8013BDA0, 0x8013BDC4, 0x8013BDCC, 0x8013BDD4,
           0x8013BDDC, 0x8013BDE4, 0x8013BDEC, 0x8013BDF4, 0x8013BDFC, 0x8013BE04, 0x8013BE0C, 0x8013BE10, 0x8013BE18,
           0x8013BE20, 0x8013BE28, 0x8013BE30, 0x8013BE4C, 0x8013BE60, 0x8013BE68, 0x8013BE74);
    ROUTINE(0x8013BCAC, 10) {
        handler_frame.open();
        self = a0;
        s2 = 1;
        main_state = self->main_state();
        RUN(0x8013BCD4, 0x8013BCFC, section::pass_short_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            s1 = resource_ptr_table;
            RUN(0x8013BD04, 0x8013BD24, try_set_up(self, set_up_args));
            // A set-up that does not pass skips the state tables and the choice of variant, so no
            // selector is written in this run.
            if (!passed()) goto finish;
            BLOCK(0x8013BD2C, 7);
            CALL(load_state_tables(self), 0x8013BD48, 5);
            CALL(set_7B_and_call_80041718(self, 0), 0x8013BD5C, 24);
            RUN(0x8013BDC4, 0x8013BE64, choose_variant());
        }
        WHEN(Life::running) RUN(0x8013BE78, 0x8013BF08, run_variant());
        WHEN(Life::common_step) {
            BLOCK(0x8013BF10, 2);
            CALL(resident_8007A624(self), 0x8013BF18);
        }
    finish:
        BLOCK(0x8013BF18, 6);
        return handler_frame.ret();
    }
}

}  // namespace

// The address in the name must be that of the matching Routine and ROUTINE, here 0x8013B1DC.
BODY(stage_a, func_8013B1DC, four_variant_worker_0_body());
BODY(stage_a, func_8013B32C, four_variant_worker_1_body());
BODY(stage_a, func_8013B9F8, four_variant_worker_2_body());
BODY(stage_a, func_8013BB64, four_variant_worker_3_body());
BODY(stage_a, func_8013BCAC, behaviour());
