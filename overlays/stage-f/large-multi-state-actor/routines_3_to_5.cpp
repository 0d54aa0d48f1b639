// The large multi-state actor's routines 3, 4 and 5. Routines 3 and 4 stand at points of their own, answer the trigger
// with a reaction and turn back, and leave when the progress allows it; routine 5 keeps the actor for good, standing or
// walking inside an area and turning back to the heading that it had when it reacts.
#include "game/compare_tree.h"
#include "game/stage-f/sub_kind_actor.h"
#include "game/stage-f/support.h"
#include "overlays/stage-f/large-multi-state-actor/large_multi_state_actor.h"

namespace stage_f_large_multi_state_actor {
namespace {

// Values of sub_state_byte while routine 3 runs. Set-up and the trigger both advance by adding 1,
// so set_up, wait and reaction must stay consecutive; leaving is stored by name.
struct Routine3SubState {
    enum : u8 { set_up, wait, reaction, leaving };
};
struct Routine4SubState {
    enum : u8 { set_up, wait, reaction };
};
// Here 1 is standing, which set-up reaches by adding 1. The reaction cannot be reached from
// standing that way, since 2 is walking, so the later changes store their value by name.
struct Routine5SubState {
    enum : u8 { set_up, standing, walking, reaction };
};

constexpr u8 routine_3_allowing_value = 6;  // in progress_800BF817, while progress_800BF816 is set
constexpr u8 bit_0x02 = 0x02;               // of the flag byte: clear, routine 5 starts walking; set, it stops its walk
constexpr u8 bit_0x80 = 0x80;               // of +0x28: set by routine 3, cleared by routine 4

constexpr Address routine_3_leaving_sequence{0x80134CBC}, sequence_801347D8{0x801347D8}, sequence_80134820{0x80134820},
    variant_b_sequence{0x801347F0};
constexpr Address routine_5_walk_area{0x80134CEC};

constexpr s16 routine_3_x = 2216, routine_3_y = -2696, routine_3_z = 5248, routine_3_heading = 0x800;
constexpr s16 routine_4_x = 4500, routine_4_y = -2696, routine_4_z = 6702, routine_4_heading = 0;
constexpr s16 routine_5_x = 9807, routine_5_y = -2696, routine_5_z = 11831, routine_5_heading = 0;
// Routine 4 uses the larger pair during its stay and stores the smaller pair as it hands over.
// Routine 5 does not write these fields in its own set-up and relies on that hand-over.
constexpr s16 routine_4_radius = 384, routine_4_half_82 = 768, hand_over_radius = 192, hand_over_half_82 = 384;
constexpr u8 routine_4_flags_0B = 0x40, routine_5_flags_0B = 0x80;
constexpr u8 variant_b_code = 50;
constexpr s32 choice_1 = 1;
// result_byte before the sequences 0x801347D8, 0x80134820 and 0x801347F0
constexpr u8 routine_3_value_8DC_set = 26, routine_3_value = 24, routine_4_value = 4, routine_5_value = 28,
             routine_5_variant_b_value = 29;

Answer routine_3() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<LargeMultiStateActor> self{s0};
    constexpr Int s{v1};

