// The vertical motion of the large routines' records: a launch, a rise, an apex, two falls with different gravity,
// small repeated bounces and a rest, with the landing on the ground level and the airborne byte.
#include "game/stage-a/routines.h"
#include "overlays/stage-a/main-actor-layout-routines/steps.h"

namespace stage_a_large_routines {
namespace {

// Speeds are scaled by 256 when added to fine_y, so 5120 moves it by 1310720 in one step, which is
// the same as short_launch_drop, 20 << 16.
constexpr int launch_speed = 5120, launch_measure_base = 12800, d_cap = 3072, short_launch_drop = 20 << 16;
// The falls' gravity: 384 in state 3, 128 in state 4.
constexpr int strong_gravity = 384, weak_gravity = 128, rest_gravity = 256, fastest_fall = 4096, bounce_end = 1536;
constexpr int rise_deceleration = 384, bounce_step = 128;

constexpr Table<Address> state_table{0x80109470};

constexpr Ref<MovedRecord> self{s0};
// Read as a signed 16-bit value in the ground test. It is chosen once per call, before the state
// is run, because both the falls and the rest need it.
constexpr Int landing_offset{s1};  // from the ground level, for the landing and the ground test
constexpr Int vy{v0};

// A larger y is higher. The test is strict, so a record exactly at the ground level plus the
// offset has landed.
bool is_above_ground() { return ground_level + s16(landing_offset) < self->y(); }
/// The margin first, then the ground level, then the record's y.
bool is_airborne() {
    // Half of height_62 is the tolerance, separate from the landing offset. With a height of 40
    // and the ground at 0, y = 20 is not airborne and y = 21 is.
    const s32 margin = self->height_62() / 2;
    const s32 level = ground_level + margin;
    return level < self->y();
}
void move_up() { self->fine_y() += self->vertical_speed_50() * 256; }
void move_down() { self->fine_y() -= self->vertical_speed_50() * 256; }

Answer choose_landing_offset() {
    constexpr int offset_base = 100, offset_for_17E_not_negative = -20, offset_for_17E_negative = -10,
                  sign_bit = 0x8000;

    SECTION(0x8010FB6C) {
        BLOCK(0x8010FB6C, 4);
        if (self->byte_78()) {
            BLOCK(0x8010FB7C, 3);
            // A source of 130 gives -30, which puts the landing 30 below the ground level; a
            // source under 100 puts it above.
            landing_offset = offset_base - u16(self->landing_offset_source());
            return done();
        }
        BLOCK(0x8010FB88, 4);
        landing_offset = offset_for_17E_not_negative;
        if (self->half_17E() & sign_bit) {
            BLOCK(0x8010FB98, 1);
            landing_offset = offset_for_17E_negative;
        }
        return done();
    }
}

/// Passes unless the launch is a short one; `vy` then holds the launch speed, by the launch measure.
Answer launch() {
    constexpr Var<s16> d{v1};
    constexpr Int probe_height{a1};

    SECTION(0x8010FBD8) {
        CALL(resident_80058304(self, 2), 0x8010FBD8, 4);
        probe_height = self->y();
        self->slide_speed() = 0;  // in the delay slot of the probe
        CALL(probe_ground(self, probe_height), 0x8010FBE8, 2);
        // A height found here becomes the ground level without the take-over margin of the probe
        // step. If nothing is found, the old level stays.
        if (v0) {
            BLOCK(0x8010FBF0, 3);
            ground_level = ground_height;
        }
        JOIN(0x8010FBFC, 5);
        // The short launch skips the rise. The next call runs the apex and the first fall step,
        // which still moves down at 5120 before the speed is capped to 4096.
        if ((self->surface_attribute_word() & Surface::kind_mask) == Surface::kind_2) {
            BLOCK(0x8010FC10, 8);
            self->vertical_speed_50() = launch_speed;
            self->vertical_state() = apex;
            self->fine_y() -= short_launch_drop;
            return done(false);
        }
        BLOCK(0x8010FC30, 8);
        // Below the base the launch speed is 5120. Above it, half the excess is added, up to 1536:
        // a measure of 14800 gives 5120 + 1000 = 6120, and 20000 gives 6656.
        if ((d = self->launch_measure() - launch_measure_base) < 0) {
            BLOCK(0x8010FC50, 2);
            vy = launch_speed;
            return done();
        }
        BLOCK(0x8010FC58, 2);
        PASS(0x8010FC60, 2, d > d_cap);
        JOIN(0x8010FC68, 5);
        vy = launch_speed + min(d, d_cap) / 2;
        return done();
    }
}

Answer fall_and_land() {
    SECTION(0x8010FD1C) {
        // The move uses the speed from before this step's gravity, so a fall that starts at speed
        // 0 moves only from its second step on.
        move_down();
        if (self->vertical_state() == fall) {
            BLOCK(0x8010FD1C, 3);
            vy = self->vertical_speed_50() + strong_gravity;
        } else {
            BLOCK(0x8010FD28, 3);
            vy = self->vertical_speed_50() + weak_gravity;
        }
        JOIN(0x8010FD34, 6);
        if ((self->vertical_speed_50() = vy) >= fastest_fall) {
            BLOCK(0x8010FD4C, 2);
            self->vertical_speed_50() = fastest_fall;
        }
        JOIN(0x8010FD54, 9);
        if (is_above_ground()) return done();

        BLOCK(0x8010FD78, 4);
        // The effect is placed at the ground level itself, so y is set to that level for the call
        // and gets the landing offset only afterwards.
        self->y() = ground_level;
        CALL(call_effect_point(effect_2313, self->position()), 0x8010FD88, 5);
        self->y() += landing_offset;
        IF (self->landing_bounce(), OR(0x8010FD9C, 4, self->byte_78()),
            OR(0x8010FDAC, 5, self->flags_14A() & flag_bit_1)) {
            BLOCK(0x8010FDC0, 2);
            self->vertical_state() = bounce;
        } else {
            BLOCK(0x8010FDC8, 1);
            self->vertical_state() = rest;
        }
        JOIN(0x8010FDCC, 3);
        // Both following states build up their speed from 0.
        self->vertical_speed_50() = 0;
        return done();
    }
}

/// Falls back to the ground level, and calls the trail effect at its pace.
Answer rest_and_trail_effect() {
    constexpr int trail_distance = 200, trail_height = 30;
    constexpr LocalRecord<Position> work_vector{16};
    constexpr Int pace{a1}, pace_mask{a2};

    SECTION(0x8010FE24) {
        // pace is still the caller's a1: no call is made on the way to this state, and one added
        // before this line could overwrite it.
        pace_mask = pace == every_eighth_count ? 7 : 3;
        PASS(0x8010FE24, 1, pace != every_eighth_count);
        JOIN(0x8010FE28, 9);
        // The ground level can drop while the record rests; it then falls from here without
        // leaving the state. Once down, it can start to bounce, but byte_78 is not asked as it is
        // on landing.
        if (is_above_ground()) {
            BLOCK(0x8010FE4C, 12);
            move_down();
            if ((self->vertical_speed_50() += rest_gravity) >= fastest_fall) {
                BLOCK(0x8010FE7C, 3);
                self->vertical_speed_50() = fastest_fall;
            }
        } else {
            IF (AT(0x8010FE88, 4, self->landing_bounce()), OR(0x8010FE98, 5, self->flags_14A() & flag_bit_1)) {
                BLOCK(0x8010FEAC, 1);
                self->vertical_state() = bounce;
            }
        }
        JOIN(0x8010FEB0, 6);
        if (running_counter & pace_mask) return done();

        BLOCK(0x8010FEC8, 3);
        CALL(resident_cos(self->heading() + half_turn), 0x8010FED4, 16);
        // The sine and cosine are scaled by 4096, so the shift by 12 leaves at most 200 units. The
        // added half turn puts the effect behind the heading, and z takes the opposite sign to x.
        work_vector->x() = self->x() + (s32(word(v0) * trail_distance) >> 12);
        work_vector->y() = ground_level + trail_height;
        CALL(resident_sin(self->heading() + half_turn), 0x8010FF14, 13);
        work_vector->z() = self->z() - (s32(word(v0) * trail_distance) >> 12);
        return leave_to_callee(call_effect_point(effect_8, work_vector), 0x8010FF48);
    }
}

/// Takes the record and an EffectPace, and always answers 1.
Answer vertical_motion_body() {
    constexpr Frame frame{48, 32, s0, ra, s1};
    constexpr Int vertical_state{v1};

    ROUTINE(0x8010FB44, 10) {
        frame.open();
        self = a0;
        // A suspended record keeps its position, its vertical state and its airborne byte.
        if (self->motion_hold() & MotionHold::suspended) goto finish;
        RUN(0x8010FB6C, 0x8010FB98, choose_landing_offset());
        JOIN(0x8010FB9C, 5);
        // The state indexes a table of seven addresses, so a larger value must not reach the jump;
        // only the airborne test is then made.
        if ((vertical_state = self->vertical_state()) >= vertical_states) goto final_test;

        BLOCK(0x8010FBB0, 7);
        JUMP(state_table[vertical_state])
        CASE(0x8010FBCC, 3) {
            RUN(0x8010FBD8, 0x8010FC68, launch());
            if (!passed()) goto final_test;
            JOIN(0x8010FC7C, 15);
            self->vertical_speed_50() = vy;
            ++self->vertical_state();

            ENTRY(0x8010FC90, 10);  // rise
            move_up();
            // From 5120 the speed passes zero on the 14th step, at -256, and the apex follows on
            // the next call. The launch call already makes the first of these steps.
            if ((self->vertical_speed_50() -= rise_deceleration) <= 0) {
                BLOCK(0x8010FCB8, 5);
                ++self->vertical_state();
            }
        }
        ALSO(0x8010FC90);
        CASE(0x8010FCCC, 4) {  // apex
            if (!self->byte_78()) {
                BLOCK(0x8010FCDC, 3);
                CALL(call_effect_point(effect_2307, self->position()), 0x8010FCE8);
            }
            BLOCK(0x8010FCE8, 13);
            // Raised before the fall code runs in this same call, because that code reads the
            // state again and takes the strong gravity for state 3.
            ++self->vertical_state();

            ENTRY(0x8010FCF8, 9);  // fall, states 3 and 4
            RUN(0x8010FD1C, 0x8010FDCC, fall_and_land());
        }
        ALSO(0x8010FCF8);
        CASE(0x8010FDD8, 12) {  // bounce
            move_up();
            // Starting from 0, twelve steps reach 1536 and lift the record by 33 << 16 in fine_y.
            // The state then goes back to 4, whose weak gravity of 128 takes it down at the same
            // rate.
            if ((self->vertical_speed_50() += bounce_step) >= bounce_end) {
                BLOCK(0x8010FE08, 5);
                self->vertical_speed_50() = 0;
                --self->vertical_state();
            }
        }
        CASE(0x8010FE1C, 2) RUN(0x8010FE24, 0x8010FF14, rest_and_trail_effect());
        END_JUMP_WITH_WORD

    final_test:
        BLOCK(0x8010FF48, 13);
        // Tested after the state has moved the record, so the byte matches the new y.
        if (is_airborne()) {
            BLOCK(0x8010FF7C, 2);
            self->airborne() = true;
        } else {
            BLOCK(0x8010FF84, 1);
            self->airborne() = false;
        }
    finish:
        JOIN(0x8010FF88, 5);
        return frame.ret(1);
    }
}

}  // namespace
}  // namespace stage_a_large_routines

BODY(stage_a, func_8010FB44, stage_a_large_routines::vertical_motion_body());
