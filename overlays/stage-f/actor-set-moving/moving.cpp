// The moving state of the actor set: the actor goes where the controller steers it, is pushed out of walls, lets the
// hand-over check move it to another state on a button press, starts effect 53 during a turnaround, and returns to
// state 0 once the steering step reports a stop. The contact effect timer, the ground probe and the fall or landing
// step run on every frame of its set-up and run sub-states; any other sub-state does nothing.
#include "game/actor_set.h"
#include "game/input.h"
#include "game/stage-f/support.h"

namespace stage_f_actor_set {
namespace {

// The argument pairs that resident_object_change_state gets on a stop: 17 with 4 in fast mode, 2
// with 8 otherwise.
constexpr int plain_state = 2, fast_state = 17, fast_change_a2 = 4, plain_change_a2 = 8;
constexpr int resident_80054E80_a1 = 0;
constexpr int turnaround_effect = 53, turnaround_effect_argument = -90;
constexpr u16 first_effect_countdown = 7;
constexpr u32 effect_gate_bits = 3;  // of scratch_1F80017C: the effect starts while these bits are 0

// Sub-state 0 falls through into the steering, so the actor already moves on its set-up frame. A
// hand-over or a stop changes the state without returning early: control still runs through the
// effect timer, the ground probe and the land-or-fall step.
Answer move() {
    constexpr Frame frame{48, 32, s1, ra, s0};
    constexpr Ref<ActorSetActor> self{s1};
    // handed sits in a saved register because it is set before the call to check_hand_over and
    // tested after it. answer is v0, which the next call overwrites, so it has to be read straight
    // after its own call.
    constexpr Int handed{s0}, answer{v0}, sub_state{v1};
    constexpr LocalRecord<Position> effect_position{16};

    ROUTINE(0x8010FF78, 8) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        if (sub_state == 0) goto set_up;
        BLOCK(0x8010FF98, 3);
        if (sub_state == 1) goto steer;
        BLOCK(0x8010FFA4, 2);
        goto leave;

    set_up:
        BLOCK(0x8010FFAC, 7);
        // Set before the steering, since time_contact_effect runs later in this same frame.
        self->frame_countdown() = first_effect_countdown;
        self->alternation_flag() = 0;
        self->state_parameter() = 0;
        self->sub_state() = self->sub_state() + 1;

    steer:
        JOIN(0x8010FFC8, 2);
        CALL(stage_f::read_input_direction(self), 0x8010FFD0, 2);
        CALL(stage_f::steer_with_turnaround(self), 0x8010FFD8, 3);
        CALL(resident_80054E80(self, resident_80054E80_a1), 0x8010FFE4, 3);
        CALL(resident_cos(self->heading()), 0x8010FFF0, 7);
        // v0 holds the cosine here and the sine call replaces it, so the x move must come first.
        move_along_x(self, v0);
        CALL(resident_sin(self->heading()), 0x8011000C, 16);
        move_along_z(self, v0);
        grid_query_offset->x() = 0;
        // One unsigned compare tests a range: a contact below first_wall_free_contact wraps to a
        // huge number and fails. Contacts inside the range skip push_out.
        if (u32(self->ground_contact() - first_wall_free_contact) < wall_free_contacts) goto call_80076D68;
        BLOCK(0x8011004C, 10);
        grid_query_offset->z() = 0;
        grid_query_offset->y() = u16(self->probe_height());
        CALL(stage_f::push_out(self + 0x2C, grid_query_offset, 0), 0x80110074);

    call_80076D68:
        BLOCK(0x80110074, 2);
        CALL(resident_80076D68(self), 0x8011007C, 8);
        handed = 0;
        // These are the words that run_actor left for the actor, so on a frame when it cleared
        // them the hand-over check is not made.
        if ((pad_buttons & button_mask_174) == 0) goto stop;
        BLOCK(0x8011009C, 2);
        CALL(stage_f::check_hand_over(self), 0x801100A4, 3);
        if (answer == HandOver::nothing) goto stop;
        BLOCK(0x801100B0, 3);
        // Any answer but nothing counts as handed, which keeps the stop below from overwriting the
        // new state with standing. Only partner_taken needs its state written here.
        handed = 1;
        if (answer != HandOver::partner_taken) goto stop;
        BLOCK(0x801100BC, 12);
        self->kind_active_byte() = 3;
        self->main_state() = ActorSetMode::main_state_4;
        self->state() = ActorSetState::handed_over;
        self->sub_state() = 0;
        // run_actor can give these words to the actor in place of the live ones; cleared, they
        // hold no buttons left over from earlier use.
        substitute_pad_buttons = 0;
        substitute_button_word = 0;

    stop:
        JOIN(0x801100EC, 3);
        if (handed) goto turnaround;
        BLOCK(0x801100F8, 4);
        if (self->steering() != Steering::stopped) goto turnaround;
        BLOCK(0x80110108, 5);
        self->state() = ActorSetState::standing;
        self->sub_state() = 0;
        if (!self->fast_mode()) goto plain_stop;
        BLOCK(0x8011011C, 3);
        a1 = fast_state, a2 = fast_change_a2;
        goto change_state;
    plain_stop:
        BLOCK(0x80110128, 2);
        a1 = plain_state, a2 = plain_change_a2;
    change_state:
        JOIN(0x80110130, 3);
        CALL(resident_object_change_state(self, a1, a2), 0x8011013C);

    turnaround:
        BLOCK(0x8011013C, 4);
        if (self->steering() != Steering::turnaround_braking) goto effect_timer;
        BLOCK(0x8011014C, 5);
        // Values such as 4 and 8 pass; 5 & 3 is 1 and skips the effect.
        if (scratch_1F80017C & effect_gate_bits) goto effect_timer;
        BLOCK(0x80110160, 12);
        effect_position->x() = self->x();
        effect_position->y() = u16(self->y()) + u16(self->effect_height());
        effect_position->z() = self->z();
        CALL(resident_8003116C(turnaround_effect, word(effect_position), turnaround_effect_argument), 0x80110190, 3);
        // The answer doubles as the address of the new record, so 0 must not be written through.
        if (answer != 0) {
            BLOCK(0x8011019C, 4);
            answer.as<Actor>()->byte_28() |= 0x80;
        }

    effect_timer:
        JOIN(0x801101AC, 2);
        CALL(stage_f::time_contact_effect(self), 0x801101B4, 2);
        CALL(stage_f::probe_ground(self), 0x801101BC, 4);
        RUN(0x801101CC, 0x8011021C,
            section::land_or_fall(self, self->ground_contact(), self->fall_speed(), stage_f_fall));
        JOIN(0x80110230, 4);
        // The state is read afresh, because the hand-over, the stop or the steps just above may
        // have changed it; the progress byte is set only if the actor is still moving.
        if (self->state() == ActorSetState::moving) {
            BLOCK(0x80110240, 1);
            progress_800BF81E = 1;
        }
    leave:
        JOIN(0x80110244, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_actor_set

BODY(stage_f, func_8010FF78, stage_f_actor_set::move());