    ROUTINE(0x80125184, 8) {
        frame.open();
        self = a0;
        s = self->sub_state_byte();
        v0 = 1;
        if (s == Routine3SubState::wait) goto waiting;
        RUN(0x801251A4, 0x801251CC, section::pass_short_tree_of_four(s));
        SELECT(s)
        WHEN(Routine3SubState::reaction) {
            goto reacting;
        }
        WHEN(Routine3SubState::leaving) {
            goto leaving;
        }
        WHEN(Routine3SubState::set_up) {
            BLOCK(0x801251D4, 11);
            self->kind_active_byte() = kind_active_value_9;
            self->set_up_code() = common_set_up_code;
            // The OR touches the top bit alone and keeps the other seven, as does the matching AND
            // in routine 4.
            self->byte_28() = self->byte_28() | bit_0x80;
            CALL(resident_80041718(self, common_set_up_code, 0), 0x80125200, 12);
            self->x() = routine_3_x;
            self->y() = routine_3_y;
            self->z() = routine_3_z;
            self->heading() = routine_3_heading;
            self->sub_state_step() = 0;
            self->sub_state_byte() = self->sub_state_byte() + 1;
            goto waiting;
        }
        goto common_exit;

    waiting:
        JOIN(0x80125230, 4);
        // Checked first, so leaving takes precedence over the trigger and does not depend on the
        // two progress bytes tested below.
        if (progress_800BFA2C == 0) goto progress_test;
        BLOCK(0x80125240, 4);
        CALL(resident_80040D68(self, routine_3_leaving_sequence), 0x80125250, 7);
        self->sequence_status() = sequence_status_2;
        self->sub_state_step() = 0;
        self->sub_state_byte() = Routine3SubState::leaving;
        CALL(resident_8007778C(self), 0x8012526C, 2);
        // Goes to finish and not to common_exit, so resident_8004190C is left out on the call that
        // starts the leaving sequence.
        goto finish;

    progress_test:
        BLOCK(0x80125274, 5);
        // Both conditions must hold before the trigger counts. With progress_800BF816 at 1 and
        // progress_800BF817 at 5 the call ends here, with neither resident_8007778C nor
        // resident_8004190C called; with 6 it goes on to the flag byte.
        if (progress_800BF816 == 0) goto finish;
        BLOCK(0x80125288, 4);
        if (progress_800BF817 != routine_3_allowing_value) goto finish;
        BLOCK(0x80125298, 3);
        CALL(resident_8007778C(self), 0x801252A4, 4);
        if (self->flag_byte() != trigger) goto common_exit;
        BLOCK(0x801252B4, 2);
        CALL(wide_choice(choice_1), 0x801252BC, 4);
        CALL(resident_80040D68(self, resident_800A3D18), 0x801252CC, 7);
        self->sequence_status() = sequence_status_2;
        self->kind_active_byte() = kind_active_value_3;
        self->sub_state_step() = 0;
        self->sub_state_byte() = self->sub_state_byte() + 1;
        goto common_exit;

    reacting:
        RUN(0x801252E8, 0x80125340, react_when_sequence_ends(self));
        // The verdict picks the next move. On wide_test_zero the jump goes straight to reaction,
        // which passes a1 on, so a1 must already hold the sequence when react_when_sequence_ends
        // is done. Nothing may change a1 in between.
        SELECT(verdict())
        WHEN(reaction_turns_back) goto turn_back;
        WHEN(wide_test_nonzero) goto wide_test_nonzero;
        WHEN(wide_test_zero) goto reaction;
        else goto common_exit;

    wide_test_nonzero:
        BLOCK(0x80125348, 5);
        // Takes 24 first and replaces it by 26 when progress_800BF8DC is nonzero. Both cases then
        // store v0 and play the same sequence, so the byte is the one difference between them.
        v0 = routine_3_value;
        if (progress_800BF8DC == 0) goto store_value;
        BLOCK(0x8012535C, 1);
        v0 = routine_3_value_8DC_set;
    store_value:
        JOIN(0x80125360, 3);
        self->result_byte() = v0;
        a1 = sequence_801347D8;
    reaction:
        JOIN(0x8012536C, 4);
        CALL(resident_80040D68(self, a1), 0x8012537C, 6);
        self->sequence_status() = sequence_status_2;
        self->sub_state_step() = self->sub_state_step() + 1;
        goto common_exit;

    turn_back:
        RUN(0x80125394, 0x801253A8, turn_back_to(self, routine_3_heading, Routine3SubState::wait));
        goto common_exit;

    leaving:
        BLOCK(0x801253B0, 3);
        self->byte_01() = 1;
        CALL(resident_80077E7C(self), 0x801253BC, 2);
        CALL(resident_80041098(self), 0x801253C4, 4);
        // The routine changes only after the leaving sequence has finished. Until then each call
        // passes through common_exit, which is where resident_8004190C is called for this
        // sub-state.
        if (self->sequence_status() != SequenceStatus::finished) goto common_exit;
        BLOCK(0x801253D4, 4);
        reached_routine = 4;
        self->routine() = 4;
        // Needed for routine 4 to begin with its set-up: the 3 of leaving matches none of its
        // sub-states, so the actor would stay there without ever being placed. The step was
        // already set to 0 when leaving began.
        self->sub_state_byte() = 0;
    common_exit:
        JOIN(0x801253E4, 2);
        CALL(resident_8004190C(self), 0x801253EC);
    finish:
        BLOCK(0x801253EC, 4);
        return frame.ret();
    }
}

Answer routine_4() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<LargeMultiStateActor> self{s0};
    constexpr Int s{v1};

