// The state selector with its next-state choice, and the state step of variant 128.
#include "overlays/stage-b/kind-13-actor/kind_13_actor.h"

namespace stage_b::kind_13_actor {
namespace {

// ---- the next-state choice ----

/// One of the seven choice tables: sixteen states to draw from.
struct ChoiceTable : Record {
    // The draw in next_state_choice masks its index with 15, which stays inside a table only as
    // long as the size is 16.
    static constexpr u32 size = 16;
    TABLE(u8, state, 0)
};

// The seven tables lie end to end, 16 bytes each: three from 0x80141864 reach 0x80141894, which is
// table_3, and 16 bytes on 0x801418A4 starts the last three. A table that grew would run into its
// neighbour.
constexpr Array<ChoiceTable> tables_0_to_2{0x80141864}, tables_4_to_6{0x801418A4};  // by the range class
constexpr Ptr<ChoiceTable> table_3{0x80141894};

// Indexes the given group of three tables by the range class and the chosen table by i. For
// far_class the result keeps what the caller put there, so next_state_choice has to clear it
// beforehand.
Answer draw_by_range(Ref<Kind13Actor> self, Array<ChoiceTable> tables, Int i, Int result) {
    constexpr Var<s16> d{v0};

    SECTION(0) {
        CALL(measure_range(self), 0x00, 28);
        // The far test also guards the index: far_class has no table in the group.
        if (const Range c = classify_range(d); c != far_class) result = tables[c]->state(i);
        return done();
    }
}

/// Answers a state, or 0 when main_actor forbids a choice or the actor is out of range of ref_position.
Answer next_state_choice() {
    constexpr Frame frame{40, 16, s2, s0, ra, s3, s1};
    constexpr Ref<Kind13Actor> self{s2};
    constexpr Int result{s0}, i{s1}, w{v1};

    ROUTINE(0x80124BD0, 9) {
        frame.open();
        self = a0;
        // Cleared before the first exit, because both the blocked path and the far class answer
        // whatever this holds.
        result = 0;
        CALL(resident_rand(), 0x80124BF4, 9);
        // Takes bits 8 to 11 of the random answer, so i is 0 to 15. An answer of 0x1234 gives 0x12
        // after the shift and 2 after the mask.
        i = (v0 >> 8) & 15;
        s3 = main_actor;
        if (range_tests_blocked()) goto finish;
        BLOCK(0x80124C20, 11);
        // The gate word is read here but the progress bit is tested first, so with that bit set
        // tables 4 to 6 are used whatever the gate word holds.
        w = gate_word_set(self);
        if (progress_800BFE56_bit_0x10()) {
            BLOCK(0x80124C5C, 9);
            RUN(0x80124C80, 0x80124C80, draw_by_range(self, tables_4_to_6, i, result));
        } else if (w) {
            BLOCK(0x80124D24, 9);
            RUN(0x80124D48, 0x80124D48, draw_by_range(self, tables_0_to_2, i, result));
        } else {
            BLOCK(0x80124DE0, 6);
            // No range is measured on this path, so a far actor still gets a state from table_3.
            result = table_3->state(i);
        }
    finish:
        JOIN(0x80124DF8, 8);
        return frame.ret(result);
    }
}

// ---- the state selector ----

enum SubState { sub_state_0, sub_state_1, sub_state_2, sub_state_3 };

// These register names are shared by the case bodies below, which run inside the frame that
// state_selector opens and rely on self being set there.
constexpr Ref<Kind13Actor> self{s1};
constexpr Int sub_state{v1};
// This is the low half of v0, where a call leaves its answer. The next call overwrites it, so it
// must be tested before another routine is called.
constexpr Var<s16> over{v0};

// Blocks that several case bodies share.
constexpr Address result_test = 0x80127A04, turn_block = 0x80127AB8, facing_step = 0x80127CFC,
                  turning_step = 0x80127D0C;

/// Follows a call that answers whether the state is over.
Answer go_to_result_test() {
    // The shared test looks at the whole of v0, while the answer is a halfword. The shift drops
    // the upper half: 0x00010000 becomes 0 and counts as not over, 1 becomes 0x00010000 and counts
    // as over.
    v0 <<= 16;
    return continue_at(result_test);
}

/// Reads the sub-state; sub-state 0 goes on to sub-state 1 at once.
void begin_sub_state() {
    sub_state = self->sub_state();
    // The register is updated together with the field, because the callers compare the register
    // with 1 right afterwards. Any sub-state above 1 is left as it is, and those callers then do
    // nothing.
    if (sub_state == sub_state_0) self->sub_state_and_step() = sub_state = sub_state_1;
}

/// Enters state 1 afresh on every frame that the table sends here, so the wait then draws a new count.
Answer wait_case() {
    constexpr int wait_result_2 = 2;
    constexpr Var<s16> r{v0}, d{v0}, n{v0};

    SECTION(0x80127850) {
        enter_state(self, State::state_1);
        begin_sub_state();
        if (sub_state != sub_state_1) return done();
        JOIN(0x80127850, 2);
        CALL(routine::random_wait(self), 0x80127858, 10);
        SELECT(r)
        WHEN(WaitEnd::far) {
            BLOCK(0x80127898, 8);
            // Counts the waits that end far away. A count of 3 gives state 10 twice, at 2 and 1
            // left, and state 9 when it reaches 0; a count of 1 gives state 9 at once.
            if (--self->far_wait_countdown() > 0) {
                BLOCK(0x801278D0, 2);
                enter_state(self, State::state_10);
                return done();
            }
            BLOCK(0x801278B8, 2);
            enter_state(self, State::state_9);
            CALL(resident_rand(), 0x801278C0, 4);
            // Draws the next count, 0 to 3, from bits 8 and 9 of the random answer. The state was
            // already entered above, so this affects later waits only.
            self->far_wait_countdown() = (v0 >> 8) & 3;
        }
        // Two different wait results share one outcome, state 11.
        WHEN(wait_result_2, WaitEnd::side_contact) {
            BLOCK(0x8012788C, 3);
            enter_state(self, State::state_11);
        }
        WHEN(WaitEnd::near) {
            BLOCK(0x801278D8, 8);
            // The wait's answer has taken the place of any earlier distance in v0, so the range is
            // measured anew before it is classified.
            CALL(measure_range(self), 0x801278F8, 21);
            CALL(routine::next_state_choice(self, classify_range(d)), 0x8012795C, 8);
            // A choice of 0 means that no state was drawn and falls back to state 9. A choice
            // table therefore can't be used to send the actor to state 0.
            enter_state(self, n ? +n : +State::state_9);
        }
        return done();
    }
}

// Runs a jump in sub-state 1 and a pause in sub-state 2. Sub-state 0 moves on to the jump, and a
// finished jump moves on to the pause, within the same call, so no frame is lost between the
// steps. The end of the pause leads to state 1; sub-states above 2 do nothing.
Answer jump_case() {
    SECTION(0x801279B8) {
        sub_state = self->sub_state();
        if (sub_state > sub_state_2) return done();
        if (sub_state == sub_state_2) goto at_sub_state_2;
        if (sub_state == sub_state_0) {
            BLOCK(0x801279B8, 1);
            self->sub_state_and_step() = sub_state_1;
        }
        JOIN(0x801279BC, 6);
        // Several states can share this body, so the state itself picks the jump routine: state 12
        // has its own, any other state gets the second one.
        if (self->state() == State::state_12) {
            CALL(routine::jump_80124F04(self), 0x801279D4, 2);
        } else {
            CALL(routine::jump_80125600(self), 0x801279E4);
        }
        BLOCK(0x801279E4, 3);
        if (!over) return done();
        BLOCK(0x801279F0, 2);
        self->sub_state_and_step() = sub_state_2;
    at_sub_state_2:
        JOIN(0x801279F8, 2);
        CALL(routine::pause_after_jump(self), 0x80127A00, 1);
        // Brings the answer into the form that result_test expects, as go_to_result_test does for
        // the other cases.
        v0 <<= 16;
        JOIN(0x80127A04, 2);  // result_test
        // Cases that come in through go_to_result_test end here as well, so a nonzero answer
        // returns them to state 1 too.
        if (v0) {
            BLOCK(0x80127A0C, 2);
            enter_state(self, State::state_1);
        }
        return done();
    }
}

// Has a single working sub-state: the pause is called on each pass until its answer, tested in the
// shared block, sends the actor to state 1.
Answer two_motion_pause_case() {
    SECTION(0x80127A3C) {
        begin_sub_state();
        if (sub_state != sub_state_1) return done();
        JOIN(0x80127A3C, 2);
        CALL(routine::two_motion_pause(self), 0x80127A44, 2);
        return go_to_result_test();
    }
}

// Plays the pause in sub-state 1, then turns through the block that motion_14_case holds. The end
// of the pause only stores sub-state 2, so the turn starts on the next call and not in this one.
Answer pause_and_turn() {
    SECTION(0x80127A6C) {
        sub_state = self->sub_state();
        if (sub_state > sub_state_2) return done();
        if (sub_state == sub_state_2) return continue_at(turn_block);
        if (sub_state == sub_state_0) {
            BLOCK(0x80127A6C, 1);
            self->sub_state_and_step() = sub_state_1;
        }
        JOIN(0x80127A70, 2);
        CALL(routine::two_motion_pause(self), 0x80127A78, 5);
        if (over) self->sub_state_and_step() = sub_state_2;
        return done();
    }
}

/// When the timed motion ends, bit 15 of resident_rand's answer sends the actor to state 1; otherwise its sub-state 2
/// turns it.
Answer motion_14_case() {
    SECTION(0x80127AB8) {
        SELECT(self->sub_state())
        WHEN(sub_state_0) {
            BLOCK(0x80127AC8, 1);
            self->sub_state_and_step() = sub_state_1;
            // The motion begins in the same call that leaves sub-state 0.
            goto at_sub_state_1;
        }
        WHEN(sub_state_1) {
        at_sub_state_1:
            JOIN(0x80127ACC, 4);
            CALL(run_timed_motion(self, {Motion::motion_14, 8, 45}), 0x80127ADC, 3);
            // The end of the motion is tested before the random call, which answers in v0 as well
            // and would destroy it.
            if (!over) return done();
            BLOCK(0x80127AE8, 2);
            CALL(resident_rand(), 0x80127AF0, 5);
            if (v0 & 0x8000) enter_state(self, State::state_1);
        }
        WHEN(sub_state_2) {
            BLOCK(0x80127AB8, 2);  // turn_block
            BLOCK(0x80127B04, 3);
            CALL(routine::turn_around(self, State::state_1, sub_state_0), 0x80127B10, 2);
        }
        return done();
    }
}

// Chooses a motion in sub-state 0 and then keeps running that stored choice, so the motion doesn't
// change from frame to frame. Its end goes through the shared result test to state 1.
Answer kept_motion_case() {
    SECTION(0x80127B38) {
        sub_state = self->sub_state();
        if (sub_state > sub_state_1) return done();
        if (sub_state == sub_state_0) {
            BLOCK(0x80127B38, 19);
            choose_kept_motion(self);
        }
        JOIN(0x80127B84, 4);
        CALL(run_timed_motion(self, {self->kept_motion(), 8, 50}), 0x80127B94, 2);
        return go_to_result_test();
    }
}

// Dispatches its sub-state through a jump table over a travel, a jump sequence, a timed motion and
// the two shared steps of hand_over_case. The answers of the travel and the jump are not tested
// here, because both routines make the hand-over to the next step themselves.
Answer sub_state_table_case() {
    constexpr u32 sub_state_count = 5;
    constexpr Table<u32> sub_state_table{0x8010A068};
    // Passed to accelerating_travel as its second and third arguments: the travel ends once the
    // distance is below 768, and its speed is eased towards 7680.
    constexpr int distance_limit = 768, target_speed = 7680;

    SECTION(0x80127BC0) {
        sub_state = self->sub_state();
        // The table has five entries, so a sub-state of 5 or more must leave before the jump reads
        // past its end.
        if (word(sub_state) >= sub_state_count) return done();
        BLOCK(0x80127BC0, 7);
        JUMP(sub_state_table[sub_state])
        CASE(0x80127BDC, 4) CALL(routine::accelerating_travel(self, distance_limit, target_speed), 0x80127BEC, 2);
        CASE(0x80127BF4, 2) CALL(routine::jump_sequence(self), 0x80127BFC, 2);
        CASE(0x80127C04, 4) {
            CALL(run_timed_motion(self, {Motion::motion_15, 8, 60}), 0x80127C14, 2);
            return go_to_result_test();
        }
        WHEN(facing_step) return continue_at(facing_step);
        WHEN(turning_step) return continue_at(turning_step);
        END_JUMP
        return done();
    }
}

// Looks at the gate word in sub-state 0 only: when set, the facing test starts the sequence,
// otherwise the actor returns to state 1. A gate word that changes in a later sub-state doesn't
// stop the sequence here.
Answer gate_word_case() {
    SECTION(0x80127C5C) {
        SELECT(self->sub_state())
        WHEN(sub_state_0) {
            BLOCK(0x80127C5C, 7);
            if (gate_word_set(self)) return continue_at(facing_step);
            enter_state(self, State::state_1);
        }
        WHEN(sub_state_1) return continue_at(turning_step);
        WHEN(sub_state_2) {
            BLOCK(0x80127C80, 4);
            CALL(run_timed_motion(self, {Motion::motion_9, 15, 25}), 0x80127C90, 2);
        }
        WHEN(sub_state_3) {
            BLOCK(0x80127C98, 3);
            CALL(run_timed_motion(self, motion_13_for_20), 0x80127CA4, 2);
            return go_to_result_test();
        }
        return done();
    }
}

/// The hand-over: the facing test, the turn-around, the arc, and then the replacement spawner spawn_variant_3_catcher.
Answer hand_over_case() {
    constexpr Routine spawn_variant_3_catcher{0x8012C658};  // stage B: "the replacement spawner"
    constexpr Int sub_state_s0{s0}, replaced{v0};

    SECTION(0x80127CFC) {
        s2 = 2;
        SELECT(sub_state_s0 = self->sub_state())
        WHEN(sub_state_0) {
            BLOCK(0x80127CFC, 2);  // facing_step
            CALL(routine::facing_test(self), 0x80127D04, 2);
        }
        WHEN(sub_state_1) {
            BLOCK(0x80127D0C, 4);  // turning_step
            CALL(turn_around_to_sub_state_2(self), 0x80127D1C, 2);
        }
        WHEN(sub_state_2) {
            BLOCK(0x80127D24, 2);
            CALL(routine::arc(self), 0x80127D2C, 2);
        }
        WHEN(sub_state_3) {
            BLOCK(0x80127D34, 2);
            CALL(spawn_variant_3_catcher(self), 0x80127D3C, 2);
            // No replacement was made, so the actor must live on: the false answer makes
            // state_selector put it back into active state 1.
            if (!replaced) return done(false);
            BLOCK(0x80127D44, 3);
            // Reached only with a replacement in place. The assignment replaces the whole byte
            // instead of adding a flag, and the main state then ends this actor.
            self->kind_active_byte() = ActorFlag::flag_0x02;
            self->main_state() = MainState::end;
        }
        return done(true);
    }
}

// Opens the frame, loads the registers that the case bodies share and jumps by state to one of
// them. Most bodies finish through the common exit; the hand-over can instead report failure and
// drop into the reset to state 1, which also catches a state outside the table.
Answer state_selector() {
    constexpr Frame frame{32, 16, s1, ra, s2, s0};
    constexpr u32 state_count = 15;
    constexpr Table<u32> state_table{0x8010A028};
    constexpr Int state{v1}, next_state{v0};

    STORES(0x801278BC, 0x801279B8, 0x80127A10, 0x80127A6C, 0x80127AC8, 0x80127D54);
    ROUTINE(0x801277D4, 11) {
        frame.open();
        self = a0;
        state = self->state();
        s0 = own_fields(self);
        // Compared as an unsigned word, so state 15 and above skip the table of 15 entries and are
        // reset to state 1.
        if (word(state) >= state_count) goto to_state_1;
        BLOCK(0x80127800, 8);
        JUMP_OUT(state_table[state])
        CASE(0x80127820, 10) RUN(0x80127850, 0x8012795C, wait_case());
        CASE(0x8012797C, 8) RUN(0x801279B8, 0x80127A0C, jump_case());
        CASE(0x80127A14, 6) RUN(0x80127A3C, 0x80127A44, two_motion_pause_case());
        CASE(0x80127A4C, 6) RUN(0x80127A6C, 0x80127A78, pause_and_turn());
        CASE(0x80127A8C, 6) RUN(0x80127AB8, 0x80127B10, motion_14_case());
        CASE(0x80127B18, 6) RUN(0x80127B38, 0x80127B94, kept_motion_case());
        CASE(0x80127B9C, 2) CALL(routine::carry_sequence(self), 0x80127BA4, 2);
        CASE(0x80127BAC, 5) RUN(0x80127BC0, 0x80127C14, sub_state_table_case());
        CASE(0x80127C1C, 9) RUN(0x80127C5C, 0x80127CA4, gate_word_case());
        CASE(0x80127CAC, 2) CALL(routine::launch_sequence(self), 0x80127CB4, 2);
        CASE(0x80127CBC, 9) {
            RUN(0x80127CFC, 0x80127D44, hand_over_case());
            // A hand-over that did not pass falls through into the reset below.
            if (passed()) goto finish;
        to_state_1:
            BLOCK(0x80127D50, 1);
            // Main state and state are built into one word and written by a single store, so the
            // reset also makes the main state active again.
            next_state = state_word_of(MainState::active, State::state_1);
            JOIN(0x80127D54, 1);
            self->state_word() = next_state;
        }
        END_JUMP
    finish:
        JOIN(0x80127D58, 6);
        return frame.ret();
    }
}

// ---- the state step of variant 128 ----

/// Plays the kept motion, then draws another state from the table, or enters state 6 or state 14 by the gate word.
Answer fallback(Ref<Kind13Actor> actor) {
    constexpr Table<u8> next_states{0x80141904};

    SECTION(0x801276B8) {
        BLOCK(0x801276B8, 8);
        // The sub-state is read after this entry, so the code below works with the value that the
        // entry leaves.
        enter_state(actor, State::state_5);
        sub_state = actor->sub_state();
        if (sub_state > sub_state_1) return done();
        if (sub_state == sub_state_0) {
            BLOCK(0x801276E0, 19);
            choose_kept_motion(actor);
        }
        JOIN(0x8012772C, 4);
        CALL(run_timed_motion(actor, {actor->kept_motion(), 8, 90}), 0x8012773C, 3);
        if (!over) return done();
        BLOCK(0x80127748, 2);
        CALL(resident_rand(), 0x80127750, 3);
        // An odd draw takes a state from the table, an even one lets the gate word decide.
        if (v0 & 1) {
            BLOCK(0x8012775C, 2);
            // State 0 is a placeholder that the table's entry replaces. The entry has to come
            // first, as it would otherwise overwrite the drawn state.
            enter_state(actor, State::state_0);
            CALL(resident_rand(), 0x80127764, 7);
            // Uses the low three bits of a second draw, so the index is 0 to 7: 0x0D gives entry
            // 5.
            actor->state() = next_states[v0 & 7];
        } else {
            BLOCK(0x80127780, 9);
            enter_state(actor, gate_word_set(actor) ? State::state_6 : State::state_14);
        }
        return done();
    }
}

// Sends states 1 to 14 through a jump table, where the carry and the launch sequence are run, and
// the rest to the fallback that picks a new state.
Answer variant_128_state_step() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr u32 state_count = 14;
    // Fourteen words from 0x80109FF0 end at 0x8010A028, where the table of state_selector begins,
    // so this one can't grow in place.
    constexpr Table<u32> state_table{0x80109FF0};  // from state 1 on
    constexpr Ref<Kind13Actor> actor{s0};
    constexpr Int index{v1};

    ROUTINE(0x80127670, 10) {
        frame.open();
        actor = a0;
        index = actor->state() - 1;
        a1 = own_fields(actor);
        // State 0 gives index -1, which as an unsigned word is far above 14. One comparison thus
        // sends both state 0 and states from 15 on to the fallback.
        if (word(index) < state_count) {
            BLOCK(0x80127698, 8);
            JUMP_OUT(state_table[index])
            CASE(0x801277AC, 2) CALL(routine::carry_sequence(actor), 0x801277B4, 2);
            CASE(0x801277BC, 2) CALL(routine::launch_sequence(actor), 0x801277C4);
            END_JUMP
        } else {
            RUN(0x801276B8, 0x80127780, fallback(actor));
        }
        BLOCK(0x801277C4, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::kind_13_actor

BODY(stage_b, func_80124BD0, kind_13_actor::next_state_choice());
BODY(stage_b, func_80127670, kind_13_actor::variant_128_state_step());
BODY(stage_b, func_801277D4, kind_13_actor::state_selector());
