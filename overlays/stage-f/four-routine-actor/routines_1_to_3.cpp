// The four-routine actor's routines 1 to 3, and the query that routine 3 tests before it picks its code. Routine 1
// gives way to routine 2 once progress_800BF8DB reads 0xFF; routine 2 plays its triggered sequence and hands on to
// routine 3, which stays.
#include "game/compare_tree.h"
#include "game/stage-f/support.h"
#include "overlays/stage-f/four-routine-actor/four_routine_actor.h"

namespace stage_f_four_routine {
namespace {

using section::pass_short_tree_of_three;

/// The sub-phases of the triggered sequence of routines 1 and 3.
struct TriggeredSubPhase {
    // sub_phase_0 waits for the table started at the trigger, then picks and starts a second one.
    // sub_phase_1 waits for that one and makes the closing call.
    enum : u8 { sub_phase_0, sub_phase_1 };
};

/// The sub-phases of routine 2's sequence.
struct Routine2SubPhase {
    // sub_phase_0 is the short path back to waiting. sub_phase_1 and sub_phase_2 follow each other
    // on the path to routine 3.
    enum : u8 { sub_phase_0, sub_phase_1, sub_phase_2 };
};

constexpr Address table_8013577C = 0x8013577C, table_80135810 = 0x80135810;
constexpr u8 routine_1_code = 23, routine_2_choice_value = 4;

constexpr s16 routine_1_x = 5050, routine_1_z = 12340, routine_2_x = 5416, routine_2_z = 12928;
// A running counter goes up to 499; the step that would make it 500 sets it back to 0, which also
// stops it.
constexpr s16 counter_limit = 500;

/// The codes that routine 3 writes to +0x7A: one where its query answers 0, else one of three for the code
/// 0, 1 or 2 that the progress bytes give.
constexpr u8 query_zero_code = 28, code_0_value = 31, code_1_value = 33, code_2_value = 34;

constexpr s32 query_argument = 5;

/// Routine 1: it gives way to routine 2 once progress_800BF8DB reads 0xFF, at any phase.
Answer routine_1_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<FourRoutineActor> self{s0};
    // one serves both as the value 1 for stores and as the number of Phase::waiting and of
    // sub-phase 1. phase and sub_phase share v1, so phase is gone once sub_phase is loaded.
    constexpr Int one{s1}, phase{v1}, sub_phase{v1};

