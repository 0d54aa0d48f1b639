// An object of two variants that plays sequences once its trigger byte holds 3: variant 0 stands at a fixed place
// and plays a chain of them that progress_flags choose, variant 1 keeps its place and plays one whose selector they
// pick.
#include "game/compare_tree.h"
#include "game/stage-z/routines.h"
#include "game/stage_objects.h"

namespace stage_z::sequence_chain {
namespace {

// Other values get no work of their own: behave still runs prepare for them, then leaves set-up
// without a state table, and its running branch skips both workers.
enum Variant : u8 { variant_0, variant_1 };
/// Values of phase_05, variant 0's phase: 0 waits for the trigger, 1 runs the steps.
enum Variant0Phase : u8 { waits_for_trigger, runs_steps };
/// Values of phase_06, variant 1's phase.
enum Variant1Phase : u8 { phase_0, phase_1, phase_2 };
/// Variant 0's step index, in step_byte_06: a step runs when the sequence status reads 255 and the index is
/// below step_count.
enum ChainStep : u8 { step_0 = 0, step_count = 5 };

/// The value of the trigger byte that starts a sequence.
constexpr u8 triggered = 3;
constexpr u8 set_up_kind = 9, top_bit_0B = 0x80, kept_bits_0B = 0xC0;
/// The sequence status that each variant writes when it chooses a sequence.
constexpr u8 variant_0_status = sequence_status_2, variant_1_status = 1;
/// The set-up tables that bit area_number of progress_800BFE56 chooses: clear, then set.
constexpr Address set_up_table = 0x8013B4BC, area_bit_set_up_table = 0x8013B90C;
// The first number is passed as a plain argument; the other two are indexes into
// resource_ptr_table, 23 for the entry handed to resident_800519E0 and 14 for the one that prepare
// stores in the record.
constexpr int call_800519E0_a1 = 15, call_800519E0_word = 23, resource_word = 14;
constexpr Address variant_1_state_table = 0x8013E40C;

// Indexed by step_byte_06, which the worker first checks against step_count, so indexes 0 to 4
// reach it. The worker has four case bodies, so the table's entries, not the order of the cases,
// decide which index runs which body.
constexpr Table<u32> chain_steps{0x80109AD0};
constexpr Routine spawn_placed_object{0x80129924};  // stage Z: it answers "variant 0's companion"
constexpr Routine variant_0_worker{0x8011FB88}, variant_1_worker{0x8011FE08};

// Variant 0's sequences.
constexpr Address sequence_8013E26C = 0x8013E26C, sequence_8013E294 = 0x8013E294, sequence_8013E2AC = 0x8013E2AC;
constexpr Address sequence_8013E2C4 = 0x8013E2C4, sequence_8013E2DC = 0x8013E2DC, sequence_8013E384 = 0x8013E384;

/// The bit of progress_800BF9BE that the chain sets when it first plays sequence_8013E2AC.
constexpr u8 bit_0 = 1;
/// What the chain hands resident_800782F0 before that sequence.
constexpr s32 argument_5 = 5, argument_7 = 7;

/// The sequence selectors of the two variants.
enum Selector : u8 {
    // Variant 0 writes 1, 3, 4 or 5, and variant 1 writes 26 to 29. The selector is separate from
    // the sequence address: variant 0 plays sequence_8013E294 with 1, 3, 4 or 5, so the same
    // address can be started in different ways.
    selector_1 = 1,
    selector_3 = 3,
    selector_4 = 4,
    selector_5 = 5,
    selector_26 = 26,
    selector_27 = 27,
    selector_28 = 28,
    selector_29 = 29,
};

// Bound to register s0 for the whole file. Each routine opens its frame, which saves s0, before it
// assigns self; prepare opens no frame and works on the record that behave has already put there.
constexpr Ref<Actor> self{s0};
constexpr Int answer{v0};

/// The set-up that both variants share, once resident_800519E0 has answered 0.
void prepare() {
    self->kind_byte_00() = set_up_kind;
    set_extents(self, 90, 180, 144, 288);
    self->flags_0B() = 0;
    self->trigger_byte() = 0;
    self->flag_29() = 0;
    self->angle_58() = 0;
    self->heading() = 0;
    self->angle_54() = 0;
    self->resource() = resource_ptr_table[resource_word];
    // The lifecycle moves on here, before behave looks at the variant, so the set-up branch is not
    // taken again even when the variant is neither 0 nor 1.
    ++self->lifecycle_byte();
    // flags_0B was zeroed above, so the result is (0 & 0xC0) | 0x80 = 0x80.
    self->flags_0B() = (self->flags_0B() & kept_bits_0B) | top_bit_0B;
}

/// Variant 0's worker: it waits for the trigger, then plays its sequences one after another, each chosen by
/// progress_flags once the sequence status reads 255.
Answer variant_0_worker_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    // one, step, choice, companion and the file's answer all name v0, and phase and held_step
    // share v1. Assigning one of them, or making a call, ends the life of the others in that
    // register.
    constexpr Int phase{v1}, one{v0}, step{v0}, choice{v0}, held_step{v1};
    constexpr Int flags{s1};
    constexpr Ref<Actor> companion{v0};

