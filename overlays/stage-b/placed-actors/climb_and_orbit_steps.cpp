// The sequence steps of approach and climb, and of orbit and departure. Each answers whether its work is complete.
#include "overlays/stage-b/placed-actors/sequence_actor.h"

namespace stage_b::placed {
namespace {

constexpr int heading_offset = 768;  // from the direction of ref_position
constexpr Int over{v0}, step_state{v1};

Call measure_direction_from_ref(Ptr<Actor> sequence_actor) {
    const s32 dz = sequence_actor->z() - ref_position->z();
    return resident_atan2(dz, ref_position->x() - sequence_actor->x());
}

// ---- approach and climb ----

namespace approach_and_climb {

enum StepState { starting, moving_along_line, measuring, climbing };
constexpr int motion_22 = 22, motion_23 = 23, line_calls = 18;
constexpr int climb_speed_start = -2048, climb_speed_cap = -1024, climb_step = 56, turn_rate = 16;
constexpr int end_angle_offset = 4480;

constexpr Ref<SequenceStepActor> self{s2};

/// Answers whether this was the last call of it. The counter is read twice, with each signedness.
bool move_along_line() {
    const s32 t = self->call_counter();
    const u16 next = u16(u16(self->call_counter()) + 1);
    const s32 x_offset = divide_by<3>(t);
    self->z() = 9100 - 9 * t;
    self->call_counter() = next;
    self->x() = 4290 - x_offset;
    return s16(next) >= line_calls;
}

// main_actor's +0x1EC, +0x1C0, +0x1F6, +0x1F8, +0x1EE and +0x1F4, reached through the record at its +0x188.
void write_main_actor_extension() {
    record_800E8008->byte_64() = 1;
    record_800E8008->point_38()->fine_x() = 4832 * 0x10000;
    record_800E8008->point_38()->fine_y() = -6983 * 0x10000;
    record_800E8008->point_38()->fine_z() = 9255 * 0x10000;
    record_800E8008->half_6E() = 304;
    record_800E8008->half_70() = 4192;
    record_800E8008->byte_66() = 0;
    record_800E8008->half_6C() = 1792;
}

/// Measures the orbit's start angle and radius from ref_position.
Answer measure() {
    constexpr Var<s16> dx{s0}, dz{s1};

    SECTION(0x80135BD8) {
        BLOCK(0x80135BD8, 31);
        write_main_actor_extension();
        dz = self->z() - ref_position->z();
        dx = self->x() - ref_position->x();
        CALL(resident_atan2(dz, dx), 0x80135C54, 10);
        v1 = mul(dx, dx);  // the two squares stay in v1 and a3 for the call
        a3 = mul(dz, dz);
        self->orbit_angle() = v0 & angle_mask;
        CALL(resident_isqrt(a3 + v1), 0x80135C7C, 10);
        self->orbit_radius() = v0;
        self->climb_speed() = climb_speed_start;
        self->orbit_end() = self->orbit_angle() + end_angle_offset;
        // a3 is dz squared at this call too.
        CALL(resident_80041718(self, motion_23, 4, s32(dz) * dz), 0x80135CA4, 5);
        ++self->step_byte();
        return done();
    }
}

/// Passes when the climb ends.
Answer climb() {
    constexpr Int target_direction{v1};

    SECTION(0x80135CB8) {
        BLOCK(0x80135CB8, 9);
        CALL(measure_direction_from_ref(self), 0x80135CDC, 10);
        target_direction = (v0 & angle_mask) + heading_offset;
        if ((self->heading() += turn_rate) >= target_direction) {
            BLOCK(0x80135D04, 1);
            self->heading() = target_direction;
        }
        JOIN(0x80135D08, 9);
        if ((self->climb_speed() += climb_step) >= climb_speed_cap) {
            BLOCK(0x80135D2C, 1);
            self->climb_speed() = climb_speed_cap;
        }
        JOIN(0x80135D30, 10);
        add_speed_to_y(self, self->climb_speed());
        if (self->y() <= y_7100) {
            BLOCK(0x80135D58, 4);
            self->y() = y_7100;
            self->climb_speed() = 0;
            return done(true);
        }
        BLOCK(0x80135D68, 18);
        carry_attached(self);
        return done(false);
    }
}

Answer step() {
    constexpr Frame frame{32, 16, s2, ra, s1, s0};
    constexpr Ref<Actor> old_attached{a3};

    ROUTINE(0x80135AC4, 10) {
        frame.open();
        self = a0;
        step_state = self->step_byte();
        over = false;
        RUN(0x80135AEC, 0x80135B14, section::pass_short_tree_of_four(step_state));
        SELECT(step_state)
        WHEN(starting) {
            BLOCK(0x80135B1C, 10);
            old_attached = self->attached();
            v1 = progress_800BF860;  // the new attachment passes through v1, and stays there for the call
            self->attached() = v1;
            progress_800BF860 = old_attached;
            CALL(resident_80041718(self, motion_22, 4), 0x80135B44, 4);
            self->call_counter() = 0;
            ++self->step_byte();
            goto run;
        }
        WHEN(moving_along_line) {
        run:
            JOIN(0x80135B54, 25);
            if (move_along_line()) {
                BLOCK(0x80135BB8, 4);
                ++self->step_byte();
            }
            goto measure_step;
        }
        WHEN(measuring) {
        measure_step:
            JOIN(0x80135BC8, 4);
            if (self->flag_79() == 1) RUN(0x80135BD8, 0x80135CA4, measure());
            over = false;
        }
        WHEN(climbing) {
            RUN(0x80135CB8, 0x80135D68, climb());
            over = passed();
            if (!over) JOIN(0x80135DB0, 1);
        }
        JOIN(0x80135DB4, 6);
        return frame.ret();
    }
}

}  // namespace approach_and_climb

// ---- the orbit and the departure ----

namespace orbit_and_departure {

enum StepState { orbiting, departing_before_z_test, departing };
constexpr int bob_rate = 80, orbit_acceleration = 128, fastest_orbit = 0x4000;
constexpr int departure_climb_step = 344, departure_climb_limit = 20480, end_y = -9000;
constexpr int call_56 = 56, call_period = 16;

constexpr Ref<SequenceStepActor> self{s1};
constexpr LocalRecord<Position> emission_point{16};

/// From the matrix translation against the direction of the matrix's first column: that column's element on one of
/// the world's axes, negated and shifted right by 4.
s32 against_first_column(int axis) { return -self->matrix()->element(axis, 0) >> 4; }

/// The last block, which only runs when the second call answers a record, has `last_count` instructions.
Answer emit_twice(u32 last_count) {
    constexpr int id_1297 = 1297, id_1298 = 1298;
    constexpr Ref<Actor> answered{v0};
    constexpr Int random{v0};

    SECTION(0x80136088) {
        emission_point->x() = self->translation_x() + against_first_column(0);
        CALL(resident_rand(), 0x80136088, 9);
        emission_point->y() = self->translation_y() + against_first_column(1) + (random & 31);
        CALL(resident_rand(), 0x801360AC, 13);
        a3 = against_first_column(2);
        emission_point->z() = self->translation_z() + a3 + 32 - (random & 63);
        CALL(resident_8003116C(id_1297, word(emission_point), 0), 0x801360E0, 3);
        if (answered) {
            BLOCK(0x801360EC, 4);
            raise_byte_28_top_bit(answered);
        }
        JOIN(0x801360FC, 3);
        CALL(resident_8003116C(id_1298, word(emission_point), 0), 0x80136108, 3);
        if (answered) {
            BLOCK(0x80136114, last_count);
            raise_byte_28_top_bit(answered);
        }
        return done();
    }
}

/// Circles faster and faster on a radius that shrinks.
Answer orbit() {
    constexpr Int product{v1};

    SECTION(0x80135ECC) {
        BLOCK(0x80135ECC, 7);
        CALL(resident_sin(self->bob_phase() += bob_rate), 0x80135EE8, 11);
        self->y() = y_7100 + (v0 >> 6);
        if ((self->angular_speed() += orbit_acceleration) >= fastest_orbit) {
            BLOCK(0x80135F14, 1);
            self->angular_speed() = fastest_orbit;
        }
        JOIN(0x80135F18, 11);
        a0 = self->orbit_angle() += self->angular_speed() >> 8;
        --self->orbit_radius();
        CALL(resident_cos(a0), 0x80135F44, 6);
        product = mul(v0, self->orbit_radius());
        PASS(0x80135F5C, 1, product < 0);
        JOIN(0x80135F60, 6);
        self->x() = ref_position->x() + product / fixed_one;
        CALL(resident_sin(self->orbit_angle()), 0x80135F78, 6);
        product = mul(v0, self->orbit_radius());
        PASS(0x80135F90, 2, product < 0);
        JOIN(0x80135F98, 12);
        product = u16(ref_position->z()) + product / fixed_one;  // the new z stays in v1 for the call
        self->z() = product;
        CALL(measure_direction_from_ref(self), 0x80135FC8, 10);
        self->heading() = v0 + heading_offset - (self->angular_speed() >> 7);
        if (self->orbit_angle() >= self->orbit_end()) {
            BLOCK(0x80135FF0, 13);
            self->kind_active_byte() = ActorFlag::flag_0x02;
            self->departure_climb_speed() = 0;
            self->forward_speed() = self->angular_speed() / 2;
            ++self->step_byte();
        }
        JOIN(0x80136024, 25);
        carry_attached(self);
        RUN(0x80136088, 0x80136114, emit_twice(5));
        return done();
    }
}

/// Once the record's z is not below ref_position's, calls resident_800440E4 for the main actor and resident_80041768
/// for the actor at scratch_actor_ptr.
Answer z_test() {
    constexpr int main_actor_value_196 = 196, number_13 = 13;

    SECTION(0x80136128) {
        BLOCK(0x80136128, 6);
        if (self->z() < ref_position->z()) return done();
        BLOCK(0x80136140, 3);
        CALL(resident_800440E4(main_actor, main_actor_value_196, 8), 0x8013614C, 4);
        CALL(resident_80041768(scratch_actor_ptr, number_13, 8), 0x8013615C, 4);
        ++self->step_byte();
        return done();
    }
}

/// Passes once y is below -8999.
Answer depart() {
    SECTION(0x8013616C) {
        JOIN(0x8013616C, 9);
        if ((self->departure_climb_speed() += departure_climb_step) >= departure_climb_limit) {
            BLOCK(0x80136190, 1);
            self->departure_climb_speed() = departure_climb_limit;
        }
        JOIN(0x80136194, 45);
        self->x() += 12;
        add_speed_to_y(self, -self->departure_climb_speed());
        self->fine_z() += self->forward_speed() * 256;
        self->heading() -= 32;
        self->second_angle() -= 24;
        carry_attached(self);
        RUN(0x80136248, 0x801362D4, emit_twice(4));
        JOIN(0x801362E4, 5);
        if (self->y() > end_y) {
            BLOCK(0x80136308, 1);
            return done(false);
        }
        BLOCK(0x801362F8, 4);
        sequence_stage = stage_6;
        return done(true);
    }
}

/// On every call, sets the heading of the actor at scratch_actor_ptr from the record's x/z offset against that actor,
/// and the main actor's from the record's offset against ref_position.
Answer step() {
    constexpr Frame frame{56, 32, s4, s0, s1, ra, s3, s2};
    constexpr Ref<Actor> scratch_actor{s0},
        main_actor_in_s0{s0};  // P until the second resident_atan2 call returns, main_actor from then on

    ROUTINE(0x80135DCC, 22) {
        frame.open();
        s4 = scratchpad;
        scratch_actor = scratch_actor_ptr;
        self = a0;
        CALL(measure_direction_between(scratch_actor, self), 0x80135E24, 16);
        scratch_actor->heading() = v0 & angle_mask;
        s2 = s3 = scratchpad;
        CALL(measure_direction_between(ref_position, self), 0x80135E64, 8);
        main_actor_in_s0 = main_actor;
        main_actor_in_s0->heading() = v0 & angle_mask;
        if (scratchpad_counter % call_period == 0) {
            BLOCK(0x80135E84, 4);
            CALL(resident_80074590(call_56, 13, 0), 0x80135E94);
        }
        BLOCK(0x80135E94, 4);
        step_state = self->step_byte();
        RUN(0x80135EA4, 0x80135EC4, section::pass_short_tree_of_three(step_state));
        SELECT(step_state)
        WHEN(orbiting) {
            RUN(0x80135ECC, 0x80136114, orbit());
            over = false;
        }
        WHEN(departing_before_z_test, departing) {
            if (step_state == departing_before_z_test) RUN(0x80136128, 0x8013615C, z_test());
            RUN(0x8013616C, 0x80136308, depart());
            over = passed();
        }
        else over = false;

        JOIN(0x8013630C, 8);
        return frame.ret();
    }
}

}  // namespace orbit_and_departure

}  // namespace
}  // namespace stage_b::placed

BODY(stage_b, func_80135AC4, placed::approach_and_climb::step());
BODY(stage_b, func_80135DCC, placed::orbit_and_departure::step());
