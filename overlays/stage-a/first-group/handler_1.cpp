// First group handler 1: places the object at one of three spots by a progress byte, moves its y to -8652 once the
// shared sequence counter is 1, waits for the trigger and runs a five-step sequence that follows the counter, then
// hands the record over to handler 2.
#include "game/compare_tree.h"
#include "overlays/stage-a/first-group/first_group.h"

using namespace first_group;

namespace {

/// Values of `state` (+5): 4 and above run only the closing work.
enum State { placing, state_1, trigger_state, sequence_state, state_4 };

// Values of the shared sequence counter; the counter table covers 11 to 20.
constexpr int counter_1 = 1, counter_2 = 2, counter_table_from = 11, counter_table_to = 20;

constexpr int value_12 = 12;
constexpr Address sequence_801468DC = 0x801468DC, sequence_80146ACC = 0x80146ACC;
// The step table is indexed by the five sequence steps, the counter table by the counter less 11:
// counter 11 reads entry 0 and counter 20 entry 9. Both indexes are range-checked before the jump.
constexpr Table<u32> step_table{0x8010A190}, counter_table{0x8010A1A8};

constexpr Address trigger_sequence = resident_800A3D90;

// The three values of main_actor (+0x1C2, +0x1C6, +0x1CA) that step 3 copies from +0x4E, +0x50 and +0x52.
constexpr Cell<s16> main_actor_1C2{0x800E8042}, main_actor_1C6{0x800E8046}, main_actor_1CA{0x800E804A};

// Kept in s1 because s0 is reused: it holds `state` in run_handler_1 and then `h` in
// sequence_step_3. After a state's work has run, `state` must not be read again.
constexpr Ref<FirstGroupObject> record{s1};

// progress_800BF8E2 decides how much is already over. 0 puts the object at the lower start y
// (-8452) to rise in state 1, 255 puts it at arc_end_spot in state 4 with only closing work left,
// and other values put it at the risen y (-8652), ready for the trigger.
Answer take_place() {
    constexpr Int next_state{v0};

    SECTION(0x80131C20) {
        BLOCK(0x80131C20, 6);
        record->byte_BF() = false;
        if (progress_800BF8E2 == progress_255) {
            BLOCK(0x80131C38, 7);
            record->x() = arc_end_spot.x;
            record->z() = arc_end_spot.z;
            record->y() = arc_end_spot.y;
            next_state = state_4;
        } else {
            BLOCK(0x80131C54, 8);
            record->x() = spot_13106.x;
            record->z() = spot_13106.z;
            if (!progress_800BF8E2) {
                BLOCK(0x80131C74, 4);
                record->y() = rise_start_y;
                record->state() = state_1;
                // State 1 is already stored, so the jump avoids the shared store below, which
                // would write a next_state that this branch never set.
                goto placed;
            }
            BLOCK(0x80131C84, 2);
            record->y() = rise_end_y;
            next_state = trigger_state;
        }
        JOIN(0x80131C8C, 1);
        record->state() = next_state;
    placed:
        JOIN(0x80131C90, 2);
        record->step_in_state() = 0;
        return done();
    }
}

/// Fails in step 0 while the counter is not 1.
Answer state_1_steps() {
    enum Step { step_0, step_1, step_2 };
    constexpr Int step{v1}, sequence_table_address{a1};

    SECTION(0x80131C98) {
        BLOCK(0x80131C98, 4);
        step = record->step_in_state();
        RUN(0x80131CA8, 0x80131CC8, section::pass_short_tree_of_three(step));
        SELECT(step)
        WHEN(step_0) {
            BLOCK(0x80131CD0, 4);
            // The false answer makes run_handler_1 go straight to its end, so until the counter is
            // 1 the record gets neither the resident_80077E7C call nor the closing work.
            if (shared_sequence_counter != counter_1) return done(false);
            BLOCK(0x80131CE0, 2);
            record->step_in_state() = step_1;
        }
        WHEN(step_1) {
            BLOCK(0x80131CE8, 3);
            record->enable_flag() = true;
            CALL(resident_80077E7C(record), 0x80131CF4, 9);
            // From y = -8452 the first step would be -200 >> 4 = -13, which the limit turns into
            // -16. The rise thus goes by 16 a call and passes on the 13th, at -8660.
            RUN(0x80131D18, 0x80131D20, rise(record));
            if (!passed()) return done(true);
            BLOCK(0x80131D38, 5);
            // Takes back the overshoot, here 8 units from -8660, so that the object rests exactly
            // at the height that take_place also uses.
            record->y() = rise_end_y;
            if (!progress_800BF8E0) {
                BLOCK(0x80131D4C, 3);
                sequence_table_address = sequence_8014683C;
            } else {
                BLOCK(0x80131D58, 2);
                sequence_table_address = sequence_801468DC;
            }
            JOIN(0x80131D60, 2);
            CALL(resident_80040D68(record, sequence_table_address), 0x80131D68, 6);
            record->sequence_status() = sequence_status_2;
            ++record->step_in_state();
        }
        WHEN(step_2) {
            BLOCK(0x80131D80, 2);
            record->enable_flag() = true;
            CALL(resident_80077E7C(record), 0x80131D88, 2);
            CALL(resident_80041098(record), 0x80131D90, 4);
            if (!sequence_ended(record)) return done(true);
            BLOCK(0x80131DA0, 6);
            // The counter is shared, so this store is visible outside the record. It is held back
            // until the sequence has ended; the step is cleared and the state moves on to
            // trigger_state in the same call.
            shared_sequence_counter = counter_2;
            record->step_in_state() = 0;
            ++record->state();
        }
        return done(true);
    }
}

Answer await_trigger() {
    constexpr Int test_answer{v0};

    SECTION(0x80131DB8) {
        BLOCK(0x80131DB8, 2);
        CALL(resident_8007778C(record), 0x80131DC0, 2);
        // The flag byte is looked at only when this call answers nonzero; with zero the state just
        // waits.
        if (!test_answer) return done();
        BLOCK(0x80131DC8, 4);
        RUN(0x80131DD8, 0x80131DF0, start_on_trigger(record, trigger_sequence, 5));
        // start_on_trigger has cleared the step, so sequence_state begins at step 0. Clearing
        // +0xBF also keeps this call's closing work from storing 12 at +8.
        if (passed()) {
            record->state() = sequence_state;
            record->byte_BF() = false;
        }
        return done();
    }
}

enum SequenceStep { step_0, step_1, step_2, step_3, step_4, step_count };

Answer sequence_step_0() {
    SECTION(0x80131E50) {
        // Set before the wait, so that run_handler_1 makes its resident_80077E7C call also on the
        // calls where the sequence is still running.
        record->enable_flag() = true;
        if (!sequence_ended(record)) return done();
        BLOCK(0x80131E50, 5);
        // Nonzero takes the long branch: step 2, the counter-driven step 3 and the hand-over to
        // handler 2. Zero plays sequence_80146674 and, through step 1, returns to the trigger
        // wait, so the choice is made anew at the next trigger.
        if (progress_800BFB58) {
            BLOCK(0x80131E64, 3);
            CALL(resident_80040D68(record, sequence_80146ACC), 0x80131E70, 4);
            record->byte_5F() = true;
            record->step_in_state() = step_2;
        } else {
            BLOCK(0x80131E80, 5);
            record->sequence_parameter() = parameter_9;
            CALL(resident_80040D68(record, sequence_80146674), 0x80131E94, 2);
            record->step_in_state() = step_1;
        }
        JOIN(0x80131E9C, 2);
        record->sequence_status() = sequence_status_2;
        return done();
    }
}

/// Calls resident_800521F4 and copies the three values with the jitter size s that the counter table gives; advances
/// on the counter values that lead there.
Answer sequence_step_3() {
    // s and h sit in saved registers because they must survive the calls to resident_rand; random
    // is v0, so it has to be used before the next call.
    constexpr Int k{v1}, random{v0}, s{s2}, h{s0};

    SECTION(0x80131F20) {
        // Here the flag follows +0x5F instead of being simply set: once that byte is 0,
        // run_handler_1 leaves out its resident_80077E7C call during this step.
        record->enable_flag() = record->byte_5F();
        k = shared_sequence_counter;
        // Counter values outside 11 to 20 would index outside the table, so they go directly to
        // the advance.
        if (k < counter_table_from || k > counter_table_to) goto advance;
        BLOCK(0x80131F20, 7);
        JUMP(counter_table[k - counter_table_from])
        CASE(0x80131F3C, 6) {
            s = 7;
            CALL(resident_800521F4(0, 1, 0x80, 2), 0x80131F54, 2);
        }
        CASE(0x80131F5C, 6) {
            s = 15;
            CALL(resident_800521F4(0, 0, 0xA0, 6), 0x80131F74, 2);
        }
        CASE(0x80131F7C, 6) {
            s = 31;
            CALL(resident_800521F4(0, 0, 0xF0, 4), 0x80131F94, 2);
        }
        ALSO(0x80131F9C);
        END_JUMP
        goto copy_values;
    advance:
        BLOCK(0x80131F9C, 5);
        // A size of 0 means a plain copy. On this path the three values are still copied once
        // without jitter, unless the counter is above 20.
        s = 0;
        ++record->step_in_state();
    copy_values:
        JOIN(0x80131FB0, 5);
        if (shared_sequence_counter > counter_table_to) return done();
        BLOCK(0x80131FC4, 12);
        main_actor_1C2 = record->half_4E();
        main_actor_1C6 = record->half_50();
        main_actor_1CA = record->half_52();
        if (!s) return done();
        BLOCK(0x80131FF4, 2);
        // s is a mask of low bits, so h - (random & s) spreads about evenly around zero: s = 7
        // gives 3 to -4, s = 15 gives 7 to -8 and s = 31 gives 15 to -16.
        h = s >> 1;
        CALL(resident_rand(), 0x80131FFC, 6);
        // The jitter is added to the value copied just above, so it does not build up from call to
        // call. Each of the three values draws its own random number.
        main_actor_1C2 += h - (random & s);
        CALL(resident_rand(), 0x80132014, 6);
        main_actor_1C6 += h - (random & s);
        CALL(resident_rand(), 0x8013202C, 6);
        main_actor_1CA += h - (random & s);
        return done();
    }
}

Answer sequence_state_steps() {
    constexpr Int step{v1};

    SECTION(0x80131E04) {
        BLOCK(0x80131E04, 2);
        CALL(resident_80041098(record), 0x80131E0C, 5);
        step = record->step_in_state();
        // Guards the jump table; a step of 5 or more does nothing here.
        if (step >= step_count) return done();
        BLOCK(0x80131E20, 7);
        JUMP(step_table[step])
        CASE(0x80131E3C, 5) RUN(0x80131E50, 0x80131E9C, sequence_step_0());
        CASE(0x80131EA4, 6) {  // step 1
            record->enable_flag() = true;
            if (!sequence_ended(record)) return done();
            BLOCK(0x80131EBC, 2);
            record->state() = trigger_state;
        }
        CASE(0x80131EC4, 8) {  // step 2
            record->enable_flag() = true;
            // Waits on the counter alone, not on the sequence: step 3 follows once the counter
            // reaches 11, the first value that its table covers.
            if (shared_sequence_counter < counter_table_from) return done();
            BLOCK(0x80131EE4, 5);
            ++record->step_in_state();
        }
        CASE(0x80131EF8, 10) RUN(0x80131F20, 0x8013202C, sequence_step_3());
        CASE(0x80132044, 6) {  // step 4
            record->enable_flag() = true;
            if (!sequence_ended(record)) return done();
            BLOCK(0x8013205C, 2);
            // Handler 2 starts in its own state 0, which places the object again. +6 keeps the
            // value 4, but handler 2 reads it only after start_on_trigger has cleared it.
            record->state() = 0;
            record->selector() = handler_2;
        }
        END_JUMP
        return done();
    }
}

Answer run_handler_1() {
    constexpr Frame frame{40, 16, s1, ra, s3, s2, s0};
    constexpr Int state{s0};

    STORES(0x80131BC8, 0x80131BD0, 0x80131BD4, 0x80131BD8, 0x80131BDC, 0x80131C24, 0x80131C38, 0x80131C40, 0x80131C48,
           0x80131C58, 0x80131C60, 0x80131C78, 0x80131C80, 0x80131C84, 0x80131C8C, 0x80131C94, 0x80131CE4, 0x80131CF0,
           0x80131D20, 0x80131D38, 0x80131D70, 0x80131D7C, 0x80131D84, 0x80131DA0, 0x80131DA8, 0x80131DB4, 0x80131DF0,
           0x80131DF4, 0x80131DF8, 0x80131E00, 0x80131E4C, 0x80131E74, 0x80131E7C, 0x80131E90, 0x80131E94, 0x80131EA0,
           0x80131EAC, 0x80131EC0, 0x80131EC8, 0x80131EF4, 0x80131F00, 0x80131FA8, 0x80131FCC, 0x80131FD8, 0x80131FE4,
           0x80132010, 0x80132028, 0x80132040, 0x8013204C, 0x8013205C, 0x80132060, 0x80132094);
    ROUTINE(0x80131BC4, 11) {
        frame.open();
        record = a0;
        state = record->state();
        RUN(0x80131BF0, 0x80131C18, section::pass_short_tree_of_four(state));
        SELECT(state)
        WHEN(placing) RUN(0x80131C20, 0x80131C90, take_place());
        WHEN(state_1) {
            RUN(0x80131C98, 0x80131DA0, state_1_steps());
            if (!passed()) goto finish;
        }
        WHEN(trigger_state) RUN(0x80131DB8, 0x80131DF0, await_trigger());
        WHEN(sequence_state) {
            RUN(0x80131E04, 0x8013205C, sequence_state_steps());
            JOIN(0x80132064, 4);
            // Only sequence_state tests the flag here; state_1_steps makes the same call by itself
            // in its steps 1 and 2.
            if (record->enable_flag()) {
                BLOCK(0x80132074, 2);
                CALL(resident_80077E7C(record), 0x8013207C);
            }
        }
        // Reached by the other states too, including 4 and above, which match no branch. Only a
        // false answer from state_1_steps bypasses it.
        BLOCK(0x8013207C, 2);
        CALL(resident_8004190C(record), 0x80132084, 4);
        if (record->byte_BF()) {
            BLOCK(0x80132094, 1);
            record->byte_08() = value_12;
        }
    finish:
        JOIN(0x80132098, 7);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_80131BC4, run_handler_1());