    ROUTINE(0x80125400, 9) {
        frame.open();
        self = a0;
        // Tested on every call ahead of the sub-state, so routine 4 can be left at any point, even
        // in the middle of a reaction. If the byte is already 255 on the first call, the set-up
        // below never runs.
        if (progress_800BF8DB != progress_255) goto read_sub_state;
        BLOCK(0x80125424, 10);
        reached_routine = 5;
        self->record_radius() = hand_over_radius;
        self->half_82() = hand_over_half_82;
        // Makes routine 5 start at its set-up whatever sub-state was interrupted. The step is not
        // cleared here because that set-up does it.
        self->sub_state_byte() = 0;
        self->routine() = 5;
        goto finish;

    read_sub_state:
        BLOCK(0x8012544C, 4);
        s = self->sub_state_byte();
        v0 = 1;
        if (s == Routine4SubState::wait) goto waiting;
        RUN(0x8012545C, 0x80125480, section::pass_tree_of_three(s));
        SELECT(s)
        WHEN(Routine4SubState::reaction) {
            goto reacting;
        }
        WHEN(Routine4SubState::set_up) {
            BLOCK(0x80125488, 15);
            self->flags_0B() = routine_4_flags_0B;
            self->record_radius() = routine_4_radius;
            self->half_82() = routine_4_half_82;
            self->heading() = routine_4_heading;
            self->set_up_code() = common_set_up_code;
            // Clears the top bit and keeps the rest: 0x85 becomes 0x05.
            self->byte_28() = self->byte_28() & ~bit_0x80;
            CALL(resident_80041718(self, common_set_up_code, 0), 0x801254C4, 9);
            self->x() = routine_4_x;
            self->y() = routine_4_y;
            self->z() = routine_4_z;
            // The heading is stored before the call above and again after it, so the call finds it
            // in place and the actor ends with this value whatever the call does to it.
            self->heading() = routine_4_heading;
            // Unlike the set-ups of the other routines here, this one does not run on into the
            // wait. The trigger is looked at from the next call on.
            self->sub_state_byte() = self->sub_state_byte() + 1;
        }
        goto common_exit;

    waiting:
        BLOCK(0x801254E8, 2);
        CALL(resident_8007778C(self), 0x801254F0, 4);
        // No progress byte holds the trigger back here, unlike in routine 3; the one progress test
        // of this routine is the leaving test at its top.
        if (self->flag_byte() != trigger) goto common_exit;
        BLOCK(0x80125500, 2);
        CALL(wide_choice(choice_1), 0x80125508, 4);
        CALL(resident_80040D68(self, resident_800A3D18), 0x80125518, 6);
        self->sequence_status() = sequence_status_2;
        self->kind_active_byte() = kind_active_value_3;
        self->sub_state_step() = 0;
        self->sub_state_byte() = self->sub_state_byte() + 1;
        goto common_exit;

    reacting:
        RUN(0x80125530, 0x80125588, react_when_sequence_ends(self));
        // Handled as in routine 3, including the rule that a1 is already loaded on wide_test_zero.
        // The nonzero case has a fixed result_byte here.
        SELECT(verdict())
        WHEN(reaction_turns_back) goto turn_back;
        WHEN(wide_test_nonzero) goto wide_test_nonzero;
        WHEN(wide_test_zero) goto reaction;
        else goto common_exit;

    wide_test_nonzero:
        BLOCK(0x80125590, 4);
        self->result_byte() = routine_4_value;
        a1 = sequence_80134820;
    reaction:
        JOIN(0x801255A0, 4);
        CALL(resident_80040D68(self, a1), 0x801255B0, 6);
        self->sequence_status() = sequence_status_2;
        self->sub_state_step() = self->sub_state_step() + 1;
        goto common_exit;

    turn_back:
        RUN(0x801255C8, 0x801255DC, turn_back_to(self, routine_4_heading, Routine4SubState::wait));
    common_exit:
        JOIN(0x801255E4, 2);
        CALL(resident_8004190C(self), 0x801255EC);
    finish:
        BLOCK(0x801255EC, 4);
        return frame.ret();
    }
}

