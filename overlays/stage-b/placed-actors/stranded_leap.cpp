// The first stranded character's spinning leap from its perch to the ledge.
#include "overlays/stage-b/placed-actors/stranded.h"

namespace stage_b::placed {
namespace {

// Spins the character off its perch, through the air, along the ledge and round to a fixed
// heading, one frame per call. leap reads sub_state once and runs the matching phase, so a phase
// that advances it hands over on the next call. launch sets both speeds; fly and slide drain the
// horizontal one through spin_and_slow, so what is left at touchdown carries into the slide. The
// last phase moves on through state instead of sub_state.
enum LeapPhase { waiting, flying, sliding, turning };

// In flight the vertical speed gains 320 a frame from -2560: it is 0 on the 8th frame, 320 on the
// 9th, and is first cut to 6144 on the 28th if the fall lasts that long.
constexpr int launch_lift = -2560, launch_speed = -8192, drag = 96, pull = 320, fastest_fall = 6144;
constexpr int flight_spin = 224, slide_spin = 192, turn_rate = 128;
constexpr int watching_camera = 8;

constexpr Ref<Stranded> self{s0};

/// Answers whether the speed, which is negative, has run out.
bool spin_and_slow(int spin) {
    const s32 heading = (self->heading() + spin) & angle_mask;
    // From -8192, 85 calls leave -32 and the 86th gives 64, which answers true. Both callers then
    // zero the speed before perform_move, so the positive remainder is not used.
    const s16 speed = self->speed() += drag;
    self->heading() = heading;
    return speed >= 0;
}

Answer launch() {
    SECTION(0x80130FD4) {
        BLOCK(0x80130FD4, 5);
        if (!(progress_800BF929 & leap_begun)) return done();
        BLOCK(0x80130FE8, 6);
        camera->mode() = watching_camera;
        // Stays so until turn_and_settle sets the flags to active at the end of the leap.
        self->flags() = ActorFlag::dealt_with;
        CALL(resident_80041AC0(self), 0x80131000, 6);
        self->vertical_speed() = launch_lift;
        self->speed() = launch_speed;
        CALL(resident_80041AC0(self), 0x80131018, 4);
        if (self->motion_number() != leaping_motion) {
            BLOCK(0x80131028, 3);
            CALL(resident_800416A8(self, -1, 0), 0x80131034, 4);
            CALL(resident_80041718(self, leaping_motion, 0), 0x80131044);
        }
        BLOCK(0x80131044, 5);
        ++self->sub_state();
        return done();
    }
}

Answer fly() {
    constexpr Int fall_speed{v0};

    SECTION(0x80131058) {
        BLOCK(0x80131058, 2);
        CALL(resident_8006CBA8(self->position()), 0x80131060, 9);
        if (spin_and_slow(flight_spin)) {
            BLOCK(0x80131084, 1);
            // Repeated on each later frame of flight, since 0 + 96 is positive again. slide then
            // ends on its first frame.
            self->speed() = 0;
        }
        JOIN(0x80131088, 3);
        CALL(stage_objects::perform_move(self, 1), 0x80131094, 2);
        CALL(resident_80041AC0(self), 0x8013109C, 9);
        if ((self->vertical_speed() += pull) > fastest_fall) {
            BLOCK(0x801310C0, 1);
            self->vertical_speed() = fastest_fall;
        }
        JOIN(0x801310C4, 7);
        fall_speed = self->vertical_speed();  // read once, for the move and the test
        move_down(self, fall_speed);
        // While it rises or hangs at the top the ground is not probed, so the perch it has just
        // left cannot count as the landing.
        if (fall_speed <= 0) return done();
        BLOCK(0x801310E0, 4);
        CALL(resident_80041938(self, 0, 96), 0x801310F0, 4);
        if (!self->contact()) return done();

        BLOCK(0x80131100, 5);
        if (!stage_in_plain_form()) {
            BLOCK(0x80131114, 4);
            choose_soft_landing_sound();
        } else {
            BLOCK(0x80131124, 2);
            choose_hard_landing_sound();
        }
        JOIN(0x8013112C, 2);
        CALL(play_chosen_sound(), 0x80131134, 8);
        raise_flags_0B_bit_6(self);
        ++self->sub_state();
        return done();
    }
}

/// Slides to a stop, and leaves the heading below the one that it then turns up to.
Answer slide() {
    constexpr Int heading{v1};

    SECTION(0x80131154) {
        BLOCK(0x80131154, 2);
        CALL(resident_8006CBA8(self->position()), 0x8013115C, 9);
        if (spin_and_slow(slide_spin)) {
            BLOCK(0x80131180, 5);
            // turn_and_settle only counts upwards, so a heading at or past the ledge's is taken
            // down a full turn. Half a turn becomes minus half a turn, and three quarters of a
            // turn then remain.
            if ((heading = self->heading()) >= ledge_heading) {
                BLOCK(0x80131194, 1);
                self->heading() = heading - full_turn;  // as it was read for the test
            }
            JOIN(0x80131198, 4);
            self->speed() = 0;
            ++self->sub_state();
        }
        JOIN(0x801311A8, 3);
        CALL(stage_objects::perform_move(self, 1), 0x801311B4, 2);
        CALL(resident_80041AC0(self), 0x801311BC, 2);
        return done();
    }
}

Answer turn_and_settle() {
    SECTION(0x801311C4) {
        BLOCK(0x801311C4, 9);
        // The heading may be negative here and is compared unmasked; masking would wrap it to
        // ledge_heading or above and end the turn at once.
        if ((self->heading() += turn_rate) < ledge_heading) return done();
        BLOCK(0x801311E8, 4);
        self->flags() = ActorFlag::active;
        if (self->motion_number() != waiting_motion) {
            BLOCK(0x801311F8, 4);
            CALL(resident_800416A8(self, -1, 0), 0x80131208, 4);
            CALL(resident_80041718(self, waiting_motion, 0), 0x80131218);
        }
        BLOCK(0x80131218, 2);
        CALL(resident_8006E1E4(), 0x80131220, 2);
        CALL(resident_80042310(), 0x80131228, 3);
        // The last step can overshoot by up to 127, so the exact heading is written.
        self->heading() = ledge_heading;
        self->state() = on_ledge;
        return done();
    }
}

Answer leap() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Int phase{v1};

    ROUTINE(0x80130F7C, 9) {
        frame.open();
        self = a0;
        phase = self->sub_state();
        s1 = 1;
        RUN(0x80130FA0, 0x80130FCC, section::pass_tree_of_four(phase));
        SELECT(phase)
        WHEN(waiting) RUN(0x80130FD4, 0x80131044, launch());
        WHEN(flying) RUN(0x80131058, 0x80131134, fly());
        WHEN(sliding) RUN(0x80131154, 0x801311BC, slide());
        WHEN(turning) RUN(0x801311C4, 0x80131228, turn_and_settle());
        JOIN(0x80131234, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::placed

BODY(stage_b, func_80130F7C, placed::leap());
