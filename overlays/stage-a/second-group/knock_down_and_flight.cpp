// The second group in its second mode: the knock-down and recovery, the one-shot step of the second mode, and the
// knock-away flight.
#include "game/stage-a/routines.h"
#include "overlays/stage-a/second-group/second_group.h"

using namespace second_group;

namespace {

enum KnockDownStep { hit_set_up, falling, sinking, climbing, recovering, knock_down_step_count };

constexpr int hit_cue = 132, one_shot_cue = 133, launch_cue = 134;
constexpr int fall_speed_step = 256, sink_speed_step = 384, fall_speed_limit = 6144, airborne_drop = 8,
              floor_tolerance = 320;
constexpr int airborne_end_speed = 0x800, grace_time = 20;
constexpr Table<u32> knock_down_cases{0x8010A290};

constexpr Frame small_frame{24, 16, s0, ra};
constexpr Ref<SecondGroupObject> self{s0};
constexpr Int step{v1}, r{v0};

void vertical_motion(s16 speed) { self->y() += speed >> 7; }

Answer cancel_turn() {
    constexpr Int g{v0};

    SECTION(0x80134120) {
        BLOCK(0x80134120, 5);
        self->half_turn_state() = Turn::idle;
        g = ground_heading;
        self->path_direction() = g;
        if (self->facing_flag()) {
            BLOCK(0x80134134, 4);
            g = opposite(g);
        }
        JOIN(0x80134144, 1);
        self->heading() = g;
        return done();
    }
}

/// Sub-state 0, the hit: passes when it is above its ground level (y < the floor height).
Answer take_hit() {
    constexpr Int hit{v1};

    SECTION(0x801340A4) {
        if (self->effect_gate()) {
            BLOCK(0x801340A4, 3);
            CALL(resident_80074590(hit_cue, 0, 0), 0x801340B0);
        }
        BLOCK(0x801340B0, 5);
        if (!(self->flags_1B() & hit_call_made)) {
            BLOCK(0x801340C4, 5);
            CALL(resident_800331D8(self, self->linked_record_C0(0), hit_call_value, 0), 0x801340D8, 5);  // the hit call
            self->flags_1B() |= hit_call_made;
        }
        JOIN(0x801340EC, 3);
        CALL(pass_link(self, LinkArgument::value_15), 0x801340F8, 4);
        CALL(set_animation(self, Animation::animation_18, 0), 0x80134108, 2);
        CALL(resident_80049760(self), 0x80134110, 4);
        if (self->half_turn_state() != Turn::idle) RUN(0x80134120, 0x80134144, cancel_turn());
        JOIN(0x80134148, 13);
        self->vertical_speed_step() = fall_speed_step;
        self->movement_mode() = Air::falling;
        self->timer() = recovery_time;
        self->half_58() = 0;
        self->vertical_speed() = 0;
        self->speed() = 0;
        self->suspend_countdown() = 0;
        hit = self->state();
        RUN(0x8013417C, 0x801341C0, pass_state_triple(self, hit, state_triples));
        JOIN(0x801341C4, 6);
        if (self->y() < self->floor_height()) return done(true);
        BLOCK(0x801341DC, 6);
        self->sub_state() = climbing;
        self->airborne_flag() = false;
        CALL(set_animation(self, Animation::animation_17, 8), 0x801341F4, 2);
        return done(false);
    }
}

/// The landing on a floor contact. Fails when the landing finishes it.
Answer land() {
    SECTION(0x80134290) {
        BLOCK(0x80134290, 5);
        if ((floor_attribute & ground_kind_bits) == ground_kind_7) goto finish_it;
        IF (AT(0x801342A4, 5, self->variant() > last_kept_variant),
            AND(0x801342B8, 6, ground_height >= finishing_height)) {
            BLOCK(0x801342D0, 4);
            RUN(0x801342E0, 0x801342EC, cue_effects(self));
            BLOCK(0x801342F4, 1);
        finish_it:
            JOIN(0x801342F8, 2);
            self->main_state() = Life::finished;
            return done(false);
        }
        PASS(0x80134300, 1, self->variant() <= last_kept_variant);
        JOIN(0x80134304, 2);
        CALL(effect_cue(self, 0, Cue::cue_3), 0x8013430C, 4);
        IF (self->ground_code() == re_hop_ground_code, AND(0x8013431C, 5, self->y() < re_hop_y)) {
            BLOCK(0x80134330, 2);
            self->re_hop() = true;
        } else {
            BLOCK(0x80134338, 1);
            self->re_hop() = false;
        }
        JOIN(0x8013433C, 8);
        self->airborne_flag() = false;
        self->floor_height() = ground_height;
        CALL(set_animation(self, Animation::animation_17, 8), 0x8013435C, 4);
        self->vertical_speed_step() = sink_speed_step;
        return done(true);
    }
}

Answer fall() {
    constexpr Int next_step{v0};

    SECTION(0x80134230) {
        if ((self->vertical_speed() += self->vertical_speed_step()) >= fall_speed_limit) {
            BLOCK(0x80134230, 2);
            self->vertical_speed() = fall_speed_limit;
        }
        JOIN(0x80134238, 9);
        vertical_motion(self->vertical_speed());
        CALL(probe_for_contact(self), 0x8013425C, 4);
        IF (r == ProbeContact::rebounding_contact, OR(0x8013426C, 4, self->contact_flag_29())) {
            BLOCK(0x8013427C, 2);
            self->airborne_flag() = true;
            next_step = recovering;
        } else {
            BLOCK(0x80134284, 3);
            if (r != ProbeContact::floor_contact) goto update_direction;
            RUN(0x80134290, 0x8013435C, land());
            if (!passed()) return done();
            next_step = self->sub_state() + 1;
        }
        JOIN(0x8013436C, 1);
        self->sub_state() = next_step;
    update_direction:
        JOIN(0x80134370, 2);
        CALL(update_path_direction(self), 0x80134378, 2);
        return done();
    }
}

/// Standing: the ground-line bob on a floor within 320 of the ground level, or else the fall again.
Answer stand() {
    constexpr Int h{v1};

    SECTION(0x8013440C) {
        BLOCK(0x8013440C, 3);
        CALL(probe_ground(self, self->y()), 0x80134418, 10);
        h = ground_height;
        if (is_between(s16(self->floor_height() - h), -floor_tolerance, floor_tolerance)) {
            BLOCK(0x80134440, 4);
            self->floor_height() = h;
            CALL(bob_100_300(self), 0x80134450, 2);
        } else {
            BLOCK(0x80134458, 6);
            self->vertical_speed() = 0;
            self->sub_state() = falling;
            CALL(set_animation(self, Animation::animation_18, 4), 0x80134470, 2);
        }
        return done();
    }
}

/// Airborne: y + 8 a call; a floor contact of kind 1 at or above it (y at or past the floor height) clears the airborne
/// flag.
Answer airborne_recovery() {
    SECTION(0x80134478) {
        BLOCK(0x80134478, 6);
        self->y() += airborne_drop;
        CALL(probe_for_contact(self), 0x80134490, 3);
        IF (r == ProbeContact::floor_contact, AND(0x8013449C, 6, self->y() >= ground_height),
            AND(0x801344B4, 5, (floor_attribute & ground_kind_bits) == ground_kind_1)) {
            BLOCK(0x801344C8, 4);
            self->airborne_flag() = false;
            self->floor_height() = ground_height;
        }
        return done();
    }
}

Answer end_recovery() {
    SECTION(0x801344F4) {
        BLOCK(0x801344F4, 6);
        s1 = 1;
        self->kind_active_byte() = 1;
        self->main_state() = Life::running;
        CALL(pass_link(self, LinkArgument::value_1), 0x8013450C, 4);
        if (self->airborne_flag()) {
            BLOCK(0x8013455C, 6);
            hand_over(self, State::leaping, Leap::falling);
            CALL(set_animation(self, Animation::fall, 8), 0x80134574, 5);
            self->speed() = airborne_end_speed;
            self->timer() = 0;
            self->movement_mode() = Air::falling;
        } else {
            BLOCK(0x8013451C, 4);
            if (self->re_hop()) {
                BLOCK(0x80134550, 3);
                hand_over(self, State::leaping, Leap::starting);
            } else {
                BLOCK(0x8013452C, 6);
                hand_over(self, State::wait_and_choose, WaitAndChoose::settling);
                CALL(set_animation(self, Animation::animation_1, 6), 0x80134544, 3);
                self->timer() = settling_time;
            }
        }
        JOIN(0x80134588, 6);
        self->byte_07() = 0;
        self->byte_0D() = 0;
        self->began_in_state_4() = false;
        self->flags_1B() &= ~hit_call_made;
        return done();
    }
}

Answer knock_down_and_recover() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Var<s16> speed{v1};

