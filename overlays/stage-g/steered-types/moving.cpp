// The moving type of stage G's steered objects: the object goes where the controller steers it, is pushed out of
// walls, takes an action request on a button press, stands again once the steering has braked it to a stop, raises
// dust while its reversal byte is 4, and times its step effects. From sub-state 2 on it returns at once; otherwise
// it keeps to the floor and closes with the surface and box test.
#include "overlays/stage-g/steered-types/steered_types.h"

namespace stage_g_steered {
namespace {

constexpr int stop_a2_with_input_flag = 4, stop_a2 = 8;
constexpr int resident_80054E80_a1 = 0;
constexpr u16 step_timer_start = 7;
constexpr u32 dust_bits = 3;  // of pacing_counter: the dust effect only while both are 0

Answer move() {
    constexpr Frame frame{48, 32, s1, ra, s0};
    constexpr Ref<ActorSetActor> self{s1};
    constexpr Int move_x{s0}, answer{v0}, sub_state{v1}, reversal{v1};
    constexpr Var<u8> input_flag{v0};
    constexpr LocalRecord<Position> effect_position{16};

    ROUTINE(0x8010D6B4, 9) {
        frame.open();
        self = a0;
        answer = 1;
        sub_state = self->sub_state();
        if (sub_state == 0) goto set_up;
        BLOCK(0x8010D6D8, 2);
        if (sub_state == 1) goto steer;
        BLOCK(0x8010D6E0, 2);
        goto leave;

    set_up:
        BLOCK(0x8010D6E8, 7);
        {
            const u8 next = self->sub_state() + 1;
            self->step_timer() = step_timer_start;
            self->half_42() = 0;
            self->byte_07() = 0;
            self->sub_state() = next;
        }

    steer:
        JOIN(0x8010D704, 2);
        CALL(stage_g::read_input_direction(self), 0x8010D70C, 2);
        CALL(stage_g::steer_with_turnaround(self), 0x8010D714, 3);
        CALL(resident_80054E80(self, resident_80054E80_a1), 0x8010D720, 3);
        RUN(0x8010D72C, 0x8010D748, section::heading_move(self, move_x));
        CALL(stage_g::wall_push_out(self + 0x2C, probe_offset), 0x8010D794, 2);
        CALL(resident_80076D68(self), 0x8010D79C, 8);

        RUN(0x8010D7BC, 0x8010D810,
            section::action_button_step(self, stage_g::check_hand_over,  // stage G: "the action request check"
                                        switch_on_partner_taken));
        if (answer != 0) goto read_reversal;
        BLOCK(0x8010D818, 4);
        reversal = self->reversal_byte();
        if (reversal != Steering::braked_to_stop) goto dust_test;
        BLOCK(0x8010D828, 4);
        input_flag = self->input_flag();
        self->type() = ActorSetState::standing;
        self->sub_state() = 0;
        if (!input_flag) goto plain_stop;
        BLOCK(0x8010D838, 4);
        a1 = state_with_input_flag, a2 = stop_a2_with_input_flag;
        goto change_state_call;
    plain_stop:
        BLOCK(0x8010D848, 3);
        a1 = state_without_input_flag, a2 = stop_a2;
    change_state_call:
        JOIN(0x8010D854, 2);
        CALL(resident_object_change_state(self, a1, a2), 0x8010D85C);

    read_reversal:
        BLOCK(0x8010D85C, 2);
        reversal = self->reversal_byte();
    dust_test:
        JOIN(0x8010D864, 2);
        if (reversal != Steering::braking_for_reversal) goto call_8010AEC4;
        BLOCK(0x8010D86C, 5);
        if (pacing_counter & dust_bits) goto call_8010AEC4;
        BLOCK(0x8010D880, 12);
        RUN(0x8010D8B0, 0x8010D8BC, section::spawn_at_actor_position_with_bit_0x80(self, effect_position));

    call_8010AEC4:
        JOIN(0x8010D8CC, 2);
        CALL(stage_g::time_contact_effect(self), 0x8010D8D4, 2);  // stage G: "the step-effect timer"
        CALL(stage_g::probe_ground(self), 0x8010D8DC, 4);
        RUN(0x8010D8EC, 0x8010D93C,
            section::land_or_fall(self, self->contact_flag_29(), self->vertical_speed_50(), stage_g_fall));
        RUN(0x8010D950, 0x8010DA44, section::close_steered_frame(self, ActorSetState::moving, 6));
        if (!passed()) goto leave;
        JOIN(0x8010DA5C, 2);
        progress_800BF81E = 1;
        answer = 1;
    leave:
        JOIN(0x8010DA64, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g_steered

BODY(stage_g, func_8010D6B4, stage_g_steered::move());
