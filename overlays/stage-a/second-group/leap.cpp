// The second group's sink-and-leap handler: it sinks, waits, turns if needed, leaps out, rises, falls, rebounds or
// lands, sinks again and climbs back, or is finished. The fall check enters it at sub-state 8.
#include "game/stage-a/routines.h"
#include "overlays/stage-a/second-group/second_group.h"

using namespace second_group;

namespace {

constexpr int below_ground_time = 45, far_distance = 300, re_hop_angle = 256;
constexpr int leap_vertical_speed = -9216, rebound_vertical_speed = -5120, vertical_speed_step = 384,
              vertical_speed_limit = 4096, contact_offset = -140;
constexpr int settling_speed_step = 256, settling_vertical_step = 320, rebound_cue = 15, spawn_value = 10;
constexpr Table<u32> cases{0x8010A248};

constexpr Ref<SecondGroupObject> self{s0};
constexpr Int fall_answer{v0}, next_state{v0};

/// What the wait below ground has come to.
enum Outcome { still_waiting, reference_near, reference_far, ready };

Answer start() {
    SECTION(0x8013373C) {
        CALL(prologue(self), 0x8013373C, 3);
        if (fall_answer == fell) return done();
        BLOCK(0x80133748, 3);
        CALL(set_animation(self, Animation::animation_13, 6), 0x80133754, 11);
        self->mark() = 1;
        self->timer() = below_ground_time;
        ++self->sub_state();
        CALL(effect_cue(self, 0, Cue::cue_3), 0x80133780, 2);
        return done();
    }
}

/// With the re-hop flag set it does not wait: facing flag 0 requests the half turn, facing flag 1 goes to the leap.
Answer wait_below_ground() {
    SECTION(0x801337E4) {
        if (self->re_hop()) {
            BLOCK(0x801337E4, 4);
            if (self->facing_flag()) return done(ready);
            BLOCK(0x801337F4, 4);
            self->half_turn_state() = Turn::requested;
            self->sub_state() = Leap::half_turn;
            return done(still_waiting);
        }
        BLOCK(0x80133804, 7);
        if (--self->timer() > 0) return done(still_waiting);
        BLOCK(0x80133820, 2);
        CALL(distance_band(self), 0x80133828, 5);
        return done(self->distance() > far_distance ? reference_far : reference_near);
    }
}

/// The leap set-up: the leap angle is the elevation, or 256 with the re-hop flag set. Its last call returns to a block
/// of its caller.
Answer set_up_leap() {
    constexpr Int angle{v0}, sine{v0};

    SECTION(0x80133898) {
        if (!self->re_hop()) {
            BLOCK(0x80133898, 2);
            CALL(measure_elevation(self), 0x801338A0, 2);
        } else {
            BLOCK(0x801338A8, 1);
            angle = re_hop_angle;
        }
        JOIN(0x801338AC, 4);
        self->leap_angle() = angle;
        self->vertical_speed() = leap_vertical_speed;
        CALL(resident_sin(s16(angle)), 0x801338BC, 10);
        self->speed() = 3 * sine >> 1;
        self->movement_mode() = Air::rising;
        return leave_to_callee(set_animation(self, Animation::animation_15, 4), 0x801338E4);
    }
}

/// Rises until the apex, or until resident_800493E8 reports a contact.
Answer rise() {
    constexpr Int contact{v0};

    SECTION(0x80133934) {
        CALL(path_move(self), 0x80133934, 7);
        if ((self->vertical_speed() += vertical_speed_step) >= 0) {
            BLOCK(0x80133950, 3);
            CALL(set_animation(self, Animation::fall, 4), 0x8013395C, 3);
        } else {
            BLOCK(0x80133968, 3);
            CALL(resident_800493E8(self, 0, contact_offset), 0x80133974, 2);
            if (!contact) return done();
            BLOCK(0x8013397C, 3);
            CALL(set_animation(self, Animation::fall, 4), 0x80133988, 3);
            self->vertical_speed() = 0;
        }
        JOIN(0x80133994, 5);
        self->leap_angle() = 0;
        self->sub_state() = Leap::falling;
        ++self->movement_mode();
        return done();
    }
}

/// Rebounds. At a rebound counter of 0 the heading is reversed when resident_turn_direction reports a turn towards the
/// home point, and the counter becomes -1; a negative counter stays. resident_atan2 takes the x offset first.
Answer rebound() {
    constexpr Int rebound_counter{v0}, angle{v0}, turn_answer{v0};

    SECTION(0x80133A08) {
        BLOCK(0x80133A08, 4);
        rebound_counter = self->timer();
        if (rebound_counter == 0) {
            BLOCK(0x80133A18, 11);
            {
                const s16 home_x = self->home_x();
                a0 = s16(home_x - self->x());
                const s16 home_z = self->home_z();
                a1 = s16(home_z - self->z());
            }
            CALL(resident_atan2(a0, a1), 0x80133A44, 6);
            CALL(resident_turn_direction(s16(-angle), self->heading(), 1), 0x80133A5C, 2);
            if (turn_answer) {
                BLOCK(0x80133A64, 7);
                self->facing_flag() ^= 1;
                self->heading() = opposite(self->heading());
            }
            JOIN(0x80133A80, 3);
            rebound_counter = self->timer();
        } else {
            BLOCK(0x80133A8C, 2);
            if (rebound_counter < 0) goto rebound;
        }
        BLOCK(0x80133A94, 1);
        self->timer() = rebound_counter - 1;
    rebound:
        JOIN(0x80133A98, 8);
        self->movement_mode() = Air::rising;
        self->vertical_speed() = rebound_vertical_speed;
        self->sub_state() = Leap::rising;
        if (self->effect_gate()) {
            BLOCK(0x80133AB8, 4);
            CALL(resident_80074590(rebound_cue, -5, 0), 0x80133AC8, 2);
        }
        return done();
    }
}

/// Fails on ground of kind 7, which ends the frame at once.
Answer land() {
    SECTION(0x80133AD8) {
        BLOCK(0x80133AD8, 5);
        if ((floor_attribute & ground_kind_bits) == ground_kind_7) {
            BLOCK(0x80133AEC, 3);
            self->main_state() = Life::finished;
            return done(false);
        }
        BLOCK(0x80133AF8, 3);
        CALL(effect_cue(self, spawn_value, Cue::cue_0), 0x80133B04, 4);
        IF (self->ground_code() == re_hop_ground_code, AND(0x80133B14, 5, self->y() < re_hop_y)) {
            BLOCK(0x80133B28, 2);
            CALL(probe_ground(self, self->y()), 0x80133B30, 2);
            self->re_hop() = true;
            goto landed;
        }
        IF (AT(0x80133B38, 5, self->variant() > last_kept_variant),
            AND(0x80133B4C, 5, ground_height >= finishing_height)) {
            BLOCK(0x80133B60, 4);
            RUN(0x80133B70, 0x80133B7C, cue_effects(self));
            BLOCK(0x80133B84, 3);
            self->main_state() = Life::finished;
        } else {
            BLOCK(0x80133B90, 1);
            self->re_hop() = false;
        }
    landed:
        JOIN(0x80133B94, 7);
        self->floor_height() = ground_height;
        ++self->sub_state();
        return done(true);
    }
}

/// Fails when the frame ends without the path direction update.
Answer fall() {
    constexpr Int r{v0};

    SECTION(0x801339B0) {
        CALL(path_move(self), 0x801339B0, 9);
        if ((self->vertical_speed() += vertical_speed_step) >= vertical_speed_limit) {
            BLOCK(0x801339D4, 2);
            self->vertical_speed() = vertical_speed_limit;
        }
        JOIN(0x801339DC, 3);
        CALL(probe_for_contact(self), 0x801339E8, 4);
        s1 = 1;
        IF (r == ProbeContact::rebounding_contact, OR(0x801339F8, 4, self->contact_flag_29())) {
            RUN(0x80133A08, 0x80133AC8, rebound());
            return done(true);
        }
        BLOCK(0x80133AD0, 2);
        if (r != ProbeContact::floor_contact) return done(true);
        RUN(0x80133AD8, 0x80133B94, land());
        return done(passed());
    }
}

/// The settling: lowers the path speed to no less than 0, and the vertical speed. Passes once the vertical speed is no
/// longer positive.
Answer settle() {
    SECTION(0x80133BDC) {
        if ((self->speed() -= settling_speed_step) <= 0) {
            BLOCK(0x80133BDC, 1);
            self->speed() = 0;
        }
        JOIN(0x80133BE0, 2);
        CALL(path_move(self), 0x80133BE8, 7);
        return done((self->vertical_speed() -= settling_vertical_step) <= 0);
    }
}

/// Passes once it has climbed back to its resting height.
Answer climb_back() {
    SECTION(0x80133C34) {
        CALL(prologue(self), 0x80133C34, 3);
        IF (fall_answer == fell, OR(0x80133C40, 11, !rise_step(self))) return done(false);
        BLOCK(0x80133C6C, 5);
        self->y() = self->floor_height() + resting_offset;
        CALL(effect_cue(self, 0, Cue::cue_3), 0x80133C80, 4);
        return done(true);
    }
}

Answer leap() {
    static_assert(int{Rest::sub_state_1} == int{Surfacing::deep_rise});
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int step{v1}, must_turn_answer{v0}, half_turn_ended{v0};

    ROUTINE(0x801336F0, 10) {
        frame.open();
        self = a0;
        step = self->sub_state();
        if (step >= Leap::count) goto finish;
        BLOCK(0x80133718, 7);
        JUMP(cases[step])
        CASE(0x80133734, 2) RUN(0x8013373C, 0x80133780, start());
        CASE(0x80133788, 14) {  // sinking
            --self->timer();
            if (!sink_step(self)) goto finish;
            BLOCK(0x801337C0, 5);
            self->y() = self->floor_height() + sunk_offset;
            goto animate_and_advance;
        }
        CASE(0x801337D4, 4) {
            RUN(0x801337E4, 0x80133828, wait_below_ground());
            SELECT(verdict())
            WHEN(still_waiting) goto finish;
            WHEN(ready) goto no_turn;
            WHEN(reference_far) {
                next_state = State::surfacing;
                goto hand_on;
            }
            BLOCK(0x8013383C, 6);
            ++self->sub_state();
            ENTRY(0x8013384C, 2);  // turn_decision
            CALL(must_turn(self), 0x80133854, 2);
            if (must_turn_answer) {
                BLOCK(0x8013385C, 3);
                self->half_turn_state() = Turn::requested;
                goto advance;
            }
        no_turn:
            BLOCK(0x80133868, 2);
            self->sub_state() = Leap::leaping_out;
        }
        ALSO(0x8013384C);
        CASE(0x80133870, 2) {  // half_turn
            CALL(step_half_turn(self), 0x80133878, 2);
            if (half_turn_ended) goto step_done;
            BLOCK(0x80133880, 2);
        }
        CASE(0x80133888, 4) {
            RUN(0x80133898, 0x801338BC, set_up_leap());
            BLOCK(0x801338E4, 11);
            self->timer() = 1;
            ++self->sub_state();
            ENTRY(0x801338F8, 6);  // leaving_ground
            if (!is_more_than_140_below(self)) {
                BLOCK(0x80133910, 3);
                CALL(effect_cue(self, spawn_value, Cue::cue_0), 0x8013391C, 4);
                self->mark() = 0;
                ++self->sub_state();
            }
            JOIN(0x8013392C, 2);
            RUN(0x80133934, 0x80133994, rise());
            goto in_flight;
        }
        ALSO(0x801338F8);
        ALSO(0x8013392C);
        CASE(0x801339A8, 2) {
            RUN(0x801339B0, 0x80133B94, fall());
            if (!passed()) goto finish;
        in_flight:
            JOIN(0x80133BB0, 2);
            CALL(update_path_direction(self), 0x80133BB8, 2);
        }
        CASE(0x80133BC0, 7) {
            RUN(0x80133BDC, 0x80133BE8, settle());
            if (!passed()) goto finish;
            BLOCK(0x80133C04, 3);
            self->movement_mode() = Air::on_the_floor;
        animate_and_advance:
            JOIN(0x80133C10, 2);
            CALL(set_animation(self, Animation::animation_1, 6), 0x80133C18);
        step_done:
            BLOCK(0x80133C18, 1);
        advance:
            JOIN(0x80133C1C, 4);
            ++self->sub_state();
        }
        CASE(0x80133C2C, 2) {
            RUN(0x80133C34, 0x80133C80, climb_back());
            if (!passed()) goto finish;
            if (self->re_hop()) {
                BLOCK(0x80133CA0, 1);
                self->sub_state() = Leap::starting;
                goto finish;
            }
            next_state = State::resting;
        hand_on:
            BLOCK(0x80133C90, 4);
            hand_over(self, next_state, Rest::sub_state_1);
        }
        END_JUMP
    finish:
        JOIN(0x80133CA4, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_801336F0, leap());
