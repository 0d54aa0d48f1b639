// The standing state of the actor set: the actor stands under the controller, turns and moves as the steering step
// says, is pushed out of walls, lets the hand-over check move it to another state on a button press, and switches to
// the moving state as soon as a direction is held. It runs the ground probe and the fall or landing step on every
// frame.
#include "game/actor_set.h"
#include "game/input.h"

namespace stage_f_actor_set {
namespace {

// the standing object state, and the one that the fast-mode flag selects in its place
constexpr int stand_state = 2, fast_mode_state = 17, change_state_a2_4 = 4, change_state_a2_2 = 2;
constexpr int call_80054E80_a1 = 1;
constexpr u8 kind_46_value = 17;
constexpr int start_effect = 53, start_effect_a2 = -90;
constexpr u8 running_sub_states = 4;  // sub-states 1 to 3 run the frame; above, only the ground

// Sub-state 0 does the set-up and runs on into the steering part in the same frame, so the actor
// can turn, move or leave this state on its first frame. Every branch ends at the ground part, so
// work that has to happen on each frame belongs there.
Answer stand() {
    constexpr Frame frame{48, 32, s1, ra, s0};
    constexpr Ref<ActorSetActor> self{s1};
    // s0 is preserved by called routines, while v0 and v1 may be overwritten by any call. A result
    // needed after a later call therefore goes into r.
    constexpr Int r{s0}, answer{v0}, sub_state{v1};
    // Offset 16 lies just above the 16 bytes that the MIPS calling convention reserves for the
    // arguments of called routines.
    constexpr LocalRecord<Position> effect_position{16};

    ROUTINE(0x8010FC30, 8) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        if (sub_state == 0) goto set_up;
        BLOCK(0x8010FC50, 3);
        if (u32(sub_state) >= running_sub_states) goto ground;
        BLOCK(0x8010FC5C, 2);
        goto steer;

    set_up:
        BLOCK(0x8010FC64, 5);
        self->speed() = 0;
        a1 = stand_state;
        if (self->fast_mode()) {
            BLOCK(0x8010FC78, 2);
            a1 = fast_mode_state;
        }
        JOIN(0x8010FC80, 6);
        CALL(resident_object_change_state(self, a1, change_state_a2_4), 0x8010FC98, 5);
        self->cleared_14E() = 0;
        self->state_parameter() = 0;
        // Sub-state 1 keeps the set-up from running again until 0 is stored here.
        self->sub_state() = self->sub_state() + 1;

    steer:
        JOIN(0x8010FCAC, 2);
        CALL(stage_f::read_input_direction(self), 0x8010FCB4, 2);
        CALL(stage_f::steer_with_turnaround(self), 0x8010FCBC, 3);
        CALL(resident_cos(self->heading()), 0x8010FCC8, 7);
        move_along_x(self, v0);
        CALL(resident_sin(self->heading()), 0x8010FCE4, 16);
        move_along_z(self, v0);
        grid_query_offset->x() = 0;
        // One unsigned comparison tests both ends of the range: a contact one below the first
        // wall-free value gives 0xFFFFFFFF, which fails the test and leads to the push-out.
        if (u32(self->ground_contact() - first_wall_free_contact) < wall_free_contacts) goto hand_over;
        BLOCK(0x8010FD24, 10);
        grid_query_offset->z() = 0;
        grid_query_offset->y() = u16(self->probe_height());
        CALL(stage_f::push_out(self + 0x2C, grid_query_offset, 0), 0x8010FD4C);

    hand_over:
        BLOCK(0x8010FD4C, 8);
        if ((pad_buttons & button_mask_174) == 0) goto direction;
        BLOCK(0x8010FD6C, 2);
        CALL(stage_f::check_hand_over(self), 0x8010FD74, 3);
        if (answer == HandOver::nothing) goto direction;
        BLOCK(0x8010FD80, 3);
        // An answer other than nothing or partner_taken skips the direction part as well, so the
        // change to the moving state cannot overwrite a state that the check has chosen.
        if (answer != HandOver::partner_taken) goto ground;
        BLOCK(0x8010FD8C, 12);
        self->kind_active_byte() = 3;
        self->main_state() = ActorSetMode::main_state_4;
        self->state() = ActorSetState::handed_over;
        // The new state has to begin at its own sub-state 0, not at the number reached here.
        self->sub_state() = 0;
        substitute_pad_buttons = 0;
        substitute_button_word = 0;
        goto ground;

    direction:
        BLOCK(0x8010FDBC, 3);
        // The none bit is set when no direction is held, so a clear bit starts the movement.
        if (!(self->input_direction() & InputDirection::none)) goto start_moving;
        BLOCK(0x8010FDC8, 4);
        if (object_gate_byte) goto gate_byte_set;
        BLOCK(0x8010FDD8, 7);
        CALL(resident_80076D68(self), 0x8010FDF4, 5);
        // The answer has to be saved before the state change below, which may overwrite v0; it is
        // the second argument of resident_8005A39C.
        r = v0;
        if (!self->fast_mode()) goto plain_no_direction;
        BLOCK(0x8010FE08, 3);
        CALL(resident_object_change_state(self, fast_mode_state, change_state_a2_2), 0x8010FE14, 2);
        goto ground;
    plain_no_direction:
        BLOCK(0x8010FE1C, 4);
        // The standing object state is requested again only when kind_46 reads 17;
        // resident_8005A39C runs in either case.
        if (self->kind_46() == kind_46_value) {
            BLOCK(0x8010FE2C, 3);
            CALL(resident_object_change_state(self, stand_state, change_state_a2_2), 0x8010FE38);
        }
        BLOCK(0x8010FE38, 3);
        CALL(resident_8005A39C(self, r), 0x8010FE44, 2);
        goto ground;
    gate_byte_set:
        BLOCK(0x8010FE4C, 3);
        CALL(resident_object_change_state(self, stand_state, change_state_a2_4), 0x8010FE58, 2);
        CALL(resident_80076D68(self), 0x8010FE60, 2);
        goto ground;

    start_moving:
        BLOCK(0x8010FE68, 6);
        self->state() = ActorSetState::moving;
        self->sub_state() = 0;
        CALL(resident_80054E80(self, call_80054E80_a1), 0x8010FE80, 13);
        effect_position->x() = self->x();
        // The sum is taken modulo 65536, which also gives the right low 16 bits for negative
        // heights: -100 (0xFF9C) plus 20 gives 0xFFB0, which is -80.
        effect_position->y() = u16(self->y()) + u16(self->effect_height());
        effect_position->z() = self->z();
        CALL(resident_8003116C(start_effect, word(effect_position), start_effect_a2), 0x8010FEB4, 3);
        // An answer of 0 means there is no record to mark. Otherwise bit 0x80 is added and the
        // other bits of the byte stay as they are.
        if (answer != 0) {
            BLOCK(0x8010FEC0, 4);
            answer.as<Actor>()->byte_28() |= 0x80;
        }

    ground:
        JOIN(0x8010FED0, 2);
        CALL(stage_f::probe_ground(self), 0x8010FED8, 4);
        // The contact is read after the probe, so the landing or fall step works with this frame's
        // ground and with the position after movement and push-out.
        RUN(0x8010FEE8, 0x8010FF38,
            section::land_or_fall(self, self->ground_contact(), self->fall_speed(), stage_f_fall));
        JOIN(0x8010FF4C, 4);
        // The state is read again because the hand-over or the start of movement may have changed
        // it during this call; the progress byte is set only if the actor is still standing.
        if (self->state() == ActorSetState::standing) {
            BLOCK(0x8010FF5C, 1);
            progress_800BF81E = 1;
        }
        JOIN(0x8010FF60, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_actor_set

BODY(stage_f, func_8010FC30, stage_f_actor_set::stand());
