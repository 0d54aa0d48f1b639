// The inner routines of placed actors 3 and 4: each waits for 3 in its flag byte, starts a first sequence and then,
// each time a sequence has finished, runs one sub-state step.
#include "overlays/stage-b/placed-actors/placed_actor_3.h"

namespace stage_b::placed {
namespace {

// Each actor rests in waiting until its flag byte holds 3; start_state_0_sequence then starts a
// sequence, sets the sub-state to 0 and raises the state by 1. In the sequence state, the end of a
// sequence runs the step chosen by the sub-state, which as a rule starts another table and stores
// the next sub-state. Actor 3 finds its step through a jump table and counts upwards, while actor
// 4 has three sub-states and names its follow-up in next_sub_state. Both can return to waiting,
// and actor 3 also has an end step.
enum InnerState { waiting, sequence };
constexpr int flag_value_3 = 3;  // in the flag byte +0x2B

constexpr Frame frame{32, 16, s0, s1, ra};
// Carries the chosen table from a branch to the resident_80040D68 call behind the join. It is a1,
// the second argument register, so no other call may come between.
constexpr Int sequence_table{a1};

// The state goes from waiting to sequence by adding 1, and the sub-state is reset so that a
// restart does not resume where the last run stopped.
Answer start_state_0_sequence(Ptr<Actor> self, Address state_0_table) {
    SECTION(0x80136634) {
        CALL(resident_80042354(1, 1), 0x80136634, 4);
        CALL(resident_80040D68(self, state_0_table), 0x80136644, 7);
        const u8 state = self->state();  // read again, before the stores
        mark_sequence_status_2(self);
        self->sub_state() = 0;
        self->state() = u8(state + 1);
        return done();
    }
}

// ---- placed actor 3 ----

constexpr Ref<PlacedActor3> actor_3{s0};
// The valid sub-states for a step are 0 to 4. inner_routine_3 checks this before
// run_sub_state_step uses the value as a table index, and the step itself does not check again.
constexpr int sub_state_count = 5, swing_sub_state = 3;  // sub-states
constexpr int marker_15 = 15, marker_16 = 16;            // in the marker bytes
constexpr Table<u32> pair_substate_table{0x8010A2E8};

// The two marker bytes change together. actor_3 must already hold the actor, since the function
// takes no pointer.
void set_markers(int value) {
    actor_3->marker_08() = value;
    actor_3->marker_09() = value;
}

// Leaves its choice in sequence_table and starts nothing itself. The order of the tests matters:
// with progress_800BFAE1 set, sequence_stage is neither tested nor changed.
Answer choose_start_table() {
    constexpr Address table_stage_0 = 0x80141E30, table_stage_set = 0x80141EC0, table_progress_set = 0x80141ED8;

    SECTION(0x801366C0) {
        if (progress_800BFAE1) {
            BLOCK(0x801366C0, 3);
            sequence_table = table_progress_set;
        } else IF (AT(0x801366CC, 4, sequence_stage != stage_0)) {
            BLOCK(0x801366DC, 2);
            sequence_table = table_stage_set;
        } else {
            BLOCK(0x801366E4, 4);
            sequence_table = table_stage_0;
            // Makes table_stage_0 a one-time choice as long as nothing sets sequence_stage back;
            // later runs take table_stage_set.
            sequence_stage = stage_1;
        }
        JOIN(0x801366F4, 2);
        return done();
    }
}

/// Runs the sub-state step once a sequence has finished. Fails after the end step.
Answer run_sub_state_step(Int sub_state) {
    constexpr Address attach_table = 0x80141F50, table_80142078 = 0x80142078, table_80142098 = 0x80142098;
    constexpr Ref<Actor> record_860{v1};

    SECTION(0x8013668C) {
        BLOCK(0x8013668C, 7);
        // Three of the five cases end with a table in sequence_table and share the tail. The other
        // two return on their own paths.
        JUMP(pair_substate_table[sub_state])
        CASE(0x801366A8, 6) RUN(0x801366C0, 0x801366F4, choose_start_table());
        CASE(0x801366FC, 5) {
            if (progress_800BF8C8 != progress_255) {
                BLOCK(0x80136740, 2);
                // Ends the chain without starting a table. The sub-state is left as it is, which
                // does no harm because start_state_0_sequence writes 0 before the next use.
                actor_3->state() = waiting;
                return done();
            }
            BLOCK(0x80136710, 3);
            CALL(resident_80040D68(actor_3, attach_table), 0x8013671C, 9);
            const u32 attached = partner_ptr;  // both are read before the stores
            const u8 sub_state = actor_3->sub_state();
            mark_sequence_status_2(actor_3);
            // Stores the value that partner_ptr had after the call above; later changes of
            // partner_ptr do not reach the actor.
            actor_3->attached() = attached;
            actor_3->sub_state() = u8(sub_state + 1);
            return done();
        }
        CASE(0x80136748, 4) sequence_table = table_80142078;
        CASE(0x80136758, 3) sequence_table = table_80142098;
        CASE(0x80136784, 6) {
            record_860 = progress_800BF860;
            // With a null record, the two stores to it are left out and the end step still
            // completes for actor 3.
            if (record_860) {
                BLOCK(0x8013679C, 5);
                record_860->main_state() = Life::state_2;
                progress_800BF860->state() = 0;
            }
            JOIN(0x801367B0, 4);
            actor_3->main_state() = Life::idle;
            // Tells inner_routine_3 to go straight to markers_16, so neither resident call of the
            // tail runs after the end step.
            return done(false);
        }
        END_JUMP
        JOIN(0x80136764, 2);
        CALL(resident_80040D68(actor_3, sequence_table), 0x8013676C, 6);
        const u8 sub_state = actor_3->sub_state();  // read before the sequence status is stored
        mark_sequence_status_2(actor_3);
        // The caller reads this value again at once: a step that stores 3 is followed by swing()
        // in the same call.
        actor_3->sub_state() = u8(sub_state + 1);
        return done();
    }
}

// Runs once per call while the sub-state is 3. y is computed from the fixed y_7100, so earlier
// swings leave no remainder in it.
Answer swing() {
    constexpr int swing_step = 32, swing_divisor = 64;
    constexpr Int sine{v0};

    SECTION(0x801367D0) {
        BLOCK(0x801367D0, 7);
        CALL(resident_sin(actor_3->swing_angle() += swing_step), 0x801367EC, 2);
        // Negative values take an extra step, as division by 64 rounds towards zero. A sine of -65
        // must give -1; shifting right by 6 alone would give -2.
        PASS(0x801367F4, 1, sine < 0);
        JOIN(0x801367F8, 21);
        actor_3->y() = y_7100 + sine / swing_divisor;
        // Placed after the store to y so that it runs with this call's height.
        carry_attached(actor_3);
        return done();
    }
}

/// The tail: the marker bytes are 16 around the two resident calls, then 15 when +0x47 is 0.
Answer inner_routine_3() {
    constexpr Address state_0_table = 0x80141E20;
    // The two share v1: once sub_state has been read, the state is gone.
    constexpr Int state{v1}, sub_state{v1};

    ROUTINE(0x801365DC, 9) {
        frame.open();
        actor_3 = a0;
        state = actor_3->state();
        PASS(0x80136600, 2, state != waiting);
        SELECT(state)
        WHEN(waiting) {
            BLOCK(0x80136610, 2);
            CALL(resident_8007778C(actor_3), 0x80136618, 4);
            // With another value the actor stays in waiting but still runs through the tail.
            if (actor_3->flag_byte() == flag_value_3) {
                BLOCK(0x80136628, 3);
                RUN(0x80136634, 0x80136644, start_state_0_sequence(actor_3, state_0_table));
            }
        }
        WHEN(sequence) {
            BLOCK(0x80136660, 2);
            actor_3->byte_01() = true;
            CALL(resident_80077E7C(actor_3), 0x80136668, 4);
            // The left-hand test comes first, so during a sequence the sub-state is not read here
            // and no step runs.
            IF (sequence_status_awaited(actor_3),
                AND(0x80136678, 5, (sub_state = actor_3->sub_state()) < sub_state_count)) {
                RUN(0x8013668C, 0x801367B0, run_sub_state_step(sub_state));
                if (!passed()) goto markers_16;
            }
            BLOCK(0x801367C0, 1);
            // Needed on both ways in: a step may just have changed the value, and with a sequence
            // still running it has not been read in this call.
            sub_state = actor_3->sub_state();
            JOIN(0x801367C4, 3);
            if (sub_state != swing_sub_state) goto tail;
            RUN(0x801367D0, 0x801367F8, swing());
        }
        else {
            BLOCK(0x80136608, 2);
            goto tail;
        }
        JOIN(0x8013684C, 1);
    tail:
        JOIN(0x80136850, 1);
        s1 = marker_16;
        JOIN(0x80136854, 3);
        // Restores 16 before the calls, because the previous call may have left 15 in both bytes.
        set_markers(marker_16);
        CALL(resident_80041098(actor_3), 0x80136860, 2);
        CALL(resident_8004190C(actor_3), 0x80136868, 4);
        if (!actor_3->value_47()) {
            BLOCK(0x80136878, 3);
            set_markers(marker_15);
        } else {
        // Second entry for the failed end step, which bypasses the test of value_47().
        markers_16:
            BLOCK(0x80136884, 2);
            set_markers(marker_16);
        }
        JOIN(0x8013688C, 5);
        return frame.ret();
    }
}

// ---- placed actor 4 ----

constexpr Ref<PlacedActor> actor_4{s1};
// Lives in v0, where calls return their results, so choose_table and run_sub_state_step_4 assign
// it after resident_80040D68.
constexpr Int next_sub_state{v0};

// The order of the values counts: from choice, the path with bit 0x40 adds 1 and so arrives at
// back_to_state_0, while the other path names second_table outright.
enum Actor4SubState { choice, back_to_state_0, second_table };

/// Bits of progress_800BFA07.
enum Actor4Bit { bit_0x04 = 0x04, bit_0x10 = 0x10, bit_0x40 = 0x40 };

/// Chooses the next table by bits 0x40, 0x04 and 0x10 of progress_800BFA07, and sets `next_sub_state`.
Answer choose_table() {
    constexpr Address table_bit_0x40 = 0x801420C0, table_bit_0x04_clear = 0x801420F0, table_bit_0x04_set = 0x80142180;
    constexpr Int flags{v1}, parameter{v0};

    SECTION(0x80136BB4) {
        BLOCK(0x80136BB4, 6);
        flags = progress_800BFA07;
        // With the byte at 0x00, the first pass stores 0x04 and uses table_bit_0x04_clear; the
        // second finds 0x04 and uses table_bit_0x04_set. With 0x40 the other half applies: 0x44
        // becomes 0x54 and the parameter is 6, then 7 from the next pass on.
        if (!(flags & bit_0x40)) {
            BLOCK(0x80136BCC, 3);
            if (!(flags & bit_0x04)) {
                BLOCK(0x80136BD8, 6);
                progress_800BFA07 = flags | bit_0x04;
                sequence_table = table_bit_0x04_clear;
            } else {
                BLOCK(0x80136BF0, 4);
                actor_4->sequence_parameter() = 5;
                sequence_table = table_bit_0x04_set;
            }
            JOIN(0x80136C00, 2);
            CALL(resident_80040D68(actor_4, sequence_table), 0x80136C08, 2);
            next_sub_state = second_table;
            return done();
        }
        BLOCK(0x80136C10, 2);
        if (!(flags & bit_0x10)) {
            BLOCK(0x80136C18, 4);
            progress_800BFA07 = flags | bit_0x10;
            parameter = 6;
        } else {
            BLOCK(0x80136C28, 1);
            parameter = 7;
        }
        JOIN(0x80136C2C, 5);
        // Written before the table is started. Both parameters go with one table, so this value is
        // the only difference between the first pass and later ones.
        actor_4->sequence_parameter() = parameter;
        CALL(resident_80040D68(actor_4, table_bit_0x40), 0x80136C40, 3);
        next_sub_state = actor_4->sub_state() + 1;
        return done();
    }
}

// Choice and second_table each start a table and fall to the common tail, which stores
// next_sub_state. The remaining paths must return earlier, because next_sub_state has not been set
// on them.
Answer run_sub_state_step_4() {
    constexpr Address table_progress_set = 0x80142190;
    constexpr Int sub_state{v1};

    SECTION(0x80136B7C) {
        BLOCK(0x80136B7C, 4);
        sub_state = actor_4->sub_state();
        RUN(0x80136B8C, 0x80136BAC, section::pass_short_tree_of_three(sub_state));
        SELECT(sub_state)
        WHEN(choice) RUN(0x80136BB4, 0x80136C40, choose_table());
        WHEN(back_to_state_0) {
            BLOCK(0x80136C4C, 2);
            actor_4->state() = waiting;
            return done();
        }
        WHEN(second_table) {
            BLOCK(0x80136C54, 4);
            if (progress_800BFAE2) {
                BLOCK(0x80136C64, 3);
                sequence_table = table_progress_set;
            } else {
                BLOCK(0x80136C70, 3);
                sequence_table = resident_800A3E38;
            }
            JOIN(0x80136C7C, 2);
            CALL(resident_80040D68(actor_4, sequence_table), 0x80136C84, 1);
            // Whichever table was taken, its end leads back to waiting, so second_table runs at
            // most once per chain.
            next_sub_state = back_to_state_0;
        }
        else return done();

        JOIN(0x80136C88, 3);
        actor_4->sub_state() = next_sub_state;
        mark_sequence_status_2(actor_4);
        return done();
    }
}

Answer inner_routine_4() {
    constexpr Address state_0_table = 0x801420B0;
    constexpr Int state{s0};

    ROUTINE(0x80136ADC, 9) {
        frame.open();
        actor_4 = a0;
        state = actor_4->state();
        PASS(0x80136B00, 2, state != waiting);
        SELECT(state)
        WHEN(waiting) {
            BLOCK(0x80136B10, 2);
            CALL(resident_8007778C(actor_4), 0x80136B18, 2);
            // On zero the routine leaves at once, without looking at the flag byte and without the
            // two resident calls; this holds for the waiting state alone.
            if (!v0) goto finish;
            BLOCK(0x80136B20, 4);
            if (actor_4->flag_byte() == flag_value_3) {
                BLOCK(0x80136B30, 2);
                RUN(0x80136B38, 0x80136B48, start_state_0_sequence(actor_4, state_0_table));
            }
        }
        WHEN(sequence) {
            BLOCK(0x80136B64, 2);
            actor_4->byte_01() = true;
            CALL(resident_80077E7C(actor_4), 0x80136B6C, 4);
            if (sequence_status_awaited(actor_4)) RUN(0x80136B7C, 0x80136C88, run_sub_state_step_4());
        }
        else BLOCK(0x80136B08, 2);

        // Common to all paths except that early exit, including a state outside the enum.
        JOIN(0x80136C94, 2);
        CALL(resident_80041098(actor_4), 0x80136C9C, 2);
        CALL(resident_8004190C(actor_4), 0x80136CA4);
    finish:
        BLOCK(0x80136CA4, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::placed

BODY(stage_b, func_801365DC, placed::inner_routine_3());
BODY(stage_b, func_80136ADC, placed::inner_routine_4());
