// Step routines that put the main actor into a state and then wait. Each answers 1 in the call in which its wait is
// over, and clear_6F_then_await also when the main actor's guard bits are clear and it has nothing to do.
#include "overlays/stage-a/first-group/first_group.h"

using namespace first_group;

namespace {

// The step's own phase byte holds these. The first call acts and raises it to 1, and later calls
// only test for the end of the wait.
enum Phase { acting, waiting };

// The main actor's main state and the states that these steps write and await.
constexpr int main_state_4 = 4, state_31 = 31, state_33 = 33, state_58 = 58;

// Both handed to the resident calls in set_6F_then_await and stored as the main actor's new
// number_6F.
constexpr int number_17 = 17;
// Together 0x0180. One of the two bits is enough to make clear_6F_then_await act: 0x0100 does,
// 0x0040 does not.
constexpr u16 guard_bits = 0x0080 | 0x0100;  // of the main actor's +0x17E

constexpr Frame frame{32, 16, s0, s1, ra};
constexpr Int phase{v1}, finished{v0};

/// Calls resident_80054DAC on the main actor, sets its state to 31, and waits until bit 0x80 of 0x800BFA3F has stood
/// for 16 calls in a row.
Answer state_31_then_await_bit() {
    constexpr int awaited_bit = 0x80, calls_in_a_row = 16;
    constexpr Ref<StepRecord> record{s0};
    constexpr Ref<MainActor> main_actor_record{s1};

    ROUTINE(0x80132488, 10) {
        frame.open();
        record = a0, main_actor_record = main_actor;
        phase = record->phase_byte();
        PASS(0x801324B0, 3, phase != acting);
        // This is the answer for a phase that is neither acting nor waiting. finished is v0, which
        // calls overwrite, so the acting branch sets it again after its call.
        finished = false;
        SELECT(phase)
        WHEN(acting) {
            BLOCK(0x801324C4, 4);
            CALL(resident_80054DAC(main_actor_record, 2, 4), 0x801324D4, 12);
            scratch_1F800190 = 0;
            scratch_1F800192 = 0;
            main_actor_record->state() = state_31;
            main_actor_record->sub_state() = 0;
            {
                const u8 acted = record->phase_byte();
                // Cleared in the same call that raises the phase, so the count of the wait starts
                // from zero.
                record->wait_call_counter() = 0;
                record->phase_byte() = acted + 1;
            }
            finished = false;
        }
        WHEN(waiting) {
            BLOCK(0x80132504, 6);
            // One call with the bit clear throws away the whole count: after 15 calls with the bit
            // set and one without, another 16 are needed.
            if (!(progress_800BFA3F & awaited_bit)) {
                BLOCK(0x80132548, 1);
                record->wait_call_counter() = 0;
            } else {
                BLOCK(0x8013251C, 9);
                if (++record->wait_call_counter() >= calls_in_a_row) {
                    BLOCK(0x80132540, 2);
                    // Neither the phase nor the counter is reset, so a further call with the bit
                    // still set would answer 1 again.
                    finished = true;
                    goto finish;
                }
            }
            JOIN(0x8013254C, 1);
        }
        else BLOCK(0x801324BC, 2);
    finish:
        JOIN(0x80132550, 5);
        return frame.ret();
    }
}

/// Writes the main actor's state bytes 4, 33, 0, 0 and copies them to 0x1F80023C.
void enter_state_33(Ptr<MainActor> main_actor_record) {
    progress_800BF81E = 0;
    main_actor_record->main_state() = main_state_4;
    main_actor_record->state() = state_33;
    main_actor_record->sub_state() = 0;
    main_actor_record->byte_07() = 0;
    // Copied after the four byte writes, so the copy holds the new state: on this little-endian
    // processor the bytes 4, 33, 0, 0 read as the word 0x00002104. The later change to state 58
    // does not reach the copy, which keeps 33.
    state_word_copy = main_actor_record->state_word();
}

// Ends the acting phase. Replacing state 33 by 58 is what makes the wait work: await_state_33
// can't succeed until something has put the main actor back into state 33. The number stored here
// replaces the old one, so callers must read that first.
void enter_state_58(Ptr<Actor> record, Ptr<MainActor> main_actor_record, int number) {
    main_actor_record->number_6F() = number;
    main_actor_record->state() = state_58;
    main_actor_record->sub_state() = 0;
    ++record->phase_byte();
}

/// RUN(first, first + 0x10, ...)
Answer await_state_33(Ptr<MainActor> main_actor_record) {
    SECTION(0) {
        BLOCK(0x00, 4);
        // The comparison itself is the answer, and nothing is written, so the wait can be repeated
        // for as long as it takes.
        finished = main_actor_record->state() == state_33;
        PASS(0x10, 1, !finished);
        return done();
    }
}

// Acts only if a guard bit is set, then stores 0 as number_6F and waits for state 33 to return.
Answer clear_6F_then_await() {
    constexpr Ref<Actor> record{s1};
    constexpr Ref<MainActor> main_actor_record{s0};

    ROUTINE(0x80132564, 10) {
        frame.open();
        record = a0, main_actor_record = main_actor;
        phase = record->phase_byte();
        PASS(0x8013258C, 3, phase != acting);
        finished = false;
        SELECT(phase)
        WHEN(acting) {
            BLOCK(0x801325A0, 5);
            if (!(main_actor_record->flag_bits() & guard_bits)) {
                BLOCK(0x801325B4, 2);
                // Ends the step at once: the main actor is left untouched and the phase byte stays
                // at acting.
                finished = true;
            } else {
                BLOCK(0x801325BC, 13);
                enter_state_33(main_actor_record);
                // Needs the old number_6F, so it has to come before enter_state_58, which stores 0
                // there.
                CALL(resident_8004ED0C(main_actor_record->number_6F(), 3), 0x801325F0, 9);
                enter_state_58(record, main_actor_record, 0);
                finished = false;
            }
        }
        WHEN(waiting) RUN(0x80132614, 0x80132624, await_state_33(main_actor_record));
        else BLOCK(0x80132598, 2);
        JOIN(0x80132628, 5);
        return frame.ret();
    }
}

// Unlike clear_6F_then_await it tests no guard bits: the acting phase always changes the main
// actor's state. It stores 17 as number_6F and then waits for state 33 to return.
Answer set_6F_then_await() {
    constexpr Ref<Actor> record{s1};
    constexpr Ref<MainActor> main_actor_record{s0};
    constexpr Int number{a0};

    ROUTINE(0x8013263C, 10) {
        frame.open();
        record = a0, main_actor_record = main_actor;
        phase = record->phase_byte();
        PASS(0x80132664, 3, phase != acting);
        finished = false;
        SELECT(phase)
        WHEN(acting) {
            BLOCK(0x80132678, 13);
            enter_state_33(main_actor_record);
            number = main_actor_record->number_6F();
            // The old number picks the call. Zero leads to resident_8004ED0C(17, 0), while an old
            // number of 5 leads to resident_8004EDDC(5, 17). In both cases 17 is stored only
            // afterwards.
            if (!number) {
                BLOCK(0x801326AC, 3);
                CALL(resident_8004ED0C(number_17, 0), 0x801326B8, 2);
            } else {
                BLOCK(0x801326C0, 3);
                CALL(resident_8004EDDC(number, number_17), 0x801326CC, 1);
            }
            JOIN(0x801326D0, 9);
            enter_state_58(record, main_actor_record, number_17);
            finished = false;
        }
        WHEN(waiting) RUN(0x801326F4, 0x80132704, await_state_33(main_actor_record));
        else BLOCK(0x80132670, 2);
        JOIN(0x80132708, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_80132488, state_31_then_await_bit());
BODY(stage_a, func_80132564, clear_6F_then_await());
BODY(stage_a, func_8013263C, set_6F_then_await());