Answer routine_5() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<LargeMultiStateActor> self{s0};
    // Three names for register v1, so reading e or step destroys s. The value of e lasts from
    // standing into bit_02_set because no call lies between the two.
    constexpr Int s{v1}, step{v1}, e{v1};

    ROUTINE(0x80125604, 8) {
        frame.open();
        self = a0;
        s = self->sub_state_byte();
        v0 = 1;
        if (s == Routine5SubState::standing) goto standing;
        RUN(0x80125624, 0x8012564C, section::pass_short_tree_of_four(s));
        SELECT(s)
        WHEN(Routine5SubState::walking) {
            goto walking;
        }
        WHEN(Routine5SubState::reaction) {
            goto reacting;
        }
        WHEN(Routine5SubState::set_up) {
            BLOCK(0x80125654, 12);
            self->flags_0B() = routine_5_flags_0B;
            self->walk_area() = routine_5_walk_area;
            self->walk_axes() = at<u8>(routine_5_walk_area);  // the area's first byte
            v0 = common_set_up_code;
            // With the variant_b bit clear the code stays 23; with it set, 50 replaces it. The
            // stored code is used again each time a walk stops, so it has to be kept in the actor.
            if ((progress_800BFE56 & variant_b) == 0) goto store_set_up_code;
            BLOCK(0x80125684, 1);
            v0 = variant_b_code;
        store_set_up_code:
            JOIN(0x80125688, 8);
            self->set_up_code() = v0;
            // a1 is 23 in both variants; only the set-up code that resident_80041768 is handed later differs.
            CALL(resident_80041718(self, common_set_up_code, 0), 0x801256A8, 9);
            self->x() = routine_5_x;
            self->y() = routine_5_y;
            self->heading() = routine_5_heading;
            self->z() = routine_5_z;
            CALL(search_ground_height(self), 0x801256CC, 4);
            self->sub_state_step() = 0;
            self->sub_state_byte() = self->sub_state_byte() + 1;
            goto standing;
        }
        goto finish;

    standing:
        JOIN(0x801256DC, 2);
        CALL(resident_8007778C(self), 0x801256E4, 2);
        // A zero result ends the call at once: resident_8004190C is skipped and neither a walk nor
        // a reaction can start.
        if (v0 == 0) goto finish;
        BLOCK(0x801256EC, 2);
        CALL(resident_8004190C(self), 0x801256F4, 5);
        // While this byte is nonzero the actor stays standing, whatever the flag byte holds. The
        // same byte ends a walk that is under way.
        if (object_gate_byte != 0) goto finish;
        BLOCK(0x80125708, 5);
        e = self->flag_byte();
        // The flag byte sorts three cases. With bit 0x02 clear, as in 0x00 or 0x01, a walk begins;
        // with it set, the whole byte must equal trigger to start the reaction; any other value
        // leaves the actor standing.
        if ((e & bit_0x02) != 0) goto bit_02_set;
        BLOCK(0x8012571C, 5);
        self->kind_active_byte() = kind_active_value_3;
        self->sub_state_step() = 0;
        self->sub_state_byte() = Routine5SubState::walking;
        goto finish;

    bit_02_set:
        BLOCK(0x80125730, 3);
        if (e != trigger) goto finish;
        BLOCK(0x8012573C, 3);
        CALL(resident_80042354(1, 1), 0x80125748, 4);
        CALL(resident_80040D68(self, resident_800A3D18), 0x80125758, 4);
        self->sequence_status() = sequence_status_2;
        self->kind_active_byte() = kind_active_value_3;
        self->sub_state_step() = 0;
        self->sub_state_byte() = Routine5SubState::reaction;
        goto finish;

    walking:
        BLOCK(0x80125768, 3);
        CALL(resident_8007778C(self), 0x80125774, 2);
        if (v0 == 0) goto finish;
        BLOCK(0x8012577C, 2);
        CALL(resident_8004190C(self), 0x80125784, 5);
        // Either this bit or a nonzero object_gate_byte stops the walk. The trigger itself is not
        // answered here: the actor first returns to standing, and a later call tests for it there.
        if ((self->flag_byte() & bit_0x02) != 0) goto stop;
        BLOCK(0x80125798, 5);
        if (object_gate_byte == 0) goto walk;
    stop:
        BLOCK(0x801257AC, 5);
        self->kind_active_byte() = kind_active_value_9;
        // Passes the code kept at set-up, 23 or 50, so the actor goes back to the one that fits
        // its variant.
        CALL(resident_80041768(self, self->set_up_code(), 8), 0x801257C0, 2);
        self->sub_state_byte() = Routine5SubState::standing;
        goto finish;

    walk:
        BLOCK(0x801257C8, 2);
        CALL(wander_home(self), 0x801257D0, 2);
        goto finish;

    reacting:
        BLOCK(0x801257D8, 2);
        self->byte_01() = 1;
        CALL(resident_80077E7C(self), 0x801257E0, 2);
        CALL(resident_80041098(self), 0x801257E8, 2);
        CALL(resident_8004190C(self), 0x801257F0, 4);
        if (self->sequence_status() != SequenceStatus::finished) goto finish;
        BLOCK(0x80125800, 4);
        step = self->sub_state_step();
        if (step == TurnStep::step_0) goto reaction;
        BLOCK(0x80125810, 2);
        if (step == TurnStep::turn_back) goto turn_back;
        BLOCK(0x80125818, 2);
        goto finish;

    reaction:
        BLOCK(0x80125820, 10);
        // Routine 5 wanders, so it has no fixed heading to return to and must note the present one
        // before the turn. The low four bits are lost: 0x0835 is kept as 0x83 and comes back as
        // 0x0830. The u16 cast makes the shift bring in zeros for a negative heading.
        self->saved_heading() = u16(self->heading()) >> 4;
        // This variant does not call wide_test at all; it has a single outcome, with its own
        // result_byte and sequence.
        if ((progress_800BFE56 & variant_b) != 0) goto variant_b_reaction;
        BLOCK(0x80125848, 2);
        CALL(wide_test(), 0x80125850, 2);
        if (v0 != 0) goto wide_test_nonzero;
        BLOCK(0x80125858, 2);
        a1 = stage_f::sequence_8013F780;
        goto start;

    wide_test_nonzero:
        BLOCK(0x80125860, 4);
        self->result_byte() = routine_5_value;
        a1 = sequence_801347D8;
        goto start;

    variant_b_reaction:
        BLOCK(0x80125870, 4);
        self->result_byte() = routine_5_variant_b_value;
        a1 = variant_b_sequence;
    start:
        // The three outcomes meet here with their sequence in a1. The one for a zero wide_test has
        // left result_byte alone.
        JOIN(0x80125880, 5);
        CALL(resident_80040D68(self, a1), 0x80125894, 6);
        self->sequence_status() = sequence_status_2;
        self->sub_state_step() = self->sub_state_step() + 1;
        goto finish;

    turn_back:
        BLOCK(0x801258AC, 4);
        // Shifts the kept heading back to full scale. As long as the call returns zero the
        // sub-state stays at reaction, and the turn goes on in later calls.
        CALL(resident_80041438(self, self->saved_heading() << 4, turn_step), 0x801258BC, 2);
        if (v0 == 0) goto finish;
        BLOCK(0x801258C4, 3);
        self->kind_active_byte() = kind_active_value_9;
        // Returns to standing even if the actor was walking earlier; the flag byte then decides
        // whether a new walk starts.
        self->sub_state_byte() = Routine5SubState::standing;
    finish:
        // No shared call to resident_8004190C stands here, unlike at the ends of routines 3 and 4.
        // Each sub-state after set-up makes its own, so a new one would have to do the same.
        JOIN(0x801258D0, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_large_multi_state_actor

BODY(stage_f, func_80125184, stage_f_large_multi_state_actor::routine_3());
BODY(stage_f, func_80125400, stage_f_large_multi_state_actor::routine_4());
BODY(stage_f, func_80125604, stage_f_large_multi_state_actor::routine_5());
