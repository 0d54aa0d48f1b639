// A state of the steered actor with two independent sequences: a drift, in which the steering step runs with the
// direction input forced on and the actor moves along its heading, kept out of walls and on the ground, before it
// returns to state 0; and a hold that clears action_done and sets it again after 30 frames.
#include "game/actor_set.h"
#include "game/compare_tree.h"
#include "game/stage-f/support.h"

namespace stage_f::actor_states {
namespace {

// The values form two pairs, 0 to 1 and 2 to 3, and the increments step only within a pair. The
// drift never leads into the hold, so whoever enters the state selects the hold by storing
// sub-state 2.
enum SubState : u8 { drift_start, drift_frame, hold_start, hold_frame };

constexpr u8 drift_state = 0xE0, hold_state = 0xDF, change_a2 = 4, value_0x3A = 0x3A;
constexpr u8 drift_counter_start = 30;
constexpr u16 hold_frames = 30, effect_countdown_start = 7;
constexpr u8 hold_end_main_state = 4, hold_end_state = 0x20;
constexpr s16 raise_y = 10;

Answer drift_and_hold() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<ActorSetActor> self{s0};
    // dx lives in s1 so that it survives the call for the sine. sub_state and contact share v1:
    // once the contact is loaded, the sub-state number is gone and has to be read from the actor
    // again.
    constexpr Int dx{s1}, sub_state{v1};
    constexpr Var<u8> contact{v1};

    ROUTINE(0x8010E448, 9) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        RUN(0x8010E46C, 0x8010E498, section::pass_tree_of_four(sub_state));
        SELECT(sub_state)
        WHEN(drift_start) {
            BLOCK(0x8010E4A0, 2);
            self->phase() = 0;
            CALL(resident_80053D90(self), 0x8010E4A8, 2);
            CALL(resident_80054198(self), 0x8010E4B0, 4);
            CALL(resident_object_change_state(self, drift_state, change_a2), 0x8010E4C0, 4);
            CALL(resident_80074590(value_0x3A, 0, 0), 0x8010E4D0, 9);
            // The first frame also counts: it reads 30 and stores 29, and the 31st reads 0 and
            // ends the drift.
            self->drift_frames() = drift_counter_start;
            self->state_parameter() = 0;
            self->countdown() = effect_countdown_start;  // the contact effect timer counts it down
            self->alternation_flag() = 0;
            ++self->sub_state();
            // The start runs straight into the frame code, so the actor already moves on the frame
            // that sets the state up.
            goto drift;
        }
        WHEN(drift_frame) goto drift;
        WHEN(hold_start) goto at_0x8010E678;
        WHEN(hold_frame) goto at_0x8010E6CC;
        else goto leave;

