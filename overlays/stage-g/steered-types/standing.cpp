// The standing type of stage G's steered objects: the object reads the controller direction, turns and moves as the
// steering step says, is pushed out of walls, takes an action request on a button press, and starts to move, raising
// dust, as soon as a direction is held. It keeps to the floor on every frame and closes with the surface and box test.
#include "overlays/stage-g/steered-types/steered_types.h"

namespace stage_g_steered {
namespace {

constexpr int change_state_a2_4 = 4, idle_a2 = 2;
constexpr int start_moving_a1 = 1;
constexpr u8 running_sub_states = 4;  // sub-states 1 to 3 run the frame; above, only the floor
constexpr u8 value_17 = 17;           // compared with byte +0x46 in the idle branch

Answer stand() {
    constexpr Frame frame{48, 32, s1, ra, s0};
    constexpr Ref<ActorSetActor> self{s1};
    constexpr Int move_x{s0}, answer_80076D68{s0}, answer{v0}, sub_state{v1};
    constexpr Var<u8> input_flag{v0};
    constexpr LocalRecord<Position> effect_position{16};

    ROUTINE(0x8010D288, 9) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        if (sub_state == 0) goto set_up;
        BLOCK(0x8010D2AC, 2);
        if (sub_state < running_sub_states) goto running;
        BLOCK(0x8010D2B4, 2);
        goto floor;
    running:
        BLOCK(0x8010D2BC, 2);
        goto steer;

    set_up:
        BLOCK(0x8010D2C4, 4);
        input_flag = self->input_flag();
        self->speed() = 0;
        if (!input_flag) goto without_input_flag;
        BLOCK(0x8010D2D4, 3);
        a1 = state_with_input_flag;
        goto change_state_call;
    without_input_flag:
        BLOCK(0x8010D2E0, 2);
        a1 = state_without_input_flag;
    change_state_call:
        JOIN(0x8010D2E8, 2);
        CALL(resident_object_change_state(self, a1, change_state_a2_4), 0x8010D2F0, 5);
        {
            const u8 next = self->sub_state() + 1;
            self->cleared_14E() = 0;
            self->byte_07() = 0;
            self->sub_state() = next;
        }

    steer:
        JOIN(0x8010D304, 2);
        CALL(stage_g::read_input_direction(self), 0x8010D30C, 2);
        CALL(stage_g::steer_with_turnaround(self), 0x8010D314, 3);
        RUN(0x8010D320, 0x8010D33C, section::heading_move(self, move_x));
        CALL(stage_g::wall_push_out(self + 0x2C, probe_offset), 0x8010D388, 8);

        RUN(0x8010D3A8, 0x8010D3FC,
            section::action_button_step(self, stage_g::check_hand_over,  // stage G: "the action request check"
                                        switch_on_partner_taken));
        if (answer != 0) goto floor;
        BLOCK(0x8010D404, 5);
        if (!(self->direction_code() & InputDirection::none)) goto start_moving;
        BLOCK(0x8010D418, 4);
        if (object_gate_byte) goto gate_set;
        BLOCK(0x8010D428, 2);
        CALL(resident_80076D68(self), 0x8010D430, 4);
        answer_80076D68 = v0;
        if (!self->input_flag()) goto plain_idle;
        BLOCK(0x8010D440, 4);
        CALL(resident_object_change_state(self, state_with_input_flag, idle_a2), 0x8010D450, 2);
        goto floor;
    plain_idle:
        BLOCK(0x8010D458, 4);
        if (self->byte_46() != value_17) goto call_8005A39C;
        BLOCK(0x8010D468, 3);
        CALL(resident_object_change_state(self, state_without_input_flag, idle_a2), 0x8010D474, 1);
    call_8005A39C:
        JOIN(0x8010D478, 2);
        CALL(resident_8005A39C(self, answer_80076D68), 0x8010D480, 2);
        goto floor;
    gate_set:
        BLOCK(0x8010D488, 3);
        CALL(resident_object_change_state(self, state_without_input_flag, change_state_a2_4), 0x8010D494, 2);
        CALL(resident_80076D68(self), 0x8010D49C, 2);
        goto floor;

    start_moving:
        BLOCK(0x8010D4A4, 6);
        self->type() = ActorSetState::moving;
        self->sub_state() = 0;
        CALL(resident_80054E80(self, start_moving_a1), 0x8010D4BC, 13);
        RUN(0x8010D4F0, 0x8010D4FC, section::spawn_at_actor_position_with_bit_0x80(self, effect_position));

    floor:
        JOIN(0x8010D50C, 2);
        CALL(stage_g::probe_ground(self), 0x8010D514, 4);
        RUN(0x8010D524, 0x8010D574,
            section::land_or_fall(self, self->contact_flag_29(), self->vertical_speed_50(), stage_g_fall));
        RUN(0x8010D588, 0x8010D67C, section::close_steered_frame(self, ActorSetState::standing, 7));
        if (!passed()) goto leave;
        JOIN(0x8010D698, 2);
        progress_800BF81E = 1;
        answer = 1;
    leave:
        JOIN(0x8010D6A0, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g_steered

BODY(stage_g, func_8010D288, stage_g_steered::stand());
