// The catchers that start without the main actor: those that wait to be pushed, and the one that charges.
#include "game/contact.h"
#include "overlays/stage-b/catcher/catcher.h"

namespace stage_b::catcher {
namespace {

constexpr int notice_radius = 900, passed_by = 400;
constexpr int frames_to_seize = 31, frames_to_escape = 16, braking = 256;
constexpr int slowest_charge = 4096, charge_acceleration = 64;

constexpr Ref<Catcher> self{s0};

void enter(u8 state) {
    self->state() = state;
    self->sub_state() = 0;
}

/// One lying in wait starts to charge once the main actor has gone past it. Answers whether it has.
Answer lurk() {
    constexpr Int near{v0};

    SECTION(0x8012B048) {
        BLOCK(0x8012B048, 10);
        RUN(0x8012B08C, 0x8012B0AC, cycle_models<s16>(self));
        JOIN(0x8012B0B8, 8);
        if (main_actor->status() & MainStatus::blocks_range_tests) return done(false);
        CALL(test_within_radius(main_actor, self, notice_radius), 0x8012B0D8, 10);
        if (!near || self->z() + passed_by >= ref_position->z()) return done(false);
        self->variant() = Variant::charger;
        self->speed() = charge_speed;
        self->byte_46() = 1;
        self->reversed() = false;
        CALL(show_model(self, 0), 0x8012B124, 2);
        return done(true);
    }
}

Answer lie_in_wait() {
    constexpr Int landed{v0};

    SECTION(0x8012B004) {
        BLOCK(0x8012B004, 9);
        if (self->flag_byte() & contact_bit) {
            enter(Grab::grabbing);
            self->counter() = 0;
            reset_hold_distance(self);
            return done();
        }
        if (self->variant() == Variant::lying_in_wait) {
            RUN(0x8012B048, 0x8012B124, lurk());
            if (passed()) return done();
        }
        BLOCK(0x8012B12C, 6);
        if (self->sub_state() == 0) {
            CALL(routine::ground_step(self), 0x8012B144, 2);
            if (landed) {
                BLOCK(0x8012B14C, 1);
                self->sub_state() = 1;
            }
        }
        JOIN(0x8012B150, 8);
        RUN(0x8012B17C, 0x8012B1D8, check_outcome(self));
        return done();
    }
}

/// A frame of rolling empty, once the caller has spun the catcher. Answers whether that has ended the catcher.
Answer roll_along() {
    SECTION(0x8012B218) {
        CALL(stage_objects::perform_move(self, 0), 0x8012B218, 2);
        CALL(resident_80041AC0(self), 0x8012B220, 15);
        if (effect_is_due(self)) CALL(emit_effect_1282(self), 0x8012B28C);
        BLOCK(0x8012B28C, 4);
        RUN(0x8012B29C, 0x8012B2EC, probe_ahead(self));
        CALL(routine::ground_step(self), 0x8012B30C, 11);
        RUN(0x8012B338, 0x8012B394, check_outcome(self));
        return done(passed());
    }
}

/// Rolls ahead of the main actor, and seizes one that keeps pushing.
Answer be_pushed() {
    SECTION(0x8012B1E0) {
        BLOCK(0x8012B1E0, 14);
        {
            const s16 speed = main_actor->speed();
            self->speed() = speed;
            self->rotation_z() += speed >> 5;
        }
        RUN(0x8012B218, 0x8012B394, roll_along());
        if (passed()) return done();
        BLOCK(0x8012B3A4, 14);
        if (++self->counter() < frames_to_seize) {
            if (self->flag_byte() & contact_bit) return done();
            self->counter() = 0;
            self->state() = Grab::sliding_out;
            self->reversed() = self->speed() < 0;
            return done();
        }
        BLOCK(0x8012B3F8, 21);
        self->counter() = 0;
        ++self->sub_state();
        reset_hold_distance(self);
        take_over_main_actor(Caught::seized);
        JOIN(0x8012B44C, 6);
        self->pitch_angle() = (self->reversed() = self->speed() < 0) ? 0 : half_turn;
        return done();
    }
}

/// For a moment after it is seized the main actor can still jump off.
Answer tighten_grip() {
    constexpr u8 jumping = 2;
    constexpr Int jumps{v0}, state{s1};

    SECTION(0x8012B470) {
        BLOCK(0x8012B470, 12);
        if (++self->counter() < frames_to_escape) {
            CALL(resident_80055824(self), 0x8012B4B0, 9);
            if (jumps) {
                main_actor->flags() = ActorFlag::active;
                main_actor->state() = jumping;
                main_actor->sub_state() = 0;
                main_actor->step() = 0;
                enter(Grab::sliding_out);
            }
        } else {
            enter(u8(word(state)) + 1);  // the state as the routine read it on entry
        }
        CALL(routine::throttle(self), 0x8012B4DC, 15);
        if (effect_is_due(self)) CALL(emit_effect_1282(self), 0x8012B548);
        BLOCK(0x8012B548, 2);
        return done();
    }
}

/// What comes before each frame's hold once the main actor is caught.
Answer steer_and_struggle() {
    SECTION(0x8012B550) {
        BLOCK(0x8012B550, 2);
        CALL(routine::throttle(self), 0x8012B558, 15);
        if (effect_is_due(self)) CALL(emit_effect_1282(self), 0x8012B5C4);
        BLOCK(0x8012B5C4, 28);
        count_struggle(self);
        return done();
    }
}

void brake() {
    const s32 speed = max(s16(abs(self->speed()) - braking), 0);
    self->speed() = self->reversed() ? -speed : speed;
}

Answer slide_out() {
    SECTION(0x8012B684) {
        BLOCK(0x8012B684, 18);
        brake();
        JOIN(0x8012B6CC, 9);
        spin(self);
        RUN(0x8012B6F0, 0x8012B86C, roll_along());
        if (passed()) return done();
        BLOCK(0x8012B880, 6);
        if (self->speed() == 0) enter(Grab::waiting);
        return done();
    }
}

Answer grab() {
    constexpr Frame frame{56, 32, s0, s1, s2, s3, ra};
    constexpr Int state{s1};

    ROUTINE(0x8012AF9C, 18) {
        frame.open();
        self = a0;
        s2 = main_actor, s3 = main_actor_page;
        SELECT(state = self->state())
        WHEN(Grab::waiting) RUN(0x8012B004, 0x8012B1D8, lie_in_wait());
        WHEN(Grab::grabbing) {
            if (self->sub_state() == 0) {
                RUN(0x8012B1E0, 0x8012B44C, be_pushed());
            } else {
                RUN(0x8012B470, 0x8012B548, tighten_grip());
                CALL(routine::hold(self), 0x8012B67C);
            }
        }
        WHEN(Grab::holding) {
            RUN(0x8012B550, 0x8012B5C4, steer_and_struggle());
            CALL(routine::hold(self), 0x8012B67C, 2);
        }
        WHEN(Grab::sliding_out) RUN(0x8012B684, 0x8012B880, slide_out());
        JOIN(0x8012B898, 7);
        return frame.ret();
    }
}

/// The speed has a floor but no ceiling.
void speed_up() {
    const s16 speed = self->speed();
    const s16 sloped = s16(speed + self->path_slope());
    self->speed() = sloped;
    if (self->reversed()) {
        const s16 faster = s16(sloped - charge_acceleration);
        self->speed() = faster;
        if (faster > -slowest_charge) self->speed() = -slowest_charge;
    } else {
        const s16 faster = s16(sloped + charge_acceleration);
        self->speed() = faster;
        if (faster < slowest_charge) self->speed() = slowest_charge;
    }
}

/// Rolls ever faster. A contact that catches the main actor gives it another state than `waiting`.
Answer charge() {
    constexpr Frame frame{40, 32, s0, ra};

    ROUTINE(0x8012B8B4, 8) {
        frame.open();
        self = a0;
        if (self->state() == Grab::waiting) {
            BLOCK(0x8012B8D4, 36);
            reset_hold_distance(self);
            speed_up();
            spin(self);
            CALL(stage_objects::perform_move(self, !self->contact()), 0x8012B980, 2);
            CALL(resident_80041AC0(self), 0x8012B988, 4);
            RUN(0x8012B998, 0x8012B9E8, probe_ahead(self));
            CALL(routine::ground_step(self), 0x8012BA08, 15);
            if (effect_is_due(self)) CALL(emit_effect_1282(self), 0x8012BA74);
            BLOCK(0x8012BA74, 8);
            RUN(0x8012BAA0, 0x8012BAFC, check_outcome(self));
        } else {
            RUN(0x8012BB04, 0x8012BB78, steer_and_struggle());
            CALL(routine::hold(self), 0x8012BC30);
        }
        BLOCK(0x8012BC30, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::catcher

BODY(stage_b, func_8012AF9C, catcher::grab());
BODY(stage_b, func_8012B8B4, catcher::charge());