    drift:
        JOIN(0x8010E4F4, 7);
        self->input_level() = 3;
        // Keeping just the direction bits drops the flag for no direction, so the steering step
        // treats a direction as held even when the controller is idle.
        self->input_direction() = self->input_direction() & InputDirection::direction;
        CALL(steer_with_turnaround(self), 0x8010E510, 3);
        CALL(resident_80054E80(self, 0), 0x8010E51C, 3);
        CALL(resident_cos(self->heading()), 0x8010E528, 7);
        // The x step has to be worked out before the sine call replaces v0. A speed of 256 and a
        // cosine value of 4096 give 1048576, and the shift by 4 makes that 65536 fine units.
        dx = mul(self->speed(), v0) >> 4;
        CALL(resident_sin(self->heading()), 0x8010E544, 15);
        self->fine_x() = self->fine_x() + dx;
        self->fine_z() = self->fine_z() - (mul(self->speed(), v0) >> 4);
        grid_query_offset->x() = 0;
        contact = self->ground_contact();
        // Both wall-free contacts jump past the push-out to the resident_80076D68 call, which runs
        // in either case.
        if (contact == GroundContact::wall_free) goto at_0x8010E5AC;
        BLOCK(0x8010E580, 2);
        if (contact == GroundContact::wall_free_first_path) goto at_0x8010E5AC;
        BLOCK(0x8010E588, 9);
        grid_query_offset->z() = 0;
        grid_query_offset->y() = self->probe_height();
        CALL(stage_f::push_out(word(self->position()), grid_query_offset, 0), 0x8010E5AC, 2);
        CALL(resident_80076D68(self), 0x8010E5B4, 5);
        // A fall adds to y too, so this moves the actor 10 units in the falling direction before
        // the probe looks for ground.
        self->y() = self->y() + raise_y;
        CALL(probe_ground(self), 0x8010E5C8, 4);
        if (self->ground_contact() == 0) goto in_the_air;
        BLOCK(0x8010E5D8, 2);
        CALL(stage_f::time_contact_effect(self), 0x8010E5E0, 4);
        // The contact is read a second time after the effect timer, so a value of 0 at this point
        // still leads to the fall.
        if (self->ground_contact() == 0) goto in_the_air;
        BLOCK(0x8010E5F0, 5);
        // A fall speed equal to the threshold or below it skips the landing effect; the speed is
        // reset to 0 on both paths.
        if (self->fall_speed() <= Fall{}.landing_threshold) goto at_0x8010E610;
        BLOCK(0x8010E604, 3);
        CALL(resident_80074590(landing_effect_code, 0, 0), 0x8010E610, 2);
        self->fall_speed() = 0;
        goto count_drift;
    in_the_air:
        BLOCK(0x8010E618, 9);
        self->fall_speed() = self->fall_speed() + Fall{}.gravity;
        // The cap is applied before the speed is used, so neither the stored speed nor this
        // frame's drop exceeds it.
        if (self->fall_speed() > Fall{}.speed_cap) {
            BLOCK(0x8010E63C, 1);
            self->fall_speed() = Fall{}.speed_cap;
        }
        JOIN(0x8010E640, 5);
        // The shift scales the speed to fine units: a speed of 0x100 adds 0x10000.
        self->fine_y() = self->fine_y() + (self->fall_speed() << 8);
    count_drift:
        JOIN(0x8010E654, 4);
        // The test comes before the decrement, so the byte counter stops at 0 and does not wrap to
        // 255.
        if (self->drift_frames() != 0) goto drift_on;
        BLOCK(0x8010E664, 3);
        self->state() = 0;
        self->sub_state() = 0;
        goto leave;
    drift_on:
        BLOCK(0x8010E670, 2);
        --self->drift_frames();
        goto leave;

        BLOCK(0x8010E678, 5);
        action_done = 0;
        self->phase() = 0;
        CALL(resident_80053D90(self), 0x8010E68C, 2);
        CALL(resident_80054198(self), 0x8010E694, 4);
        CALL(resident_object_change_state(self, hold_state, change_a2), 0x8010E6A4, 4);
        CALL(resident_80074590(value_0x3A, 0, 0), 0x8010E6B4, 6);
        // The hold reuses the countdown field that the drift gives to the contact effect timer;
        // the two uses do not meet, as a call runs one sequence only.
        self->countdown() = hold_frames;
        ++self->sub_state();
        goto leave;

        BLOCK(0x8010E6CC, 2);
        CALL(resident_80076D68(self), 0x8010E6D4, 2);
        CALL(resident_800551C4(self), 0x8010E6DC, 7);
        // The start frame does not count down, so the 30th hold frame after it takes the value
        // from 1 to 0 and ends the hold.
        if (--self->countdown() != 0) goto leave;
        BLOCK(0x8010E6F8, 7);
        action_done = 1;
        self->main_state() = hold_end_main_state;
        self->state() = hold_end_state;
        // One halfword store clears the two neighbouring bytes, sub-state and state parameter.
        self->sub_state_and_state_parameter() = 0;
    leave:
        JOIN(0x8010E714, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f::actor_states

BODY(stage_f, func_8010E448, stage_f::actor_states::drift_and_hold());
