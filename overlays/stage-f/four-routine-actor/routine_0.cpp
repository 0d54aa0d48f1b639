// The four-routine actor's routine 0: at its place it waits for its trigger while progress_800BF817 reads 10, and
// either goes back to phase 1 after the first table or, when the narrow test holds, runs three sub-phases of tables and
// main actor writes and hands on to routine 1.
#include "game/compare_tree.h"
#include "game/stage-f/support.h"
#include "overlays/stage-f/four-routine-actor/four_routine_actor.h"

namespace stage_f_four_routine {
namespace {

using section::pass_short_tree_of_four;
using section::pass_short_tree_of_three;

/// The sub-phases of the triggered sequence.
struct SubPhase {
    // sub_phase_0 is the short path back to waiting. sub_phase_1 to sub_phase_3 form the long
    // path, run in that order when the narrow test holds.
    enum : u8 { sub_phase_0, sub_phase_1, sub_phase_2, sub_phase_3 };
};

constexpr Address sub_phase_1_table = 0x8013543C, sub_phase_2_table = 0x801355D4;
constexpr u8 main_actor_05_value = 33, value_818 = 6;
constexpr u16 main_actor_6A_value = 8234;
constexpr s16 x_offset = 200;

/// The record whose address the scratchpad word 0x1F800214 holds; the routine writes ref_position's x less 200 and its
/// z to it.
struct ScratchRecord : Record {
    FIELD(s16, half_4E, 0x4E)
    FIELD(s16, half_52, 0x52)
};

Answer routine_0_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<FourRoutineActor> self{s0};
    // one lives in s1 and survives the calls. phase, sub_phase, step and the scratch record
    // pointer all share v1, so loading one ends the use of the one before.
    constexpr Int one{s1}, phase{v1}, sub_phase{v1}, step{v1};
    constexpr Ref<ScratchRecord> scratch_record{v1};

