// The large multi-state actor's routines 0 and 2. Both wait for the trigger, answer it with a reaction sequence and
// turn back; routine 0 leaves once a progress byte allows it, routine 2 once its reaction has taken its second form
// or it finds progress_800BF9D8 at 10.
#include "game/compare_tree.h"
#include "game/stage-f/support.h"
#include "overlays/stage-f/large-multi-state-actor/large_multi_state_actor.h"

namespace stage_f_large_multi_state_actor {
namespace {

// Values of sub_state_byte while routine 0 runs. The order matters: set-up moves on by adding 1,
// so wait must directly follow set_up, and set_up must stay 0, the value left behind when the
// actor is handed on.
struct Routine0SubState {
    enum : u8 { set_up, wait, reaction, leaving };
};
struct Routine2SubState {
    enum : u8 { set_up, wait, reaction };
};
/// Steps of routine 2's reaction.
struct ReactionStep {
    // Says what to do when the running sequence ends, not which sequence is running. The wait
    // picks the first step: turning_back for the first form, starting_80134ACC for the second,
    // which then goes on to handing_over.
    enum : u8 { turning_back, starting_80134ACC, handing_over };
};

using stage_f::progress_800BF9D8;  // the second form of routine 2's reaction sets it
using stage_f::routine_0_leave;    // nonzero: routine 0 plays its last sequence and leaves
// Written to progress_800BF9D8 when the second form starts and tested on each wait call, so once
// it is there the second form starts again without the trigger.
constexpr u8 second_form_value = 10;

constexpr Address routine_0_leaving_sequence{0x80134838}, sequence_80134808{0x80134808};
constexpr Address sequence_80134ACC{0x80134ACC};
constexpr s16 routine_2_x = 5800, routine_2_y = -3294, routine_2_z = 7850;
// Each heading serves twice, as the one given at set-up and as the target of the turn after a
// reaction, so a change here moves both.
constexpr s16 routine_0_heading = 0, routine_2_heading = 0x800;
constexpr s32 choice_3 = 3;

Answer routine_0() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<LargeMultiStateActor> self{s0};
    // Both names stand for register v1. Reading step overwrites s, so s may not be used again
    // after the dispatch.
    constexpr Int s{v1}, step{v1};

