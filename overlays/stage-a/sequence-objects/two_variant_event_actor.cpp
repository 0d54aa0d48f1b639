// The two-variant event actor and its phase steps: each phase waits for a trigger, installs a state table, and runs it
// to its end.
#include "overlays/stage-a/sequence-objects/sequence_object.h"

namespace {

using namespace stage_a_sequence_objects;

enum EventVariant { variant_0, variant_1 };  // byte +0x03
enum Phase { phase_0, phase_1, phase_2 };    // +0x05: variant 0 has phases 0 to 2, variant 1 phases 0 and 1
// The step is kept in byte +0x06, and the phases share that one byte. A call moves it on by at
// most one: 0 to 1 when the wait is over, 1 to 2 when the table is installed. A finished run puts
// it back to 0, except in variant 0's phase 2, which changes the lifecycle byte instead.
enum Step { wait_for_trigger, install_table, run_table };

// Values of progress_800BFA4E.
constexpr int set_up_phase_2_from = 3, phase_0_trigger_from = 30, table_80145EE0_from = 40;

constexpr int value_16 = 16, value_18 = 18;
constexpr int a2_value_5 = 5, a2_value_6 = 6;                         // a2 of resident_80077C40
// The indexes count four-byte words from +0xC0: 0xC0 + 11 * 4 = 0xEC and 0xC0 + 12 * 4 = 0xF0.
constexpr int value_15 = 15, word_EC_index = 11, word_F0_index = 12;  // the words +0xEC and +0xF0
// The first three are the results count_progress_bytes stores in byte +0x7A. counted_bytes must
// equal the number of progress bytes tested there, or all_counted is chosen at the wrong count.
constexpr int none_counted = 19, some_counted = 20, all_counted = 21, counted_bytes = 4;

constexpr Address table_80145BC0 = 0x80145BC0, table_80145C50 = 0x80145C50;
constexpr Address table_80145C88 = 0x80145C88, table_80145D08 = 0x80145D08, table_80145D50 = 0x80145D50;
constexpr Address table_80145E80 = 0x80145E80, table_80145EC0 = 0x80145EC0, table_80145EE0 = 0x80145EE0;

constexpr Routine variant_0_phases{0x8012C118}, repeatable_phase{0x8012C3A4}, spawn_variant_5{0x80128D1C};

// Shared by the three routines here that use no saved register beyond s0 and s1. event_actor also
// writes s2, so it needs a larger frame of its own.
constexpr Frame step_frame{32, 16, s0, s1, ra};

// ---- variant 0 ----

Answer variant_0_phases_body() {
    constexpr Ref<Actor> self{s1};
    // phase and step are two names for register v1, so loading the step destroys the phase. Code
    // added after that point has to read byte +0x05 again. table is a2 because it is the third
    // argument of the install call.
    constexpr Int phase{v1}, step{v1}, phase_2_step{s0}, table{a2};

    ROUTINE(0x8012C118, 9) {
        step_frame.open();
        self = a0;
        phase = self->phase_05();
        RUN(0x8012C13C, 0x8012C160, section::pass_tree_of_three(phase));
        SELECT(phase)
        WHEN(phase_0) {
            BLOCK(0x8012C168, 5);
            a0 = area_number.address;  // 0x800BF871 and 0x800BF8F4 are reached from here until the next call
            s0 = progress_255;
            // This test comes before the step is looked at, so the change to phase 1 can happen in
            // the middle of a run. The step byte is left alone: if it was run_table, the next call
            // enters phase 1 at run_table and goes on polling the table that phase 0 installed.
            if (progress_800BF8F4 == progress_255) {
                BLOCK(0x8012C17C, 3);
                self->phase_05() = phase_1;
                progress_800BF871 = value_18;
                goto finish;
            }
            BLOCK(0x8012C188, 4);
            step = self->step_byte_06();
            RUN(0x8012C198, 0x8012C1BC, section::pass_tree_of_three(step));
            SELECT(step)
            WHEN(wait_for_trigger) goto await_trigger;
            WHEN(install_table) {
                BLOCK(0x8012C1C4, 6);
                self->step_byte_06() = run_table;
                // 255 was dealt with above, so the second table stands for the values 1 to 254.
                // The two PASS conditions below repeat this choice and have to change together
                // with it.
                table = progress_800BF8F4 == 0 ? table_80145BC0 : table_80145C50;
                PASS(0x8012C1DC, 5, word(table) == table_80145BC0);
                PASS(0x8012C1F0, 5, word(table) == table_80145C50);
                // Jumps into phase 1's install step, which makes the install call for both phases
                // with whatever table a2 holds.
                goto start_table_run;
            }
            WHEN(run_table) {
                BLOCK(0x8012C204, 2);
                CALL(resident_80041098(self), 0x8012C20C, 4);
                if (!table_run_over(self)) goto finish;
                BLOCK(0x8012C21C, 2);
                goto end_run;
            }
        }
        WHEN(phase_1) {
            BLOCK(0x8012C224, 4);
            step = self->step_byte_06();
            RUN(0x8012C234, 0x8012C254, section::pass_short_tree_of_three(step));
            SELECT(step)
            WHEN(wait_for_trigger) {
            // Phases 0 and 1 wait in the same way, so phase 0 jumps here. Only the step byte
            // changes, not the phase, and the table is installed on the next call.
            await_trigger:
                BLOCK(0x8012C25C, 4);
                if (self->trigger_byte() != trigger_3) goto finish;
                BLOCK(0x8012C26C, 2);
                self->step_byte_06() = install_table;
                // Jumps into phase 2's wait step, because the call that follows a trigger is the
                // same for the three phases.
                goto start_run;
            }
            WHEN(install_table) {
                BLOCK(0x8012C274, 7);
                self->step_byte_06() = run_table;
                // Phase 1 picks its table by a different progress byte from phase 0: 0 gives
                // table_80145C88, and anything else table_80145D08.
                table = progress_800BF938 == 0 ? table_80145C88 : table_80145D08;
                PASS(0x8012C290, 5, word(table) == table_80145C88);
                PASS(0x8012C2A4, 4, word(table) == table_80145D08);
            start_table_run:
                JOIN(0x8012C2B4, 2);
                CALL(resident_object_set_state_table(self, resident_8001B4DC, table), 0x8012C2BC, 3);
                self->table_run_status() = 1;
            }
            WHEN(run_table) {
                BLOCK(0x8012C2C8, 2);
                CALL(resident_80041098(self), 0x8012C2D0, 4);
                if (!table_run_over(self)) goto finish;
            // End of a run for phases 0 and 1. The phase byte stays as it is, so another trigger
            // plays the phase again, with its table chosen afresh from the progress byte.
            end_run:
                BLOCK(0x8012C2E0, 2);
                self->step_byte_06() = wait_for_trigger;
                CALL(resident_80042310(), 0x8012C2E8, 2);
            }
        }
        WHEN(phase_2) {
            BLOCK(0x8012C2F0, 4);
            // This phase keeps its step in s0, where phases 0 and 1 use v1.
            phase_2_step = self->step_byte_06();
            RUN(0x8012C300, 0x8012C320, section::pass_short_tree_of_three(phase_2_step));
            SELECT(phase_2_step)
            WHEN(wait_for_trigger) {
                BLOCK(0x8012C328, 4);
                if (self->trigger_byte() != trigger_3) goto finish;
                BLOCK(0x8012C338, 1);
                self->step_byte_06() = install_table;
            // Reached from the three wait steps, each of which has already stored install_table. A
            // jump from anywhere else would make the call without moving the step on.
            start_run:
                JOIN(0x8012C33C, 3);
                CALL(resident_80042354(1, 3), 0x8012C348, 2);
            }
            WHEN(install_table) {
                BLOCK(0x8012C350, 7);
                self->step_byte_06() = run_table;
                CALL(resident_object_set_state_table(self, resident_8001B4DC, table_80145D50), 0x8012C36C, 2);
                self->table_run_status() = 1;
            }
            WHEN(run_table) {
                BLOCK(0x8012C374, 2);
                CALL(resident_80041098(self), 0x8012C37C, 4);
                if (!table_run_over(self)) goto finish;
                BLOCK(0x8012C38C, 1);
                // Phase 2 plays once. In place of returning to the wait step it takes the actor
                // out of the running state, so event_actor stops calling the phase code.
                self->lifecycle_byte() = Life::state_3;
            }
        }
    finish:
        JOIN(0x8012C390, 5);
        return step_frame.ret();
    }
}

// ---- variant 1 ----

/// Variant 1's phase 0: its table runs once progress_800BFA4E is 30 or more. Leaves its new phase in v0, or 0.
Answer variant_1_phase_0(Ref<Actor> self, Int step) {
    // completed is register v0, which also carries the result out. A call made between setting it
    // and the test at decide could overwrite it.
    constexpr Int completed{v0};

    SECTION(0x8012C95C) {
        BLOCK(0x8012C95C, 4);
        step = self->step_byte_06();
        RUN(0x8012C96C, 0x8012C98C, section::pass_short_tree_of_three(step));
        SELECT(step)
        WHEN(wait_for_trigger) {
            // This wait looks at story progress and not at the trigger byte: at 29 the step stays
            // where it is, at 30 it moves on.
            IF (AT(0x8012C994, 6, progress_800BFA4E >= phase_0_trigger_from)) {
                BLOCK(0x8012C9AC, 2);
                self->step_byte_06() = install_table;
            }
        }
        WHEN(install_table) {
            BLOCK(0x8012C9B4, 8);
            self->step_byte_06() = run_table;
            CALL(resident_object_set_state_table(self, resident_8001B4DC, table_80145E80), 0x8012C9D4, 2);
            self->table_run_status() = 1;
        }
        WHEN(run_table) {
            BLOCK(0x8012C9DC, 2);
            CALL(resident_80041098(self), 0x8012C9E4, 4);
            if (table_run_over(self)) {
                BLOCK(0x8012C9F4, 2);
                // The step goes back to 0 before the phase is raised below, so phase 1 begins at
                // its own wait step on the next call.
                self->step_byte_06() = wait_for_trigger;
                CALL(resident_80042310(), 0x8012C9FC, 2);
                completed = true;
                goto decide;
            }
        }
        // Reached by the wait step, the install step and a run that is still going; these three
        // answer 0.
        BLOCK(0x8012CA04, 1);
        completed = false;
    decide:
        JOIN(0x8012CA08, 2);
        if (completed) {
            BLOCK(0x8012CA10, 5);
            // The phase is 0 on entry, so this stores 1 and leaves 1 in v0, which is how a
            // finished run is told from the 0 above.
            v0 = ++self->phase_05();
        }
        return done();
    }
}

// Counts how many of four neighbouring progress bytes are nonzero and turns the count into a value
// for byte +0x7A: 0 gives 19, 1 to 3 give 20, and 4 gives 21. Which of the bytes are set makes no
// difference.
Answer count_progress_bytes(Ref<Actor> self) {
    constexpr Int n{v1};

    SECTION(0x8012C480) {
        // Starts the count at 0 or 1 from the first byte, so n needs no clearing beforehand. The
        // three tests below can only add to it.
        n = progress_800BF8AC != 0;
        if (progress_800BF8AD) {
            BLOCK(0x8012C480, 1);
            ++n;
        }
        JOIN(0x8012C484, 4);
        if (progress_800BF8AE) {
            BLOCK(0x8012C494, 1);
            ++n;
        }
        JOIN(0x8012C498, 4);
        if (progress_800BF8AF) {
            BLOCK(0x8012C4A8, 1);
            ++n;
        }
        JOIN(0x8012C4AC, 2);
        // The four conditions follow the tests on n. With n = 0 only the first holds, with n = 2
        // the second and fourth, and with n = 4 the second and third.
        PASS(0x8012C4B4, 2, n == 0);
        PASS(0x8012C4BC, 2, n != 0);
        PASS(0x8012C4C4, 2, n == counted_bytes);
        PASS(0x8012C4CC, 1, n != 0 && n != counted_bytes);
        JOIN(0x8012C4D0, 1);
        self->byte_7A() = n == 0 ? none_counted : n == counted_bytes ? all_counted : some_counted;
        return done();
    }
}

/// Answers whether a table run has just ended.
Answer repeatable_phase_body() {
    constexpr Ref<Actor> self{s0};
    constexpr Int step{v1};

    ROUTINE(0x8012C3A4, 9) {
        step_frame.open();
        self = a0;
        step = self->step_byte_06();
        RUN(0x8012C3C8, 0x8012C3E8, section::pass_short_tree_of_three(step));
        SELECT(step)
        WHEN(wait_for_trigger) {
            // Anything but trigger_3 leaves the step unchanged. The trigger byte is cleared at the
            // end of event_actor's running branch, so the value has to be there when this step is
            // reached.
            IF (AT(0x8012C3F0, 4, self->trigger_byte() == trigger_3)) {
                BLOCK(0x8012C400, 4);
                self->step_byte_06() = install_table;
                CALL(resident_80042354(1, 3), 0x8012C410, 2);
            }
        }
        WHEN(install_table) {
            BLOCK(0x8012C418, 9);
            // s1 is a saved register under the MIPS calling convention, so the address outlives
            // the install call made below.
            s1 = area_number.address;
            self->step_byte_06() = run_table;
            // At 39 table_80145EC0 is installed and byte +0x7A keeps its old value. At 40
            // table_80145EE0 is installed and the byte is worked out again.
            if (progress_800BFA4E < table_80145EE0_from) {
                BLOCK(0x8012C43C, 5);
                CALL(resident_object_set_state_table(self, resident_8001B4DC, table_80145EC0), 0x8012C450, 2);
            } else {
                BLOCK(0x8012C458, 5);
                CALL(resident_object_set_state_table(self, resident_8001B4DC, table_80145EE0), 0x8012C46C, 5);
                // The count is taken at each install of this table, so a change in the progress
                // bytes shows at the next trigger and not during a run.
                RUN(0x8012C480, 0x8012C4D0, count_progress_bytes(self));
                JOIN(0x8012C4D4, 1);
            }
            JOIN(0x8012C4D8, 2);
            self->table_run_status() = 1;
        }
        WHEN(run_table) {
            BLOCK(0x8012C4E0, 2);
            CALL(resident_80041098(self), 0x8012C4E8, 4);
            if (table_run_over(self)) {
                BLOCK(0x8012C4F8, 2);
                CALL(resident_80042310(), 0x8012C500, 3);
                // Only the step is reset. The phase byte stays at its value, which is what lets
                // the same phase be triggered again and again.
                self->step_byte_06() = wait_for_trigger;
                v0 = true;
                goto finish;
            }
        }
        BLOCK(0x8012C50C, 1);
        // The wait step, the install step and an unfinished run answer false, so true is seen in
        // just the one call that ends a run.
        v0 = false;
    finish:
        JOIN(0x8012C510, 5);
        return step_frame.ret();
    }
}

// Does on its own what event_actor does in its variant 1 branch, without the resident calls and
// the trigger clearing that follow there. A change to the choice of phase belongs in both places.
Answer variant_1_phases() {
    constexpr Ref<Actor> self{s1};
    constexpr Int phase{v1};

    ROUTINE(0x8012C928, 9) {
        step_frame.open();
        self = a0;
        phase = self->phase_05();
        // For a phase above 1 neither branch runs and this 1 stays in v0. The other phases replace
        // it with their own result.
        v0 = 1;
        PASS(0x8012C94C, 2, phase != phase_0);
        PASS(0x8012C954, 2, phase > phase_1);
        SELECT(phase)
        WHEN(phase_0) RUN(0x8012C95C, 0x8012CA10, variant_1_phase_0(self, s0));
        WHEN(phase_1) {
            BLOCK(0x8012CA24, 2);
            CALL(repeatable_phase(self), 0x8012CA2C);
        }
        BLOCK(0x8012CA2C, 5);
        return step_frame.ret();
    }
}

// ---- the driver ----

/// Variant 1 calls resident_80051B04 on the words +0xEC and +0xF0, with a2 by progress_800BFA48.
Answer call_80051B04_by_progress_byte(Ref<Actor> self) {
    constexpr Int w{v1}, second_value{a2};

    SECTION(0x8012C670) {
        BLOCK(0x8012C670, 5);
        w = progress_800BFA48;
        PASS(0x8012C6A0, 2, w != 0);
        // Each case makes the first call itself and leaves the second to the shared end. The pairs
        // passed in a2 are 15 and 16 for 0, 19 and 20 for 1, and 17 and 18 for larger values.
        SELECT(w)
        WHEN(0) {
            BLOCK(0x8012C684, 3);
            CALL(resident_80051B04(self->words_C0(word_EC_index), value_15, 15), 0x8012C690, 4);
            // Set after the first call and not before, because a2 is an argument register that a
            // call may overwrite.
            second_value = 16;
        }
        WHEN(1) {
            BLOCK(0x8012C6A8, 4);
            CALL(resident_80051B04(self->words_C0(word_EC_index), value_15, 19), 0x8012C6B8, 4);
            second_value = 20;
        }
        else {
            BLOCK(0x8012C6C8, 3);
            CALL(resident_80051B04(self->words_C0(word_EC_index), value_15, 17), 0x8012C6D4, 3);
            second_value = 18;
        }
        JOIN(0x8012C6E0, 2);
        // The last call returns to 0x8012C6E8, the block with which set_up goes on after this
        // section.
        return leave_to_callee(resident_80051B04(self->words_C0(word_F0_index), value_15, second_value), 0x8012C6E8);
    }
}

Answer set_up(Ref<Actor> self) {
    constexpr Int unfinished{v0}, a2_value{a2}, variant{v1};  // in the driver's register

    SECTION(0x8012C580) {
        BLOCK(0x8012C580, 7);
        s1 = resource_ptr_table;
        CALL(shared_set_up(self), 0x8012C59C, 2);
        // A nonzero answer ends the pass before the lifecycle byte is raised, so the next call
        // comes back to set-up and tries again. Nothing below has been done by then.
        if (unfinished) return done();
        BLOCK(0x8012C5A4, 22);
        {
            // The resource, the lifecycle state and the variant are read between the stores, as the game's code reads
            // them.
            const u32 resource = resource_ptr_table[shared_resource_word];
            self->kind_active_byte() = kind_active_9;
            set_halves_80_to_86(self, 60, 120, 80, 144);
            const u8 lifecycle = self->lifecycle_byte();
            set_halfwords_b8_to_bc(self);
            clear_halfwords_54_and_58(self);
            self->resource() = resource;
            variant = self->variant();
            // Moves the actor out of the set-up state, so the stores here and the phase choice
            // below are made once.
            self->lifecycle_byte() = lifecycle + 1;
        }
        if (variant == variant_0) {
            BLOCK(0x8012C5FC, 7);
            // Progress of 3 or more starts variant 0 in its closing phase 2, with its own heading
            // and a2 = 6. Lower values start it in phase 0 with a2 = 5.
            if (progress_800BFA4E >= set_up_phase_2_from) {
                BLOCK(0x8012C618, 9);
                self->phase_05() = phase_2;
                self->heading() = 3328;
                a2_value = a2_value_6;
                goto call_80077C40;
            }
            BLOCK(0x8012C63C, 5);
            self->phase_05() = phase_0;
            // Either condition is enough for heading 3840. If both fail, control drops to the
            // half_turn store that variant 1 uses too.
            IF (progress_800BF871 == value_16, OR(0x8012C650, 4, progress_800BF8F4 == progress_255)) {
                BLOCK(0x8012C660, 2);
                self->heading() = 3840;
                // Jumps past the half_turn store, which would otherwise replace the heading just
                // set.
                goto a2_is_5;
            }
            BLOCK(0x8012C668, 2);
        } else {
            RUN(0x8012C670, 0x8012C6E0, call_80051B04_by_progress_byte(self));
            BLOCK(0x8012C6E8, 5);
            // 255 means that phase 0 is skipped: the actor starts in the repeatable phase 1, at a
            // fixed place.
            if (progress_800BF938 != progress_255) {
                BLOCK(0x8012C6FC, 2);
                self->phase_05() = phase_0;
            } else {
                BLOCK(0x8012C704, 7);
                self->phase_05() = phase_1;
                place(self, 14141, -8912, 6020);
            }
            JOIN(0x8012C720, 1);
        }
        JOIN(0x8012C724, 1);
        self->heading() = half_turn;
    a2_is_5:
        JOIN(0x8012C728, 4);
        a2_value = a2_value_5;
    call_80077C40:
        JOIN(0x8012C738, 2);
        CALL(resident_80077C40(self, resident_8001B4DC, a2_value), 0x8012C740, 3);
        // Done last, so the first running pass does not find a trigger left over from set-up.
        clear_trigger_byte_and_flag_29(self);
        return done();
    }
}

Answer event_actor() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<Actor> self{s0};
    // Three names for register v1, each loaded after the one before has served its purpose.
    // Reading lifecycle after variant is loaded would give the variant.
    constexpr Int lifecycle{v1}, variant{v1}, phase{v1};

