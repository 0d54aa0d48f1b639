// The catcher's hold step and airborne step: one frame each while the main actor moves with it.
#include "overlays/stage-b/catcher/catcher.h"

namespace stage_b::catcher {
namespace {

constexpr int hold_distance_step = 4;
constexpr int flight_spin = 128, flight_gravity = 384, jump_gravity = 640, vertical_speed_cap = 15872;
constexpr int air_acceleration = 64, flight_speed_limit = 2560;
constexpr u8 rising = 1,
             falling = 2;  // in the main actor's +0x145; `falling` also in the catcher's `byte_BF`
constexpr u8 contact_found = 0x01, landing_bit = 0x80;       // in the ground-contact byte
constexpr u16 ground_kind = 0x8F00, marked_ground = 0x8700;  // in scratch_ground_kind

/// Spins the main actor by the angle when its byte +0x147 equals the catcher's direction, else by its negative.
void spin_main_actor(Ptr<Catcher> self, s32 angle) {
    main_actor->spin_angle() += main_actor->byte_147() == self->direction() ? angle : -angle;
}

/// Places the main actor at the hold distance from the catcher, by the pitch angle and the heading.
Answer place_at_hold_distance(Ref<Catcher> self) {
    constexpr Var<s16> horizontal_reach{s0};
    constexpr Int offset_x{s1};

    SECTION(0x8012AAA4) {
        CALL(resident_sin(self->pitch_angle()), 0x8012AAA4, 11);
        main_actor->y() = self->y() + fixed_mul(v0, self->hold_distance());
        CALL(resident_cos(self->pitch_angle()), 0x8012AAD0, 7);
        horizontal_reach = fixed_mul(v0, self->hold_distance());
        CALL(resident_cos(self->heading()), 0x8012AAEC, 7);
        offset_x = fixed_mul(v0, horizontal_reach);
        CALL(resident_sin(self->heading()), 0x8012AB08, 10);
        main_actor->x() = self->x() + offset_x;
        main_actor->z() = self->z() - fixed_mul(v0, horizontal_reach);
        return done();
    }
}

/// Spins and probes, and places the main actor at the hold distance, which shrinks by 4 a frame. One that is let go is
/// still placed on that frame.
Answer hold_step() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<Catcher> self{s2};

    ROUTINE(0x8012A80C, 42) {
        frame.open();
        self = a0;
        s3 = main_actor;
        {
            const s32 turn = spin_rate(self);
            self->spin_angle() += turn;
            self->pitch_angle() += turn;
            spin_main_actor(self, abs(turn));
        }
        CALL(resident_80041A1C(self, !self->ground_contact()), 0x8012A8E4, 2);
        CALL(resident_80041AC0(self), 0x8012A8EC, 4);
        RUN(0x8012A8FC, 0x8012A94C, contact_probe(self));
        CALL(routine::fall_step(self), 0x8012A96C, 11);
        RUN(0x8012A998, 0x8012A9F4, check_outcome(self));
        if (passed()) {
            BLOCK(0x8012AA04, 21);
            let_go_of_main_actor();
            main_actor->byte_2B() = angle_byte_of(self);
        }
        JOIN(0x8012AA58, 7);
        if ((self->hold_distance() -= hold_distance_step) > 0) {
            RUN(0x8012AAA4, 0x8012AB08, place_at_hold_distance(self));
        } else {
            BLOCK(0x8012AA74, 9);
            self->hold_distance() = 0;
            copy_position(main_actor, self);
        }
        JOIN(0x8012AB30, 10);
        return frame.ret(main_actor->byte_2A() = self->byte_2A());
    }
}

/// A jump gains forward speed throughout; the final flight only on its way down, and up to a limit.
/// Answers whether the catcher is on its way down.
bool accelerate_in_air(Ptr<Catcher> self, bool final_flight) {
    if ((self->vertical_speed() += final_flight ? flight_gravity : jump_gravity) > vertical_speed_cap) {
        self->vertical_speed() = vertical_speed_cap;
    }
    self->fine_y() += self->vertical_speed() << 8;
    if (!final_flight) {
        self->speed() += air_acceleration;
        return self->vertical_speed() > 0;
    }
    if (self->vertical_speed() <= 0) return false;
    if ((self->speed() += air_acceleration) > flight_speed_limit) self->speed() = flight_speed_limit;
    return self->vertical_speed() > 0;
}

/// A downward frame. With the ground-contact byte already set, a jump goes on to the next state and the final flight
/// posts the direction's outcome; a landing that the ground probe finds posts it too.
Answer come_down(Ref<Catcher> self, Int final_flight) {
    constexpr Var<u8> probe_answer{v0}, landed{v1};

    SECTION(0x8012AD4C) {
        BLOCK(0x8012AD4C, 20);
        progress_800BF821 = false;
        self->byte_BF() = falling;
        main_actor->byte_145() = falling;
        if (self->ground_contact()) {
            self->byte_BF() = false;
            if (final_flight) {
                post_direction_outcome(self);
            } else {
                ++self->state();
            }
            return done();
        }
        CALL(resident_80049250(self, 0, height_difference(self)), 0x8012ADAC, 4);
        if ((self->ground_contact() = probe_answer) == 0) return done();
        BLOCK(0x8012ADBC, 24);
        self->ground_contact() = probe_answer & contact_found;
        if ((scratch_ground_kind & ground_kind) == marked_ground) self->outcome() = Outcome::marked_ground;
        landed = self->ground_contact();
        if (!landed) return done();
        self->byte_BF() = false;
        post_direction_outcome(self);
        self->ground_contact() = landed | landing_bit;
        CALL(resident_80049674(self), 0x8012AE1C, 4);
        self->ground_value() = scratch_ground_value;
        return done();
    }
}

/// a1 is nonzero for the final flight, and 0 for a jump.
Answer airborne_step() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<Catcher> self{s0};
    constexpr Int final_flight{s2}, turn{v1};

    ROUTINE(0x8012AB58, 25) {
        frame.open();
        self = a0;
        final_flight = a1;
        s1 = main_actor;
        if (final_flight) {
            self->spin_angle() += flight_spin;
            spin_main_actor(self, -flight_spin);
        } else {
            turn = spin_rate(self);
            self->spin_angle() += turn;
            BLOCK(0x8012ABFC, 12);
            spin_main_actor(self, abs(s32(turn)));
        }
        CALL(resident_80041A1C(self, 1), 0x8012AC48, 2);
        CALL(resident_80041AC0(self), 0x8012AC50, 4);
        RUN(0x8012AC60, 0x8012ACB0, contact_probe(self));
        JOIN(0x8012ACC8, 30);
        if (accelerate_in_air(self, final_flight)) {
            RUN(0x8012AD4C, 0x8012AE1C, come_down(self, final_flight));
        } else {
            main_actor->byte_145() = rising;
        }
        JOIN(0x8012AE60, 11);
        RUN(0x8012AE8C, 0x8012AEE8, check_outcome(self));
        if (passed()) {
            BLOCK(0x8012AEF8, 23);
            let_go_of_main_actor(true);
            main_actor->byte_2B() = angle_byte_of(self);
        }
        JOIN(0x8012AF54, 18);
        copy_position(main_actor, self);
        return frame.ret(main_actor->byte_2A() = self->byte_2A());
    }
}

}  // namespace
}  // namespace stage_b::catcher

BODY(stage_b, func_8012A80C, catcher::hold_step());
BODY(stage_b, func_8012AB58, catcher::airborne_step());