    ROUTINE(0x8013404C, 6) {
        frame.open();
        self = a0;
        CALL(resident_8004766C(self), 0x80134064, 5);
        step = self->sub_state();
        if (step >= knock_down_step_count) goto finish;
        BLOCK(0x80134078, 7);
        JUMP(knock_down_cases[step])
        CASE(0x80134094, 4) {
            RUN(0x801340A4, 0x801341F4, take_hit());
            if (!passed()) goto finish;
            BLOCK(0x801341FC, 3);
            goto advance;
        }
        CASE(0x80134208, 10) RUN(0x80134230, 0x80134378, fall());
        CASE(0x80134380, 12) {  // sinking
            speed = self->vertical_speed() -= self->vertical_speed_step();
            vertical_motion(speed);
            if (speed > 0) goto finish;
            BLOCK(0x801343B0, 3);
            goto advance;
        }
        CASE(0x801343BC, 11) {  // climbing
            if (!rise_step(self)) goto finish;
            BLOCK(0x801343E8, 3);
            self->y() = self->floor_height() + resting_offset;
        advance:
            JOIN(0x801343F4, 2);
            ++self->sub_state();
        }
        CASE(0x801343FC, 4) {  // recovering
            if (!self->airborne_flag()) {
                RUN(0x8013440C, 0x80134470, stand());
            } else {
                RUN(0x80134478, 0x801344C8, airborne_recovery());
            }
            JOIN(0x801344D8, 7);
            if (--self->timer() == 0) RUN(0x801344F4, 0x80134588, end_recovery());
        }
        END_JUMP
    finish:
        JOIN(0x801345A0, 5);
        return frame.ret();
    }
}

