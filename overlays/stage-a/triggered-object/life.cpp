// The triggered object's lifecycle driver and its phase worker.
#include "game/compare_tree.h"
#include "overlays/stage-a/triggered-object/triggered_object.h"

using namespace stage_a::triggered_object;

namespace {

// Values of phase_05. run_first_phase leaves its phase by adding one, so second_phase has to
// follow first_phase directly.
enum Phase { choosing, first_phase, second_phase };
// Values of sub_phase_06 in the first phase. The second phase counts in the same byte with its own
// meanings, again from 0.
enum FirstSubPhase { wait_for_trigger, start_first_table, wait_for_first_table };
enum SecondSubPhase { start_second_part, wait_for_second_table };

constexpr int call_800519E0_a1 = 7, word_800ECFDC = 33, word_800ECFE0 = 34, call_80051B04_a1 = 33,
              call_80051B04_a2_7 = 7, call_80051B04_a2_6 = 6;
constexpr int set_up_heading = 1384;
/// What the worker writes to the completion byte once a table is started, and what the byte reads once it is done.
constexpr int completion_value_2 = 2, table_complete = 0xFF;
constexpr int scratch_value_21 = 21, trigger_z = 5800, progress_value_3 = 3, call_80031220_a0 = 2325;
constexpr Address table_80141814 = 0x80141814, own_state_table = 0x80149E30, first_phase_table = 0x80147E40,
                  second_phase_table = 0x80147EAC;

constexpr Routine phase_worker{0x8013D178};

constexpr Frame frame{32, 16, s0, s1, ra};
constexpr Ref<Actor> self{s0};

// behaviour tests byte_01 once the worker has returned, and a nonzero value there adds a call of
// resident_800518FC in the same pass.
Call set_byte_01_and_call_80077E7C() {
    self->byte_01() = true;
    return resident_80077E7C(self);
}

// The sub-phase is read once into v1 and one case is run for it, so a trigger seen in this call
// starts the table on the next call at the earliest.
Answer run_first_phase() {
    constexpr Int sub_phase{v1}, may_start{v0};

    SECTION(0x8013D1E8) {
        BLOCK(0x8013D1E8, 2);
        CALL(resident_8007778C(self), 0x8013D1F0, 4);
        sub_phase = self->sub_phase_06();
        RUN(0x8013D200, 0x8013D220, section::pass_short_tree_of_three(sub_phase));
        SELECT(sub_phase)
        WHEN(wait_for_trigger) {
            // The three tests must hold in the same call. With the other two met, a z of 5799
            // keeps waiting and 5800 moves on.
            IF (AT(0x8013D228, 6, !(main_actor->half_17E() & MainStatus::bits_8200)),
                AND(0x8013D240, 4, scratch_1F800207 == scratch_value_21),
                AND(0x8013D250, 6, ref_position->z() >= trigger_z))
                self->sub_phase_06() = start_first_table;
        }
        WHEN(start_first_table) {
            BLOCK(0x8013D268, 2);
            CALL(resident_8005308C(), 0x8013D270, 2);
            // may_start is v0, the answer of resident_8005308C. On zero the sub-phase stays as it
            // is, so the next call asks again.
            if (!may_start) return done();
            BLOCK(0x8013D278, 2);
            CALL(resident_80042354(1, 2), 0x8013D280, 4);
            CALL(resident_80040D68(self, first_phase_table), 0x8013D290, 4);
            // Replaces whatever the byte held, so that a 0xFF from before cannot pass for the end
            // of the table just started.
            self->completion_byte() = completion_value_2;
            ++self->sub_phase_06();
        }
        WHEN(wait_for_first_table) {
            BLOCK(0x8013D2A0, 2);
            CALL(resident_80041098(self), 0x8013D2A8, 4);
            if (self->completion_byte() != table_complete) return done();
            BLOCK(0x8013D2B8, 6);
            const u8 phase = self->phase_05();
            // The byte is 2 here, which SecondSubPhase does not have. Without the reset to 0 the
            // second phase would match neither of its cases and would not move on. The phase
            // itself goes from 1 to 2.
            self->sub_phase_06() = start_second_part;
            self->phase_05() = phase + 1;
        }
        return done();
    }
}

Answer run_second_phase() {
    SECTION(0x8013D2D0) {
        BLOCK(0x8013D2D0, 7);
        SELECT(self->sub_phase_06())
        WHEN(start_second_part) {
            BLOCK(0x8013D2EC, 5);
            if (scratch_1F800207 == scratch_value_21) {
                BLOCK(0x8013D300, 3);
                CALL(set_byte_01_and_call_80077E7C(), 0x8013D30C, 2);
            } else {
                BLOCK(0x8013D314, 2);
                CALL(resident_8007778C(self), 0x8013D31C);
            }
            BLOCK(0x8013D31C, 5);
            // Only the exact value 3 lets the second table start; a larger value waits just as a
            // smaller one does. While it waits, each call still makes one of the two calls above.
            if (progress_800BFA3B != progress_value_3) return done();
            BLOCK(0x8013D330, 3);
            CALL(spawn_companion(call_80031220_a0), 0x8013D33C, 6);
            // Has to come before any other call, because new_companion is the v0 in which the
            // spawn answers. On 0 no link is made and the phase carries on without a companion.
            link_companion(self);
            CALL(resident_80040D68(self, second_phase_table), 0x8013D354, 6);
            self->completion_byte() = completion_value_2;
            CALL(resident_80051B04(self->words_C0(word_D8), call_80051B04_a1, call_80051B04_a2_6), 0x8013D36C, 4);
            ++self->sub_phase_06();
        }
        WHEN(wait_for_second_table) {
            BLOCK(0x8013D37C, 3);
            CALL(set_byte_01_and_call_80077E7C(), 0x8013D388, 2);
            CALL(resident_80041098(self), 0x8013D390, 5);
            if (self->completion_byte() == table_complete) self->lifecycle_byte() = Life::end_state;
        }
        return done();
    }
}

// A return inside a phase section leaves only that section, so resident_8004190C is still called
// while a phase is waiting.
Answer phase_worker_body() {
    constexpr Int phase{v1};

    ROUTINE(0x8013D178, 10) {
        frame.open();
        self = a0, s1 = 1;
        phase = self->phase_05();
        RUN(0x8013D1A0, 0x8013D1C0, section::pass_short_tree_of_three(phase));
        SELECT(phase)
        WHEN(choosing) {
            BLOCK(0x8013D1C8, 8);
            // A nonzero byte skips the first phase and its table altogether. The chosen phase
            // begins on the next call, and sub-phase 0 is the first step of either one.
            self->phase_05() = progress_800BF8E2 ? second_phase : first_phase;
            self->sub_phase_06() = 0;
        }
        WHEN(first_phase) RUN(0x8013D1E8, 0x8013D2B8, run_first_phase());
        WHEN(second_phase) RUN(0x8013D2D0, 0x8013D390, run_second_phase());
        BLOCK(0x8013D3A4, 2);
        CALL(resident_8004190C(self), 0x8013D3AC, 5);
        return frame.ret();
    }
}

// A nonzero answer from resident_800519E0 returns before the lifecycle byte advances, so the next
// call tries the set-up again from its start.
Answer set_up() {
    constexpr Int answer{v0}, lifecycle_state{v1};

    SECTION(0x8013D410) {
        BLOCK(0x8013D410, 9);
        s1 = resource_ptr_table;
        CALL(resident_800519E0(self, call_800519E0_a1, resource_ptr_table[word_800ECFDC], table_80141814), 0x8013D434,
             2);
        if (answer) return done();
        BLOCK(0x8013D43C, 5);
        self->resource() = resource_ptr_table[word_800ECFE0];
        CALL(resident_80051B04(self->words_C0(word_D8), call_80051B04_a1, call_80051B04_a2_7), 0x8013D450, 6);
        CALL(resident_object_set_state_table(self, own_state_table, resident_800A3D18), 0x8013D468, 4);
        CALL(resident_80041718(self, code_0, 0), 0x8013D478, 12);
        lifecycle_state = self->lifecycle_byte();
        self->kind_active_byte() = 2;
        self->flag_byte() = 0;
        self->flag_29() = 0;
        self->half_54() = 0;
        self->heading() = set_up_heading;
        self->half_58() = 0;
        // The advance comes last, so an object leaves this state only with the fields above
        // written.
        self->lifecycle_byte() = lifecycle_state + 1;
        return done();
    }
}

// The lifecycle byte is read once, before a case is chosen. A new state written by set_up or by
// the second phase is therefore acted on in the next call.
Answer behaviour() {
    constexpr Int lifecycle_state{v1};

    ROUTINE(0x8013D3C0, 8) {
        frame.open();
        self = a0;
        lifecycle_state = self->lifecycle_byte();
        RUN(0x8013D3E0, 0x8013D408, section::pass_short_tree_of_four(lifecycle_state));
        SELECT(lifecycle_state)
        WHEN(Life::set_up) RUN(0x8013D410, 0x8013D478, set_up());
        WHEN(Life::running) {
            BLOCK(0x8013D4A8, 2);
            CALL(phase_worker(self), 0x8013D4B0, 4);
            if (self->byte_01()) {
                BLOCK(0x8013D4C0, 2);
                CALL(resident_800518FC(self), 0x8013D4C8, 2);
            }
        }
        WHEN(Life::end_state) {
            BLOCK(0x8013D4D0, 2);
            CALL(resident_8007A624(self), 0x8013D4D8);
        }
        BLOCK(0x8013D4D8, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8013D178, phase_worker_body());
BODY(stage_a, func_8013D3C0, behaviour());
