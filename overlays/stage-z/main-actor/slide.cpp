// The main actor slides down a slope; at its foot it is thrown into the air if it is fast, and brakes if it is not.
#include "overlays/stage-z/main-actor/player.h"

namespace {

using namespace stage_z_player;

// Lays two names over the main actor's record for the turn. `turn_angle` runs between 64 and
// half_turn - 64; `body_angle` equals it on side 0 and is half a turn less on side 1, so a
// backward start gives -64.
struct Slider : Player {
    FIELD(s16, turn_angle, 0x14C)  // swings from one side's value to the other's as it turns about
    FIELD(s16, body_angle, 0x14E)  // the same, measured from the side that it looks to
};

// Used as the index into the phase table and advanced with `++`: start_slide moves on to
// `sliding`, leave_slope to `flying` and fly to `landing`, so the order must hold. `braking` is
// set by name.
enum Phase { starting, sliding, flying, landing, braking, phase_count };

constexpr int start_speed = 0x1400, start_boost = 0x200, top_speed = 0x4000;
// Speeds are 8.8, so 0x2000 is 32 units a frame. y grows downward: the negative rise lifts the
// actor and the positive gravity brings it back.
constexpr int launch_threshold = 0x1500, launch_speed = 0x2000, launch_rise = -0x2000, air_drag = 0xE0, gravity = 0x200;
constexpr int friction = 0xA0, top_braking_speed = 0x2400, stopping_speed = 0xA00;
constexpr int forward_angle = 64, backward_angle = half_turn - 64, turn_rate = 64;
constexpr int ground_pull = 8, cycle_end = 12;
constexpr int flying_motion = 105, landing_motion = 102, animation_playing = 2;
constexpr u8 turning = 0x01;  // in flags_177

/// What each area that holds this routine has of its own.
struct SlidePlaces {
    Table<Address> phase_cases;  // code address per phase, in overlay data
    s16 launch_recovery;         // frames after the launch in which it takes no hit
    bool side_read_once;         // for both inputs at the start; else it is read again for each
};

// The address of the block in brake that enters the jumping state. slide leaves through it, so
// that block must keep its place and do nothing that depends on braking.
constexpr Address jump_off = 0x8010FEA0;

// The helpers below share this register in place of a parameter; slide_state fills it before it
// picks a phase.
constexpr Ref<Slider> self{s1};
constexpr Int answer{v0};

void limit_speed(int limit) {
    if (const s16 speed = self->speed(); abs(speed) > limit) self->speed() = clamp(speed, -limit, limit);
}

void stand_up() {
    self->code_16A() = 0;
    enter_state(self, Steered::standing);
}

/// Ends in a block of `count` instructions.
Answer move_on(bool in_the_air, u32 count) {
    // The addresses are offsets from the start of the caller's RUN range: for slide, 0x8010FAA4 +
    // 0x10 gives 0x8010FAB4, the last address of that range. slide, fly and brake each pass the
    // length of their own last block.
    SECTION(0) {
        CALL(resident_80056B48(self, in_the_air), 0x00, 2);
        CALL(resident_80055D5C(self), 0x08, 2);
        CALL(run_motion_step(self), 0x10, count);
        return done();
    }
}

/// Down the slope if there is one; else the way that it moves, or looks.
s32 first_speed(s32 slope, s32 speed, s32 side) {
    // A slope overrides any speed that it had. On level ground a speed of 0x300 becomes 0x500 and
    // -0x300 becomes -0x500; at rest, side 1 starts backward.
    if (slope != 0) return slope > 0 ? start_speed : -start_speed;
    if (speed != 0) return speed > 0 ? speed + start_boost : speed - start_boost;
    return side ? -start_speed : start_speed;
}

Answer start_slide(bool side_read_once) {
    constexpr Int slope{v0}, speed{v1}, side{a1};  // side: only read at rest

    SECTION(0x8010F99C) {
        self->jump_phase() = JumpPhase::none;
        self->byte_146() = 0;
        CALL(resident_80053D90(self), 0x8010F99C, 4);
        CALL(resident_80054E24(self, 0, 0), 0x8010F9AC, 8);
        self->vertical_speed() = 0;
        self->fall_speed() = 0;
        self->airborne() = false;
        self->y() += ground_pull;
        CALL(resident_8005444C(self), 0x8010F9CC, 8);
        self->contact() = 0;
        // Read only after the ground call, because `slope` lives in the result register, which a
        // call overwrites.
        slope = self->slope(), speed = self->speed();
        PASS(0x8010F9EC, 4, slope == 0 && speed == 0);
        if (slope == 0 && speed == 0) side = self->side();
        PASS(0x8010F9FC, 2, slope == 0 && speed == 0 && !side);
        PASS(0x8010FA04, 2, slope == 0 && speed != 0);
        PASS(0x8010FA0C, 2, slope == 0 && speed > 0);
        PASS(0x8010FA14, 2, slope == 0 && speed < 0);
        PASS(0x8010FA1C, 2, slope != 0);
        PASS(0x8010FA24, 1, slope < 0);
        JOIN(0x8010FA28, 10);
        // `side` is loaded only when slope and speed are both 0. In the other cases the register
        // holds a leftover, which first_speed ignores.
        self->speed() = first_speed(slope, speed, side);
        // The angles follow the side that it looks to, not the new speed. If the slope drives it
        // the other way, slide sees the mismatch and begins to turn it about.
        if (self->side()) {
            self->turn_angle() = backward_angle;
            self->body_angle() = backward_angle - half_turn;
        } else {
            self->turn_angle() = forward_angle;
            self->body_angle() = forward_angle;
        }
        JOIN(0x8010FA50, 9);
        self->timer() = 0;
        if (side_read_once) {
            // Gives 2 on side 0 and 3 on side 1, as if the direction it looks in were held. The
            // other branch stores the same values and differs only in reading the side twice.
            const u8 held_to_side = self->side() + direction_held;
            self->flags_14A() = held_to_side;
            self->steering() = held_to_side;
        } else {
            self->flags_14A() = self->side() + direction_held;
            self->steering() = self->side() + direction_held;
        }
        // slide_state runs on into slide in the same frame, so the first movement does not wait
        // for the next one.
        ++self->sub_state();
        return done();
    }
}

/// Turns a little further toward the way that it now slides.
Answer turn_about(Int backward) {
    constexpr Int goal{s0};

    SECTION(0x8010FB2C) {
        BLOCK(0x8010FB2C, 6);
        self->flags_177() |= turning;
        goal = backward ? backward_angle : forward_angle;
        JOIN(0x8010FB44, 4);
        // Moves the angle toward the goal at a rate of 64 per call, so the turn is spread over
        // many frames; slide calls again as long as direction and side differ.
        CALL(resident_angle_approach(goal, self->turn_angle(), turn_rate), 0x8010FB54, 5);
        if ((self->turn_angle() = answer) == goal) {
            BLOCK(0x8010FB68, 7);
            // Clears the whole byte, so `trailing` goes along with `turning`. The side flips only
            // now, which stops slide from calling again, and `turn_angle` stays at the goal, where
            // a turn the other way begins.
            self->flags_177() = 0;
            self->body_angle() = 0;
            self->side() = 1 - self->side();
        } else {
            BLOCK(0x8010FB84, 7);
            // `answer` still holds the new angle, as no call has come in between.
            self->body_angle() = self->side() ? answer - half_turn : answer;
        }
        return done();
    }
}

Answer leave_slope(s16 launch_recovery) {
    SECTION(0x8010FC08) {
        BLOCK(0x8010FC08, 8);
        // The sign does not matter: 0x14FF brakes and 0x1500 launches. A standstill lands here too
        // and always brakes, so the launch below has a nonzero speed.
        if (abs(self->speed()) < launch_threshold) {
            BLOCK(0x8010FC28, 3);
            self->sub_state() = braking;
            self->step() = 0;
            return done();
        }
        if (self->speed() < 0) {
            BLOCK(0x8010FC3C, 5);
            // The launch speed is fixed: a slide at 0x3000 and one at 0x1500 both leave at 0x2000.
            // The side is set from the direction, which settles a turn that was still under way.
            self->speed() = -launch_speed;
            self->side() = 1;
        } else {
            BLOCK(0x8010FC50, 2);
            self->speed() = launch_speed;
            self->side() = 0;
        }
        JOIN(0x8010FC58, 15);
        self->flags() = hit_flags;
        self->timer_172() = launch_recovery;
        self->code_16A() = 0;
        // fly uses `step` to recognise its first falling frame, so it must start at 0.
        self->step() = 0;
        self->vertical_speed() = launch_rise;
        ++self->sub_state();
        CALL(resident_object_change_state(self, flying_motion, 6), 0x8010FC94, 2);
        return done();
    }
}

Answer slide(s16 launch_recovery) {
    constexpr Int backward{v1};

    SECTION(0x8010FA94) {
        // Compares the value before the increment, so the timer takes the values 0 to 12 and
        // repeats every 13 frames.
        if (self->timer()++ >= cycle_end) {
            BLOCK(0x8010FA94, 1);
            self->timer() = 0;
        }
        JOIN(0x8010FA98, 3);
        RUN(0x8010FAA4, 0x8010FAB4, move_on(false, 7));
        self->y() += ground_pull;
        JOIN(0x8010FAD0, 9);
        // Sinks it by half its speed on top of the 8 units above, before the ground call, so that
        // it can follow a slope that falls away. At the top speed of 0x4000 this adds 32 units.
        move_vertically(self, abs(self->speed()) / 2);
        CALL(resident_8005444C(self), 0x8010FAF4, 3);
        CALL(resident_80056C00(self, 1), 0x8010FB00, 11);
        // Gives 1 for a negative speed and 0 otherwise, to match the values of `side`. The sum is
        // limited only after the turn, which needs just its sign.
        backward = (self->speed() += self->slope() >> 1) < 0;
        if (backward != self->side()) RUN(0x8010FB2C, 0x8010FB84, turn_about(backward));
        JOIN(0x8010FBA0, 10);
        limit_speed(top_speed);
        JOIN(0x8010FBC8, 4);
        // Without contact it stays in this phase and skips the tests for jumping and for the foot
        // of the slope.
        if (!self->contact()) {
            BLOCK(0x8010FC9C, 2);
            CALL(resident_80056D44(self, 0), 0x8010FCA4, 2);
            return done();
        }
        BLOCK(0x8010FBD8, 2);
        self->code_16A() = 0;
        CALL(resident_80055824(self), 0x8010FBE0, 2);
        if (answer) return continue_at(jump_off);
        BLOCK(0x8010FBE8, 2);
        CALL(resident_800532A0(self), 0x8010FBF0, 6);
        if (!answer || self->speed() == 0) RUN(0x8010FC08, 0x8010FC94, leave_slope(launch_recovery));
        return done();
    }
}

/// Only a backward launch carries on: a forward speed is lost in the first frame.
Answer fly() {
    SECTION(0x8010FCC8) {
        // Starting from -0x2000, the speed gains 0xE0 a frame and is held at 0 from the 37th frame
        // on, so the drag cannot push it forward.
        if ((self->speed() += air_drag) >= 0) {
            BLOCK(0x8010FCC8, 1);
            self->speed() = 0;
        }
        JOIN(0x8010FCCC, 3);
        RUN(0x8010FCD8, 0x8010FCE8, move_on(true, 11));
        if ((self->vertical_speed() += gravity) > max_fall_speed) self->vertical_speed() = max_fall_speed;
        JOIN(0x8010FD14, 6);
        move_vertically(self, self->vertical_speed());
        CALL(find_ceiling(self), 0x8010FD2C, 4);
        // While it rises the ground is not tested. From a rise of -0x2000 at 0x200 a frame the
        // speed is 0 after 16 frames, so unless a call changes it, the test starts in the 17th.
        if (self->vertical_speed() <= 0) return done();
        BLOCK(0x8010FD3C, 4);
        // Runs once per flight, on the first falling frame, ahead of the first ground call.
        if (self->step() == 0) {
            BLOCK(0x8010FD4C, 2);
            self->contact_mode() = 1;
            self->step() = 1;
        }
        JOIN(0x8010FD54, 2);
        CALL(resident_8005444C(self), 0x8010FD5C, 4);
        if (!self->contact()) return done();
        BLOCK(0x8010FD6C, 2);
        CALL(resident_8005314C(self), 0x8010FD74, 5);
        // Takes back the 1 set when the fall began; a higher value is left as it is.
        if (self->contact_mode() <= 1) {
            BLOCK(0x8010FD88, 1);
            self->contact_mode() = 0;
        }
        JOIN(0x8010FD8C, 5);
        ++self->sub_state();
        CALL(resident_80054198(self), 0x8010FDA0, 4);
        CALL(resident_object_change_state(self, landing_motion, 4), 0x8010FDB0, 2);
        return done();
    }
}

void apply_friction() {
    const s16 speed = self->speed();
    // Works on the size and puts the sign back, so friction cannot reverse the motion: -0x900
    // becomes -0x860, while 0x50 stops at 0.
    const s32 left = max(abs(speed) - friction, 0);
    self->speed() = speed < 0 ? -left : left;
}

Answer brake() {
    SECTION(0x8010FDE4) {
        RUN(0x8010FDE4, 0x8010FDF4, move_on(false, 5));
        self->y() += ground_pull;
        CALL(resident_8005444C(self), 0x8010FE08, 16);
        apply_friction();
        JOIN(0x8010FE48, 10);
        limit_speed(top_braking_speed);
        JOIN(0x8010FE70, 3);
        CALL(resident_80056C00(self, 0), 0x8010FE7C, 4);
        if (!self->contact()) return done();
        BLOCK(0x8010FE8C, 2);
        CALL(resident_80055824(), 0x8010FE94, 3);
        if (answer) {
            self->code_16A() = 0;
            BLOCK(0x8010FEA0, 4);
            enter_state(self, Steered::jumping);
            return done();
        }
        BLOCK(0x8010FEB0, 8);
        // From just under the launch threshold, 0x14FF, friction alone takes 18 frames to bring
        // the speed below 0xA00.
        if (abs(self->speed()) >= stopping_speed) return done();
        BLOCK(0x8010FED0, 2);
        CALL(resident_800532A0(self), 0x8010FED8, 2);
        // The same call that slide uses to detect the foot of the slope: a nonzero answer sends it
        // back to sliding. It skips `starting`, so its speed and angles carry over.
        if (answer) {
            BLOCK(0x8010FF00, 1);
            self->sub_state() = sliding;
        } else {
            BLOCK(0x8010FEE0, 6);
            stand_up();
            CALL(resident_80054198(self), 0x8010FEF8, 2);
        }
        return done();
    }
}

Answer slide_state(SlidePlaces places) {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Int phase{v1};

    ROUTINE(0x8010F948, 17) {
        frame.open();
        self = a0;
        // Keeps an unknown phase from indexing past the table; the closing call at `finish` is
        // still made.
        if ((phase = self->sub_state()) >= phase_count) goto finish;
        JUMP(places.phase_cases[phase])
        CASE(0x8010F98C, 4) {
            RUN(0x8010F99C, 0x8010FA50, start_slide(places.side_read_once));
            JOIN(0x8010FA74, 8);
            RUN(0x8010FA94, 0x8010FCA4, slide(places.launch_recovery));
        }
        ALSO(0x8010FA74);
        CASE(0x8010FCAC, 7) RUN(0x8010FCC8, 0x8010FDB0, fly());
        CASE(0x8010FDB8, 2) {
            CALL(run_motion_step(self), 0x8010FDC0, 3);
            // Landing only waits for its motion: nothing here moves the actor, and it stands up
            // once the answer is no longer 2.
            if (answer == animation_playing) goto finish;
            BLOCK(0x8010FDCC, 3);
            stand_up();
        }
        CASE(0x8010FDD8, 3) RUN(0x8010FDE4, 0x8010FF00, brake());
        END_JUMP
    finish:
        JOIN(0x8010FF04, 2);
        CALL(resident_800551C4(self), 0x8010FF0C, 5);
        return frame.ret();
    }
}

}  // namespace

// Supplies stage Z's phase table and 30 frames of launch recovery, with the side read separately
// for each of the two inputs.
BODY(stage_z, func_8010F948, slide_state({{0x8010961C}, 30, false}));
// Stage T moves a record of the same layout so, with a launch recovery twice as long.
BODY(stage_t, func_80109F7C, slide_state({{0x801090C4}, 60, true}));
