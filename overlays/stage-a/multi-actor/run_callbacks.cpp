// The behaviour routine's short run cases as routines of their own. Each takes the record.
#include "overlays/stage-a/multi-actor/run_steps.h"

namespace multi_actor {
namespace {

// Those that need the record after a call keep it in `self`.
constexpr Frame frame{24, 16, s0, ra}, short_frame{24, 16, ra};
// a0 is not kept across calls, while s0 is. short_frame does not save s0, so a routine that opens
// it must not write `self`.
constexpr Ref<MultiActor> self{s0}, given{a0};
constexpr Int result{v0};

// Hands on the y of the record at scratch_1F8000DC less the given record's y: 500 against 700
// gives -200.
Answer pass_y_difference() {
    ROUTINE(0x80128C40, 10) {
        short_frame.open(0);
        a1 = scratch_1F8000DC->y();
        short_frame.save_from(0);
        CALL(call_800778E4_with_y_difference(given, a1), 0x80128C68, 4);
        return short_frame.ret();
    }
}

// While progress_800BFA4E differs from 1, passes two record words of the parent on each call. At 1
// it makes two other resident calls and sets main state 3, leaving the notify byte alone.
Answer run_on_parent_records() {
    constexpr Frame wide_frame{40, 24, s0, s1, ra};
    constexpr Ref<Actor> parent_record{v1};

    ROUTINE(0x80128DB8, 11) {
        result = progress_800BFA4E;
        wide_frame.open();
        self = given;
        s1 = 1;
        // Held in v1, which a call may overwrite, so it is used up by the first call of the other
        // branch.
        parent_record = self->parent();
        if (result == progress_4E_value_1) {
            BLOCK(0x80128DE4, 3);
            CALL(resident_8004D4C4(call_8004D4C4_a0, 1), 0x80128DF0, 2);
            CALL(resident_8004B0D8(self), 0x80128DF8, 3);
            result = set_main_state_3(self);
        } else {
            BLOCK(0x80128E04, 5);
            CALL(pass_records_at_D8_and_CC(self, parent_record), 0x80128E18, 1);
            self->notify_byte() = true;
        }
        JOIN(0x80128E1C, 5);
        return wide_frame.ret();
    }
}

// In state 0 it waits for progress_800BFA3B to read 14, and that call only changes the state.
// Later calls add 16 to y until it is 500 or more. Every outcome, an unknown state included, still
// ends in the notify call.
Answer run_climb() {
    ROUTINE(0x80128F08, 6) {
        short_frame.open();
        RUN(0x80128F20, 0x80128F50, climb_when_due(given));
        SELECT(verdict())
        WHEN(Climb::ended) {
            BLOCK(0x80128F74, 5);
            // Writes 15 to progress_800BFA3B and sets main state 3. y is not clamped: from 496 it
            // ends at 512.
            finish_climb(given);
            goto changed;
        }
        WHEN(Climb::begun) {
        changed:
            JOIN(0x80128F88, 1);
        }
        JOIN(0x80128F8C, 2);
        CALL(notify(given), 0x80128F94, 4);
        return short_frame.ret();
    }
}

// The call that finds progress_800BFA3A at 11 or more only moves the state from 0 to 1, so
// notifying starts on the next call. From then on the byte is no longer read.
Answer notify_after_3A_at_11() {
    ROUTINE(0x80128FF0, 6) {
        short_frame.open();
        RUN(0x80129008, 0x80129038, await_3A_at_11(given));
        if (passed()) CALL(notify(given), 0x80129040);
        BLOCK(0x80129040, 4);
        return short_frame.ret();
    }
}

Answer run_while_800BF816_set() {
    // Shares v0 with `result`, so nothing may write `result` between the call and the test.
    constexpr Int test_answer{v0};

    STORES(0x80129274, 0x80129280, 0x8012928C);
    ROUTINE(0x80129268, 7) {
        result = progress_800BF816;
        frame.open();
        self = given;
        if (!result) {
            BLOCK(0x80129284, 3);
            result = set_main_state_3(self);
        } else {
            BLOCK(0x80129290, 2);
            CALL(resident_8007778C(self), 0x80129298, 2);
            if (test_answer) {
                BLOCK(0x801292A0, 2);
                CALL(resident_800517F8(self), 0x801292A8);
            }
        }
        BLOCK(0x801292A8, 4);
        return frame.ret();
    }
}

// Only marks the record and answers 1; it does not call resident_800517F8 itself.
Answer set_notify_byte() {
    ROUTINE(0x801292F4, 3) {
        return ret(given->notify_byte() = true);
    }
}

Answer ask_test_routine() {
    STORES(0x80129378);
    ROUTINE(0x80129374, 4) {
        short_frame.open();
        CALL(resident_8007778C(given), 0x80129384, 4);
        return short_frame.ret();
    }
}

// State 0 passes the main actor's records until bit 0 of progress_800BFA30 is set, then puts the
// record at the fixed point and moves to state 1, which ends the passing. The last two resident
// calls run in any state.
Answer pass_records_then_place() {
    constexpr Frame wide_frame{32, 24, s0, ra};

    STORES(0x80129428, 0x80129434, 0x80129448, 0x80129474, 0x8012947C, 0x80129488, 0x80129490);
    ROUTINE(0x80129424, 9) {
        wide_frame.open();
        self = given;
        if (self->state() == passing_main_actors_records) {
            BLOCK(0x80129448, 5);
            CALL(pass_main_actors_records_offset_first(self), 0x8012945C, 6);
            // Tested after the pass, so on the call that finds the bit set the fixed point is
            // written last and stands.
            if (progress_30_bit_0_set()) {
                BLOCK(0x80129474, 8);
                place_and_advance(self);
            }
        }
        JOIN(0x80129494, 2);
        CALL(resident_800517F8(self), 0x8012949C, 2);
        CALL(resident_8007778C(self), 0x801294A4, 4);
        return wide_frame.ret();
    }
}

Answer run_until_bit_set() {
    constexpr Int bit_number{v1};  // stays in v1 when the bit is set

    STORES(0x80129568, 0x80129570, 0x80129590, 0x801295A0, 0x801295B0);
    ROUTINE(0x8012955C, 12) {
        result = progress_800BFA32;
        frame.open();
        self = given;
        bit_number = self->bit_number();
        // The mask keeps the shift count within 0 to 31, so a bit number of 35 would test bit 3.
        if (word(result) >> (word(bit_number) & 31) & 1) {
            BLOCK(0x8012958C, 2);
            result = set_main_state_3(self);
        } else {
            BLOCK(0x80129594, 4);
            CALL(notify_with_DAEC(self), 0x801295A4, 4);
            // x moves after the call, so resident_8004DAEC runs before the step. v0 keeps the sum
            // before it is narrowed: an x of -16 reads as 65520 and leaves 65552 there.
            self->x() = result = u16(self->x()) + x_step;
        }
        JOIN(0x801295B4, 4);
        return frame.ret();
    }
}

// Notifies until progress_800BFA3A reads exactly 11, then sets main state 3 without notifying.
// Unlike notify_after_3A_at_11, a value above 11 does not count.
Answer notify_until_3A_is_11() {
    ROUTINE(0x801296E0, 6) {
        short_frame.open(0);
        v1 = progress_800BFA3A;
        short_frame.save_from(0);
        if (v1 == progress_3A_value_11) {
            BLOCK(0x801296F8, 3);
            result = set_main_state_3(given);
        } else {
            BLOCK(0x80129704, 3);
            CALL(notify(given), 0x80129710);
        }
        BLOCK(0x80129710, 4);
        return short_frame.ret();
    }
}

Answer notify_always() {
    ROUTINE(0x80129760, 5) {
        short_frame.open();
        CALL(notify(given), 0x80129774, 4);
        return short_frame.ret();
    }
}

Answer run_between_records() {
    constexpr Frame wide_frame{32, 24, ra};
    constexpr Int state{v1};
    constexpr Ref<MultiActor> record{a1};  // a copy, so that a0 may take the parent
    constexpr Ref<Actor> parent{a0};

    ROUTINE(0x8012983C, 9) {
        wide_frame.open();
        record = given;
        state = record->state();
        record->notify_byte() = true;
        // The answer for a state other than 0 and 1, for which nothing but the notify byte is
        // written.
        result = 0;
        PASS(0x80129860, 2, state != with_parent);
        PASS(0x80129868, 2, state < with_parent);
        SELECT(state)
        WHEN(with_main_actor) {
            BLOCK(0x80129870, 6);
            CALL(pass_main_actors_records_offset_first(given), 0x80129888, 2);
        }
        WHEN(with_parent) {
            BLOCK(0x80129890, 33);
            // This load replaces `given`, as both are a0; from here the actor is reached through
            // `record` alone.
            parent = record->parent();
            // Takes the midpoint and then 40 off y: y values of 100 and 201 give 301 / 2 = 150,
            // stored as 110.
            result = place_between_records(record, parent, true);
        }
        JOIN(0x80129914, 4);
        return wide_frame.ret();
    }
}

// Needs no frame, since the ramp step makes no calls. Rising from 0, the level becomes 0 + 1 +
// (256 >> 2) = 65; falling from 256, it becomes 255 - 64 = 191.
Answer run_ramp() {
    ROUTINE(0x801299A8, 4) {
        RUN(0x801299B8, 0x80129A40, step_ramp(given, true));
        return ret();
    }
}

// Does nothing, not even notify, unless progress_800BF922 reads 255. State 0 waits for
// progress_800BFA50 to reach 30; state 1 then takes 64 per call off the second part's +0x08, 28
// calls from 0 to -1792.
Answer run_lowering() {
    constexpr Int a1_value{a1};  // kept from the start; the notify call still finds it unless the lowering step has run
    constexpr Int flag_byte{v1};

    ROUTINE(0x80129A5C, 10) {
        frame.open();
        self = given;
        // Overwrites `given`, so the copy into `self` has to come first.
        a0 = area_number.address;  // the flags are addressed from it
        result = progress_255;
        a1_value = lowering;
        if ((flag_byte = progress_800BF922) == progress_255) {
            RUN(0x80129A84, 0x80129AD4, lower_when_due(self));
            if (passed()) {
                BLOCK(0x80129B08, 7);
                // Moves the state on to 2, so the lowering does not run again, and writes 31 to
                // progress_800BFA50. The notify call follows in this call and in later ones.
                finish_lowering(self);
            }
            JOIN(0x80129B24, 3);
            CALL(notify(self), 0x80129B30);
        }
        BLOCK(0x80129B30, 4);
        return frame.ret();
    }
}

// On 255 sets main state 3 and skips the resident call; with another value it sets the notify byte
// and calls resident_80077EBC.
Answer run_until_8E3_is_255() {
    ROUTINE(0x80129B6C, 6) {
        short_frame.open(0);
        v1 = progress_800BF8E3;
        short_frame.save_from(0);
        if (v1 == progress_255) {
            BLOCK(0x80129B84, 3);
            result = set_main_state_3(given);
        } else {
            BLOCK(0x80129B90, 3);
            CALL(notify_with_7EBC(given), 0x80129B9C);
        }
        BLOCK(0x80129B9C, 4);
        return short_frame.ret();
    }
}

}  // namespace
}  // namespace multi_actor

using namespace multi_actor;

BODY(stage_a, func_80128C40, pass_y_difference());
// A second routine on the same body, so a change to pass_y_difference reaches both.
BODY(stage_a, func_80128CE4, pass_y_difference());
BODY(stage_a, func_80128DB8, run_on_parent_records());
BODY(stage_a, func_80128F08, run_climb());
BODY(stage_a, func_80128FF0, notify_after_3A_at_11());
BODY(stage_a, func_80129268, run_while_800BF816_set());
BODY(stage_a, func_801292F4, set_notify_byte());
BODY(stage_a, func_80129374, ask_test_routine());
BODY(stage_a, func_80129424, pass_records_then_place());
BODY(stage_a, func_8012955C, run_until_bit_set());
BODY(stage_a, func_801296E0, notify_until_3A_is_11());
BODY(stage_a, func_80129760, notify_always());
BODY(stage_a, func_8012983C, run_between_records());
BODY(stage_a, func_801299A8, run_ramp());
BODY(stage_a, func_80129A5C, run_lowering());
BODY(stage_a, func_80129B6C, run_until_8E3_is_255());
