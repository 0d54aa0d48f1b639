// The two jump state routines and the pause that follows a jump.
#include "game/compare_tree.h"
#include "overlays/stage-b/kind-13-actor/kind_13_actor.h"

namespace stage_b::kind_13_actor {
namespace {

// Moves the actor through two variants of a jump and through the pause after it, one step per
// call. Each jump keeps its progress in sub_phase: set-up, flight while the vertical speed is
// negative, flight until the landing latch is set, and a short bounce whose end makes the routine
// answer true. The set-up goes straight on into the first flight step in the same call. Small
// helpers share the motion arithmetic, and a flag tells the two ebbs whether to treat positive
// speeds as well. Each phase also runs the shared state step, after which the landing latch is
// tested.
enum Phase { set_up, vertical_speed_negative, until_landing, bounce };

// The vertical speed climbs by 4 a step, so -44 reaches 0 after 11 steps, and the flight timer of
// 22 is twice that.
constexpr int set_up_speed = 13264, set_up_vertical_speed = -44, flight_timer_start = 22;
constexpr int flight_ebb_step = 768, flight_floor = 4421, landing_ebb_step = 9600, landing_floor = 160;

constexpr Ref<Kind13Actor> self{s0};
constexpr Int result{s2}, phase{v1};

/// Both jump routines lay their frame out alike, and save it in their own orders.
void start_frame(const Frame& jump_frame) {
    // The frame must be opened first, because the lines below overwrite s0, s1 and s2, which it
    // saves. The result starts as false, so just the bounce can turn it true, and the phase is
    // read once for the whole call.
    jump_frame.open();
    self = a0;
    s1 = own_fields(self);
    result = false;
    phase = self->sub_phase();
}

/// The vertical step: the speed is read again for the test, which it passes before it is raised.
void vertical_step() {
    // The position moves by the old speed. Since the limit is tested before gravity is added, the
    // final speed can pass it: 56 stops at 60, but 58 becomes 62.
    self->y() += self->vertical_speed_50();
    const s16 speed = self->vertical_speed_50();
    if (speed < vertical_speed_limit) self->vertical_speed_50() = speed + gravity;
}

/// The flight ebb, toward flight_floor; jump_80125600 leaves a speed of 0 or more alone.
void flight_ebb(bool both_signs) {
    const s16 speed = self->forward_speed();
    if (speed < 0) {
        const s16 ebbed = s16(speed + flight_ebb_step);
        self->forward_speed() = ebbed;
        // The clamp also lifts a slow speed: -1000 ebbs to -232 and is then set to -4421. From
        // -13264 the 11 steps of the first flight phase end at -4816, just short of the clamp.
        if (ebbed > -flight_floor) self->forward_speed() = -flight_floor;
    } else if (both_signs) {
        const s16 ebbed = s16(speed - flight_ebb_step);
        self->forward_speed() = ebbed;
        // A speed of 0 comes this way too and leaves as 4421.
        if (ebbed < flight_floor) self->forward_speed() = flight_floor;
    }
}

/// The landing ebb, toward landing_floor; jump_80125600 leaves a speed above -160 alone.
void landing_ebb(bool both_signs) {
    const s16 speed = self->forward_speed();
    if (speed < -landing_floor) {
        const s16 ebbed = s16(speed + landing_ebb_step);
        self->forward_speed() = ebbed;
        // The flight's -4816 would ebb to 4784, past zero, so one step brings it to -160. The snap
        // compares with -10 and not with the floor: -9700 ebbs to -100 and is left alone from then
        // on.
        if (ebbed > -10) self->forward_speed() = -landing_floor;
    } else if (both_signs && speed > landing_floor) {
        const s16 ebbed = s16(speed - landing_ebb_step);
        self->forward_speed() = ebbed;
        if (ebbed < 10) self->forward_speed() = landing_floor;
    }
}

// Stops at 0, which keeps the angle given to flight_sine from passing a quarter turn.
void count_flight() {
    const s16 left = self->flight_timer();
    if (left > 0) self->flight_timer() = left - 1;
}

/// The flight angle's sine, which reaches 1 when the flight timer runs out.
Call flight_sine() { return resident_sin(quarter_turn - 46 * self->flight_timer()); }

// The unsigned product wraps without signed overflow, and the field keeps its low 16 bits: a sine
// of 100 is stored as -200.
void store_flight_angle(s32 sine) { self->angle() = -2 * u32(sine); }

/// In the second mode, with bit 1 of the kind byte set, the kind byte becomes 7.
void at_landing() {
    // Moves on from until_landing to bounce. Both jumps call this after they have set the bounce's
    // countdown and vertical speed.
    ++self->sub_phase();
    if (self->main_state() == MainState::second_mode && self->kind_active_byte() & ActorFlag::flag_0x02) {
        self->kind_active_byte() = ActorFlag::bit_0x01 | ActorFlag::flag_0x02 | ActorFlag::flag_0x04;
    }
}

/// Passes when the bounce is over: when landing_latch is set, or when landing_countdown reaches -1.
/// RUN(first, first + 0x8C, ...).
Answer end_bounce() {
    SECTION(0) {
        // Runs before the tests so that the latch they read is the one left by this step.
        CALL(routine::shared_state_step(self), 0x00, 12);
        // The count falls on every call, whether or not the latch is set. Starting from 7, it
        // reaches -1 on the 8th call.
        if (--self->landing_countdown() != -1 && !self->landing_latch()) return done(false);
        BLOCK(0x30, 4);
        if (self->landing_latch()) {
            // A bounce that merely runs out of count ends without the effect.
            BLOCK(0x40, 19);
            CALL(effect_call(self), 0x8C);
        }
        BLOCK(0x8C, 1);
        return done(true);
    }
}

// ---- jump_80124F04, the fuller of the two ----

/// The heading test: brings the facing bit of flag_halfword into line with it and answers the set-up speed.
s32 heading_test() {
    const u16 heading = self->heading();
    const s32 d = (heading - self->reference_heading()) & angle_mask;
    const bool away = is_between(d, quarter_turn + 1, 3 * quarter_turn - 1);
    const u16 flag_halfword = self->flag_halfword();
    // The travel step subtracts while the bit is set, so flipping the bit and negating the speed
    // together leave the direction of travel unchanged; only the facing turns. With headings half
    // a turn apart and the bit clear, the bit is set and -13264 is answered, which still adds
    // along the direction factors.
    if (away == bool(flag_halfword & FlagHalf::mirrored)) return set_up_speed;
    self->flag_halfword() = flag_halfword ^ FlagHalf::mirrored;
    return -set_up_speed;
}

Answer phase_set_up() {
    SECTION(0x80124F64) {
        BLOCK(0x80124F64, 10);
        RUN(0x80124F8C, 0x80124F8C, start_motion(self, Motion::motion_2, 8));
        JOIN(0x80124FC0, 28);
        self->forward_speed() = heading_test();
        self->vertical_speed_50() = set_up_vertical_speed;
        self->flight_timer() = flight_timer_start;
        self->angle() = 0;
        // Needs exactly these two bits: a byte that also has flag_0x04, as at_landing can leave it
        // in the second mode, skips the call and the postponed end.
        if (self->kind_active_byte() == (ActorFlag::bit_0x01 | ActorFlag::flag_0x02)) {
            BLOCK(0x8012503C, 5);
            CALL(resident_800331D8(self, self->linked_record_C0(1), -100, 0), 0x80125050, 4);
            self->flags_1B() |= end_postponed;
        }
        JOIN(0x80125060, 2);
        CALL(routine::shared_state_step(self), 0x80125068, 4);
        // The caller runs the next phase straight after this, so the set-up call makes the shared
        // state step twice.
        ++self->sub_phase();
        return done();
    }
}

Answer phase_vertical_speed_negative() {
    SECTION(0x80125078) {
        JOIN(0x80125078, 58);
        travel(self);
        vertical_step();
        flight_ebb(true);
        count_flight();
        s1 = quarter_turn;
        // From 22, the timer is already 21 at the first use, which gives an angle of 1024 - 966 =
        // 58; after 11 steps it gives 518, about half way to the quarter turn.
        CALL(flight_sine(), 0x801251B4, 6);
        store_flight_angle(v0);
        CALL(routine::shared_state_step(self), 0x801251CC, 4);
        // The speed has already been raised, so the 11th step, which brings -4 to 0, is the one
        // that goes on to the next phase.
        if (self->vertical_speed_50() < 0) return done();
        BLOCK(0x801251DC, 12);
        ++self->sub_phase();
        CALL(flight_sine(), 0x8012520C, 17);
        store_flight_angle(v0);
        // s1 held the quarter turn during the step above and takes back its base address here.
        s1 = own_fields(self);
        RUN(0x80125250, 0x80125250, start_motion(self, Motion::motion_4, 11));
        return done();
    }
}

// There is no flight ebb in this phase, so the forward speed stays as the first flight phase left
// it until the bounce.
Answer phase_until_landing() {
    SECTION(0x80125288) {
        BLOCK(0x80125288, 46);
        travel(self);
        vertical_step();
        count_flight();
        CALL(flight_sine(), 0x80125378, 7);
        store_flight_angle(v0);
        CALL(routine::shared_state_step(self), 0x80125394, 4);
        if (!self->landing_latch()) return done();
        BLOCK(0x801253A4, 34);
        self->vertical_speed_50() = 0;
        // A bounce from -14 moves y by -14, -10, -6, -2, 2, 6, 10 and 14, which sum to 0 over 8
        // steps. That matches a countdown from 7 to -1, so the speed and the countdown have to
        // change together.
        self->vertical_speed_50() = -14;
        self->landing_countdown() = 7;
        at_landing();
        CALL(effect_call(self), 0x80125434, 2);
        return done();
    }
}

/// Answers whether the state is over.
Answer jump_80124F04() {
    constexpr Frame jump_frame{48, 32, s0, s2, s1, ra};

    ROUTINE(0x80124F04, 11) {
        start_frame(jump_frame);
        RUN(0x80124F30, 0x80124F5C, section::pass_tree_of_four(phase));
        SELECT(phase)
        WHEN(set_up, vertical_speed_negative) {
            if (phase == set_up) RUN(0x80124F64, 0x80125068, phase_set_up());
            RUN(0x80125078, 0x80125250, phase_vertical_speed_negative());
        }
        WHEN(until_landing) RUN(0x80125288, 0x80125434, phase_until_landing());
        WHEN(bounce) {
            BLOCK(0x8012543C, 46);
            vertical_step();
            // The ebb comes before the travel here, the reverse of the flight, so the first bounce
            // step already moves at the reduced speed.
            landing_ebb(true);
            travel(self);
            RUN(0x80125554, 0x801255E0, end_bounce());
            result = passed();
        }
        JOIN(0x801255E4, 7);
        return jump_frame.ret(result);
    }
}

// ---- jump_80125600: always at -13264, with the flight timer measured all the same ----

Answer phase_set_up_80125600() {
    SECTION(0x8012565C) {
        BLOCK(0x8012565C, 2);
        CALL(routine::shared_state_step(self), 0x80125664, 12);
        RUN(0x80125694, 0x80125694, start_motion(self, Motion::motion_2, 8));
        JOIN(0x801256C8, 10);
        // No heading test is made and the facing bit stays as it is, so the actor moves against
        // the direction that the bit gives a positive speed.
        self->forward_speed() = -set_up_speed;
        self->vertical_speed_50() = set_up_vertical_speed;
        self->angle() = 0;
        self->flight_timer() = flight_timer_start;
        ++self->sub_phase();
        return done();
    }
}

Answer phase_vertical_speed_negative_80125600() {
    SECTION(0x801256F0) {
        JOIN(0x801256F0, 56);
        travel(self);
        vertical_step();
        flight_ebb(false);
        count_flight();
        s1 = quarter_turn;
        CALL(flight_sine(), 0x80125808, 3);
        // The sine is not used: this jump keeps its angle at 0 throughout.
        self->angle() = 0;
        CALL(routine::shared_state_step(self), 0x80125814, 4);
        if (self->vertical_speed_50() < 0) return done();
        BLOCK(0x80125824, 12);
        ++self->sub_phase();
        CALL(flight_sine(), 0x80125854, 2);
        self->angle() = 0;
        return done();
    }
}

/// Answers whether the state is over. Its bounce begins in the very call in which it lands.
Answer jump_80125600() {
    constexpr Frame jump_frame{48, 32, s0, s2, ra, s1};

    ROUTINE(0x80125600, 10) {
        start_frame(jump_frame);
        RUN(0x80125628, 0x80125654, section::pass_tree_of_four(phase));
        SELECT(phase)
        WHEN(set_up, vertical_speed_negative) {
            if (phase == set_up) RUN(0x8012565C, 0x801256C8, phase_set_up_80125600());
            RUN(0x801256F0, 0x80125854, phase_vertical_speed_negative_80125600());
        }
        WHEN(until_landing) {
            BLOCK(0x8012585C, 46);
            travel(self);
            vertical_step();
            count_flight();
            CALL(flight_sine(), 0x8012594C, 3);
            self->angle() = 0;
            CALL(routine::shared_state_step(self), 0x80125958, 4);
            if (!self->landing_latch()) goto finish;
            BLOCK(0x80125968, 34);
            self->landing_countdown() = 14;
            self->vertical_speed_50() = 0;
            // From -28 the steps run to 28 and cancel out over 15 steps, as many as a countdown
            // from 14 to -1 takes. The first of them is made in this same call.
            self->vertical_speed_50() = -28;
            at_landing();
            CALL(effect_call(self), 0x801259F8);
        }
        WHEN(bounce) {
            BLOCK(0x801259F8, 42);
            vertical_step();
            landing_ebb(false);
            travel(self);
            RUN(0x80125AE4, 0x80125B70, end_bounce());
            if (!passed()) goto finish;
            JOIN(0x80125B74, 1);
            // The actor is brought to a stop as the state ends; jump_80124F04 leaves its last
            // ebbed speed in place.
            self->forward_speed() = 0;
            result = true;
        }
    finish:
        JOIN(0x80125B78, 7);
        return jump_frame.ret(result);
    }
}

// ---- the pause that follows a jump ----

/// Answers whether the pause has ended. In the second mode one more random motion follows for another 90 calls.
Answer pause_after_jump() {
    enum Step { phase_0, phase_1, phase_2 };
    constexpr Frame frame{40, 16, s0, s2, ra, s3, s1};
    constexpr int timer_start = 90;
    constexpr Int step{v1}, k{a2};

    ROUTINE(0x80125B94, 12) {
        frame.open();
        self = a0;
        result = false;
        s1 = own_fields(self), s3 = 1;
        step = self->sub_phase();
        RUN(0x80125BC4, 0x80125BE8, section::pass_tree_of_three(step));
        // A step above 2 still gets the common tail, and the answer is false.
        if (step > phase_2) goto tail;
        if (step == phase_2) goto count_phase_2;
        if (step == phase_0) {
            BLOCK(0x80125BF0, 10);
            RUN(0x80125C18, 0x80125C18, start_motion(self, Motion::motion_4, 3));
            JOIN(0x80125C4C, 4);
            self->pause_timer_42() = timer_start;
            self->angle() = 0;
            self->sub_phase() = phase_1;
        }
        JOIN(0x80125C5C, 6);
        // The value is tested before it is lowered. The call that sets 90 already counts, so 90
        // calls wait and the 91st goes on.
        if (self->pause_timer_42()-- > 0) goto tail;
        BLOCK(0x80125C74, 4);
        if (self->main_state() != MainState::second_mode) {
            result = true;
            goto tail;
        }
        BLOCK(0x80125C84, 2);
        CALL(resident_rand(), 0x80125C8C, 14);
        k = v0 & 0x8000 ? Motion::motion_17 : Motion::motion_20;
        // A motion that is already playing is not restarted. Neither 17 nor 20 has extents of its
        // own, so fit_to_motion is called with its default.
        if (self->motion_number() != k) {
            CALL(switch_motion(self, k, 8), 0x80125CC8, 13);
            fit_to_motion(self);
        }
        JOIN(0x80125CFC, 4);
        self->pause_timer_42() = timer_start;
        self->sub_phase() = phase_2;
    count_phase_2:
        JOIN(0x80125D0C, 7);
        // The call that starts this motion also enters here with 90, so the answer is false for 90
        // calls and true on the next.
        result = self->pause_timer_42()-- <= 0;
    tail:
        JOIN(0x80125D28, 5);
        // Every path ends here, so y is raised by 40 and the shared state step is made even in the
        // call that ends the pause.
        CALL(common_tail(self), 0x80125D3C, 8);
        return frame.ret(result);
    }
}

}  // namespace
}  // namespace stage_b::kind_13_actor

BODY(stage_b, func_80124F04, kind_13_actor::jump_80124F04());
BODY(stage_b, func_80125600, kind_13_actor::jump_80125600());
BODY(stage_b, func_80125B94, kind_13_actor::pause_after_jump());
