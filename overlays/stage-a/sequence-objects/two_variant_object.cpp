// The two-variant object's driver, and the routines that do one variant's share of its work alone.
#include "overlays/stage-a/sequence-objects/two_variant_object.h"

#include "game/stage-a/routines.h"

namespace {

using namespace stage_a_sequence_objects;

enum Variant { variant_0, variant_1 };

/// A variant's first resident step, and its workers for the three phases of ObjectPhase.
struct VariantSteps {
    Routine resident_step;
    Routine phase_0, phase_1, phase_2;
};

// The initialisers are positional: the resident step, then the workers for phases 0, 1 and 2.
// Swapping two of them would still compile.
constexpr VariantSteps variant_0_steps{resident_8007778C, {0x8013036C}, {0x80130424}, {0x80130484}};
constexpr VariantSteps variant_1_steps{resident_80077E7C, {0x801305AC}, {0x80130644}, {0x801306A4}};

constexpr int value_11 = 11, variant_0_set_up_word = 19, nonzero_variant_set_up_word = 15, resource_word = 20;
constexpr int argument_0 = 0, argument_1 = 1;  // a1 of resident_80041718
constexpr int stage_2_from = 10;               // progress_800BFA31 at this or more gives stage 2
// The address is that of set_up_variant_0_part below, which set_up reaches by a call and not
// inline.
constexpr Routine set_up_variant_0_part_routine{0x8012FDEC},
    spawn_state_setting_object{0x80124A48};  // the two-variant object: it answers "the companion record"

constexpr Frame small_frame{24, 16, s0, ra};

// ---- setting up ----

Answer set_up_variant_0_part() {
    constexpr Ref<TwoVariantObject> self{s0};
    constexpr Int b{v1}, stage{v0}, m{a1};

    ROUTINE(0x8012FDEC, 9) {
        small_frame.open();
        self = a0;
        CALL(resident_object_set_state_table(self, state_table_80148E68, resident_800A3D40), 0x8012FE10, 9);
        self->heading() = half_turn;
        b = progress_800BF933;
        // The order of the tests matters. 255 also has bit 0x80 set, so it must be caught before
        // the bit test, or stages 3 and 4 could not be reached.
        if (b == progress_255) {
            BLOCK(0x8012FE34, 4);
            stage = progress_800BF8F8 == progress_255 ? Variant0Stage::stage_4 : Variant0Stage::stage_3;
            PASS(0x8012FE44, 1, stage == Variant0Stage::stage_3);
            JOIN(0x8012FE48, 4);
            self->stage() = stage;
            m = argument_1;
        } else IF (AT(0x8012FE58, 5, progress_800BFA31 >= stage_2_from)) {
            BLOCK(0x8012FE6C, 5);
            self->stage() = Variant0Stage::stage_2;
            m = argument_1;
        } else {
            BLOCK(0x8012FE80, 2);
            PASS(0x8012FE88, 2, b & bit_0x80);
            PASS(0x8012FE90, 1, !(b & bit_0x80));
            // Reached when the byte is not 255 and progress_800BFA31 is below 10. A byte of 0x80
            // gives stage 1 and 0x7F gives stage 0.
            self->stage() = b & bit_0x80 ? Variant0Stage::stage_1 : Variant0Stage::stage_0;
            JOIN(0x8012FE94, 2);
            m = argument_0;
        }
        JOIN(0x8012FE9C, 2);
        // m is 1 for stages 2 to 4 and 0 for stages 0 and 1.
        CALL(resident_80041718(self, m, 0), 0x8012FEA4, 14);
        set_halves_80_to_86(self, 165, 330, 150, 450);
        // Tests the progress byte again and not the stage, so an object given stage 3 or 4 above
        // is also moved when the value is 10 or more.
        if (progress_800BFA31 >= stage_2_from) {
            BLOCK(0x8012FEDC, 5);
            place(self, 6560, -5465, 11600);
        }
        JOIN(0x8012FEF0, 4);
        return small_frame.ret();
    }
}

/// The variant-1 set-up steps. Starts with a call, and answers whether byte +0x00 is to be 2. The two
/// copies differ in the length of the last block.
Answer set_up_variant_1_steps(Ref<TwoVariantObject> self, int last_count) {
    constexpr Int f{v1};

    // Addresses inside are offsets from the start given to RUN. The last block, at 0x7C, is
    // 0x801307CC for the start 0x80130750 and 0x801301E8 for 0x8013016C.
    SECTION(0) {
        CALL(spawn_state_setting_object(self), 0x00, 7);
        // The answer has to be stored at once, since the next call may overwrite v0.
        self->companion_record() = v0;
        CALL(resident_object_set_state_table(self, state_table_80148E68, resident_800A3D40), 0x1C, 4);
        CALL(resident_80041718(self, argument_1, 0), 0x2C, 8);
        self->heading() = 320;
        f = progress_800BF8F8;
        if (f == progress_255) {
            BLOCK(0x4C, 2);
            self->stage() = Variant1Stage::stage_3;
            // False keeps byte +0x00 as the caller had it. In set_up that is the kind_active_9
            // stored earlier.
            return done(false);
        }
        BLOCK(0x54, 2);
        if (f == 0) {
            BLOCK(0x5C, 2);
            self->stage() = Variant1Stage::stage_0;
        } else IF (AT(0x64, 4, progress_800BFAD7)) {
            BLOCK(0x74, 2);
            self->stage() = Variant1Stage::stage_2;
        } else {
            BLOCK(0x7C, last_count);
            self->stage() = Variant1Stage::stage_1;
        }
        return done(true);
    }
}

// Kept apart from the steps above because both callers need it whichever way those steps answered.
void set_variant_1_halfwords_80_to_86(Ptr<TwoVariantObject> self) { set_halves_80_to_86(self, 174, 348, 150, 300); }

Answer set_up_variant_1() {
    constexpr Ref<TwoVariantObject> self{s0};

    ROUTINE(0x8013073C, 5) {
        small_frame.open();
        self = a0;
        RUN(0x80130750, 0x801307CC, set_up_variant_1_steps(self, 3));
        // Reads the true or false with which the section just run ended.
        if (passed()) {
            JOIN(0x801307D8, 1);
            self->kind_active_byte() = kind_active_2;
        }
        JOIN(0x801307DC, 12);
        set_variant_1_halfwords_80_to_86(self);
        return small_frame.ret(300);  // v0 keeps the last constant stored
    }
}

Answer set_up(Ref<TwoVariantObject> self) {
    constexpr Int variant{v1}, set_up_word{a2}, unfinished{v0};

    SECTION(0x801300CC) {
        BLOCK(0x801300CC, 4);
        // Any nonzero variant takes the word at index 15, although only variant 1 has set-up steps
        // of its own further down.
        if (self->variant() != variant_0) {
            BLOCK(0x801300DC, 4);
            set_up_word = resource_ptr_table[nonzero_variant_set_up_word];
        } else {
            BLOCK(0x801300EC, 3);
            set_up_word = resource_ptr_table[variant_0_set_up_word];
        }
        JOIN(0x801300F8, 3);
        CALL(resident_800519E0(self, value_11, set_up_word, table_8014168C), 0x80130104, 2);
        // An unfinished call leaves the lifecycle byte alone, so the whole of set-up is tried
        // again on the next call.
        if (unfinished) return done();
        BLOCK(0x8013010C, 13);
        {
            // The resource is read before the stores, and the lifecycle byte with the variant after the first.
            const u32 word = resource_ptr_table[resource_word];
            self->kind_active_byte() = kind_active_9;
            const u8 lifecycle = self->lifecycle_byte();
            variant = self->variant();
            clear_trigger_byte_and_flag_29(self);
            clear_halfwords_54_and_58(self);
            self->resource() = word;
            // Raised before the variant's own steps run, so code called from them already finds
            // the new lifecycle value.
            self->lifecycle_byte() = lifecycle + 1;
        }
        PASS(0x80130140, 3, variant != variant_0);
        PASS(0x8013014C, 2, variant > variant_1);
        SELECT(variant)
        WHEN(variant_0) {
            BLOCK(0x80130154, 2);
            CALL(set_up_variant_0_part_routine(self), 0x8013015C, 2);
        }
        WHEN(variant_1) {
            BLOCK(0x80130164, 2);
            RUN(0x8013016C, 0x801301E8, set_up_variant_1_steps(self, 1));
            if (passed()) {
                JOIN(0x801301EC, 1);
                // Replaces the kind_active_9 stored above. Stage 3 is the case that keeps the 9.
                self->kind_active_byte() = kind_active_2;
            }
            JOIN(0x801301F0, 9);
            set_variant_1_halfwords_80_to_86(self);
        }
        return done();
    }
}

// ---- every frame ----

/// Calls the variant's first resident step, resident_80041098 and resident_8004190C, then the worker of the present
/// phase. It starts with a call, and its last call returns to the block after it: RUN(first, first + 0x68, ...), then a
/// BLOCK at first + 0x70.
Answer run_phase(Ref<TwoVariantObject> self, VariantSteps steps, Answer (*pass_tree)(Int) = pass_unsigned_tree) {
    constexpr Int phase{v1};

    SECTION(0) {
        CALL(steps.resident_step(self), 0x00, 2);
        CALL(resident_80041098(self), 0x08, 2);
        CALL(resident_8004190C(self), 0x10, 4);
        // Read after the three calls, so a phase they change takes effect in this same pass.
        phase = self->phase_05();
        // The tree passed in does not decide which worker runs; the SELECT below does that from
        // the phase.
        RUN(0x20, 0x40, pass_tree(phase));
        SELECT(phase)
        WHEN(ObjectPhase::awaiting_trigger) {
            BLOCK(0x48, 2);
            CALL(steps.phase_0(self), 0x50, 2);
        }
        WHEN(ObjectPhase::trigger_animation) {
            BLOCK(0x58, 2);
            CALL(steps.phase_1(self), 0x60, 2);
        }
        WHEN(ObjectPhase::stage_animation) {
            BLOCK(0x68, 2);
            return leave_to_callee(steps.phase_2(self), 0x70);
        }
        // A phase outside the three runs no worker, but the three calls above have been made.
        return done();
    }
}

Answer run_variant_0() {
    constexpr Ref<TwoVariantObject> self{s0};

    ROUTINE(0x80130500, 5) {
        small_frame.open();
        self = a0;
        RUN(0x80130514, 0x8013057C, run_phase(self, variant_0_steps));
        // The start 0x80130514 plus 0x70 gives this address, where the phase worker returns.
        BLOCK(0x80130584, 4);
        // Tested after run_phase, so a value written by one of its calls decides whether the last
        // call is made in this pass.
        if (self->byte_01()) {
            BLOCK(0x80130594, 2);
            CALL(resident_800518FC(self), 0x8013059C);
        }
        BLOCK(0x8013059C, 4);
        return small_frame.ret();
    }
}

Answer run_variant_1() {
    constexpr Ref<TwoVariantObject> self{s0};

    ROUTINE(0x8013080C, 7) {
        small_frame.open();
        self = a0;
        // Set before the phase steps, which can then find it set. Variant 0 only tests this byte.
        self->byte_01() = true;
        RUN(0x80130828, 0x80130890, run_phase(self, variant_1_steps, section::pass_short_tree_of_three));
        BLOCK(0x80130898, 2);
        CALL(resident_800518FC(self), 0x801308A0, 4);
        return small_frame.ret();
    }
}

Answer run(Ref<TwoVariantObject> self) {
    constexpr Int variant{v1};

    SECTION(0x80130214) {
        BLOCK(0x80130214, 4);
        variant = self->variant();
        PASS(0x80130224, 2, variant != variant_0);
        PASS(0x8013022C, 2, variant > variant_1);
        SELECT(variant)
        WHEN(variant_0) {
            BLOCK(0x80130234, 2);
            RUN(0x8013023C, 0x801302A4, run_phase(self, variant_0_steps));
            BLOCK(0x801302AC, 4);
            // Variant 0 skips resident_800518FC when byte +0x01 is zero, but its trigger byte is
            // still cleared.
            if (!self->byte_01()) goto clear_trigger;
            BLOCK(0x801302BC, 2);
        }
        WHEN(variant_1) {
            BLOCK(0x801302C4, 2);
            self->byte_01() = true;
            RUN(0x801302CC, 0x80130334, run_phase(self, variant_1_steps));
        }
        else goto clear_trigger;
        BLOCK(0x8013033C, 2);
        CALL(resident_800518FC(self), 0x80130344);
    clear_trigger:
        BLOCK(0x80130344, 2);
        // Comes after the phase worker, so a trigger lasts for one pass. run_variant_0 and
        // run_variant_1 leave the byte alone, which makes this the one clearing during running.
        self->trigger_byte() = 0;
        return done();
    }
}

Answer two_variant_object() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<TwoVariantObject> self{s1};
    // Read once. set_up raises the byte itself, but s keeps the old value, so running begins on
    // the next call and not in the one that finishes set-up.
    constexpr Int s{s0};  // the lifecycle byte as read on entry

