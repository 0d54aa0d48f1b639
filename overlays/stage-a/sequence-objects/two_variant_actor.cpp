// The two-variant actor: variant 0 waits for bit 0x40 of a progress byte, runs one table and becomes variant 1;
// variant 1 waits for its trigger byte to read 3 and runs two tables one after the other.
#include "overlays/stage-a/sequence-objects/sequence_object.h"

namespace {

using namespace stage_a_sequence_objects;

// Runs an actor whose variant selects one of two small phase machines. Each machine waits in phase
// 0 for its condition, starts a sequence table and moves to phase 1, then advances the table on
// each run until its status reads finished. The machines only answer that they are done; the
// routine around them returns the phase to 0, which lets variant 1 begin by waiting after variant
// 0 has ended. One routine does this along with set-up and hand-over, and two more each drive a
// single machine.
enum Variant { variant_0, variant_1 };
// The two variants share this byte, and a phase above 1 does nothing in either waiting step.
enum Phase { waiting_for_trigger, running_table };
enum TableStep { first_table, second_table };  // variant 1's phase 1

// Decides the first variant at set-up and later releases a waiting variant 0.
constexpr int variant_bit = 0x40;  // in progress_800BFA46
// The first two go to resident_80041718, one for each variant; the 5 for byte +0x7B is stored for
// both.
constexpr int variant_0_argument = 8, variant_1_argument = 5, byte_7B_value = 5, value_19 = 19;
constexpr Address variant_0_table = 0x80145B34, second_table_address = 0x80145B24;

// Only a zero answer from shared_set_up lets it go on. Otherwise the lifecycle byte stays as it is
// and the next run starts set-up over.
Answer set_up(Ref<Actor> self) {
    constexpr Int unfinished{v0};

    SECTION(0x8012BCA0) {
        BLOCK(0x8012BCA0, 7);
        CALL(shared_set_up(self), 0x8012BCBC, 2);
        if (unfinished) return done();
        BLOCK(0x8012BCC4, 7);
        self->resource() = resource_ptr_table[shared_resource_word];
        CALL(resident_object_set_state_table(self, resident_8001B4DC, resident_800A3D18), 0x8012BCE0, 22);
        self->byte_7B() = byte_7B_value;
        self->kind_active_byte() = kind_active_9;
        set_halves_80_to_86(self, 90, 180, 80, 144);
        set_halfwords_b8_to_bc(self);
        // A set bit means that variant 0's table is not played at all: the actor starts as variant
        // 1, at coordinates given here. Without it only the heading is set and the position is
        // kept.
        if (!(progress_800BFA46 & variant_bit)) {
            BLOCK(0x8012BD38, 5);
            self->variant() = variant_0;
            self->heading() = half_turn;
            CALL(resident_80041718(self, variant_0_argument, 0), 0x8012BD4C, 2);
        } else {
            BLOCK(0x8012BD54, 11);
            self->heading() = quarter_turn;
            place(self, 18017, -6964, 4304);
            CALL(resident_80041718(self, variant_1_argument, 0), 0x8012BD80, 1);
            self->variant() = variant_1;
        }
        JOIN(0x8012BD84, 6);
        clear_trigger_byte_and_flag_29(self);
        // Raised only once every field is filled, so the running branch does not meet a
        // half-prepared actor.
        ++self->lifecycle_byte();
        return done();
    }
}

/// Variant 0's phases. Answers whether its table is done and it has become variant 1.
Answer variant_0_phases(Ref<Actor> self, Int phase) {
    SECTION(0) {
        PASS(0x00, 2, phase != waiting_for_trigger);
        PASS(0x08, 2, phase > running_table);
        SELECT(phase)
        WHEN(waiting_for_trigger) {
            BLOCK(0x10, 2);
            CALL(resident_8007778C(self), 0x18, 6);
            // The phase stays 0 until a run finds the bit set. From then on only the table's
            // status counts.
            if (!(progress_800BFA46 & variant_bit)) return done(false);
            BLOCK(0x30, 3);
            CALL(resident_80040D68(self, variant_0_table), 0x3C, 6);
            self->table_run_status() = sequence_status_2;
            ++self->phase_05();
        }
        WHEN(running_table) {
            BLOCK(0x54, 2);
            self->byte_01() = true;
            CALL(resident_80077E7C(self), 0x5C, 2);
            CALL(resident_80041098(self), 0x64, 4);
            if (!table_run_over(self)) return done(false);
            BLOCK(0x74, 2);
            // Changes the variant but not the phase, which is still 1; the answer true tells the
            // caller to clear it.
            self->variant() = variant_1;
            return done(true);
        }
        return done(false);
    }
}

/// Variant 1's phase 0. The two copies differ in the length of the last block.
Answer variant_1_phase_0(Ref<Actor> self, Int phase, int last_count) {
    // The count differs because the code that follows starts at a different distance: 0x8012BE98
    // plus 5 words of four bytes is 0x8012BEAC, and 0x8012C07C plus 6 words is 0x8012C094.
    SECTION(0) {
        PASS(0x00, 2, phase != waiting_for_trigger);
        PASS(0x08, 2, phase > running_table);
        if (phase != waiting_for_trigger) return done();
        BLOCK(0x10, 2);
        CALL(resident_8007778C(self), 0x18, 4);
        // A trigger of 2 or any other value leaves the actor waiting.
        if (self->trigger_byte() != trigger_3) return done();
        BLOCK(0x28, 2);
        CALL(resident_80042354(1, 3), 0x30, 4);
        CALL(resident_80040D68(self, resident_800A3CF0), 0x40, last_count);
        self->table_run_status() = sequence_status_2;
        // The step still reads second_table after an earlier pair of tables, and without this
        // store the first table's end would be taken for the end of both.
        self->step_06() = first_table;
        self->phase_05() = running_table;
        return done();
    }
}

/// Variant 1's phase 1: the first table and then the second. Answers whether both are done.
Answer variant_1_phase_1(Ref<Actor> self) {
    constexpr Int step{v1};

    // Its offsets are added to the caller's base: the table start at 0x54 is 0x8012BF00 from
    // 0x8012BEAC and 0x8012C0E8 from 0x8012C094.
    SECTION(0) {
        BLOCK(0x00, 2);
        self->byte_01() = true;
        CALL(resident_80077E7C(self), 0x08, 2);
        CALL(resident_80041098(self), 0x10, 4);
        if (!table_run_over(self)) return done(false);
        BLOCK(0x20, 4);
        step = self->step_06();
        PASS(0x30, 2, step != first_table);
        PASS(0x38, 2, step > second_table);
        // Reached only when a table has finished. After the second one this answers true; for a
        // step above 1 it answers false and the phase remains 1.
        if (step != first_table) return done(step == second_table);
        BLOCK(0x40, 5);
        self->byte_7A() = value_19;
        CALL(resident_80040D68(self, second_table_address), 0x54, 4);
        // Replaces the finished status that has just ended the first table. table_run_over goes by
        // this status alone, so a leftover value would end the second table at once.
        self->table_run_status() = sequence_status_2;
        self->step_06() = second_table;
        return done(false);
    }
}

// The variant is read once, so when variant 0 finishes, variant 1's first step comes in the next
// run.
Answer two_variant_actor() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<Actor> self{s0};
    constexpr Int lifecycle{s2}, phase{s1}, variant{v1};