    // The number after an address counts four-byte words up to the next marker: 0x8011FB88 + 9 * 4
    // = 0x8011FBAC, where the next block starts. Adding or removing a step therefore affects these
    // figures too.
    ROUTINE(0x8011FB88, 9) {
        frame.open();
        self = a0;
        phase = self->phase_05();
        one = 1;
        if (phase == runs_steps) goto phase_1;
        BLOCK(0x8011FBAC, 2);
        if (phase != waits_for_trigger) goto tail;
        BLOCK(0x8011FBB4, 2);
        // An answer of 0 leaves at once, skipping both the trigger test and the two calls at tail.
        // This gate applies only while waiting; once the steps run, each path goes through tail.
        CALL(resident_8007778C(self), 0x8011FBBC, 2);
        if (!answer) {
            BLOCK(0x8011FBC4, 2);
            goto leave;
        }
        BLOCK(0x8011FBCC, 4);
        if (self->trigger_byte() != triggered) goto tail;
        BLOCK(0x8011FBDC, 2);
        CALL(resident_80042354(1, 1), 0x8011FBE4, 4);
        CALL(resident_80040D68(self, sequence_8013E26C), 0x8011FBF4, 7);
        self->sequence_status() = variant_0_status;
        // The step index names the step that follows the sequence now playing, so step 0 runs when
        // this first sequence has brought the status to 255.
        self->step_byte_06() = step_0;
        ++self->phase_05();
        goto tail;

    phase_1:
        BLOCK(0x8011FC10, 2);
        // one still holds 1 here because the jump to phase_1 is taken before any call or other
        // write to v0. behave tests this byte after the worker returns.
        self->byte_01() = one;
        CALL(resident_80077E7C(self), 0x8011FC18, 4);
        if (self->sequence_status() != SequenceStatus::awaited) goto tail;
        BLOCK(0x8011FC28, 5);
        // Keeps the jump inside the five-entry table; an index of 5 or more only runs the tail.
        if ((held_step = self->step_byte_06()) >= step_count) goto tail;
        BLOCK(0x8011FC3C, 7);
        JUMP(chain_steps[held_step])
        CASE(0x8011FC58, 6) {
            // This takes the address of area_number, not flag bits, and puts it in s1, which is
            // why the frame saves that register.
            flags = area_number.address;
            if (progress_800BF8CE != progress_255) {
                BLOCK(0x8011FC70, 5);
                // The bit makes this branch run once for as long as it stays set. It goes straight
                // to step 2, where the other sequences started in this case lead to the current
                // index plus one, or to 3 by way of play_8013E2DC.
                if (!(progress_800BF9BE & bit_0)) {
                    BLOCK(0x8011FC84, 2);
                    CALL(resident_800782F0(argument_5, argument_7), 0x8011FC8C, 7);
                    progress_800BF9BE = progress_800BF9BE | bit_0;
                    CALL(resident_80040D68(self, sequence_8013E2AC), 0x8011FCA8, 2);
                    step = 2;
                    goto store_step;
                }
                BLOCK(0x8011FCB0, 4);
                if (progress_800BFAD8[1]) goto play_8013E2DC;
                BLOCK(0x8011FCC0, 5);
                self->sequence_selector() = selector_1;
                CALL(resident_80040D68(self, sequence_8013E294), 0x8011FCD4, 4);
                // The index is read from the record again, since held_step is in v1, which a call
                // need not preserve.
                step = self->step_byte_06() + 1;
                goto store_step;
            }
            BLOCK(0x8011FCE4, 4);
            // The byte is taken as signed, so 1 to 127 pass, while 0 and 128 to 255 fail; 255, for
            // instance, reads as -1.
            if (s8(progress_800BF937) > 0) {
                BLOCK(0x8011FCF4, 7);
                self->sequence_selector() = selector_5;
                CALL(resident_80040D68(self, sequence_8013E2C4), 0x8011FD10, 2);
                goto next_step;
            }
            BLOCK(0x8011FD18, 1);
            choice = selector_3;
            // The selector is 3 unless this byte is 255; then the area bit decides, 5 when set and
            // 4 when clear.
            if (progress_800BF8CD == progress_255) {
                BLOCK(0x8011FD1C, 5);
                choice = stage_objects::area_bit_set() ? selector_5 : selector_4;
            }
            JOIN(0x8011FD30, 4);
            self->sequence_selector() = choice;
            // The return address 0x8011FD40 is where next_step begins, so this path runs on into
            // it.
            CALL(resident_80040D68(self, sequence_8013E294), 0x8011FD40);
        next_step:
            BLOCK(0x8011FD40, 2);
            step = self->step_byte_06() + 1;
        store_step:
            BLOCK(0x8011FD48, 3);
            self->step_byte_06() = step;
            // Replacing the 255 closes the test at the top of phase_1, so the next step waits
            // until the status reads 255 again. It is written after the sequence is started, as in
            // the other steps.
            self->sequence_status() = variant_0_status;
            goto tail;
        }
        CASE(0x8011FD54, 5) {
            if (progress_800BFAD8[1]) {
            // Also entered from the case above, with whatever index that case ran under, so 3 is
            // written outright instead of being counted up from the current index.
            play_8013E2DC:
                BLOCK(0x8011FD68, 3);
                CALL(resident_80040D68(self, sequence_8013E2DC), 0x8011FD74, 2);
                step = 3;
            } else {
                BLOCK(0x8011FD7C, 3);
                CALL(resident_80040D68(self, resident_800A3E38), 0x8011FD88, 1);
                // Writes index 1 outright, so what follows this sequence does not depend on the
                // index that led here.
                step = 1;
            }
            JOIN(0x8011FD8C, 4);
            self->step_byte_06() = step;
            self->sequence_status() = variant_0_status;
            goto tail;
        }
        CASE(0x8011FD9C, 4) {
            companion = self->companion();
            // behave stores a companion only if progress_800BF8CE was not 255 at set-up, hence the
            // null test. The companion is ended before the next call, which may overwrite v0.
            if (companion) {
                BLOCK(0x8011FDAC, 1);
                companion->lifecycle_byte() = Life::state_3;
            }
            JOIN(0x8011FDB0, 6);
            progress_800BF860 = self;
            CALL(resident_80040D68(self, sequence_8013E384), 0x8011FDC8, 6);
            self->sequence_status() = variant_0_status;
            ++self->step_byte_06();
            goto tail;
        }
        CASE(0x8011FDE0, 1) {
            // The step index is left as it is; the trigger branch resets it to 0 at the next
            // start.
            self->phase_05() = waits_for_trigger;
        }
        END_JUMP

    tail:
        JOIN(0x8011FDE4, 2);
        CALL(resident_80041098(self), 0x8011FDEC, 2);  // resident_object_step_state_table
        CALL(resident_8004190C(self), 0x8011FDF4);
    leave:
        BLOCK(0x8011FDF4, 5);
        return frame.ret();
    }
}

/// Variant 1's worker: on trigger 3 it plays its one sequence, then waits for the trigger again.
Answer variant_1_worker_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int phase{v1}, choice{v0}, bits_881{v1};