    ROUTINE(0x80123774, 8) {
        frame.open();
        self = a0;
        s = self->sub_state_byte();
        v0 = 1;
        if (s == Routine0SubState::wait) goto waiting;
        // The wait value has already branched off, which is why SELECT has no case for it. A value
        // above leaving matches no case and reaches finish with nothing changed.
        RUN(0x80123794, 0x801237BC, section::pass_short_tree_of_four(s));
        SELECT(s)
        WHEN(Routine0SubState::reaction) {
            goto reacting;
        }
        WHEN(Routine0SubState::leaving) {
            goto leaving;
        }
        WHEN(Routine0SubState::set_up) {
            BLOCK(0x801237C4, 8);
            self->heading() = routine_0_heading;
            self->set_up_code() = common_set_up_code;
            CALL(resident_80041718(self, common_set_up_code, 0), 0x801237E4, 2);
            CALL(search_ground_height(self), 0x801237EC, 4);
            // Goes from 0 to 1 and continues into the wait in the same call, so a trigger that is
            // already present can be answered on the set-up call.
            self->sub_state_byte() = self->sub_state_byte() + 1;
            goto waiting;
        }
        goto finish;

    waiting:
        JOIN(0x801237FC, 4);
        // Tested ahead of the gate and the trigger, so leaving wins when both are due. A reaction
        // that is already running is not cut short, because this test belongs to the wait alone.
        if (routine_0_leave == 0) goto gate_test;
        BLOCK(0x8012380C, 4);
        CALL(resident_80040D68(self, routine_0_leaving_sequence), 0x8012381C, 4);
        self->sequence_status() = sequence_status_2;
        self->sub_state_step() = 0;
        self->sub_state_byte() = Routine0SubState::leaving;
        goto finish;

    gate_test:
        BLOCK(0x8012382C, 2);
        CALL(gate_byte_test(self), 0x80123834, 2);
        // A zero result ends the call before the flag byte is looked at, and the sub-state stays
        // at wait.
        if (v0 == 0) goto finish;
        BLOCK(0x8012383C, 4);
        if (self->flag_byte() != trigger) goto finish;
        BLOCK(0x8012384C, 3);
        self->kind_active_byte() = kind_active_value_3;
        CALL(wide_choice(choice_3), 0x80123858, 4);
        CALL(resident_80040D68(self, resident_800A3D18), 0x80123868, 5);
        self->sequence_status() = sequence_status_2;
        // Step 0 means that the opening sequence is running. When it ends, step 0 picks the second
        // sequence and becomes 1; when that one ends, step 1 turns the actor back.
        self->sub_state_step() = 0;
        self->sub_state_byte() = Routine0SubState::reaction;
        goto finish;

    reacting:
        BLOCK(0x8012387C, 3);
        self->byte_01() = 1;
        CALL(resident_80077E7C(self), 0x80123888, 2);
        CALL(resident_8004190C(self), 0x80123890, 2);
        CALL(resident_80041098(self), 0x80123898, 4);
        // Until the sequence has finished, a call does no more than the updates above. The step is
        // looked at only afterwards, so each step acts at the end of a sequence.
        if (self->sequence_status() != SequenceStatus::finished) goto finish;
        BLOCK(0x801238A8, 4);
        step = self->sub_state_step();
        if (step == 0) goto choose;
        BLOCK(0x801238B8, 2);
        if (step != 1) goto finish;
        BLOCK(0x801238C0, 2);
        goto turn_back;

    choose:
        BLOCK(0x801238C8, 2);
        CALL(wide_test(), 0x801238D0, 2);
        // Both outcomes leave their sequence in a1 for the shared start at reaction. Zero takes
        // sequence_8013F780 and leaves result_byte as it was; nonzero clears result_byte first and
        // takes sequence_80134808.
        if (v0 != 0) goto wide_test_nonzero;
        BLOCK(0x801238D8, 2);
        a1 = stage_f::sequence_8013F780;
        goto reaction;

    wide_test_nonzero:
        BLOCK(0x801238E0, 2);
        self->result_byte() = 0;
        a1 = sequence_80134808;
    reaction:
        JOIN(0x801238E8, 4);
        CALL(resident_80040D68(self, a1), 0x801238F8, 6);
        self->sequence_status() = sequence_status_2;
        self->sub_state_step() = self->sub_state_step() + 1;
        goto finish;

    turn_back:
        // The step stays at 1 here, so later calls that find the sequence finished come back to
        // this turn for as long as the sub-state is still reaction.
        RUN(0x80123910, 0x80123924, turn_back_to(self, routine_0_heading, Routine0SubState::wait));
        goto finish;

    leaving:
        BLOCK(0x8012392C, 3);
        self->byte_01() = 1;
        CALL(resident_80077E7C(self), 0x80123938, 2);
        CALL(resident_8004190C(self), 0x80123940, 2);
        CALL(resident_80041098(self), 0x80123948, 4);
        if (self->sequence_status() != SequenceStatus::finished) goto finish;
        BLOCK(0x80123958, 5);
        // reached_routine gets the same number as routine() and the two must be kept in step. The
        // sub-state is cleared because its numbers belong to one routine: the 3 of leaving would
        // mean something else, or nothing, in another.
        reached_routine = 1;
        self->sub_state_step() = 0;
        self->sub_state_byte() = 0;
        self->routine() = 1;
    finish:
        JOIN(0x8012396C, 4);
        return frame.ret();
    }
}

Answer routine_2() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<LargeMultiStateActor> self{s0};
    constexpr Int s{v1}, step{v1};