    ROUTINE(0x80128E34, 10) {
        frame.open();
        one = 1;
        self = a0;
        phase = self->phase();
        RUN(0x80128E5C, 0x80128E7C, pass_short_tree_of_three(phase));
        SELECT(phase)
        WHEN(Phase::placing, Phase::waiting) {
            // Placing runs on into the waiting tests in the same call. A return to Phase::waiting
            // skips this block, so the actor is not put back on its spot.
            if (phase == Phase::placing) {
                BLOCK(0x80128E84, 17);
                self->heading() = heading_1024;
                self->x() = place_x;
                self->y() = place_y;
                self->z() = place_z;
                self->sub_phase() = 0;
                // Only the top bit is set and the rest are kept: 0x12 becomes 0x92. Routine 1
                // clears the same bit when it places the actor.
                self->byte_28() = self->byte_28() | 0x80;
                self->phase() = self->phase() + 1;
            }
            JOIN(0x80128EC8, 5);
            // The tests from here to the trigger must all pass in one call. The dispatcher clears
            // trigger_code after each pass, so a trigger that meets a failed test is lost and has
            // to come again.
            if (progress_800BF816 == 0) goto finish;
            BLOCK(0x80128EDC, 4);
            if (progress_800BF817 != awaited_817_value) goto finish;
            BLOCK(0x80128EEC, 2);
            CALL(gate_byte_test(self), 0x80128EF4, 2);
            if (v0 == 0) goto finish;
            BLOCK(0x80128EFC, 4);
            if (self->trigger_code() != accepted_trigger) goto finish;
            BLOCK(0x80128F0C, 2);
            // The choice is handed over before narrow_test is asked, and the answer of that test
            // decides between the short and the long path.
            CALL(narrow_choice(choice_value_1), 0x80128F14, 2);
            CALL(narrow_test(), 0x80128F1C, 2);
            if (v0 != 0) goto narrow_holds;
            BLOCK(0x80128F24, 3);
            CALL(resident_80040D68(self, stage_f::sequence_table_80135118), 0x80128F30, 2);
            self->sub_phase() = SubPhase::sub_phase_0;
            goto started;

        narrow_holds:
            BLOCK(0x80128F38, 3);
            CALL(resident_80040D68(self, resident_800A3CF0), 0x80128F44, 2);
            // sub_phase_1 chooses its work by step, so it has to start from 0.
            self->step() = 0;
            self->sub_phase() = one;
        started:
            JOIN(0x80128F4C, 6);
            // Each table start is followed by this store. It replaces the 0xFF that the previous
            // table may have left, which the sub-phases would otherwise take for the end of the
            // new one.
            self->sequence_status() = sequence_status_2;
            // The phase is 1 at this point, also when placing ran in this same call, so adding 1
            // gives Phase::sequence.
            self->phase() = self->phase() + 1;
            goto finish;
        }
        WHEN(Phase::sequence) {
            BLOCK(0x80128F64, 3);
            // Written on every call of the sequence, this makes the dispatcher call
            // resident_800518FC once the routine returns.
            self->byte_01() = one;
            // These three calls run on each pass of the sequence, whatever the sub-phase, and come
            // before sequence_status is looked at.
            CALL(resident_80077E7C(self), 0x80128F70, 2);
            CALL(resident_8004190C(self), 0x80128F78, 2);
            CALL(resident_80041098(self), 0x80128F80, 4);
            sub_phase = self->sub_phase();
            if (sub_phase == SubPhase::sub_phase_1) goto sub_phase_1;
            RUN(0x80128F90, 0x80128FB8, pass_short_tree_of_four(sub_phase));
            SELECT(sub_phase)
            WHEN(SubPhase::sub_phase_0) {
                BLOCK(0x80128FC0, 4);
                if (self->sequence_status() != sequence_ended) goto finish;
                BLOCK(0x80128FD0, 3);
                // Once the table has ended, this call is repeated on each pass until it answers
                // nonzero. It is given the heading of the placing block, and the actor then waits
                // for a new trigger.
                CALL(resident_80041438(self, heading_1024, value_256), 0x80128FDC, 2);
                if (v0 == 0) goto finish;
                BLOCK(0x80128FE4, 2);
                self->phase() = Phase::waiting;
                goto finish;
            }
            WHEN(SubPhase::sub_phase_2) {
                BLOCK(0x80129094, 4);
                // This sub-phase follows progress_800BF80F up and down again: step 0 waits until
                // it reads exactly 1, and step 1 lasts until it reads 0. For readings 0, 1, 1, 0
                // the routine waits, moves to step 1, writes the scratch record, then starts the
                // next table.
                step = self->step();
                if (step == 0) goto wait_for_80F;
                BLOCK(0x801290A4, 2);
                if (step == 1) goto step_1;
                BLOCK(0x801290AC, 2);
                goto finish;

            wait_for_80F:
                BLOCK(0x801290B4, 5);
                if (progress_800BF80F != 1) goto finish;
                BLOCK(0x801290C8, 2);
                self->step() = one;
                goto finish;

            step_1:
                BLOCK(0x801290D0, 6);
                // The byte is written on each pass of step 1, the last one included, and
                // sub_phase_3 goes on writing it until the routine hands over.
                main_actor->byte_01() = 1;
                if (progress_800BF80F != 0) goto write_scratch_record;
                BLOCK(0x801290E8, 4);
                // This takes back the value that the last step of sub_phase_1 stored.
                main_actor->half_6A() = 0;
                CALL(resident_80040D68(self, sub_phase_2_table), 0x801290F8, 6);
                self->sequence_status() = sequence_status_2;
                self->step() = 0;
                self->sub_phase() = SubPhase::sub_phase_3;
                goto finish;

            write_scratch_record:
                BLOCK(0x80129110, 8);
                // The pointer is fetched from the scratchpad on each pass, so a changed word takes
                // effect at once. With the reference point at x 1000, half_4E gets 800.
                scratch_record = word(scratch_1F800214);
                scratch_record->half_4E() = ref_position->x() - x_offset;
                scratch_record->half_52() = ref_position->z();
                goto finish;
            }
            WHEN(SubPhase::sub_phase_3) {
                BLOCK(0x80129130, 6);
                main_actor->byte_01() = 1;
                if (self->sequence_status() != sequence_ended) goto finish;
                BLOCK(0x80129148, 2);
                // Phase::placing makes routine 1 put the actor on its own spot on the next call.
                // Without it, routine 1 would be entered in the sequence phase.
                self->phase() = Phase::placing;
                self->routine_index() = RoutineIndex::routine_1;
            }
            goto finish;

        sub_phase_1:
            BLOCK(0x80128FEC, 4);
            // The wait stands before the step is read, so it holds back all the steps. Step 0 runs
            // when the table started at the trigger has ended, step 1 when sub_phase_1_table has.
            if (self->sequence_status() != sequence_ended) goto finish;
            BLOCK(0x80128FFC, 4);
            step = self->step();
            if (step == 1) goto write_main_actor_05;
            BLOCK(0x8012900C, 2);
            if (step >= 2) goto later_steps;
            BLOCK(0x80129014, 2);
            if (step == 0) goto step_0;
            BLOCK(0x8012901C, 2);
            goto finish;

        later_steps:
            BLOCK(0x80129024, 3);
            if (step == 2) goto write_818;
            BLOCK(0x80129030, 2);
            goto finish;

        step_0:
            BLOCK(0x80129038, 2);
            CALL(resident_80040D68(self, sub_phase_1_table), 0x80129040, 4);
            self->sequence_status() = sequence_status_2;
            self->step() = one;
            goto finish;

        write_main_actor_05:
            BLOCK(0x80129050, 7);
            main_actor->byte_05() = main_actor_05_value;
            main_actor->byte_06() = 0;
            // Step 1 starts no table and leaves sequence_status alone, so step 2 can follow on the
            // next pass if the status still reads 0xFF.
            self->step() = 2;
            goto finish;

        write_818:
            BLOCK(0x8012906C, 10);
            progress_800BF818 = value_818;
            main_actor->half_6A() = main_actor_6A_value;
            // sub_phase_2 uses the same step byte for its own steps, so it is reset along with the
            // change of sub-phase.
            self->step() = 0;
            self->sub_phase() = SubPhase::sub_phase_2;
            goto finish;
        }
    finish:
        JOIN(0x80129150, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_four_routine

BODY(stage_f, func_80128E34, stage_f_four_routine::routine_0_body());