    ROUTINE(0x80129170, 11) {
        frame.open();
        one = 1;
        self = a0;
        // This test comes before the phase is looked at, so the byte ends routine 1 even in the
        // middle of its sequence. The call does nothing further, and routine 2 begins with placing
        // on the next one.
        if (progress_800BF8DB != progress_255) goto go_on;
        BLOCK(0x8012919C, 4);
        self->routine_index() = RoutineIndex::routine_2;
        self->phase() = Phase::placing;
        goto finish;

    go_on:
        BLOCK(0x801291AC, 4);
        phase = self->phase();
        // Waiting jumps into the middle of the placing branch. Placing falls into the same tests,
        // so a trigger can be accepted in the very call that places the actor.
        if (phase == Phase::waiting) goto waiting;
        RUN(0x801291BC, 0x801291DC, pass_short_tree_of_three(phase));
        SELECT(phase)
        WHEN(Phase::placing) {
            BLOCK(0x801291E4, 15);
            self->x() = routine_1_x;
            self->y() = place_y;
            self->z() = routine_1_z;
            self->heading() = heading_0;
            // Only the top bit is cleared: 0x92 becomes 0x12. Routines 0 and 3 set this bit when
            // they place the actor.
            self->byte_28() = self->byte_28() & 0x7F;
            self->sub_phase() = 0;
            self->phase() = self->phase() + 1;
        waiting:
            JOIN(0x80129220, 2);
            CALL(gate_byte_test(self), 0x80129228, 2);
            a0 = choice_value_1;
            if (v0 == 0) goto finish;
            BLOCK(0x80129230, 4);
            // Unlike routines 0 and 3, this one asks for no progress_800BF816 or progress_800BF817
            // value; the gate test and the trigger are enough.
            if (self->trigger_code() != accepted_trigger) goto finish;
            BLOCK(0x80129240, 2);
            // The byte holds triggered_kind while the sequence runs, and the closing step puts
            // set_up_kind back.
            self->kind_active_byte() = triggered_kind;
            CALL(narrow_choice(choice_value_1), 0x80129248, 4);
            // This table starts whatever the narrow test would say. The test is asked only after
            // the table has ended, where routines 0 and 2 ask it at the trigger.
            CALL(resident_80040D68(self, resident_800A3D18), 0x80129258, 6);
            self->sequence_status() = sequence_status_2;
            self->sub_phase() = TriggeredSubPhase::sub_phase_0;
            self->phase() = Phase::sequence;
            goto finish;
        }
        WHEN(Phase::sequence) {
            BLOCK(0x80129270, 3);
            // The dispatcher tests this byte after the routine returns, so it is written on each
            // pass of the sequence.
            self->byte_01() = one;
            CALL(resident_80077E7C(self), 0x8012927C, 2);
            CALL(resident_8004190C(self), 0x80129284, 2);
            CALL(resident_80041098(self), 0x8012928C, 4);
            // One wait serves both sub-phases: neither does anything until the table running at
            // the time has ended.
            if (self->sequence_status() != sequence_ended) goto finish;
            BLOCK(0x8012929C, 4);
            sub_phase = self->sub_phase();
            if (sub_phase == TriggeredSubPhase::sub_phase_0) goto sub_phase_0;
            BLOCK(0x801292AC, 2);
            if (word(sub_phase) == word(one)) goto closing_call;
            BLOCK(0x801292B4, 2);
            goto finish;

        sub_phase_0:
            BLOCK(0x801292BC, 2);
            CALL(narrow_test(), 0x801292C4, 2);
            // Three outcomes meet at start with a1 holding the table. A failed narrow test gives
            // sequence_table_80135168; one that holds gives table_80135764 with its code, or
            // table_8013577C, depending on progress_800BFAE6.
            if (v0 != 0) goto narrow_holds;
            BLOCK(0x801292CC, 2);
            a1 = stage_f::sequence_table_80135168;
            goto start;

        narrow_holds:
            BLOCK(0x801292D4, 5);
            // The table is loaded before the test and replaced when the byte reads 0. On that path
            // code_byte keeps its old value.
            a1 = table_80135764;
            if (progress_800BFAE6 == 0) goto table_8013577C_chosen;
            BLOCK(0x801292E8, 4);
            self->code_byte() = routine_1_code;
            goto start;

        table_8013577C_chosen:
            BLOCK(0x801292F8, 1);
            a1 = table_8013577C;
        start:
            JOIN(0x801292FC, 5);
            CALL(resident_80040D68(self, word(a1)), 0x80129310, 6);
            // The store has to follow the table start, since the 0xFF that let this sub-phase run
            // would otherwise let sub_phase_1 run at once.
            self->sequence_status() = sequence_status_2;
            self->sub_phase() = self->sub_phase() + 1;
            goto finish;

        closing_call:
            BLOCK(0x80129328, 3);
            // The call is repeated on each pass until it answers nonzero. It gets the heading that
            // the placing block gave the actor.
            CALL(resident_80041438(self, heading_0, value_256), 0x80129334, 2);
            if (v0 == 0) goto finish;
            BLOCK(0x8012933C, 3);
            self->kind_active_byte() = set_up_kind;
            // The 1 is Phase::waiting, so the actor keeps its place and can be triggered again.
            self->phase() = one;
        }
    finish:
        JOIN(0x80129348, 5);
        return frame.ret();
    }
}

/// Routine 2: its triggered sequence goes back to phase 1, or when the narrow test holds runs its further sub-phases
/// and hands on to routine 3.
Answer routine_2_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<FourRoutineActor> self{s0};
    // count lives in v0, which calls also use for their answers, so it is loaded only after the
    // last call of the pass.
    constexpr Int one{s1}, phase{v1}, sub_phase{v1}, count{v0};

