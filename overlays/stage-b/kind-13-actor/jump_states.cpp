// The two jump state routines and the pause that follows a jump.
#include "game/compare_tree.h"
#include "overlays/stage-b/kind-13-actor/kind_13_actor.h"

namespace stage_b::kind_13_actor {
namespace {

enum Phase { taking_off, rising, falling, bouncing };

constexpr int take_off_speed = 13264, take_off_fall_speed = -44, flight_frames = 22;
constexpr int air_drag = 768, least_air_speed = 4421, ground_drag = 9600, least_ground_speed = 160;

constexpr Ref<Kind13Actor> self{s0};
constexpr Int over{s2}, phase{v1};

/// Both flights lay their frame out alike, and save it in their own orders.
void start_frame(const Frame& flight_frame) {
    flight_frame.open();
    self = a0;
    s1 = own_fields(self);
    over = false;
    phase = self->step();
}

/// The vertical step: the speed is read again for the test, which it passes before it is raised.
void fall() {
    self->y() += self->vertical_speed();
    const s16 speed = self->vertical_speed();
    if (speed < terminal_speed) self->vertical_speed() = speed + gravity;
}

/// Slows a flight toward least_air_speed; the rebound leaves a forward flight alone.
void drag_flight(bool forward_too) {
    const s16 speed = self->forward_speed();
    if (speed < 0) {
        const s16 slowed = s16(speed + air_drag);
        self->forward_speed() = slowed;
        if (slowed > -least_air_speed) self->forward_speed() = -least_air_speed;
    } else if (forward_too) {
        const s16 slowed = s16(speed - air_drag);
        self->forward_speed() = slowed;
        if (slowed < least_air_speed) self->forward_speed() = least_air_speed;
    }
}

/// Slows a slide toward least_ground_speed; the rebound leaves a forward slide alone.
void drag_slide(bool forward_too) {
    const s16 speed = self->forward_speed();
    if (speed < -least_ground_speed) {
        const s16 slowed = s16(speed + ground_drag);
        self->forward_speed() = slowed;
        if (slowed > -10) self->forward_speed() = -least_ground_speed;
    } else if (forward_too && speed > least_ground_speed) {
        const s16 slowed = s16(speed - ground_drag);
        self->forward_speed() = slowed;
        if (slowed < 10) self->forward_speed() = least_ground_speed;
    }
}

void count_flight() {
    const s16 left = self->timer();
    if (left > 0) self->timer() = left - 1;
}

/// How far the flight has come, as a sine that reaches 1 when the timer runs out.
Call measure_flight() { return resident_sin(quarter_turn - 46 * self->timer()); }

/// Two somersaults in all.
void turn_angle_58(s32 progress) { self->rotation_z() = -2 * u32(progress); }

/// One that was knocked out is not pushed about once it is down.
void touch_down() {
    ++self->step();
    if (self->main_state() == Life::state_2 && self->flags() & ActorFlag::dealt_with) {
        self->flags() = ActorFlag::active | ActorFlag::dealt_with | ActorFlag::immovable;
    }
}

/// Passes when the bounce is over: on the ground, or when its time is up. RUN(first, first + 0x8C, ...).
Answer end_bounce() {
    SECTION(0) {
        CALL(routine::shared_state_step(self), 0x00, 12);
        if (--self->counter() != -1 && !self->landed()) return done(false);
        BLOCK(0x30, 4);
        if (self->landed()) {
            BLOCK(0x40, 19);
            CALL(effect_call(self), 0x8C);
        }
        BLOCK(0x8C, 1);
        return done(true);
    }
}

// ---- the first jump ----

/// Brings the flag_half into line with the heading. An actor that this turns around flies backward.
s32 align_for_take_off() {
    const u16 heading = self->heading();
    const s32 deviation = (heading - self->reference_heading()) & angle_mask;
    const bool against_path = is_between(deviation, quarter_turn + 1, 3 * quarter_turn - 1);
    const u16 flag_half = self->flag_half();
    if (against_path == bool(flag_half & FlagHalf::mirrored)) return take_off_speed;
    self->flag_half() = flag_half ^ FlagHalf::mirrored;
    return -take_off_speed;
}

Answer start_tumble() {
    SECTION(0x80124F64) {
        BLOCK(0x80124F64, 10);
        RUN(0x80124F8C, 0x80124F8C, start_motion(self, Motion::motion_2, 8));
        JOIN(0x80124FC0, 28);
        self->forward_speed() = align_for_take_off();
        self->vertical_speed() = take_off_fall_speed;
        self->timer() = flight_frames;
        self->rotation_z() = 0;
        if (self->flags() == (ActorFlag::active | ActorFlag::dealt_with)) {
            BLOCK(0x8012503C, 5);
            CALL(resident_800331D8(self, self->part(1), -100, 0), 0x80125050, 4);
            self->flags_1B() |= end_held;
        }
        JOIN(0x80125060, 2);
        CALL(routine::shared_state_step(self), 0x80125068, 4);
        ++self->step();
        return done();
    }
}

Answer tumble_up() {
    SECTION(0x80125078) {
        JOIN(0x80125078, 58);
        travel(self);
        fall();
        drag_flight(true);
        count_flight();
        s1 = quarter_turn;
        CALL(measure_flight(), 0x801251B4, 6);
        turn_angle_58(v0);
        CALL(routine::shared_state_step(self), 0x801251CC, 4);
        if (self->vertical_speed() < 0) return done();
        BLOCK(0x801251DC, 12);
        ++self->step();
        CALL(measure_flight(), 0x8012520C, 17);
        turn_angle_58(v0);
        s1 = own_fields(self);
        RUN(0x80125250, 0x80125250, start_motion(self, Motion::motion_4, 11));
        return done();
    }
}

Answer tumble_down() {
    SECTION(0x80125288) {
        BLOCK(0x80125288, 46);
        travel(self);
        fall();
        count_flight();
        CALL(measure_flight(), 0x80125378, 7);
        turn_angle_58(v0);
        CALL(routine::shared_state_step(self), 0x80125394, 4);
        if (!self->landed()) return done();
        BLOCK(0x801253A4, 34);
        self->vertical_speed() = 0;
        self->vertical_speed() = -14;
        self->counter() = 7;
        touch_down();
        CALL(effect_call(self), 0x80125434, 2);
        return done();
    }
}

/// Answers whether the actor has come to rest.
Answer first_jump() {
    constexpr Frame flight_frame{48, 32, s0, s2, s1, ra};

    ROUTINE(0x80124F04, 11) {
        start_frame(flight_frame);
        RUN(0x80124F30, 0x80124F5C, section::pass_tree_of_four(phase));
        SELECT(phase)
        WHEN(taking_off, rising) {
            if (phase == taking_off) RUN(0x80124F64, 0x80125068, start_tumble());
            RUN(0x80125078, 0x80125250, tumble_up());
        }
        WHEN(falling) RUN(0x80125288, 0x80125434, tumble_down());
        WHEN(bouncing) {
            BLOCK(0x8012543C, 46);
            fall();
            drag_slide(true);
            travel(self);
            RUN(0x80125554, 0x801255E0, end_bounce());
            over = passed();
        }
        JOIN(0x801255E4, 7);
        return flight_frame.ret(over);
    }
}

// ---- the second jump: always backward, with the flight timer measured all the same ----

Answer start_rebound() {
    SECTION(0x8012565C) {
        BLOCK(0x8012565C, 2);
        CALL(routine::shared_state_step(self), 0x80125664, 12);
        RUN(0x80125694, 0x80125694, start_motion(self, Motion::motion_2, 8));
        JOIN(0x801256C8, 10);
        self->forward_speed() = -take_off_speed;
        self->vertical_speed() = take_off_fall_speed;
        self->rotation_z() = 0;
        self->timer() = flight_frames;
        ++self->step();
        return done();
    }
}

Answer rebound_up() {
    SECTION(0x801256F0) {
        JOIN(0x801256F0, 56);
        travel(self);
        fall();
        drag_flight(false);
        count_flight();
        s1 = quarter_turn;
        CALL(measure_flight(), 0x80125808, 3);
        self->rotation_z() = 0;
        CALL(routine::shared_state_step(self), 0x80125814, 4);
        if (self->vertical_speed() < 0) return done();
        BLOCK(0x80125824, 12);
        ++self->step();
        CALL(measure_flight(), 0x80125854, 2);
        self->rotation_z() = 0;
        return done();
    }
}

/// Answers whether the actor has come to rest. It bounces in the very frame in which it lands.
Answer second_jump() {
    constexpr Frame flight_frame{48, 32, s0, s2, ra, s1};

    ROUTINE(0x80125600, 10) {
        start_frame(flight_frame);
        RUN(0x80125628, 0x80125654, section::pass_tree_of_four(phase));
        SELECT(phase)
        WHEN(taking_off, rising) {
            if (phase == taking_off) RUN(0x8012565C, 0x801256C8, start_rebound());
            RUN(0x801256F0, 0x80125854, rebound_up());
        }
        WHEN(falling) {
            BLOCK(0x8012585C, 46);
            travel(self);
            fall();
            count_flight();
            CALL(measure_flight(), 0x8012594C, 3);
            self->rotation_z() = 0;
            CALL(routine::shared_state_step(self), 0x80125958, 4);
            if (!self->landed()) goto finish;
            BLOCK(0x80125968, 34);
            self->counter() = 14;
            self->vertical_speed() = 0;
            self->vertical_speed() = -28;
            touch_down();
            CALL(effect_call(self), 0x801259F8);
        }
        WHEN(bouncing) {
            BLOCK(0x801259F8, 42);
            fall();
            drag_slide(false);
            travel(self);
            RUN(0x80125AE4, 0x80125B70, end_bounce());
            if (!passed()) goto finish;
            JOIN(0x80125B74, 1);
            self->forward_speed() = 0;
            over = true;
        }
    finish:
        JOIN(0x80125B78, 7);
        return flight_frame.ret(over);
    }
}

// ---- the pause that follows a jump ----

/// Answers whether the actor may get up. One that was struck lies for twice as long.
Answer pause_after_jump() {
    enum Step { collapsing, lying, stirring };
    constexpr Frame frame{40, 16, s0, s2, ra, s3, s1};
    constexpr int frames = 90;
    constexpr Int step{v1}, motion{a2};

    ROUTINE(0x80125B94, 12) {
        frame.open();
        self = a0;
        over = false;
        s1 = own_fields(self), s3 = 1;
        step = self->step();
        RUN(0x80125BC4, 0x80125BE8, section::pass_tree_of_three(step));
        if (step > stirring) goto settle;
        if (step == stirring) goto stir;
        if (step == collapsing) {
            BLOCK(0x80125BF0, 10);
            RUN(0x80125C18, 0x80125C18, start_motion(self, Motion::motion_4, 3));
            JOIN(0x80125C4C, 4);
            self->counter() = frames;
            self->rotation_z() = 0;
            self->step() = lying;
        }
        JOIN(0x80125C5C, 6);
        if (self->counter()-- > 0) goto settle;
        BLOCK(0x80125C74, 4);
        if (self->main_state() != Life::state_2) {
            over = true;
            goto settle;
        }
        BLOCK(0x80125C84, 2);
        CALL(resident_rand(), 0x80125C8C, 14);
        motion = v0 & 0x8000 ? Motion::motion_17 : Motion::motion_20;
        if (self->current_motion() != motion) {
            CALL(switch_motion(self, motion, 8), 0x80125CC8, 13);
            fit_to_motion(self);
        }
        JOIN(0x80125CFC, 4);
        self->counter() = frames;
        self->step() = stirring;
    stir:
        JOIN(0x80125D0C, 7);
        over = self->counter()-- <= 0;
    settle:
        JOIN(0x80125D28, 5);
        CALL(hug_ground(self), 0x80125D3C, 8);
        return frame.ret(over);
    }
}

}  // namespace
}  // namespace stage_b::kind_13_actor

BODY(stage_b, func_80124F04, kind_13_actor::first_jump());
BODY(stage_b, func_80125600, kind_13_actor::second_jump());
BODY(stage_b, func_80125B94, kind_13_actor::pause_after_jump());