    ROUTINE(0x8012BC44, 10) {
        frame.open();
        self = a0;
        lifecycle = self->lifecycle_byte();
        RUN(0x8012BC6C, 0x8012BC98, section::pass_tree_of_four(lifecycle));
        SELECT(lifecycle)
        WHEN(Life::set_up) RUN(0x8012BCA0, 0x8012BD84, set_up(self));
        WHEN(Life::running) {
            BLOCK(0x8012BD9C, 4);
            variant = self->variant();
            PASS(0x8012BDAC, 2, variant != variant_0);
            PASS(0x8012BDB4, 2, variant > variant_1);
            SELECT(variant)
            WHEN(variant_0) {
                BLOCK(0x8012BDBC, 4);
                phase = self->phase_05();
                RUN(0x8012BDCC, 0x8012BE40, variant_0_phases(self, phase));
            }
            WHEN(variant_1) {
                BLOCK(0x8012BE48, 4);
                phase = self->phase_05();
                RUN(0x8012BE58, 0x8012BE98, variant_1_phase_0(self, phase, 5));
                // phase still holds what was read before the call above, so a table started just
                // now is not advanced in the same run. Without the jump, the test below would take
                // the waiting step's answer for a finished pair.
                if (phase != running_table) goto phase_tail;
                RUN(0x8012BEAC, 0x8012BF00, variant_1_phase_1(self));
            }
            else goto closing_call;
            // This is the answer of whichever machine ran last: variant 0's phases or variant 1's
            // phase 1.
            if (passed()) {
                BLOCK(0x8012BF10, 1);
                self->phase_05() = waiting_for_trigger;
            }
        phase_tail:
            JOIN(0x8012BF14, 2);
            CALL(resident_8004190C(self), 0x8012BF1C);
        closing_call:
            // Any other variant joins here and skips resident_8004190C. Both running phases set
            // byte +0x01, so the call below is made on each of their runs.
            BLOCK(0x8012BF1C, 4);
            if (self->byte_01()) {
                BLOCK(0x8012BF2C, 2);
                CALL(resident_800518FC(self), 0x8012BF34);
            }
            BLOCK(0x8012BF34, 2);
            // The trigger is good for one run only; a 3 stored while tables are running does not
            // start them again afterwards.
            self->trigger_byte() = 0;
        }
        WHEN(Life::hand_over) {
            BLOCK(0x8012BF3C, 2);
            CALL(resident_8007A624(self), 0x8012BF44);
        }
        BLOCK(0x8012BF44, 6);
        return frame.ret();
    }
}

