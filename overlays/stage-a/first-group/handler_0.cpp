// First group handler 0: places the object at one of two fixed spots by the progress flags, then waits for the
// trigger and starts the sequences that the progress flags choose.
#include "game/compare_tree.h"
#include "game/stage-a/routines.h"
#include "overlays/stage-a/first-group/first_group.h"

using namespace first_group;

namespace {

/// Values of `state` (+5): trigger steps in 1, 6 and 8 (and 3), sequence waits in 2, 4, 7 and 9.
enum State { state_0, state_1, state_2, state_3, state_4, state_5, state_6, state_7, state_8, state_9, state_count };

/// Bits of the progress byte 0x800BFA3F that the handler reads.
enum ProgressBit { bit_08 = 0x08, second_spot_bit = 0x10, first_spot_bit = 0x20 };
/// Values of the sequence parameter +0x7A.
enum Parameter { parameter_12 = 12, parameter_14 = 14, parameter_15 = 15 };

// Both spots share y = -3668 and differ only in x and z. choose_start pairs first_spot with state
// 8 and second_spot with state 6, so a change of either spot shifts the place where that trigger
// wait happens.
constexpr Spot second_spot{11883, -3668, 5992}, first_spot{11707, -3668, 5784};
constexpr Address sequence_80146644 = 0x80146644, sequence_80146654 = 0x80146654, sequence_80146694 = 0x80146694,
                  sequence_801467FC = 0x801467FC, sequence_8014682C = 0x8014682C, sequence_801468F4 = 0x801468F4,
                  sequence_80146954 = 0x80146954;
constexpr Address trigger_sequence = resident_800A3D70;
// The tables lie back to back: ten state entries of four bytes take 0x28 bytes, and 0x8010A128 +
// 0x28 = 0x8010A150. An added state would therefore run into the effect selector table.
constexpr Table<u32> state_table{0x8010A128}, effect_selector_table{0x8010A150};
constexpr int effect_count = 10, low_five_bits_modulus = 32, offset_to_state_5 = -60, offset_from_state_6 = 100;

// The helpers below take no record parameter and work on this one, so run_handler_0 has to load it
// from a0 before it calls them.
constexpr Ref<FirstGroupObject> record{s0};
// step shares v1 with `state` and `selected` in run_handler_0 and with `flags` in choose_start, so
// loading one of them destroys the others. next_state and sequence_table_address are how a state
// passes its choice to a shared tail.
constexpr Int next_state{v0}, step{v1}, sequence_table_address{a1};

// Tails that several states end in.
constexpr Address start_then_advance = 0x8013149C, start_then_step_2 = 0x8013157C, store_step_2 = 0x80131588,
                  store_status_2 = 0x8013158C, change_state = 0x801315BC;

// Does not write +5 itself. It leaves the new state in next_state and goes on at change_state, the
// last block of state_9_sequence, which does the store.
Answer enter(State state) { return next_state = state, continue_at(change_state); }

// Moves the object only when progress_800BF93E is 255 and one of the two spot bits is set. With
// any other value of that byte it stays where it is and waits in state 1; with 255 and neither bit
// it also stays, but goes to state 3.
Answer choose_start() {
    constexpr Int flags{v1};

    SECTION(0x8013114C) {
        record->effect_enable() = true;
        if (progress_800BF93E != progress_255) {
            BLOCK(0x8013114C, 2);
            record->state() = state_1;
            return done();
        }
        BLOCK(0x80131154, 5);
        flags = progress_800BFA3F;
        // The first spot's bit is tested first and wins when both are set: flags 0x30 give
        // first_spot and state 8, while 0x10 alone gives second_spot and state 6.
        if (flags & first_spot_bit) {
            BLOCK(0x80131198, 6);
            place(record, first_spot);
            return enter(state_8);
        }
        BLOCK(0x80131168, 3);
        if (flags & second_spot_bit) {
            BLOCK(0x8013117C, 7);
            place(record, second_spot);
            return enter(state_6);
        }
        BLOCK(0x80131174, 2);
        return enter(state_3);
    }
}

/// RUN(first, first + 0x18, ...)
Answer await_trigger(State next, u32 last_count = 5) {
    SECTION(0) {
        // On passing, start_on_trigger has already cleared +6, so the sequence state entered next
        // begins at its step 0 whatever step was left over. Without the trigger value the state
        // stays and the test is repeated on the next call.
        RUN(0x00, 0x18, start_on_trigger(record, trigger_sequence, last_count));
        return passed() ? enter(next) : done();
    }
}

/// Passes when the sequence has ended, with the step +6 in `step`: RUN(first, first + 0x10, ...).
Answer await_sequence() {
    SECTION(0) {
        CALL(resident_80041098(record), 0x00, 4);
        if (!sequence_ended(record)) return done(false);
        BLOCK(0x10, 4);
        // step is loaded only on this passing path. Callers must test passed() before they look at
        // step, since on failure v1 does not hold it.
        step = record->step_in_state();
        return done(true);
    }
}

/// Starts 0x80146644 with +0x7A = 15 or 14 by the byte at 0x800BF8DF: RUN(first, first + 0x18, ...).
Answer start_sequence_80146644() {
    constexpr Int parameter{v0};

    SECTION(0) {
        BLOCK(0x00, 5);
        // 15 stands when the byte is 255, and 14 replaces it for any other value.
        parameter = parameter_15;
        if (progress_800BF8DF != progress_255) {
            BLOCK(0x14, 1);
            parameter = parameter_14;
        }
        JOIN(0x18, 5);
        record->sequence_parameter() = parameter;
        sequence_table_address = sequence_80146644;
        // The tail in state_7_sequence makes the actual start from sequence_table_address and adds
        // one to +6. From state 2 that turns step 2 into 3, from state 4 step 0 into 1.
        return continue_at(start_then_advance);
    }
}

/// Starts the sequence that the bytes at 0x800BF8DE and 0x800BFB53 choose.
Answer state_2_sequence() {
    // Step 1 is the short way out, back to the trigger wait of state 1. Step 2 plays one more
    // sequence, and step 3 then moves on to state 3.
    enum Step { step_0, step_1, step_2, step_3 };

    SECTION(0x801311F0) {
        RUN(0x801311F0, 0x80131200, await_sequence());
        if (!passed()) return done();
        RUN(0x80131210, 0x80131238, section::pass_short_tree_of_four(step));
        SELECT(step)
        WHEN(step_0) {
            BLOCK(0x80131240, 5);
            // With progress_800BF8DE zero, sequence_80146694 starts in either case and
            // progress_800BFB53 only picks the next step: 2 if nonzero, else 1. With it nonzero,
            // progress_800BFB53 picks the sequence too: sequence_801467FC and step 2, or
            // sequence_80146654 with parameter 12 and step 1.
            if (!progress_800BF8DE) {
                BLOCK(0x80131254, 3);
                CALL(resident_80040D68(record, sequence_80146694), 0x80131260, 4);
                // The sequence is already started here, so the jump goes past the start call of
                // the shared tail, straight to the store of step 2. The branch below enters one
                // block earlier because its sequence still has to be started.
                if (progress_800BFB53) return continue_at(store_step_2);
                BLOCK(0x80131270, 2);
            } else {
                BLOCK(0x80131278, 4);
                if (progress_800BFB53)
                    return sequence_table_address = sequence_801467FC, continue_at(start_then_step_2);
                BLOCK(0x80131288, 6);
                record->sequence_parameter() = parameter_12;
                CALL(resident_80040D68(record, sequence_80146654), 0x801312A0, 2);
            }
            record->step_in_state() = step_1;
            return continue_at(store_status_2);
        }
        WHEN(step_1) {
            BLOCK(0x801312A8, 2);
            return enter(state_1);
        }
        WHEN(step_2) RUN(0x801312B0, 0x801312C8, start_sequence_80146644());
        WHEN(step_3) {
            BLOCK(0x801312DC, 2);
            // Step 3 stays in +6, which does no harm: both ways out of state 3 clear it before a
            // later state reads it.
            record->state() = state_3;
        }
        return done();
    }
}

// With bit 0x08 clear this is a plain trigger wait that leads to state 4. With the bit set the
// trigger is not consulted: the sequence starts by itself as soon as progress_800BF93E is 255, and
// until then the state does nothing.
Answer state_3_step() {
    SECTION(0x80131300) {
        if (!(progress_800BFA3F & bit_08)) {
            BLOCK(0x80131348, 4);
            RUN(0x80131358, 0x80131370, await_trigger(state_4));
            return done();
        }
        BLOCK(0x80131300, 4);
        if (progress_800BF93E != progress_255) return done();
        BLOCK(0x80131310, 2);
        CALL(resident_80054198(main_actor), 0x80131318, 3);
        CALL(resident_80042354(1, 2), 0x80131324, 4);
        CALL(resident_80040D68(record, sequence_801468F4), 0x80131334, 5);
        record->sequence_status() = sequence_status_2;
        // state_5_wait returns at once unless +6 is 0, so without this clear a step left by state
        // 2 or 4 would hold the object in state 5.
        record->step_in_state() = 0;
        return enter(state_5);
    }
}

// When the trigger's sequence ends, step 0 starts sequence_80146644; when that one ends, step 1
// returns to state 3, which reads bit 0x08 afresh. A step above 1 changes nothing.
Answer state_4_sequence() {
    enum Step { step_0, step_1 };

    SECTION(0x8013138C) {
        RUN(0x8013138C, 0x8013139C, await_sequence());
        if (!passed()) return done();
        PASS(0x801313AC, 2, step != step_0);
        PASS(0x801313B4, 2, step > step_1);
        if (step == step_0) RUN(0x801313BC, 0x801313D4, start_sequence_80146644());
        return step == step_1 ? enter(state_3) : done();
    }
}

Answer state_5_wait() {
    SECTION(0x801313F8) {
        if (record->step_in_state() != 0) return done();
        BLOCK(0x801313F8, 2);
        CALL(resident_80041098(record), 0x80131400, 4);
        if (!sequence_ended(record)) return done();
        BLOCK(0x80131410, 3);
        record->effect_enable() = true;
        // The state store comes before the effect step of the same call, so effect_step already
        // sees state 6 and uses the offset 100 instead of -60.
        return enter(state_6);
    }
}

// Plays sequence_80146954 after the trigger's sequence and then goes to state 8. Its start block
// doubles as the start_then_advance tail for states 2 and 4, so a change there affects all three.
Answer state_7_sequence() {
    enum Step { step_0, step_1 };

    SECTION(0x80131460) {
        RUN(0x80131460, 0x80131470, await_sequence());
        if (!passed()) return done();
        PASS(0x80131480, 2, step != step_0);
        PASS(0x80131488, 2, step > step_1);
        if (step != step_0) return step == step_1 ? enter(state_8) : done();
        BLOCK(0x80131490, 3);
        sequence_table_address = sequence_80146954;
        JOIN(0x8013149C, 2);  // start_then_advance
        CALL(resident_80040D68(record, sequence_table_address), 0x801314A4, 6);
        record->sequence_status() = sequence_status_2;
        // An increment rather than a fixed value, because the states that share this tail arrive
        // with different steps.
        ++record->step_in_state();
        return done();
    }
}

/// Starts 0x8014682C and then 0x8014683C, or 0x80146674 alone, by the byte at 0x800BF8E0.
Answer state_9_sequence() {
    // Step 2 means that the last sequence is running. The branch with sequence_80146674 goes there
    // directly, while the other passes through step 1 to start its second sequence.
    enum Step { step_0, step_1, step_2 };

    SECTION(0x80131500) {
        RUN(0x80131500, 0x80131510, await_sequence());
        if (!passed()) return done();
        RUN(0x80131520, 0x80131540, section::pass_short_tree_of_three(step));
        SELECT(step)
        WHEN(step_0) {
            BLOCK(0x80131548, 4);
            if (!progress_800BF8E0) {
                BLOCK(0x80131558, 3);
                CALL(resident_80040D68(record, sequence_8014682C), 0x80131564, 2);
                record->step_in_state() = step_1;
            } else {
                BLOCK(0x8013156C, 4);
                record->sequence_parameter() = parameter_9;
                sequence_table_address = sequence_80146674;
                JOIN(0x8013157C, 2);  // start_then_step_2
                CALL(resident_80040D68(record, sequence_table_address), 0x80131584, 1);
                JOIN(0x80131588, 1);  // store_step_2
                record->step_in_state() = step_2;
                // State 2 enters here after storing step 1 itself; entering one block earlier
                // would overwrite that with step 2.
                JOIN(0x8013158C, 1);  // store_status_2
            }
            JOIN(0x80131590, 2);
            record->sequence_status() = sequence_status_2;
        }
        WHEN(step_1) {
            BLOCK(0x80131598, 4);
            CALL(resident_80040D68(record, sequence_8014683C), 0x801315A8, 4);
            record->sequence_status() = sequence_status_2;
            record->step_in_state() = step_2;
        }
        WHEN(step_2) {
            BLOCK(0x801315B8, 1);
            // State 9 ends in state 8, so the two alternate: each new trigger replays the choice
            // by progress_800BF8E0.
            next_state = state_8;
            JOIN(0x801315BC, 1);  // change_state
            record->state() = next_state;
        }
        return done();
    }
}

/// The effect step: while the effect is enabled, spawns an effect at the object's position whenever the low five bits
/// of the running counter are zero.
Answer effect_step() {
    constexpr Int d{s1};
    constexpr Ref<EffectActor> effect{v0};

    SECTION(0x80131608) {
        // Both conditions must hold to go on: the counter is a multiple of 32 and +0x47 is
        // nonzero.
        IF (scratch_1F80017C % low_five_bits_modulus != 0, OR(0x80131608, 4, !record->effect_enable())) return done();
        BLOCK(0x80131618, 5);
        // States 0 to 5 take -60 and later ones 100. At y = -3668 the effect appears at -3728 in
        // state 3 and at -3568 in state 6.
        d = offset_from_state_6;
        if (record->state() <= state_5) {
            BLOCK(0x8013162C, 1);
            d = offset_to_state_5;
        }
        JOIN(0x80131630, 8);
        // The spawn call takes the record's own position, so y is shifted for the call and put
        // back right after it. d sits in the saved register s1 so that the same amount is still
        // there to subtract.
        record->y() += d;
        CALL(spawn_2327_record(record->position(), -10, 20, 200), 0x80131650, 7);
        record->y() -= d;
        // The spawn can yield null, and then there is no effect to mark. The OR below keeps the
        // other bits of +0x28.
        if (effect) {
            BLOCK(0x8013166C, 4);
            effect->byte_28() |= 0x80;
        }
        return done();
    }
}

Answer run_handler_0() {
    constexpr Frame frame{32, 16, s0, ra, s2, s1};
    constexpr Int state{v1}, selected{v1};

    STORES(0x801310DC, 0x801310E8, 0x801310EC, 0x801310F0, 0x801310F8, 0x80131138, 0x80131150, 0x8013117C, 0x80131184,
           0x8013118C, 0x80131198, 0x801311A0, 0x801311AC, 0x801311DC, 0x801311E4, 0x80131274, 0x8013129C, 0x801312A4,
           0x801312C8, 0x801312E0, 0x80131338, 0x80131344, 0x80131374, 0x80131380, 0x801313D4, 0x80131410, 0x80131448,
           0x80131454, 0x801314AC, 0x801314B8, 0x801314E8, 0x801314F4, 0x80131568, 0x80131578, 0x80131588, 0x80131594,
           0x801315AC, 0x801315B4, 0x801315BC, 0x8013164C, 0x8013165C, 0x80131678);
    ROUTINE(0x801310D8, 9) {
        frame.open();
        record = a0;
        record->enable_flag() = true;
        CALL(resident_80077E7C(record), 0x801310FC, 5);
        state = record->state();
        // A state of 10 or more would index past the table. It skips only the state work; the
        // effect step and the closing call still run.
        if (state < state_count) {
            BLOCK(0x80131110, 7);
            JUMP(state_table[state])
            CASE(0x8013112C, 8) RUN(0x8013114C, 0x80131198, choose_start());
            CASE(0x801311B0, 4) RUN(0x801311C0, 0x801311D8, await_trigger(state_2, 4));
            CASE(0x801311E8, 2) RUN(0x801311F0, 0x801312DC, state_2_sequence());
            CASE(0x801312E4, 7) RUN(0x80131300, 0x80131370, state_3_step());
            CASE(0x80131384, 2) RUN(0x8013138C, 0x801313D4, state_4_sequence());
            CASE(0x801313E8, 4) RUN(0x801313F8, 0x80131410, state_5_wait());
            CASE(0x8013141C, 4) RUN(0x8013142C, 0x80131444, await_trigger(state_7));
            CASE(0x80131458, 2) RUN(0x80131460, 0x801314A4, state_7_sequence());
            CASE(0x801314BC, 4) RUN(0x801314CC, 0x801314E4, await_trigger(state_9));
            CASE(0x801314F8, 2) RUN(0x80131500, 0x801315BC, state_9_sequence());
            END_JUMP
        }
        JOIN(0x801315C0, 5);
        selected = record->effect_selector();
        if (selected < effect_count) {
            BLOCK(0x801315D4, 7);
            JUMP(effect_selector_table[selected])
            CASE(0x801315F0, 6) RUN(0x80131608, 0x8013166C, effect_step());
            ALSO(0x8013167C);
            END_JUMP
        }
        JOIN(0x8013167C, 2);
        // The state helpers return here rather than out of the handler, so this call is reached
        // even when a state is still waiting.
        CALL(resident_8004190C(record), 0x80131684, 6);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_801310D8, run_handler_0());