    ROUTINE(0x80124F44, 8) {
        frame.open();
        self = a0;
        s = self->sub_state_byte();
        v0 = 1;
        if (s == Routine2SubState::wait) goto waiting;
        RUN(0x80124F64, 0x80124F88, section::pass_tree_of_three(s));
        SELECT(s)
        WHEN(Routine2SubState::reaction) {
            goto reacting;
        }
        WHEN(Routine2SubState::set_up) {
            BLOCK(0x80124F90, 9);
            self->kind_active_byte() = kind_active_value_9;
            self->set_up_code() = common_set_up_code;
            CALL(resident_80041718(self, common_set_up_code, 0), 0x80124FB4, 10);
            // The point is stored before search_ground_height is given the actor, so that whatever
            // the search reads from it is the new position and not the former one.
            self->x() = routine_2_x;
            self->y() = routine_2_y;
            self->z() = routine_2_z;
            self->heading() = routine_2_heading;
            CALL(search_ground_height(self), 0x80124FDC, 4);
            self->sub_state_step() = 0;
            self->sub_state_byte() = self->sub_state_byte() + 1;
            goto waiting;
        }
        goto finish;

    waiting:
        JOIN(0x80124FEC, 2);
        CALL(resident_8007778C(self), 0x80124FF4, 5);
        // At 10 the trigger is not needed. This way adds 1 to progress_800BF9EB, which the
        // triggered second form sets to 0: after one triggered start and one start from here it
        // holds 1, if nothing else writes it.
        if (progress_800BF9D8 != second_form_value) goto trigger_test;
        BLOCK(0x80125008, 5);
        CALL(resident_80040D68(self, resident_800A3CD0), 0x8012501C, 9);
        self->sequence_status() = sequence_status_2;
        progress_800BF9EB = progress_800BF9EB + 1;
        self->sub_state_step() = ReactionStep::starting_80134ACC;
        goto advance;

    trigger_test:
        BLOCK(0x80125040, 4);
        if (self->flag_byte() != trigger) goto finish;
        BLOCK(0x80125050, 3);
        CALL(wide_choice(choice_3), 0x8012505C, 2);
        // The form is settled here, before any sequence starts. Routine 0 instead asks wide_test
        // after its opening sequence has ended.
        CALL(wide_test(), 0x80125064, 2);
        if (v0 != 0) goto second_form;
        BLOCK(0x8012506C, 4);
        self->kind_active_byte() = kind_active_value_3;
        CALL(resident_80040D68(self, stage_f::sequence_8013F730), 0x8012507C, 2);
        self->sequence_status() = sequence_status_2;
        self->sub_state_step() = ReactionStep::turning_back;
        goto advance;

    second_form:
        BLOCK(0x80125084, 3);
        CALL(resident_80040D68(self, resident_800A3CD0), 0x80125090, 5);
        self->sequence_status() = sequence_status_2;
        progress_800BF9EB = 0;
        progress_800BF9D8 = second_form_value;
        self->sub_state_step() = ReactionStep::starting_80134ACC;
    advance:
        JOIN(0x801250A4, 3);
        // All three ways into the reaction meet here, and 1 becomes 2. Each must have set
        // sub_state_step beforehand, since the reaction reads it as soon as the first sequence
        // ends.
        self->sub_state_byte() = self->sub_state_byte() + 1;
        goto finish;

    reacting:
        BLOCK(0x801250B0, 4);
        self->byte_01() = 1;
        CALL(resident_80077E7C(self), 0x801250C0, 2);
        CALL(resident_80041098(self), 0x801250C8, 4);
        if (self->sequence_status() != SequenceStatus::finished) goto finish;
        BLOCK(0x801250D8, 4);
        step = self->sub_state_step();
        // The second form runs through here twice: resident_800A3CD0 ends with step 1, which
        // starts sequence_80134ACC and stores 2; that sequence ends with step 2, which hands over
        // to routine 3. The first form has step 0 and turns back after its single sequence.
        if (step == ReactionStep::starting_80134ACC) goto start_80134ACC;
        BLOCK(0x801250E8, 3);
        if (step == ReactionStep::handing_over) goto handing_over;
        BLOCK(0x801250F4, 2);
        if (step != ReactionStep::turning_back) goto finish;
        BLOCK(0x801250FC, 8);
        CALL(resident_80041438(self, routine_2_heading, turn_step), 0x8012511C, 2);
        // Zero means that the turn is not done yet: sub-state and step stay as they are, and the
        // next call turns further. Nonzero returns the actor to the wait.
        if (v0 == 0) goto finish;
        BLOCK(0x80125124, 3);
        self->kind_active_byte() = kind_active_value_9;
        self->sub_state_byte() = Routine2SubState::wait;
        goto finish;

    start_80134ACC:
        BLOCK(0x80125130, 4);
        CALL(resident_80040D68(self, sequence_80134ACC), 0x80125140, 3);
        self->sequence_status() = sequence_status_2;
        self->sub_state_step() = ReactionStep::handing_over;
        goto finish;

    handing_over:
        BLOCK(0x8012514C, 5);
        reached_routine = 3;
        self->routine() = 3;
        self->sub_state_step() = 0;
        self->sub_state_byte() = 0;
    finish:
        JOIN(0x80125160, 2);
        // Each path of routine 2 passes here, including the one that has just handed over, so no
        // sub-state calls resident_8004190C itself. Adding such a call above would run it twice.
        CALL(resident_8004190C(self), 0x80125168, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_large_multi_state_actor

BODY(stage_f, func_80123774, stage_f_large_multi_state_actor::routine_0());
BODY(stage_f, func_80124F44, stage_f_large_multi_state_actor::routine_2());
