// The accelerating travel step, the jump sequence step and the arc state routine. Each answers an Outcome and makes
// the step hand-over on it.
#include "overlays/stage-b/kind-13-actor/kind_13_actor.h"

namespace stage_b::kind_13_actor {
namespace {

constexpr Ref<Kind13Actor> self{s0};

/// Gathers speed until ref_position is nearer than a1, for at most 60 calls. a2 is the target forward speed.
Answer accelerating_travel() {
    // The starting phase falls through into the running phase, so the first call already
    // accelerates and counts.
    enum SubPhase { starting, running };
    constexpr Frame frame{64, 32, s0, s4, s5, s3, ra, s2, s1};
    constexpr int run_count_start = 60, effect_period = 8;
    constexpr Int d{s2}, result{s3}, distance_limit{s4}, target_speed{s5}, sub_phase{v1};

    ROUTINE(0x80126718, 21) {
        frame.open();
        self = a0;
        distance_limit = a1;
        target_speed = a2;
        result = Outcome::going_on;
        CALL(measure_range(self), 0x8012676C, 7);
        d = v0;
        sub_phase = self->sub_phase();
        // A later sub-phase skips the acceleration but still tests for contact, travels and hands
        // over.
        if (sub_phase > running) goto tail;
        if (sub_phase == starting) {
            BLOCK(0x80126790, 4);
            self->forward_speed() = 0;
            // An actor that is near enough from the outset finishes without starting motion 7.
            if (d < distance_limit) {
                result = Outcome::finished;
                goto tail;
            }
            BLOCK(0x801267A8, 10);
            s1 = own_fields(self);
            RUN(0x801267D0, 0x801267D0, start_motion(self, Motion::motion_7, 0));
            JOIN(0x80126804, 5);
            self->run_count() = run_count_start;
            ++self->sub_phase();
        }
        JOIN(0x80126818, 14);
        // The distance is tested first, so a near actor finishes without using up a count.
        // Otherwise 60 falls to 59 on the first call and the sixtieth reaches 0.
        if (d < distance_limit || --self->run_count() <= 0) result = Outcome::finished;
        // The effect comes at multiples of 8: counting down from 60, first at 56, on the fourth
        // call, and last at 0.
        if (u16(self->run_count()) % effect_period == 0) {
            BLOCK(0x80126858, 19);
            CALL(effect_call(self), 0x801268A4);
        }
        BLOCK(0x801268A4, 6);
        ease_speed(self, target_speed, 2);
    tail:
        JOIN(0x801268BC, 14);
        // Tested after the distance and the count, so contact overrides a finish found in the same
        // call.
        if (contact_side_test(self)) result = Outcome::contact;
        CALL(common_tail(self), 0x80126930, 28);
        travel(self);
        // Comes last, once the result is final, because the hand-over acts on it.
        step_hand_over(self, result);
        BLOCK(0x801269F4, 11);
        return frame.ret(result);
    }
}

// ---- the jump sequence ----

constexpr int vertical_speed_20 = 20;

/// Starts motion 21; when the status halfword is not 0, makes the half turn and counts 14 instead.
Answer start_block() {
    SECTION(0x80126AB0) {
        s1 = own_fields(self);
        RUN(0x80126AB0, 0x80126AB0, start_motion(self, Motion::motion_21, 5));
        JOIN(0x80126AE4, 17);
        self->vertical_speed_50() = vertical_speed_20;
        self->forward_speed() = 0;
        self->phase_count() = 35;
        ++self->sub_phase();
        ease_speed(self, 1280, 6);
        CALL(routine::shared_state_step(self), 0x80126B28, 6);
        if (!self->motion_record()->status_halfword()) return done();
        BLOCK(0x80126B40, 21);
        // Flag, heading and angle belong together: the mirror flag is toggled, the heading moves
        // by half a turn and the angle changes sign. Changing one alone would leave the actor's
        // facing inconsistent.
        self->flag_halfword() ^= FlagHalf::mirrored;
        self->forward_speed() = 0;
        self->heading() += half_turn;
        self->angle() = -self->angle();
        RUN(0x80126B94, 0x80126B94, start_motion(self, Motion::motion_22, 0));
        JOIN(0x80126BC8, 4);
        self->phase_count() = 14;
        ++self->sub_phase();
        return done();
    }
}

// Waits out the phase count, then sets the take-off speeds. The count is tested before it falls,
// so 14 gives fourteen waiting calls and the fifteenth takes off.
Answer await_take_off() {
    SECTION(0x80126BE0) {
        CALL(routine::shared_state_step(self), 0x80126BE0, 7);
        if (self->phase_count()-- > 0) return done();
        BLOCK(0x80126BFC, 11);
        s1 = own_fields(self);
        RUN(0x80126C28, 0x80126C28, start_motion(self, Motion::motion_23, 3));
        JOIN(0x80126C5C, 8);
        // Negative values move y upwards and drive the actor against its heading.
        self->vertical_speed_50() = -31;
        self->forward_speed() = -7020;
        ++self->sub_phase();  // +0x07 rises by 2 in all
        ++self->sub_phase();
        return done();
    }
}

// Adds gravity and lets the backward speed ebb by 256 a call until it holds at -2560. From -7020
// the seventeenth call gives -2668; the eighteenth would give -2412 and is set to -2560. A speed
// of 0 or more is left alone.
void rise() {
    constexpr int rise_ebb = 256, rise_floor = -2560;

    self->vertical_speed_50() += gravity;
    const s16 speed = self->forward_speed();
    if (speed >= 0) return;
    const s16 ebbed = s16(speed + rise_ebb);
    self->forward_speed() = ebbed;
    if (ebbed > rise_floor) self->forward_speed() = rise_floor;
}

/// Twice the gravity while the speed is below 60, the gravity alone from then on: the fall has no upper limit.
void fall() {
    constexpr int double_gravity_below = 60;

    // The comparison uses the speed after the first addition, so the second one may carry it past
    // 60.
    const s16 speed = self->vertical_speed_50() += gravity;
    if (speed < double_gravity_below) self->vertical_speed_50() = speed + gravity;
}

// Runs once, when the landing latch is found set. It swaps the fall speeds for a backward slide,
// starts the landing motion with its effect and loads the count of 30 that landing_block runs
// down.
Answer land() {
    SECTION(0x80126DE4) {
        BLOCK(0x80126DE4, 17);
        self->forward_speed() = -5120;
        self->vertical_speed_50() = vertical_speed_20;
        self->phase_count() = 30;
        s1 = own_fields(self);
        RUN(0x80126E28, 0x80126E28, start_motion(self, Motion::motion_24, 4));
        JOIN(0x80126E5C, 19);
        CALL(effect_call(self), 0x80126EA8, 6);
        ++self->sub_phase();
        return done();
    }
}

/// Passes when the landing count runs out, and the settle starts.
Answer landing_block() {
    constexpr int effect_period = 4;
    constexpr Var<u16> count{a0};

    SECTION(0x80126EE8) {
        // Holds the count before it falls, so the effect comes at 28, 24 and so on down to 0.
        count = self->phase_count();
        ease_speed(self, -2048, 7);
        if (count % effect_period == 0) {
            BLOCK(0x80126EE8, 19);
            CALL(effect_call(self), 0x80126F34);
        }
        BLOCK(0x80126F34, 7);
        // From 30, thirty calls stop here and the thirty-first, which finds 0, starts the settle.
        if (self->phase_count()-- > 0) return done(false);
        BLOCK(0x80126F50, 15);
        self->phase_count() = 10;
        self->vertical_speed_50() = vertical_speed_20;
        s1 = own_fields(self);
        RUN(0x80126F8C, 0x80126F8C, start_motion(self, Motion::motion_25, 5));
        JOIN(0x80126FC0, 10);
        ++self->sub_phase();
        // The sign is changed before the shift, so the slide turns into a slow forward motion:
        // -2048 becomes 2048, then 64.
        self->forward_speed() = -self->forward_speed() >> 5;
        return done(true);
    }
}

// Runs one phase of the jump a call: start and turn, take-off, rise, fall, landing slide, settle.
// The phases set speeds, counts and the result; the common end then moves the actor and hands the
// step over.
Answer jump_sequence() {
    constexpr Frame frame{56, 32, s0, ra, s3, s2, s1};
    constexpr u32 phases = 7;
    constexpr Table<u32> jump_table{0x80109FA0};
    constexpr Int result{s3}, phase{v1};

    ROUTINE(0x80126A20, 16) {
        frame.open();
        self = a0;
        s2 = own_fields(self);
        result = Outcome::going_on;
        // The height moves before the phase runs, so a vertical speed that a phase sets takes
        // effect here on the next call.
        self->y() += self->vertical_speed_50();
        phase = self->sub_phase();
        // A phase outside the table of seven still travels and hands over, with the result going
        // on.
        if (word(phase) >= phases) goto frame_end;
        BLOCK(0x80126A60, 8);
        JUMP_OUT(jump_table[phase])
        CASE(0x80126A80, 12) RUN(0x80126AB0, 0x80126BC8, start_block());
        CASE(0x80126BD8, 2) RUN(0x80126BE0, 0x80126C5C, await_take_off());
        CASE(0x80126C7C, 28) {
            rise();
            if (contact_side_test(self)) result = Outcome::contact;
            CALL(routine::shared_state_step(self), 0x80126D20, 7);
            // The top of the jump: the speed starts at -31, and once gravity has brought it to 0
            // or more the fall takes over.
            if (self->vertical_speed_50() >= 0) ++self->sub_phase();
        }
        CASE(0x80126D44, 22) {
            fall();
            if (contact_side_test(self)) result = Outcome::contact;
            CALL(routine::shared_state_step(self), 0x80126DD4, 4);
            // While the latch is clear the fall goes on. Once it is set, the landing starts in
            // this same call and the shared step runs a second time on the new motion.
            if (!self->landing_latch()) goto frame_end;
            RUN(0x80126DE4, 0x80126EA8, land());
            CALL(routine::shared_state_step(self), 0x80126EC0);
        }
        CASE(0x80126EC0, 10) {
            RUN(0x80126EE8, 0x80126FC0, landing_block());
            if (passed()) CALL(routine::shared_state_step(self), 0x80126FE8);
        }
        CASE(0x80126FE8, 8) {
            // The settle starts with 10, so the eleventh call, which finds 0, finishes the
            // sequence.
            if (self->phase_count()-- <= 0) result = Outcome::finished;
        }
        END_JUMP
    frame_end:
        JOIN(0x80127008, 28);
        travel(self);
        step_hand_over(self, result);
        BLOCK(0x801270C8, 9);
        return frame.ret(result);
    }
}

// ---- the arc ----

Answer arc() {
    // Throws the actor along an arc: the first call sets motion 0 and an upward speed, and each
    // call moves it, adds gravity and turns its angle until the shared step reports contact or a
    // landing.
    constexpr Frame frame{32, 16, s0, ra, s2, s1};
    constexpr int most_vertical_speed = 20, angle_step = 136;
    constexpr Int result{s2}, r{v0};

    ROUTINE(0x801270EC, 10) {
        frame.open();
        self = a0;
        s1 = own_fields(self);
        result = Outcome::going_on;
        // The setup runs once, as it raises the sub-phase, and the movement below follows in the
        // same call.
        if (self->sub_phase() == 0) {
            BLOCK(0x80127114, 10);
            RUN(0x8012713C, 0x8012713C, start_motion(self, Motion::motion_0, 2));
            JOIN(0x80127170, 6);
            self->forward_speed() = 0;
            self->vertical_speed_50() = -30;
            ++self->sub_phase();
        }
        JOIN(0x80127188, 27);
        // The position moves before gravity is added, so the first call applies the full -30.
        self->y() += self->vertical_speed_50();
        travel(self);
        CALL(routine::shared_state_step(self), 0x80127224, 28);
        // The step's answer is a set of bits, and both can be set together; contact is tested
        // first and wins over the landing.
        result = r & StepReport::contact   ? Outcome::contact
                 : r & StepReport::landing ? Outcome::finished
                                           : Outcome::going_on;
        // The speed is raised first and then held at 20, which limits how fast the actor falls.
        if ((self->vertical_speed_50() += gravity) >= most_vertical_speed)
            self->vertical_speed_50() = most_vertical_speed;
        // Turns the actor by a fixed amount a call, with no limit here: ten calls add 1360.
        self->angle() += angle_step;
        step_hand_over(self, result);
        BLOCK(0x801272B8, 8);
        return frame.ret(result);
    }
}

}  // namespace
}  // namespace stage_b::kind_13_actor

BODY(stage_b, func_80126718, kind_13_actor::accelerating_travel());
BODY(stage_b, func_80126A20, kind_13_actor::jump_sequence());
BODY(stage_b, func_801270EC, kind_13_actor::arc());