    ROUTINE(0x8012C524, 10) {
        frame.open();
        self = a0;
        s2 = 1;
        lifecycle = self->lifecycle_byte();
        RUN(0x8012C54C, 0x8012C578, section::pass_tree_of_four(lifecycle));
        SELECT(lifecycle)
        WHEN(Life::set_up) RUN(0x8012C580, 0x8012C740, set_up(self));
        WHEN(Life::running) {
            BLOCK(0x8012C74C, 4);
            variant = self->variant();
            PASS(0x8012C75C, 2, variant != variant_0);
            PASS(0x8012C764, 2, variant > variant_1);
            // A variant above 1 runs no phase code, but it still gets the three resident calls and
            // the trigger clearing below.
            SELECT(variant)
            WHEN(variant_0) {
                BLOCK(0x8012C76C, 2);
                CALL(variant_0_phases(self), 0x8012C774, 2);
            }
            WHEN(variant_1) {
                BLOCK(0x8012C77C, 4);
                phase = self->phase_05();
                PASS(0x8012C78C, 2, phase != phase_0);
                PASS(0x8012C794, 2, phase > phase_1);
                SELECT(phase)
                WHEN(phase_0) RUN(0x8012C79C, 0x8012C850, variant_1_phase_0(self, s1));
                WHEN(phase_1) {
                    BLOCK(0x8012C864, 2);
                    // The answer about a finished run is not used here.
                    CALL(repeatable_phase(self), 0x8012C86C);
                }
            }
            BLOCK(0x8012C86C, 2);
            CALL(resident_8007778C(self), 0x8012C874, 2);
            CALL(resident_8004190C(self), 0x8012C87C, 2);
            CALL(resident_800518FC(self), 0x8012C884, 2);
            // Cleared after the phase code has had its one chance to read it. A trigger that comes
            // while a table is running is therefore dropped, not kept for the next wait step.
            self->trigger_byte() = 0;
        }
        WHEN(Life::hand_over) {
            BLOCK(0x8012C88C, 2);
            CALL(resident_8007A624(self), 0x8012C894);
        }
        BLOCK(0x8012C894, 6);
        return frame.ret();
    }
}