    ROUTINE(0x8011FE08, 5) {
        frame.open();
        self = a0;
        CALL(resident_8007778C(self), 0x8011FE1C, 2);
        // Unlike in variant 0's worker, an answer of 0 skips just this one call; the phases below
        // run either way.
        if (answer) {
            BLOCK(0x8011FE24, 2);
            CALL(resident_8004190C(self), 0x8011FE2C);
        }
        BLOCK(0x8011FE2C, 4);
        phase = self->phase_06();
        // The trigger, the choice and the playing fall in separate calls: a trigger in one call
        // sets phase_1, the next call picks the selector and sets phase_2, and the one after that
        // first steps the table.
        if (phase == phase_1) {
            BLOCK(0x8011FE8C, 8);
            self->phase_06() = phase_2;
            CALL(resident_object_set_state_table(self, table_80140F7C, variant_1_state_table), 0x8011FEAC, 9);
            // Each candidate is loaded before the test that may replace it, so the first condition
            // that holds keeps its value: area bit 29, progress_800BFB1F 28, either low bit of
            // progress_800BF881 27, otherwise 26. With the first two clear, a progress_800BF881 of
            // 1 gives 27, and 4 gives 26.
            choice = selector_29;
            if (!stage_objects::area_bit_set()) {
                BLOCK(0x8011FED0, 4);
                choice = selector_28;
                if (!progress_800BFB1F) {
                    BLOCK(0x8011FEE0, 5);
                    choice = selector_27;
                    if (!((bits_881 = progress_800BF881) & 2)) {
                        BLOCK(0x8011FEF4, 3);
                        if (!(bits_881 & 1)) {
                            BLOCK(0x8011FF00, 1);
                            choice = selector_26;
                        }
                    }
                }
            }
            JOIN(0x8011FF04, 4);
            self->sequence_selector() = choice;
            self->sequence_status() = variant_1_status;
            goto leave;
        }
        RUN(0x8011FE3C, 0x8011FE5C, section::pass_short_tree_of_three(phase));
        SELECT(phase)
        WHEN(phase_0) {
            BLOCK(0x8011FE64, 4);
            if (self->trigger_byte() != triggered) goto leave;
            BLOCK(0x8011FE74, 4);
            self->phase_06() = phase_1;
            CALL(resident_80042354(1, 1), 0x8011FE84, 2);
        }
        WHEN(phase_2) {
            BLOCK(0x8011FF14, 2);
            CALL(resident_80041098(self), 0x8011FF1C, 4);  // resident_object_step_state_table
            if (self->sequence_status() != SequenceStatus::awaited) goto leave;
            BLOCK(0x8011FF2C, 2);
            self->phase_06() = phase_0;
            CALL(resident_80042310(), 0x8011FF34);
        }
    leave:
        BLOCK(0x8011FF34, 4);
        return frame.ret();
    }
}

