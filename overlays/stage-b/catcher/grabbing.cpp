// The grab state machine of variants 0 to 2, with the id sequence and the approach test, and the charge-and-hold
// routine of variant 3.
#include "game/contact.h"
#include "overlays/stage-b/catcher/catcher.h"

namespace stage_b::catcher {
namespace {

constexpr int approach_test_value = 900, approach_z_margin = 400;
constexpr int take_over_frames = 31, let_go_frames = 16, slow_down_step = 256;
constexpr int charge_floor = 4096, charge_acceleration = 64;

constexpr Ref<Catcher> self{s0};

/// The charge-and-hold routine's state 0; any other state holds.
enum ChargeState : u8 { charging };

void enter(u8 state) {
    self->state() = state;
    self->sub_state() = 0;
}

/// Variant 2: the id sequence, then the approach test, which makes it variant 3. Answers whether the test passed.
Answer approach_test() {
    constexpr Int answer{v0};

    SECTION(0x8012B048) {
        BLOCK(0x8012B048, 10);
        RUN(0x8012B08C, 0x8012B0AC, run_id_sequence<s16>(self));
        JOIN(0x8012B0B8, 8);
        if (main_actor->status() & MainStatus::bits_8200) return done(false);
        CALL(resident_8002300C(main_actor, self, approach_test_value), 0x8012B0D8, 10);
        if (!answer || self->z() + approach_z_margin >= ref_position->z()) return done(false);
        self->variant() = Variant::charge_and_hold;
        self->speed() = approach_speed;
        self->byte_46() = 1;
        self->direction() = false;
        CALL(send_id(self, 0), 0x8012B124, 2);
        return done(true);
    }
}

Answer wait_state() {
    constexpr Int contact{v0};

    SECTION(0x8012B004) {
        BLOCK(0x8012B004, 9);
        if (self->flag_byte_5E() & contact_bit) {
            enter(Grab::grabbing);
            self->frame_counter() = 0;
            reset_hold_distance(self);
            return done();
        }
        if (self->variant() == Variant::variant_2) {
            RUN(0x8012B048, 0x8012B124, approach_test());
            if (passed()) return done();
        }
        BLOCK(0x8012B12C, 6);
        if (self->sub_state() == 0) {
            CALL(routine::fall_step(self), 0x8012B144, 2);
            if (contact) {
                BLOCK(0x8012B14C, 1);
                self->sub_state() = 1;
            }
        }
        JOIN(0x8012B150, 8);
        RUN(0x8012B17C, 0x8012B1D8, check_outcome(self));
        return done();
    }
}

/// The resident per-actor routines, the effect step, the contact probe, the ground step and the outcome check, once
/// the caller has spun the catcher. Answers whether the outcome fired.
Answer move_and_check() {
    SECTION(0x8012B218) {
        CALL(resident_80041A1C(self, 0), 0x8012B218, 2);
        CALL(resident_80041AC0(self), 0x8012B220, 15);
        if (effect_is_due(self)) CALL(emit_effect_1282(self), 0x8012B28C);
        BLOCK(0x8012B28C, 4);
        RUN(0x8012B29C, 0x8012B2EC, contact_probe(self));
        CALL(routine::fall_step(self), 0x8012B30C, 11);
        RUN(0x8012B338, 0x8012B394, check_outcome(self));
        return done(passed());
    }
}

/// Sub-state 0 of state 1: takes the main actor's speed and, while the contact bit stays set for 31 counted frames,
/// takes the main actor over.
Answer count_contact() {
    SECTION(0x8012B1E0) {
        BLOCK(0x8012B1E0, 14);
        {
            const s16 speed = main_actor->speed();
            self->speed() = speed;
            self->spin_angle() += speed >> 5;
        }
        RUN(0x8012B218, 0x8012B394, move_and_check());
        if (passed()) return done();
        BLOCK(0x8012B3A4, 14);
        if (++self->frame_counter() < take_over_frames) {
            if (self->flag_byte_5E() & contact_bit) return done();
            self->frame_counter() = 0;
            self->state() = Grab::sliding_out;
            self->direction() = self->speed() < 0;
            return done();
        }
        BLOCK(0x8012B3F8, 21);
        self->frame_counter() = 0;
        ++self->sub_state();
        reset_hold_distance(self);
        take_over_main_actor(Caught::taken_over);
        JOIN(0x8012B44C, 6);
        self->pitch_angle() = (self->direction() = self->speed() < 0) ? 0 : half_turn;
        return done();
    }
}

/// The later sub-states of state 1: for 15 frames resident_80055824 may let the main actor go; then state 2.
Answer after_take_over() {
    constexpr u8 state_2 = 2;
    constexpr Int lets_go{v0}, state{s1};

    SECTION(0x8012B470) {
        BLOCK(0x8012B470, 12);
        if (++self->frame_counter() < let_go_frames) {
            CALL(resident_80055824(self), 0x8012B4B0, 9);
            if (lets_go) {
                main_actor->state_byte() = 1;  // the catcher's state as the routine read it on entry
                main_actor->state() = state_2;
                main_actor->sub_state() = 0;
                main_actor->step() = 0;
                enter(Grab::sliding_out);
            }
        } else {
            enter(u8(word(state)) + 1);  // the state as the routine read it on entry
        }
        CALL(routine::speed_control_first_kind(self), 0x8012B4DC, 15);
        if (effect_is_due(self)) CALL(emit_effect_1282(self), 0x8012B548);
        BLOCK(0x8012B548, 2);
        return done();
    }
}

/// What comes before each frame's hold step in the holding state: the throttle, the effect step and the press counter.
Answer before_hold_step() {
    SECTION(0x8012B550) {
        BLOCK(0x8012B550, 2);
        CALL(routine::speed_control_first_kind(self), 0x8012B558, 15);
        if (effect_is_due(self)) CALL(emit_effect_1282(self), 0x8012B5C4);
        BLOCK(0x8012B5C4, 28);
        count_presses(self);
        return done();
    }
}

void lower_speed() {
    const s32 speed = max(s16(abs(self->speed()) - slow_down_step), 0);
    self->speed() = self->direction() ? -speed : speed;
}

Answer slow_down() {
    SECTION(0x8012B684) {
        BLOCK(0x8012B684, 18);
        lower_speed();
        JOIN(0x8012B6CC, 9);
        spin(self);
        RUN(0x8012B6F0, 0x8012B86C, move_and_check());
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
        WHEN(Grab::waiting) RUN(0x8012B004, 0x8012B1D8, wait_state());
        WHEN(Grab::grabbing) {
            if (self->sub_state() == 0) {
                RUN(0x8012B1E0, 0x8012B44C, count_contact());
            } else {
                RUN(0x8012B470, 0x8012B548, after_take_over());
                CALL(routine::hold_step(self), 0x8012B67C);
            }
        }
        WHEN(Grab::holding) {
            RUN(0x8012B550, 0x8012B5C4, before_hold_step());
            CALL(routine::hold_step(self), 0x8012B67C, 2);
        }
        WHEN(Grab::sliding_out) RUN(0x8012B684, 0x8012B880, slow_down());
        JOIN(0x8012B898, 7);
        return frame.ret();
    }
}

/// The speed has a floor but no ceiling.
void speed_up() {
    const s16 speed = self->speed();
    const s16 with_ground_value = s16(speed + self->ground_value());
    self->speed() = with_ground_value;
    if (self->direction()) {
        const s16 faster = s16(with_ground_value - charge_acceleration);
        self->speed() = faster;
        if (faster > -charge_floor) self->speed() = -charge_floor;
    } else {
        const s16 faster = s16(with_ground_value + charge_acceleration);
        self->speed() = faster;
        if (faster < charge_floor) self->speed() = charge_floor;
    }
}

/// Charges ever faster in state 0; any other state, which only other code writes, holds the main actor.
Answer charge_and_hold() {
    constexpr Frame frame{40, 32, s0, ra};

    ROUTINE(0x8012B8B4, 8) {
        frame.open();
        self = a0;
        if (self->state() == charging) {
            BLOCK(0x8012B8D4, 36);
            reset_hold_distance(self);
            speed_up();
            spin(self);
            CALL(resident_80041A1C(self, !self->ground_contact()), 0x8012B980, 2);
            CALL(resident_80041AC0(self), 0x8012B988, 4);
            RUN(0x8012B998, 0x8012B9E8, contact_probe(self));
            CALL(routine::fall_step(self), 0x8012BA08, 15);
            if (effect_is_due(self)) CALL(emit_effect_1282(self), 0x8012BA74);
            BLOCK(0x8012BA74, 8);
            RUN(0x8012BAA0, 0x8012BAFC, check_outcome(self));
        } else {
            RUN(0x8012BB04, 0x8012BB78, before_hold_step());
            CALL(routine::hold_step(self), 0x8012BC30);
        }
        BLOCK(0x8012BC30, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::catcher

BODY(stage_b, func_8012AF9C, catcher::grab());
BODY(stage_b, func_8012B8B4, catcher::charge_and_hold());
