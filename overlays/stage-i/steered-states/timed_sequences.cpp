// A timed sequence of the steered actor, in two phases of two sub-states: in its first phase (sub-states 0 and 1) it
// sets an object state, calls resident_80074590 with the sequence's id and keeps the actor walking in its current
// direction for a count of frames before it goes back to standing; its second phase (sub-states 2 and 3) does the same
// with the progress byte 0x800BF80E cleared at the start and set at the end, and ends in main state 4.
#include "game/compare_tree.h"
#include "overlays/stage-i/steered-states/steered_states.h"

namespace stage_i_steered {
namespace {

/// Values of the sub-state: the first phase is 0 and 1, the second 2 and 3.
enum TimedSequence : u8 { sub_state_set_up, sub_state_walk_on, second_phase_set_up, sub_state_3 };

constexpr u8 object_state_E0 = 0xE0, object_state_DF = 0xDF, state_mode = 4, sequence_id = 0x3A;
constexpr u8 first_phase_frames = 30, forced_strength = 3;
constexpr u16 second_phase_frames = 30, step_timer_start = 7;
constexpr s16 y_step = 10;  // added to the integer half of y on every frame of the first phase

Answer run_timed_sequence() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<ActorSetActor> self{s0};
    constexpr Int one{s1}, sub_state{v1};

    ROUTINE(0x8010C9D8, 9) {
        frame.open();
        self = a0;
        one = 1;
        sub_state = self->sub_state();
        RUN(0x8010C9FC, 0x8010CA28, section::choose_tree<section::tree_of_four>(sub_state, sub_state_walk_on));
        SELECT(verdict())
        WHEN(sub_state_set_up) {
            BLOCK(0x8010CA30, 2);
            self->byte_146() = 0;
            CALL(resident_80053D90(self), 0x8010CA38, 2);
            CALL(resident_80054198(self), 0x8010CA40, 4);
            CALL(resident_object_change_state(self, object_state_E0, state_mode), 0x8010CA50, 4);
            CALL(resident_80074590(sequence_id, 0, 0), 0x8010CA60, 9);
            {
                // The sub-state is read before the stores, as in the second phase's set-up.
                const u8 next = self->sub_state() + 1;
                self->first_phase_timer() = first_phase_frames;
                self->byte_07() = 0;
                self->step_timer() = step_timer_start;  // the step effects count it down
                self->step_alternation() = 0;
                self->sub_state() = next;
            }
            goto walk_on;
        }
        WHEN(sub_state_walk_on) goto walk_on;
        WHEN(second_phase_set_up) goto at_0x8010CB84;
        WHEN(sub_state_3) goto at_0x8010CBD8;
        else goto leave;

    walk_on:
        // The last direction stays, with its no-direction bit cleared, at input strength 3.
        JOIN(0x8010CA84, 7);
        v0 = self->input_direction();
        self->input_strength() = forced_strength;
        self->input_direction() = v0 & InputDirection::direction;
        CALL(steer_with_turnaround(self), 0x8010CAA0, 3);
        CALL(resident_80054E80(self, 0), 0x8010CAAC, 3);
        CALL(move_on_stage(self, 0), 0x8010CAB8, 2);
        CALL(resident_80076D68(self), 0x8010CAC0, 5);
        self->y() = self->y() + y_step;
        CALL(stage_i::probe_ground(self), 0x8010CAD4, 4);
        if (self->ground_contact() == 0) goto at_0x8010CAEC;  // the fall and landing step reads the byte afresh
        BLOCK(0x8010CAE4, 2);
        CALL(time_contact_effect(self), 0x8010CAEC, 4);
        if (self->ground_contact() == 0) goto in_the_air;
        BLOCK(0x8010CAFC, 5);
        if (self->vertical_speed_50() <= stage_i_fall.landing_threshold) goto at_0x8010CB1C;
        BLOCK(0x8010CB10, 3);
        CALL(resident_80074590(landing_effect_code, 0, 0), 0x8010CB1C, 2);
        self->vertical_speed_50() = 0;
        goto count_walk;
    in_the_air:
        BLOCK(0x8010CB24, 9);
        // The clamp tests the sum that it stores; the y word is read after the speed that is added to it.
        v0 = u16(self->vertical_speed_50()) + stage_i_fall.gravity;
        self->vertical_speed_50() = v0;
        if (s16(v0) > stage_i_fall.speed_cap) {
            BLOCK(0x8010CB48, 1);
            self->vertical_speed_50() = stage_i_fall.speed_cap;
        }
        JOIN(0x8010CB4C, 5);
        {
            const s32 speed = self->vertical_speed_50();
            const s32 y = self->fine_y();
            self->fine_y() = y + (speed << 8);
        }
    count_walk:
        JOIN(0x8010CB60, 4);
        v0 = self->first_phase_timer();  // read once, for the test and the count down
        if (v0 != 0) goto walk_more;
        BLOCK(0x8010CB70, 3);
        self->state() = ActorSetState::standing;
        self->sub_state() = 0;
        goto leave;
    walk_more:
        BLOCK(0x8010CB7C, 2);
        self->first_phase_timer() = v0 - 1;
        goto leave;

        BLOCK(0x8010CB84, 5);
        completion_flag_80E = 0;
        self->byte_146() = 0;
        CALL(resident_80053D90(self), 0x8010CB98, 2);
        CALL(resident_80054198(self), 0x8010CBA0, 4);
        CALL(resident_object_change_state(self, object_state_DF, state_mode), 0x8010CBB0, 4);
        CALL(resident_80074590(sequence_id, 0, 0), 0x8010CBC0, 6);
        {
            const u8 next = self->sub_state() + 1;
            self->frame_timer() = second_phase_frames;
            self->sub_state() = next;
        }
        goto leave;

        BLOCK(0x8010CBD8, 2);
        CALL(resident_80076D68(self), 0x8010CBE0, 2);
        CALL(resident_800551C4(self), 0x8010CBE8, 7);
        if (--self->frame_timer() != 0) goto leave;
        BLOCK(0x8010CC04, 7);
        completion_flag_80E = one;
        self->main_state() = ActorSetMode::main_state_4;
        self->state() = ActorSetState::state_32;
        self->half_06() = 0;
    leave:
        JOIN(0x8010CC20, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_i_steered

BODY(stage_i, func_8010C9D8, stage_i_steered::run_timed_sequence());
