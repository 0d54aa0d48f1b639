// The projectile: the child that the spawner makes for a parent; it flies straight for thirty steps, or in its arc
// variant rises and falls on a vertical arc.
#include "game/compare_tree.h"
#include "game/maths.h"
#include "game/stage-b/assets.h"
#include "game/stage-b/routines.h"
#include "game/stage_objects.h"

namespace {

struct Projectile : Actor {
    // Read as a StraightState or an ArcState according to the variant. set_up writes 0, which is
    // the first step of both.
    FIELD(u8, flight_sub_state, 0x05)
    FIELD(s16, flight_timer, 0x40)
    FIELD(s16, phase_angle, 0x42)        // of the arc variant
    NESTED(ShortTriple, velocity, 0x4E)  // added to the position shifted left by 8
};

/// The main state byte +4.
struct ProjectileState {
    // end_flight writes end_with_effect. Both end values lead to the same unlinking from the
    // parent and differ only in the effect call.
    enum : u8 { flight = 1, end_with_effect = 2, end_without_effect = 3 };
};

constexpr int arc_flight = 1;  // the variant; all others fly straight
enum StraightState { straight_set_up, counting_down };
enum ArcState { setting_up, rising, falling };

constexpr int projectile_kind = 0x43, resident_80051B70_a2 = 33, arc_set_up_bit = 8;
constexpr s32 flight_steps = 30, velocity_factor = 50;
// The arc's y velocity climbs from -15360 by 512 a step, so thirty steps bring it to 0.
constexpr s32 arc_y_velocity = -15360, velocity_y_step = 512, phase_step = 34;
constexpr s32 end_effect = 1283, end_effect_a2 = -30;

constexpr Routine projectile_behaviour{0x8013DFE4}, arc_step_routine{0x8013DECC};

void set_halves_54_to_58(Ptr<Actor> actor, s32 half_54) {
    actor->half_54() = half_54;
    actor->heading() = 0;
    actor->half_58() = 0;
}

// Only marks the end: the behaviour has already read main_state for this call, so the effect and
// the unlinking come at the next one. The assignment replaces the whole flag byte, arc_set_up_bit
// included.
void end_flight(Ptr<Projectile> self) {
    self->kind_active_byte() = ActorFlag::flag_0x02;
    self->main_state() = ProjectileState::end_with_effect;
}

// ---- the straight flight ----

void set_up_flight(Ptr<Projectile> self) {
    self->flight_timer() = flight_steps;
    set_halves_54_to_58(self, 1024);
    self->flight_sub_state() = counting_down;
}

// Compares the timer before lowering it. Starting from 30, it answers true thirty times, for 30
// down to 1; the next call sees 0, answers false and leaves -1.
bool has_time_left(Ptr<Projectile> self) { return self->flight_timer()-- > 0; }

/// Answers the step in z.
s32 move(Ptr<Projectile> self) {
    self->fine_x() += self->velocity()->x() << 8;
    self->fine_y() += self->velocity()->y() << 8;
    // Kept in a variable because position_step hands it on as its answer; fly_straight drops it.
    const s32 last_step = self->velocity()->z() << 8;
    self->fine_z() += last_step;
    return last_step;
}

/// The same straight flight as a chain of three leaves that jump to one another.
namespace chain {

constexpr Ref<Projectile> self{a0};
constexpr Address set_up_and_count_down_routine = 0x8013E1FC, countdown_entry = 0x8013E21C,
                  position_step_routine = 0x8013E244;

Answer dispatcher() {
    constexpr Int sub_state{v1};

    ROUTINE(0x8013E1DC, 4) {
        sub_state = self->flight_sub_state();
        // Doubles as the answer when the sub-state is above counting_down and the routine returns
        // with nothing done.
        v0 = counting_down;
        if (sub_state == straight_set_up) return leave(set_up_and_count_down_routine);
        BLOCK(0x8013E1EC, 2);
        if (sub_state == counting_down) return leave(countdown_entry);
        BLOCK(0x8013E1F4, 2);
        return ret();
    }
}

Answer set_up_and_count_down() {
    ROUTINE(0x8013E1FC, 14) {
        set_up_flight(self);
        // Set-up falls through to here, but dispatcher also jumps straight in, so the countdown
        // must not rely on set-up having run in the same call.
        ENTRY(0x8013E21C, 6);
        if (has_time_left(self)) return leave(position_step_routine);
        BLOCK(0x8013E234, 4);
        end_flight(self);
        return ret(ProjectileState::end_with_effect);
    }
}

Answer position_step() {
    ROUTINE(0x8013E244, 16) {
        return ret(move(self));
    }
}

}  // namespace chain

constexpr Ref<Projectile> self{s0};
constexpr Int sub_state{v1};

Answer fly_straight() {
    SECTION(0x8013E0B0) {
        BLOCK(0x8013E0B0, 4);
        sub_state = self->flight_sub_state();
        PASS(0x8013E0C0, 2, sub_state != straight_set_up);
        PASS(0x8013E0C8, 2, sub_state > counting_down);
        // A sub-state outside the enum neither moves the projectile nor uses up its time.
        if (sub_state > counting_down) return done();
        if (sub_state == straight_set_up) {
            BLOCK(0x8013E0D0, 7);
            set_up_flight(self);
        }
        // Set-up runs on into the countdown, so the first call already moves the projectile and
        // leaves the timer at 29.
        JOIN(0x8013E0EC, 6);
        if (has_time_left(self)) {
            BLOCK(0x8013E114, 15);
            move(self);
        } else {
            BLOCK(0x8013E104, 4);
            end_flight(self);
        }
        return done();
    }
}

// ---- the arc ----

void swing_and_move(s32 sine) {
    // Maps a sine between -fixed_one and fixed_one onto 0 to fixed_one, so neither half below goes
    // negative; a sine of 0 gives half of fixed_one.
    const s32 h = s16((sine + fixed_one) >> 1);
    self->half_54() = h >> 5;
    // The product is taken before the shift, which makes this five quarters of h: 1000 gives 1250.
    self->half_58() = 5 * h >> 2;
    // The velocity is raised before it is used, so the first step applies -15360 + 512 = -14848,
    // not the starting value.
    self->fine_y() += (self->velocity()->y() += velocity_y_step) << 8;
}

/// The call that moves it from rising to falling makes no arc step.
Answer arc_step() {
    constexpr Frame frame{0x18, 0x10, s0, ra};
    constexpr Int sine{v0};

    ROUTINE(0x8013DECC, 8) {
        frame.open();
        self = a0;
        sub_state = self->flight_sub_state();
        RUN(0x8013DEEC, 0x8013DF0C, section::pass_short_tree_of_three(sub_state));
        if (sub_state > falling) goto finish;
        if (sub_state == falling) {
            BLOCK(0x8013DF70, 6);
            self->phase_angle() += phase_step;
        } else {
            if (sub_state == setting_up) {
                BLOCK(0x8013DF14, 10);
                self->velocity()->y() = arc_y_velocity;
                // A quarter turn back is where the sine is lowest, so the swing starts with h
                // close to 0.
                self->phase_angle() = -quarter_turn;
                set_halves_54_to_58(self, 0);
                self->flight_sub_state() = rising;
                self->kind_active_byte() |= arc_set_up_bit;
            }
            // Set-up joins the rising step here, so the call that sets up the arc also makes its
            // first step.
            JOIN(0x8013DF3C, 5);
            self->phase_angle() += phase_step;
            // The thirtieth step leaves the velocity at 0, which does not pass this test, and the
            // thirty-first raises it to 512. The next call passes, turns to falling and skips the
            // step, though phase_angle has already advanced.
            if (self->velocity()->y() > 0) {
                BLOCK(0x8013DF50, 5);
                ++self->flight_sub_state();
                goto finish;
            }
            BLOCK(0x8013DF64, 3);
        }
        JOIN(0x8013DF88, 2);
        CALL(resident_sin(self->phase_angle()), 0x8013DF90, 17);
        swing_and_move(sine);
    finish:
        JOIN(0x8013DFD4, 4);
        return frame.ret();
    }
}

// ---- its life ----

void set_up() {
    self->half_80() = 56;
    self->half_82() = 112;
    self->half_84() = 140;
    self->kind_active_byte() = ActorFlag::bit_0x01;
    self->flag_29() = 0;
    self->half_86() = 240;
    self->main_state() = ProjectileState::flight;
    self->flight_sub_state() = 0;
}

Answer fly() {
    constexpr Int answered{v0}, test_answer{v0};

    SECTION(0x8013E07C) {
        JOIN(0x8013E07C, 5);
        // A non-zero gate holds the projectile still: position, timer and phase stay as they are,
        // and the calls below are skipped too.
        if (object_gate_byte) return done();
        BLOCK(0x8013E090, 4);
        if (self->variant() == arc_flight) {
            BLOCK(0x8013E0A0, 2);
            CALL(arc_step_routine(self), 0x8013E0A8, 2);
        } else {
            RUN(0x8013E0B0, 0x8013E114, fly_straight());
        }
        JOIN(0x8013E150, 2);
        CALL(resident_8004766C(self), 0x8013E158, 4);
        CALL(resident_800495DC(self, self->half_80(), 0), 0x8013E168, 2);
        // A non-zero answer ends the flight early, whatever time is left, and skips the zone test
        // for this call.
        if (answered) {
            BLOCK(0x8013E170, 3);
            end_flight(self);
            return done();
        }
        BLOCK(0x8013E17C, 2);
        CALL(zone_group_test(self), 0x8013E184, 2);
        if (test_answer) {
            BLOCK(0x8013E18C, 2);
            CALL(resident_800517F8(self), 0x8013E194, 2);
        }
        return done();
    }
}

Answer projectile_behaviour_body() {
    constexpr Frame frame{0x20, 0x10, s0, s1, ra};
    constexpr Ref<Actor> parent{v0};
    constexpr Int try_again{v0}, main_state{v1};

    ROUTINE(0x8013DFE4, 9) {
        frame.open();
        self = a0;
        s1 = 1;
        main_state = self->main_state();
        RUN(0x8013E008, 0x8013E034, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up, ProjectileState::flight) {
            if (main_state == Life::set_up) {
                BLOCK(0x8013E03C, 3);
                CALL(resident_80051B70(self, stage_b_assets::set_up_argument, resident_80051B70_a2), 0x8013E048, 2);
                // A non-zero answer leaves main_state at Life::set_up, so the next call tries
                // again from the start.
                if (try_again) goto finish;
                BLOCK(0x8013E050, 11);
                set_up();
            }
            // Set-up continues into the flight, so a new projectile can move in the same call.
            RUN(0x8013E07C, 0x8013E194, fly());
        }
        WHEN(ProjectileState::end_with_effect, ProjectileState::end_without_effect) {
            if (main_state == ProjectileState::end_with_effect) {
                BLOCK(0x8013E19C, 4);
                CALL(resident_8003116C(end_effect, word(self->position()), end_effect_a2), 0x8013E1AC);
            }
            BLOCK(0x8013E1AC, 4);
            parent = self->parent();
            // The parent may be null. Otherwise its spawned_object is cleared before the record
            // goes to resident_8007A624, so that the parent does not keep pointing at a finished
            // child.
            if (parent) {
                BLOCK(0x8013E1BC, 1);
                parent->spawned_object() = nullptr;
            }
            JOIN(0x8013E1C0, 2);
            CALL(resident_8007A624(self), 0x8013E1C8);
        }
    finish:
        BLOCK(0x8013E1C8, 5);
        return frame.ret();
    }
}

/// Takes the variant, the parent, a position and, unless it is the arc variant, a direction. Returns the record, or 0.
Answer spawn_child_actor() {
    constexpr Frame frame{0x28, 0x10, s2, s3, s0, s4, ra, s1};
    constexpr Ref<Position> position{s0};
    constexpr Ref<Actor> parent{s3};
    constexpr Ref<ShortVector> direction{s4};
    constexpr Int variant_argument{s2}, variant{s1};
    constexpr Ref<Projectile> child{v0};

    ROUTINE(0x8013E284, 15) {
        frame.open();
        variant_argument = a0, parent = a1, position = a2, direction = a3;
        CALL(resident_actor_alloc_alt(2, 2, 0), 0x8013E2C0, 4);
        variant = variant_argument;
        // When no record is available, everything is skipped and the null child is returned as the
        // answer.
        if (child) {
            BLOCK(0x8013E2D0, 14);
            child->behaviour() = projectile_behaviour;
            child->parent() = parent;
            child->kind() = projectile_kind;
            child->variant() = variant;
            child->class_byte() = parent->class_byte();
            child->fine_x() = position->fine_x();
            JOIN(0x8013E308, 9);
            child->fine_y() = position->fine_y();
            child->fine_z() = position->fine_z();
            // Only the arc variant leaves direction unread, so its caller need not supply one.
            // arc_step sets the y velocity itself and does not use x or z.
            if (s16(variant) != arc_flight) {
                BLOCK(0x8013E32C, 33);
                // The products must fit the 16-bit velocity fields: a component of 655 gives
                // 32750, while 656 would give 32800 and no longer fit. A component of 100 gives
                // 5000, which move shifts left by 8 into 1280000 a step.
                child->velocity()->x() = velocity_factor * direction->x();
                child->velocity()->y() = velocity_factor * direction->y();
                child->velocity()->z() = velocity_factor * direction->z();
            }
            JOIN(0x8013E3B0, 1);
        }
        JOIN(0x8013E3B4, 8);
        return frame.ret(child);
    }
}

}  // namespace

BODY(stage_b, func_8013DECC, arc_step());
BODY(stage_b, func_8013DFE4, projectile_behaviour_body());
// These three leaves use the same helpers and fields as fly_straight, so a change to
// set_up_flight, has_time_left, move or end_flight alters both forms.
BODY(stage_b, func_8013E1DC, chain::dispatcher());
BODY(stage_b, func_8013E1FC, chain::set_up_and_count_down());
BODY(stage_b, func_8013E244, chain::position_step());
BODY(stage_b, func_8013E284, spawn_child_actor());