    ROUTINE(0x801294A4, 10) {
        frame.open();
        one = 1;
        self = a0;
        phase = self->phase();
        RUN(0x801294CC, 0x801294EC, pass_short_tree_of_three(phase));
        SELECT(phase)
        WHEN(Phase::placing, Phase::waiting) {
            // Placing runs on into the waiting tests. The short path comes back with phase 1 and
            // skips the placing stores.
            if (phase == Phase::placing) {
                BLOCK(0x801294F4, 12);
                self->x() = routine_2_x;
                self->y() = place_y;
                self->z() = routine_2_z;
                self->heading() = heading_1024;
                self->routine_2_counter() = 0;
                self->sub_phase() = 0;
                self->phase() = self->phase() + 1;
            }
            JOIN(0x80129524, 2);
            CALL(gate_byte_test(self), 0x8012952C, 2);
            if (v0 == 0) goto finish;
            BLOCK(0x80129534, 4);
            // The trigger is valid for this call only, because the dispatcher clears it after the
            // routine. There is no progress byte condition in front of it.
            if (self->trigger_code() != accepted_trigger) goto finish;
            BLOCK(0x80129544, 3);
            self->routine_2_counter() = 0;
            CALL(narrow_choice(routine_2_choice_value), 0x80129550, 2);
            // The answer picks the path at the trigger: 0 starts sequence_table_80135118 and leads
            // back to waiting, nonzero starts resident_800A3CF0 and leads on to routine 3.
            CALL(narrow_test(), 0x80129558, 2);
            if (v0 != 0) goto narrow_holds;
            BLOCK(0x80129560, 3);
            CALL(resident_80040D68(self, stage_f::sequence_table_80135118), 0x8012956C, 2);
            self->sub_phase() = Routine2SubPhase::sub_phase_0;
            goto started;

        narrow_holds:
            BLOCK(0x80129574, 3);
            CALL(resident_80040D68(self, resident_800A3CF0), 0x80129580, 2);
            self->step() = 0;
            self->sub_phase() = one;
        started:
            JOIN(0x80129588, 5);
            self->sequence_status() = sequence_status_2;
            self->phase() = Phase::sequence;
            goto finish;
        }
        WHEN(Phase::sequence) {
            BLOCK(0x8012959C, 4);
            self->byte_01() = one;
            CALL(resident_80077E7C(self), 0x801295AC, 2);
            CALL(resident_8004190C(self), 0x801295B4, 2);
            CALL(resident_80041098(self), 0x801295BC, 4);
            sub_phase = self->sub_phase();
            // Sub-phase 1 is tested first, then the values from 2 up, then 0. A value above 2 does
            // no work of its own, but like the other paths it goes on to counter_step.
            if (word(sub_phase) == word(one)) goto sub_phase_1;
            BLOCK(0x801295CC, 2);
            if (sub_phase >= 2) goto later_sub_phases;
            BLOCK(0x801295D4, 2);
            if (sub_phase == Routine2SubPhase::sub_phase_0) goto sub_phase_0;
            BLOCK(0x801295DC, 2);
            goto counter_step;

        later_sub_phases:
            BLOCK(0x801295E4, 3);
            if (sub_phase == Routine2SubPhase::sub_phase_2) goto sub_phase_2;
            BLOCK(0x801295F0, 2);
            goto counter_step;

        sub_phase_0:
            BLOCK(0x801295F8, 4);
            // An unfinished table leads to counter_step, not to finish, so the counter is looked
            // after on each pass of the sequence.
            if (self->sequence_status() != sequence_ended) goto counter_step;
            BLOCK(0x80129608, 2);
            CALL(resident_80041438(self, heading_1024, value_256), 0x80129610, 2);
            if (v0 == 0) goto counter_step;
            BLOCK(0x80129618, 2);
            // The 1 is Phase::waiting. It is stored only when the table has ended and the call
            // above has answered nonzero, so a new trigger cannot be accepted before that.
            self->phase() = one;
            goto counter_step;

        sub_phase_1:
            BLOCK(0x80129620, 4);
            // The table awaited is the one started at the trigger. Its end starts table_80135810,
            // and sub_phase_2 then waits for that one.
            if (self->sequence_status() != sequence_ended) goto counter_step;
            BLOCK(0x80129630, 3);
            CALL(resident_80040D68(self, table_80135810), 0x8012963C, 6);
            self->sequence_status() = sequence_status_2;
            self->sub_phase() = self->sub_phase() + 1;
            goto counter_step;

        sub_phase_2:
            BLOCK(0x80129654, 4);
            if (self->sequence_status() != sequence_ended) goto counter_step;
            BLOCK(0x80129664, 2);
            // The index and the phase change together. The dispatcher reads the new index on its
            // next call, and Phase::placing makes routine 3 set its own position and heading
            // before it waits.
            self->routine_index() = RoutineIndex::routine_3;
            self->phase() = Phase::placing;
        counter_step:
            // Nothing in the kind starts the counter: a counter of 0 stays 0.
            JOIN(0x8012966C, 4);
            count = self->routine_2_counter();
            if (count == 0) goto finish;
            BLOCK(0x8012967C, 6);
            count = count + 1;
            self->routine_2_counter() = count;
            // The comparison uses the stored 16-bit value after the increment: 498 becomes 499 and
            // stays, 499 becomes 500 and is cleared below.
            if (s16(count) < counter_limit) goto finish;
            BLOCK(0x80129694, 1);
            self->routine_2_counter() = 0;
        }
    finish:
        JOIN(0x80129698, 5);
        return frame.ret();
    }
}

