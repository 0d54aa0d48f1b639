// A timed state of stage G's object set with two sequences: a drift, in which the object is steered with its direction
// input forced on and moves along its heading, kept out of walls and on the floor, before it returns to state 0; and a
// hold that clears a progress byte and sets it again when it ends.
#include "game/actor_set.h"
#include "game/compare_tree.h"

namespace stage_g::drift_and_hold {
namespace {

// Two separate sequences share the one sub-state byte. Nothing here steps from drifting to
// hold_start, so the hold runs only when the object arrives with sub-state 2 already set.
enum Step : u8 { drift_start, drifting, hold_start, holding };

constexpr u8 drift_state = 224, hold_state = 223, state_mode = 4, drift_sound = 58;
// The start call already makes one drift pass, and the count is tested before it is lowered: 30
// falls to 0 over thirty passes, and the thirty-first finds 0 and ends the drift.
constexpr u8 drift_frames = 30;
// Both values go into the same timer field, which the two sequences use for different things.
constexpr u16 hold_frames = 30, first_effect_countdown = 7;
constexpr u8 held_state = ActorSetState::state_32;
constexpr s16 y_raise = 10;  // added to the integer half of y on every drift frame, before the ground probe
// Fall speed is added to y shifted left by 8, so 256 is one whole unit per pass and 7680 is 30
// units. The other Fall members keep their defaults.
constexpr Fall fall{.landing_threshold = 7680};

// a0: the object. Each call runs one step, chosen by the sub-state; a value above 3 changes
// nothing.
Answer drift_or_hold() {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Ref<ActorSetActor> self{s1};
    // one and along_x share s0, so the drift destroys the 1 loaded at entry. Only the hold reads
    // it, and no path leads there from the drift.
    constexpr Int one{s0}, along_x{s0}, step{v1};
    constexpr Var<u8> frames_left{v0};
    constexpr Int fall_speed{v0};

    ROUTINE(0x8010BABC, 9) {
        frame.open();
        self = a0;
        step = self->sub_state();
        one = 1;
        RUN(0x8010BAE0, 0x8010BB0C, section::pass_tree_of_four(step));
        SELECT(step)
        WHEN(drift_start) {
            BLOCK(0x8010BB14, 2);
            self->phase() = 0;
            CALL(resident_80053D90(self), 0x8010BB1C, 2);
            CALL(resident_80054198(self), 0x8010BB24, 4);
            CALL(resident_object_change_state(self, drift_state, state_mode), 0x8010BB34, 4);
            CALL(play_sound(drift_sound, 0, 0), 0x8010BB44, 9);
            {
                const u8 next = self->sub_state() + 1;
                self->drift_frames() = drift_frames;
                self->step() = 0;
                self->timer() = first_effect_countdown;  // the step effect counts it down
                self->effect_alternate() = 0;
                self->sub_state() = next;
            }
            // The drift's first movement happens in the same call as its set-up.
            goto drift;
        }
        WHEN(drifting) goto drift;
        WHEN(hold_start) goto start_hold;
        WHEN(holding) goto hold;
        else goto leave;

    drift:
        JOIN(0x8010BB68, 7);
        {
            // This must precede the steering call: the level is forced to 3 and every direction
            // bit outside the angle mask is dropped.
            const u8 direction = self->input_direction();
            self->input_level() = 3;
            self->input_direction() = direction & InputDirection::angle;
        }
        CALL(stage_g::steer_with_turnaround(self), 0x8010BB84, 3);
        CALL(resident_80054E80(self, 0), 0x8010BB90, 3);
        CALL(resident_cos(self->heading()), 0x8010BB9C, 7);
        // If the cosine is 4096, a speed of 256 gives 65536 after the shift, one whole unit in the
        // 16-bit fraction of fine_x.
        along_x = mul(self->speed(), v0) >> 4;
        CALL(resident_sin(self->heading()), 0x8010BBB8, 19);
        {
            const s32 along_z = mul(self->speed(), v0) >> 4;
            self->fine_x() = self->fine_x() + along_x;
            self->fine_z() = self->fine_z() - along_z;
        }
        // The offset is purely vertical, so the walls are tested at the object's new x and z,
        // after the move.
        probe_offset->x() = 0;
        {
            const u16 height = u16(self->probe_height());
            probe_offset->z() = 0;
            probe_offset->y() = height;
        }
        CALL(wall_push_out(word(self->position()), probe_offset), 0x8010BC04, 2);
        CALL(resident_80076D68(self), 0x8010BC0C, 5);
        // Falling also adds to y, so this moves the object 10 units down before the probe looks
        // for ground.
        self->y() = self->y() + y_raise;
        CALL(probe_ground(self), 0x8010BC20, 4);
        if (self->contact() == 0) goto in_the_air;
        BLOCK(0x8010BC30, 2);
        CALL(stage_g::time_contact_effect(self), 0x8010BC38, 4);
        // Contact is read again because the call above may have changed it; if it is now 0, this
        // same pass takes the falling branch.
        if (self->contact() == 0) goto in_the_air;
        BLOCK(0x8010BC48, 5);
        // Only a fall speed above 7680 triggers the landing call, but either way the speed is
        // reset to 0 below.
        if (self->fall_speed() <= fall.landing_threshold) goto at_0x8010BC68;
        BLOCK(0x8010BC5C, 3);
        CALL(resident_80074590(landing_effect_code, 0, 0), 0x8010BC68, 2);
        self->fall_speed() = 0;
        goto count_drift;
    in_the_air:
        BLOCK(0x8010BC70, 9);
        fall_speed = self->fall_speed() + fall.gravity;
        self->fall_speed() = fall_speed;
        // The sum is stored first and tested as a signed 16-bit value, then overwritten if it
        // exceeds the top speed.
        if (s16(fall_speed) > fall.top_speed) {
            BLOCK(0x8010BC94, 1);
            self->fall_speed() = fall.top_speed;
        }
        JOIN(0x8010BC98, 5);
        self->fine_y() = self->fine_y() + (self->fall_speed() << 8);
    count_drift:
        JOIN(0x8010BCAC, 4);
        frames_left = self->drift_frames();
        if (frames_left != 0) goto drift_on;
        BLOCK(0x8010BCBC, 3);
        self->state() = 0;
        self->sub_state() = 0;
        goto leave;
    drift_on:
        BLOCK(0x8010BCC8, 2);
        self->drift_frames() = frames_left - 1;
        goto leave;

    start_hold:
        BLOCK(0x8010BCD0, 5);
        // The byte stays 0 until the last holding pass writes 1 to it, so code that takes the
        // object out of this state early must restore it itself.
        progress_800BF80E = 0;
        self->phase() = 0;
        CALL(resident_80053D90(self), 0x8010BCE4, 2);
        CALL(resident_80054198(self), 0x8010BCEC, 4);
        CALL(resident_object_change_state(self, hold_state, state_mode), 0x8010BCFC, 4);
        CALL(play_sound(drift_sound, 0, 0), 0x8010BD0C, 6);
        {
            const u8 next = self->sub_state() + 1;
            self->timer() = hold_frames;
            self->sub_state() = next;
        }
        // Unlike the drift, the hold does not count its start call: thirty further calls bring the
        // timer from 30 to 0.
        goto leave;

    hold:
        BLOCK(0x8010BD24, 2);
        CALL(resident_80076D68(self), 0x8010BD2C, 2);
        CALL(resident_800551C4(self), 0x8010BD34, 7);
        if (--self->timer() != 0) goto leave;
        BLOCK(0x8010BD50, 7);
        progress_800BF80E = one;
        // The object passes to another dispatcher here, with sub-state and step cleared so that
        // the new state begins at its first step.
        self->main_state() = ActorSetMode::second_dispatcher;
        self->state() = held_state;
        self->sub_state() = 0;
        self->step() = 0;
    leave:
        JOIN(0x8010BD6C, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::drift_and_hold

BODY(stage_g, func_8010BABC, stage_g::drift_and_hold::drift_or_hold());