Answer one_shot_step() {
    ROUTINE(0x801350D8, 8) {
        small_frame.open();
        self = a0;
        if (self->sub_state() == 0) {
            BLOCK(0x801350F8, 6);
            self->flags_1B() &= ~hit_call_made;
            CALL(pass_link(self, LinkArgument::value_15), 0x80135110, 4);
            CALL(set_animation(self, Animation::animation_18, 4), 0x80135120, 2);
            CALL(resident_80026100(8), 0x80135128, 4);
            CALL(resident_80074590(one_shot_cue, 0, 0), 0x80135138, 4);
            ++self->sub_state();
        }
        JOIN(0x80135148, 4);
        return small_frame.ret();
    }
}

Answer launch() {
    SECTION(0x801345E4) {
        BLOCK(0x801345E4, 10);
        self->ground_code() = scratch_1F800207;
        self->flags_1B() &= ~hit_call_made;
        CALL(pass_link(self, LinkArgument::value_15), 0x8013460C, 4);
        CALL(set_animation(self, Animation::animation_20, 0), 0x8013461C, 5);
        RUN(0x80134630, 0x801346D8, launch_with_triple(self, state_triples));
        BLOCK(0x801346E0, 4);
        if (self->effect_gate()) {
            BLOCK(0x801346F0, 3);
            CALL(resident_80074590(launch_cue, 0, 0), 0x801346FC);
        }
        BLOCK(0x801346FC, 6);
        self->timer() = grace_time;
        ++self->sub_state();
        return done();
    }
}

/// Once the grace time is over, the first contact finishes it.
Answer fly() {
    constexpr Int step_x{a1}, step_z{a2}, step_y{v1}, grace{v0};

    SECTION(0x80134714) {
        BLOCK(0x80134714, 26);
        flight_frame(self, step_x, step_y, step_z);
        CALL(resident_8004766C(self, step_x, step_z), 0x8013477C, 4);
        grace = self->timer();
        if (grace) {
            BLOCK(0x8013478C, 2);
            self->timer() = grace - 1;
        } else {
            BLOCK(0x80134794, 4);
            CALL(resident_800495DC(self, contact_test_argument, contact_test_argument), 0x801347A4, 2);
            if (r) {
                BLOCK(0x801347AC, 4);
                RUN(0x801347BC, 0x801347C8, cue_effects(self));
                BLOCK(0x801347D0, 3);
                self->main_state() = Life::finished;
                return done();
            }
        }
        RUN(0x801347DC, 0x80134800, pull_down(self));
        return done();
    }
}

Answer knock_away_flight() {
    enum Step { launching, flying };

    ROUTINE(0x801345B4, 8) {
        small_frame.open();
        self = a0;
        step = self->sub_state();
        PASS(0x801345D4, 2, step != launching);
        SELECT(step)
        WHEN(launching) RUN(0x801345E4, 0x801346FC, launch());
        WHEN(flying) RUN(0x80134714, 0x80134800, fly());
        else BLOCK(0x801345DC, 2);
        JOIN(0x80134804, 4);
        return small_frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8013404C, knock_down_and_recover());
BODY(stage_a, func_801345B4, knock_away_flight());
BODY(stage_a, func_801350D8, one_shot_step());