constexpr Frame step_frame{32, 16, s0, s1, ra};

// Drives variant 0's machine by itself. The caller must know that the variant is 0, as it is not
// tested, and a finished table still changes it to 1.
Answer variant_0_phase_machine() {
    constexpr Ref<Actor> self{s1};
    constexpr Int phase{s0};

    ROUTINE(0x8012BF5C, 9) {
        step_frame.open();
        self = a0;
        phase = self->phase_05();
        RUN(0x8012BF80, 0x8012BFF4, variant_0_phases(self, phase));
        if (passed()) self->phase_05() = waiting_for_trigger;
        JOIN(0x8012BFFC, 2);
        CALL(resident_8004190C(self), 0x8012C004, 5);
        return step_frame.ret();
    }
}

// Drives variant 1's machine by itself. The trigger byte is not cleared here, so a 3 that remains
// after the second table starts the pair again.
Answer variant_1_phase_machine() {
    constexpr Ref<Actor> self{s0};
    constexpr Int phase{s1};

    ROUTINE(0x8012C018, 9) {
        step_frame.open();
        self = a0;
        phase = self->phase_05();
        RUN(0x8012C03C, 0x8012C07C, variant_1_phase_0(self, phase, 6));
        // Tests the phase as it was on entry, which puts the first advance of a new table in the
        // run after its start.
        if (phase == running_table) {
            RUN(0x8012C094, 0x8012C0E8, variant_1_phase_1(self));
            if (passed()) {
                BLOCK(0x8012C0F8, 1);
                self->phase_05() = waiting_for_trigger;
            }
        }
        JOIN(0x8012C0FC, 2);
        CALL(resident_8004190C(self), 0x8012C104, 5);
        return step_frame.ret();
    }
}

}  // namespace

// The three entries stand side by side: the first contains both machines and does not go through
// the other two.
BODY(stage_a, func_8012BC44, two_variant_actor());
BODY(stage_a, func_8012BF5C, variant_0_phase_machine());
BODY(stage_a, func_8012C018, variant_1_phase_machine());