/// The object's life: its set-up, then a frame of its variant's work for as long as it runs.
Answer behave() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int lifecycle{v1}, variant{v1}, table{a3}, resources{s1};

    ROUTINE(0x8011FF44, 9) {
        frame.open();
        self = a0;
        lifecycle = self->lifecycle_byte();
        RUN(0x8011FF68, 0x8011FF8C, section::pass_merged_tree_of_four(lifecycle));
        SELECT(lifecycle)
        WHEN(Life::set_up) {
            BLOCK(0x8011FF94, 8);
            if (stage_objects::area_bit_set()) {
                BLOCK(0x8011FFB4, 3);
                table = area_bit_set_up_table;
            } else {
                BLOCK(0x8011FFC0, 1);
                table = set_up_table;
            }
            JOIN(0x8011FFC4, 6);
            resources = resource_ptr_table.address;
            CALL(resident_800519E0(self, call_800519E0_a1, resource_ptr_table[call_800519E0_word], table), 0x8011FFDC,
                 2);
            {
                // The result is saved first because answer, in v0, is overwritten on the next
                // line. A nonzero result leaves before prepare, so this code does not advance the
                // lifecycle.
                const bool nonzero = answer != 0;
                answer = set_up_kind;
                if (nonzero) goto leave;
            }
            JOIN(0x8011FFE4, 26);
            prepare();
            JOIN(0x8012004C, 3);
            variant = self->variant();
            if (variant == variant_1) {
                BLOCK(0x801200D4, 4);
                CALL(resident_80077C40(self, table_80140F7C, 0), 0x801200E4, 2);
                goto leave;
            }
            JOIN(0x80120058, 2);
            if (variant != variant_0) goto leave;
            BLOCK(0x80120060, 6);
            CALL(resident_object_set_state_table(self, table_80140F7C, resident_800A3D18), 0x80120078, 14);
            // The low 16 bits of each coordinate are zero. The cast makes y negative: its upper
            // half, 0xD035, reads as -12235. Variant 1 has left by now, so its coordinates are not
            // written here.
            self->fine_x() = 0x36060000;
            self->fine_y() = s32(0xD0350000);
            self->fine_z() = 0x38180000;
            self->heading() = 640;
            self->byte_7B() = 0;
            if (progress_800BF8CE != progress_255) {
                BLOCK(0x801200B0, 2);
                CALL(spawn_placed_object(self, 0), 0x801200B8, 1);
                self->companion() = answer;
            }
            JOIN(0x801200BC, 4);
            CALL(resident_80041718(self, self->byte_7B(), 0), 0x801200CC, 2);
        }
        WHEN(Life::running) {
            BLOCK(0x801200EC, 4);
            variant = self->variant();
            if (variant == variant_0) {
                BLOCK(0x80120114, 2);
                CALL(variant_0_worker(self), 0x8012011C, 2);
            } else {
                BLOCK(0x801200FC, 2);
                if (variant != variant_1) goto byte_01_test;
                BLOCK(0x80120104, 2);
                CALL(variant_1_worker(self), 0x8012010C, 2);
            }
        byte_01_test:
            BLOCK(0x80120124, 4);
            if (self->byte_01()) {
                BLOCK(0x80120134, 2);
                CALL(resident_800518FC(self), 0x8012013C);
            }
            BLOCK(0x8012013C, 2);
            // Cleared after the worker has run, so a trigger lasts for one running call. A 3 that
            // arrives while a sequence is playing is dropped, not kept for later.
            self->trigger_byte() = 0;
        }
        WHEN(Life::ending_2, Life::ending) {
            BLOCK(0x80120144, 2);
            CALL(resident_8007A624(self), 0x8012014C);
        }
    leave:
        BLOCK(0x8012014C, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::sequence_chain

// behave calls both workers through Routine constants that hold addresses, so the address in this
// name, in the worker's ROUTINE line and in its constant must agree.
BODY(stage_z, func_8011FB88, stage_z::sequence_chain::variant_0_worker_body());
BODY(stage_z, func_8011FE08, stage_z::sequence_chain::variant_1_worker_body());
BODY(stage_z, func_8011FF44, stage_z::sequence_chain::behave());
