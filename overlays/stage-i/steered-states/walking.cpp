// The walking state of the steered actor: it reads the controller and moves, runs the action check on a button press,
// stops when the walk control reports a stop, and makes a spawn at its position on three of four frames while the walk
// control brakes for a reversal. Then the step effects, the ground probe and the fall and landing step run.
#include "game/mode.h"
#include "overlays/stage-i/steered-states/steered_states.h"

namespace stage_i_steered {
namespace {

constexpr int button_flag_stop_mode = 4, stop_mode = 8;
constexpr u16 step_timer_start = 7;
constexpr u16 reversal_spawn_pacing = 3;  // the spawn skips the frames whose count has both low bits clear

Answer walk() {
    constexpr Frame frame{40, 32, s0, ra};
    constexpr Ref<ActorSetActor> self{s0};
    constexpr Int sub_state{v1};
    constexpr LocalRecord<Position> spawn_vector{16};

    ROUTINE(0x8010E3B8, 8) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        if (sub_state == 0) goto set_up;
        BLOCK(0x8010E3D8, 2);
        if (sub_state == 1) goto control;
        BLOCK(0x8010E3E0, 2);
        goto leave;

    set_up:
        BLOCK(0x8010E3E8, 7);
        self->step_timer() = step_timer_start;
        self->step_alternation() = 0;
        self->byte_07() = 0;
        self->sub_state() = self->sub_state() + 1;

    control:
        JOIN(0x8010E404, 2);
        CALL(read_input_direction(self), 0x8010E40C, 2);
        CALL(steer_with_turnaround(self), 0x8010E414, 3);
        CALL(resident_80054E80(self, 0), 0x8010E420, 3);
        CALL(move_on_stage(self, 0), 0x8010E42C, 2);
        CALL(resident_80076D68(self), 0x8010E434, 8);
        RUN(0x8010E454, 0x8010E4A8, section::action_button_step(self, check_hand_over, switch_on_object_taken));
        if (passed()) goto reversal;
        BLOCK(0x8010E4B0, 4);
        if (self->walk_mode() != Steering::braked_to_stop) goto reversal;
        BLOCK(0x8010E4C0, 4);
        self->state() = ActorSetState::standing;
        self->sub_state() = 0;
        if (!self->button_flag()) goto plain_stop;
        BLOCK(0x8010E4D0, 4);
        a1 = object_state_0x11;
        a2 = button_flag_stop_mode;
        goto stop;
    plain_stop:
        BLOCK(0x8010E4E0, 3);
        a1 = object_state_2;
        a2 = stop_mode;
    stop:
        JOIN(0x8010E4EC, 2);
        CALL(resident_object_change_state(self, a1, a2), 0x8010E4F4, 2);

    reversal:
        JOIN(0x8010E4FC, 2);
        if (self->walk_mode() != Steering::braking_for_reversal) goto steps;
        BLOCK(0x8010E504, 5);
        if ((frame_counter & reversal_spawn_pacing) == 0) goto steps;
        BLOCK(0x8010E518, 12);
        RUN(0x8010E548, 0x8010E554, section::spawn_at_actor_position_with_bit_0x80(self, spawn_vector));

    steps:
        JOIN(0x8010E564, 2);
        CALL(time_contact_effect(self), 0x8010E56C, 2);
        CALL(stage_i::probe_ground(self), 0x8010E574, 4);
        RUN(0x8010E584, 0x8010E5D4,
            section::land_or_fall(self, self->ground_contact(), self->vertical_speed_50(), stage_i_fall));
        JOIN(0x8010E5E8, 4);
        if (self->state() == ActorSetState::walking) {
            BLOCK(0x8010E5F8, 1);
            progress_800BF81E = 1;
        }
    leave:
        JOIN(0x8010E5FC, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_i_steered

BODY(stage_i, func_8010E3B8, stage_i_steered::walk());
