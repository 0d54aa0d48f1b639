// The actor that stages F, G and I steer by the controller: the fields that their actor set gives a meaning, and the
// globals that its state and support routines share.
#pragma once

#include "game/game.h"

/// Values of SteeredActor::steering.
struct Steering {
    enum : u8 { normal, stopped = 2, turning_round = 4 };
};

/// Bits of SteeredActor::input_direction.
struct InputDirection {
    enum : u8 { angle = 0x7F, none = 0x80 };  // the angle counts 128 to a turn, from the screen's right
};

/// Values of SteeredActor::contact, beyond 0.
struct Footing {
    enum : u8 { on_ground = 0x81, carried = 2, carried_with_effect = 3 };  // 2 and 3 come from the resident program
};

struct SteeredActor : Actor {
    FIELD(u16, effect_timer, 0x40)      // frames to the next step effect
    FIELD(s16, effect_alternate, 0x42)  // 0 or 1, flipped by each footfall
    FIELD(u8, effect_kind, 0x46)        // picks the step effect; the resident program sets it
    FIELD(s16, step_x, 0x4E)            // 8.8 per frame, added to fine_x
    FIELD(s16, fall_speed, 0x50)        // 8.8, added to y
    FIELD(s16, step_z, 0x52)
    FIELD(u8, mark, 0x61)               // 0x80 while a carry taken from the second list runs
    FIELD(s16, probe_height, 0x62)      // the y offset of every ground and wall query
    FIELD(u16, ground_attribute, 0x6A)  // of the plane that the last ground probe found
    FIELD(u8, speed_profile, 0x6D)      // its entry of speed_table
    FIELD(s16, approach_x, 0x7A)        // beside the partner
    FIELD(s16, goal_heading, 0x7C)
    FIELD(s16, approach_z, 0x7E)  // subtracted from the partner's z
    FIELD(u16, window_top, 0x84)  // above y, for effect positions and the target point's window
    FIELD(s16, window_height, 0x86)
    FIELD(s16, turnaround_count, 0x96)
    FIELD(u8, phase, 0x146)            // of a scripted action, read by the record that it spawns
    FIELD(u8, input_direction, 0x147)  // InputDirection
    FIELD(u8, steering, 0x149)         // Steering
    FIELD(s8, input_level, 0x14B)      // 3 for the direction buttons, else the pad's level; 0 without input
    FIELD(s16, event_code, 0x152)      // of the hand-over that started its sequence
    FIELD(s16, speed_limit, 0x15E)     // of this frame
    FIELD(u8, fast, 0x165)             // the run button is held, or a lasting state forces it
    FIELD(u8, drift_frames, 0x167)
    FIELD(u16, turnaround_heading, 0x172)
    FIELD(u8, condition, 0x174)        // bits 0x30 force the fast profile
    FIELD(u16, status, 0x17E)          // MainStatus: small halves the ground probe's reach
    FIELD(u8, hand_over_pause, 0x180)  // while nonzero, no event is taken over
};

/// A record that an event names as the actor's partner, or that the hand-over check finds in an object list.
struct PartnerRecord : Actor {
    FIELD(u8, hand_over, 0x2B)    // 2 or 1 while on offer; 3 once taken
    FIELD(u8, handed_over, 0xBF)  // 1 once the approach has finished with it
};

/// Start speed, acceleration, limit and brake, for each SteeredActor::speed_profile.
struct SpeedProfile : Record {
    static constexpr u32 size = 8;
    FIELD(s16, start, 0)
    FIELD(s16, acceleration, 2)
    FIELD(s16, limit, 4)
    FIELD(s16, brake, 6)
};
inline constexpr Array<SpeedProfile> speed_table{0x800A455C};
inline constexpr u8 forced_speed_profile = 3;
inline constexpr u8 fast_condition = 0x30;  // in SteeredActor::condition

/// The controller as the resident program reads it.
struct PadState : Record {
    FIELD(u16, kind, 0x0)  // 7: it has the two axes
    FIELD(u8, level_a, 0x8)
    FIELD(u8, level_b, 0x9)
    FIELD(s8, axis_x, 0xA)
    FIELD(s8, axis_y, 0xB)
    FIELD(u16, buttons, 0xC)  // Pad bits
};
inline constexpr Ptr<PadState> pad_state{0x800ECF48};
inline constexpr u16 analogue_pad = 7;

/// The partner and event that a contact handler of the object pass posts for the actor, and the points beside the
/// partner that two of them post with it.
inline constexpr Cell<Ptr<PartnerRecord>> pending_partner{0x1F800184};
inline constexpr Cell<s16> pending_event{0x1F80018E};
inline constexpr Cell<u16> approach_a_x{0x1F80026C}, approach_a_z{0x1F800270};
inline constexpr Cell<u16> approach_b_x{0x1F800272}, approach_b_z{0x1F800276};

/// 0 while a scripted action of the actor runs, 1 once it has run its course.
inline constexpr Cell<u8> action_done = main_actor_ready;

// The collision-grid queries of stage F: (position, offsets, flag or selector); the offsets lie in scratch_vector.
inline constexpr Routine stage_f_ground_query{0x8012F1BC};
inline constexpr Routine stage_f_wall_push_out{0x8012EE08};

/// The constants of the landing and fall step, which some twins in stages G and I change.
struct Fall {
    s16 hard_landing = 0x1400;  // a landing from a faster fall thuds
    s16 gravity = 0x800;
    s16 top_speed = 0x3000;
};
inline constexpr s32 landing_sound = 3;

namespace section {

/// The landing and fall step after a ground probe: on the ground the fall ends, with a thud if it was fast; in the air
/// the actor falls faster. RUN(first, first + 0x50, ...), where the caller's block before `first` held the probe's
/// return; the air path runs on into the caller's next block, the ground path jumps to it.
inline Answer land_or_fall(Ref<SteeredActor> self, Fall fall) {
    SECTION(0) {
        if (self->contact() == 0) goto in_the_air;
        BLOCK(0x00, 5);
        if (self->fall_speed() <= fall.hard_landing) goto at_0x20;
        BLOCK(0x14, 3);
        CALL(play_sound(landing_sound, 0, 0), 0x20, 2);
        self->fall_speed() = 0;
        return done();
    in_the_air:
        BLOCK(0x28, 9);
        self->fall_speed() = self->fall_speed() + fall.gravity;
        if (self->fall_speed() > fall.top_speed) {
            BLOCK(0x4C, 1);
            self->fall_speed() = fall.top_speed;
        }
        JOIN(0x50, 5);
        self->fine_y() = self->fine_y() + (self->fall_speed() << 8);
        return done();
    }
}

}  // namespace section