// ---- small routines that answer 1 ----

Answer spawn_wrapper() {
    constexpr Frame frame{24, 16, ra};

    ROUTINE(0x8012C8AC, 4) {
        frame.open();
        // Whatever the call leaves in v0 is replaced by the fixed answer 1.
        CALL(spawn_variant_5(), 0x8012C8BC, 4);
        return frame.ret(answer_1);
    }
}

Answer set_byte_7A_by_progress_byte() {
    constexpr Ref<Actor> self{a0};
    constexpr Int progress_value{v1};

    ROUTINE(0x8012C8CC, 5) {
        progress_value = progress_800BFA48;
        PASS(0x8012C8E0, 3, progress_value != 0);
        PASS(0x8012C8EC, 2, progress_value == 1);
        PASS(0x8012C8F4, 1, progress_value > 1);
        JOIN(0x8012C8F8, 3);
        // 0 gives 1, 1 gives 2, and 2 or more gives 3. This is the byte that count_progress_bytes
        // fills with 19 to 21, so the later of the two writers wins.
        self->byte_7A() = min(progress_value, 2) + 1;
        return ret(answer_1);
    }
}

// The flag byte is main_actor's +0x1FE.
Answer set_flag_byte() {
    // Works on the record behind record_800E8008 and not on an actor passed in a0. The answer is 1
    // here and in clear_flag_byte, so it does not tell the state of the flag.
    ROUTINE(0x8012C904, 5) {
        record_800E8008->flag_byte_1FE() = true;
        return ret(answer_1);
    }
}

Answer clear_flag_byte() {
    ROUTINE(0x8012C918, 4) {
        record_800E8008->flag_byte_1FE() = false;
        return ret(answer_1);
    }
}

}  // namespace

// Each name carries the address given to ROUTINE in its body, and the two must agree. The
// functions built on SECTION have no entry here because they run inside these routines.
BODY(stage_a, func_8012C118, variant_0_phases_body());
BODY(stage_a, func_8012C3A4, repeatable_phase_body());
BODY(stage_a, func_8012C524, event_actor());
BODY(stage_a, func_8012C8AC, spawn_wrapper());
BODY(stage_a, func_8012C8CC, set_byte_7A_by_progress_byte());
BODY(stage_a, func_8012C904, set_flag_byte());
BODY(stage_a, func_8012C918, clear_flag_byte());
BODY(stage_a, func_8012C928, variant_1_phases());
