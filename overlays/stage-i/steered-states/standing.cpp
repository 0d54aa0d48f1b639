// The standing state of the steered actor: it reads the controller, turns and brakes as the walk control says, runs
// the action check on a button press, and starts to walk, with a spawn at its position, as soon as a direction is held;
// with none it picks one of the idle reactions. Then the ground probe and the fall and landing step run.
#include "overlays/stage-i/steered-states/steered_states.h"

namespace stage_i_steered {
namespace {

constexpr int mode_4 = 4, mode_2 = 2;
constexpr int start_walking_a1 = 1;   // of resident_80054E80
constexpr u8 running_sub_states = 4;  // sub-states 1 to 3 run the control steps; above, only the tail

Answer stand() {
    constexpr Frame frame{48, 32, s0, s1, ra};
    constexpr Ref<ActorSetActor> self{s0};
    constexpr Int resident_80076D68_v0{s1}, sub_state{v1};
    constexpr LocalRecord<Position> spawn_vector{16};

    ROUTINE(0x8010E0F4, 9) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        if (sub_state == 0) goto set_up;
        BLOCK(0x8010E118, 2);
        if (sub_state >= running_sub_states) goto beyond;
        BLOCK(0x8010E120, 2);
        if (sub_state == 1) goto control;
        BLOCK(0x8010E128, 2);
        goto control;
    beyond:
        BLOCK(0x8010E130, 4);
        goto ground;

    set_up:
        BLOCK(0x8010E140, 3);
        self->speed() = 0;
        a1 = object_state_2;
        if (!self->button_flag()) goto change_object_state;
        BLOCK(0x8010E14C, 2);
        a1 = object_state_0x11;
    change_object_state:
        JOIN(0x8010E154, 2);
        CALL(resident_object_change_state(self, a1, mode_4), 0x8010E15C, 5);
        self->cleared_14E() = 0;
        self->byte_07() = 0;
        self->sub_state() = self->sub_state() + 1;

    control:
        JOIN(0x8010E170, 2);
        CALL(read_input_direction(self), 0x8010E178, 2);
        CALL(steer_with_turnaround(self), 0x8010E180, 3);
        CALL(move_on_stage(self, 0), 0x8010E18C, 8);
        RUN(0x8010E1AC, 0x8010E200, section::action_button_step(self, check_hand_over, switch_on_object_taken));
        if (passed()) goto ground;
        BLOCK(0x8010E208, 5);
        if (!(self->input_direction() & InputDirection::none)) goto start_walking;
        BLOCK(0x8010E21C, 4);
        if (object_gate_byte) goto gate_set;
        BLOCK(0x8010E22C, 2);
        CALL(resident_80076D68(self), 0x8010E234, 4);
        resident_80076D68_v0 = v0;
        if (!self->button_flag()) goto plain_idle;
        BLOCK(0x8010E244, 4);
        CALL(resident_object_change_state(self, object_state_0x11, mode_2), 0x8010E254, 2);
        goto ground;
    plain_idle:
        BLOCK(0x8010E25C, 4);
        if (self->kind_46() != kind_0x11) goto call_8005A39C;
        BLOCK(0x8010E26C, 3);
        CALL(resident_object_change_state(self, object_state_2, mode_2), 0x8010E278, 1);
    call_8005A39C:
        JOIN(0x8010E27C, 2);
        CALL(resident_8005A39C(self, resident_80076D68_v0), 0x8010E284, 2);
        goto ground;
    gate_set:
        BLOCK(0x8010E28C, 3);
        CALL(resident_object_change_state(self, object_state_2, mode_4), 0x8010E298, 2);
        CALL(resident_80076D68(self), 0x8010E2A0, 2);
        goto ground;

    start_walking:
        BLOCK(0x8010E2A8, 6);
        self->state() = ActorSetState::walking;
        self->sub_state() = 0;
        CALL(resident_80054E80(self, start_walking_a1), 0x8010E2C0, 13);
        RUN(0x8010E2F4, 0x8010E300, section::spawn_at_actor_position_with_bit_0x80(self, spawn_vector));

    ground:
        JOIN(0x8010E310, 2);
        CALL(stage_i::probe_ground(self), 0x8010E318, 4);
        RUN(0x8010E328, 0x8010E378,
            section::land_or_fall(self, self->ground_contact(), self->vertical_speed_50(), stage_i_fall));
        JOIN(0x8010E38C, 4);
        if (self->state() == ActorSetState::standing) {
            BLOCK(0x8010E39C, 2);
            progress_800BF81E = 1;
        }
        JOIN(0x8010E3A4, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_i_steered

BODY(stage_i, func_8010E0F4, stage_i_steered::stand());