    ROUTINE(0x80130070, 10) {
        frame.open();
        self = a0;
        s = self->lifecycle_byte();
        // The conditions follow the order of the lifecycle tests. None holds for running; for
        // state_3 the first, third and fourth hold.
        PASS(0x80130098, 2, s != Life::running);
        PASS(0x801300A0, 2, s < Life::running);
        PASS(0x801300B0, 3, s > Life::running);
        PASS(0x801300BC, 2, s > Life::state_2);
        PASS(0x801300C4, 2, s > Life::state_3);
        SELECT(s)
        WHEN(Life::set_up) RUN(0x801300CC, 0x801301F0, set_up(self));
        WHEN(Life::running) RUN(0x80130214, 0x80130344, run(self));
        // state_2 has no branch, so an object in that state is left as it is.
        WHEN(Life::state_3) {
            BLOCK(0x8013034C, 2);
            CALL(resident_8007A624(self), 0x80130354);
        }
        BLOCK(0x80130354, 6);
        return frame.ret();
    }
}

}  // namespace

// set_up, run and run_phase are not bound to names here: they are sections that run inside these
// routines, at the addresses given to RUN.
BODY(stage_a, func_8012FDEC, set_up_variant_0_part());
BODY(stage_a, func_80130070, two_variant_object());
BODY(stage_a, func_80130500, run_variant_0());
BODY(stage_a, func_8013073C, set_up_variant_1());
BODY(stage_a, func_8013080C, run_variant_1());