/// Routine 3: at its place it waits for its trigger while progress_800BF817 reads 10, and when the narrow test holds,
/// a code from progress bytes picks its +0x7A.
Answer routine_3_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<FourRoutineActor> self{s0};
    // code shares v0 with the answers of calls, so it is loaded after the query has been tested
    // and stored before the next call.
    constexpr Int one{s1}, phase{v1}, sub_phase{v1}, code{v0};

    ROUTINE(0x801296AC, 10) {
        frame.open();
        one = 1;
        self = a0;
        phase = self->phase();
        RUN(0x801296D4, 0x801296F4, pass_short_tree_of_three(phase));
        SELECT(phase)
        WHEN(Phase::placing, Phase::waiting) {
            // The position, the heading and the top bit of byte_28 are the same as in routine 0.
            // As there, the waiting tests follow in the same call.
            if (phase == Phase::placing) {
                BLOCK(0x801296FC, 15);
                self->x() = place_x;
                self->y() = place_y;
                self->z() = place_z;
                self->heading() = heading_1024;
                self->byte_28() = self->byte_28() | 0x80;
                self->sub_phase() = 0;
                self->phase() = self->phase() + 1;
            }
            JOIN(0x80129738, 5);
            // Both progress conditions come before the gate test, so gate_byte_test is not called
            // while either fails. A trigger arriving then is cleared by the dispatcher and has to
            // be given again.
            if (progress_800BF816 == 0) goto finish;
            BLOCK(0x8012974C, 5);
            if (progress_800BF817 != awaited_817_value) goto finish;
            BLOCK(0x80129760, 3);
            CALL(gate_byte_test(self), 0x8012976C, 2);
            a0 = choice_value_1;
            if (v0 == 0) goto finish;
            BLOCK(0x80129774, 4);
            if (self->trigger_code() != accepted_trigger) goto finish;
            BLOCK(0x80129784, 2);
            self->kind_active_byte() = triggered_kind;
            CALL(narrow_choice(choice_value_1), 0x8012978C, 4);
            CALL(resident_80040D68(self, resident_800A3D18), 0x8012979C, 6);
            self->sequence_status() = sequence_status_2;
            // Sub-phase 0 must be set afresh for each trigger, because the previous round left the
            // value at 1.
            self->sub_phase() = TriggeredSubPhase::sub_phase_0;
            self->phase() = Phase::sequence;
            goto finish;
        }
        WHEN(Phase::sequence) {
            BLOCK(0x801297B4, 3);
            self->byte_01() = one;
            CALL(resident_80077E7C(self), 0x801297C0, 2);
            CALL(resident_8004190C(self), 0x801297C8, 2);
            CALL(resident_80041098(self), 0x801297D0, 4);
            // As in routine 1, this wait covers both sub-phases: the choice of the second table
            // waits for the first to end, and the closing call waits for the second.
            if (self->sequence_status() != sequence_ended) goto finish;
            BLOCK(0x801297E0, 4);
            sub_phase = self->sub_phase();
            if (sub_phase == TriggeredSubPhase::sub_phase_0) goto sub_phase_0;
            BLOCK(0x801297F0, 2);
            if (word(sub_phase) == word(one)) goto closing_call;
            BLOCK(0x801297F8, 2);
            goto finish;

        sub_phase_0:
            BLOCK(0x80129800, 2);
            CALL(narrow_test(), 0x80129808, 2);
            // The query and the progress bytes matter only when the narrow test holds. Otherwise
            // sequence_table_80135168 is started and code_byte is left as it was.
            if (v0 != 0) goto narrow_holds;
            BLOCK(0x80129810, 2);
            a1 = stage_f::sequence_table_80135168;
            goto start;

        narrow_holds:
            BLOCK(0x80129818, 3);
            CALL(routine_3_query(), 0x80129824, 2);
            // An answer of 0 settles the code as 28 without looking at the progress bytes.
            if (v0 != 0) goto by_progress_bytes;
            BLOCK(0x8012982C, 2);
            code = query_zero_code;
            goto store_code;

        by_progress_bytes:
            BLOCK(0x80129834, 5);
            // This byte is tested first and outranks the four below: at 0xFF it gives code 34
            // whatever they hold.
            if (progress_800BF8DD == progress_255) goto code_2;
            BLOCK(0x80129848, 11);
            // The four bytes are joined bit by bit, so one of them at 0xFF is enough: 0, 0xFF, 0,
            // 0 gives 0xFF and code 33. All at 0 gives code 31. Bytes that complete each other,
            // such as 0xF0 and 0x0F, also pass.
            if (u8(progress_800BF8C7 | progress_800BF8CF | progress_800BF8D6 | progress_800BF8E4) != progress_255) {
                goto code_0;
            }
            BLOCK(0x80129874, 2);
            code = code_1_value;
            goto store_code;

        code_0:
            BLOCK(0x8012987C, 2);
            code = code_0_value;
            goto store_code;

        code_2:
            BLOCK(0x80129884, 1);
            code = code_2_value;
        store_code:
            JOIN(0x80129888, 3);
            // The code is stored before the table is started. All codes share table_80135764, so
            // the byte is what tells the cases apart.
            self->code_byte() = code;
            a1 = table_80135764;
        start:
            JOIN(0x80129894, 7);
            CALL(resident_80040D68(self, word(a1)), 0x801298B0, 6);
            self->sequence_status() = sequence_status_2;
            // The value goes from 0 to 1, so the next end of a table leads to the closing call
            // instead of a new choice.
            self->sub_phase() = self->sub_phase() + 1;
            goto finish;

        closing_call:
            BLOCK(0x801298C8, 3);
            // Repeated on each pass until it answers nonzero, with the heading of the placing
            // block. Until then the kind byte and the phase stay as they are.
            CALL(resident_80041438(self, heading_1024, value_256), 0x801298D4, 2);
            if (v0 == 0) goto finish;
            BLOCK(0x801298DC, 3);
            self->kind_active_byte() = set_up_kind;
            // The actor returns to waiting with routine_index untouched, so routine 3 goes on
            // serving triggers.
            self->phase() = one;
        }
    finish:
        JOIN(0x801298E8, 5);
        return frame.ret();
    }
}

/// Hands 5 and its frame word's address to resident_80036560, and answers what resident_80078894 makes of that word.
Answer routine_3_query_body() {
    constexpr Frame frame{32, 24, ra};
    // The word lies at offset 16 of the frame and ra is saved at 24, so a write to the word does
    // not reach the return address.
    constexpr Local<u32> output_slot{16};

    ROUTINE(0x80128E04, 5) {
        frame.open();
        CALL(resident_80036560(query_argument, output_slot.address()), 0x80128E18, 3);
        // The word is read only after the first call has had its address. The answer is passed on
        // in v0 unchanged, and routine 3 tests it for 0.
        CALL(resident_80078894(output_slot), 0x80128E24, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_four_routine

// Each address matches the one given in the ROUTINE line of its body. The dispatcher and routine 3
// call through these same addresses, so the three places have to agree.
BODY(stage_f, func_80129170, stage_f_four_routine::routine_1_body());
BODY(stage_f, func_801294A4, stage_f_four_routine::routine_2_body());
BODY(stage_f, func_801296AC, stage_f_four_routine::routine_3_body());
BODY(stage_f, func_80128E04, stage_f_four_routine::routine_3_query_body());
