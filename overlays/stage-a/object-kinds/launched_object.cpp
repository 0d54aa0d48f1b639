// The launched object: variant 0 moves along its heading at a fixed speed, the variants from 1 also along a vertical
// arc.
#include "overlays/stage-a/object-kinds/object_record.h"

namespace {

using namespace stage_a_objects;

// Spawns an object that flies forward from a given point until a test ends it. The spawner fills a
// new record from the spawning one and installs the behaviour routine, which is then driven by the
// main state byte. Set-up chooses speed, arc and heading factors once, and flight starts in the
// same run using those stored values. Flight ends quietly when the first resident test answers 0,
// or with the burst when the later one answers nonzero; both mark the record as removed, and the
// next run makes the release call.
struct LaunchedObject : ObjectRecord {
    // Passes still to wait before moving: with 3, three passes only count down and the fourth
    // moves.
    FIELD(u8, delay, 0x2B)
    FIELD(s16, x_step_factor, 0x48)
    FIELD(s16, z_step_factor, 0x4C)
    FIELD(s16, gravity, 0x50)
    FIELD(u8, counter_60, 0x60)
};

enum Variant { variant_0, variant_1, variant_2, variant_3 };

/// Values of its byte +4 beside the set-up; other values return at once.
struct LaunchedState {
    // With end_now the burst and the release call happen in the same run; a flight that ends in
    // fly leaves the release call to the next run.
    enum : u8 { flying = 1, end_now, removed };
};

constexpr int byte_02_value = 91, set_up_argument = 21, set_up_second_argument = 3, variant_0_resource = 22;
constexpr int variant_0_speed = 11520, variant_0_half_58 = 3834, arc_speed = 12032;
// The counter goes 40, 80, 120, 160, 200 and returns to 0 on reaching 240, a cycle of six passes.
// The sum of 240 still fits the u8 field.
constexpr int counter_step = 40, counter_limit = 240, burst_value = 2310;  // the burst's first argument
constexpr Routine launched_object_behaviour_routine{0x8012E274}, draw_fixed_model{0x8011B654};

constexpr Ref<LaunchedObject> self{s0};

/// Takes a variant, the spawning record and a point. Answers the launched object, or 0.
Answer spawn_launched_object_body() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<ShortVector> point{s0};
    constexpr Ref<Actor> spawning{s1}, spawned{v0};
    constexpr Int variant{s2};

    ROUTINE(0x8012E61C, 12) {
        frame.open();
        // The arguments move to saved registers first, because the allocation call needs a0 to a2
        // for its own arguments.
        variant = a0, spawning = a1, point = a2;
        CALL(resident_actor_alloc_alt(1, 2, 0), 0x8012E64C, 3);
        // When no record is free nothing is written, and the 0 left in v0 is the answer to the
        // caller.
        if (spawned) {
            BLOCK(0x8012E658, 22);
            spawned->behaviour() = launched_object_behaviour_routine;
            spawned->parent() = spawning;
            spawned->byte_02() = byte_02_value;
            spawned->variant() = variant;
            spawned->byte_2A() = spawning->byte_2A();
            spawned->x() = point->x();
            spawned->y() = point->y();
            spawned->z() = point->z();
            // The heading comes from the spawning record, though the position comes from the
            // point, so the two can differ in place but not in direction.
            spawned->heading() = spawning->heading();
        } else {
            BLOCK(0x8012E6B0, 1);
        }
        JOIN(0x8012E6B4, 6);
        return frame.ret();
    }
}

// A negative vertical velocity lowers y at first, and the positive gravity then turns it round.
// Variant 1 starts at -228 and gains 16 a pass, so its velocity first turns positive on pass 15,
// at 12.
void launch(s32 speed, s32 vertical_velocity) {
    self->speed() = speed;
    self->vertical_velocity_4A() = vertical_velocity;
}

/// An unknown variant keeps what its record held.
Answer choose_arc() {
    constexpr Int variant{v1}, gravity{v0};

    SECTION(0x8012E380) {
        // A variant outside 0 to 3 returns before the gravity is stored, so speed, vertical
        // velocity and gravity all stay untouched.
        variant = self->variant();
        PASS(0x8012E380, 3, variant != variant_1);
        PASS(0x8012E38C, 2, variant < variant_1);
        PASS(0x8012E394, 2, variant < variant_0);
        PASS(0x8012E39C, 2, variant > variant_1);
        PASS(0x8012E3A4, 3, variant > variant_2);
        PASS(0x8012E3B0, 2, variant > variant_3);
        SELECT(variant)
        WHEN(variant_0) {
            BLOCK(0x8012E3B8, 6);
            // This value stays for the whole flight, since fly rewrites the field only for the
            // other variants.
            self->half_58() = variant_0_half_58;
            launch(variant_0_speed, 0);
            gravity = 0;
        }
        WHEN(variant_1) {
            BLOCK(0x8012E3D0, 6);
            launch(arc_speed, -228);
            gravity = 16;
        }
        WHEN(variant_2) {
            BLOCK(0x8012E3E8, 5);
            launch(arc_speed, -682);
            gravity = 48;
        }
        WHEN(variant_3) {
            BLOCK(0x8012E3FC, 4);
            launch(arc_speed, -1364);
            gravity = 80;
        }
        else return done();
        JOIN(0x8012E40C, 1);
        self->gravity() = gravity;
        return done();
    }
}

/// Answers whether it is ready to fly.
Answer set_up() {
    constexpr Int set_up_refused{v0}, cosine{v0}, sine{v0};

    SECTION(0x8012E2D0) {
        BLOCK(0x8012E2D0, 4);
        self->kind_active_byte() = ActorFlag::bit_0x01;
        // Variants other than 0 get a draw routine and fixed sizes directly. Variant 0 depends on
        // a resident set-up call that can refuse, in which case the state remains at set-up and
        // the next run tries again.
        if (self->variant() != variant_0) {
            BLOCK(0x8012E2E0, 15);
            self->half_82() = 50;
            self->half_86() = 50;
            self->byte_0B() = byte_0B_value;
            self->word_18() = draw_fixed_model;
            self->half_80() = 25;
            self->half_84() = 25;
            self->counter_60() = 0;
            self->half_42() = 30;
        } else {
            BLOCK(0x8012E31C, 4);
            CALL(resident_80051B70(self, set_up_argument, set_up_second_argument), 0x8012E32C, 2);
            if (set_up_refused) return done(false);
            BLOCK(0x8012E334, 15);
            self->resource() = resource_ptr_table[variant_0_resource];
            // This is a relative change, so it must happen once per object; it sits after the
            // refusal check so that repeated tries do not add up.
            self->linked_record_C0(0)->half_00() -= 50;  // the linked record's first halfword
            set_halves_80_to_86(self, 50, 100, 15, 55);
        }
        JOIN(0x8012E370, 4);
        self->half_54() = 0;
        RUN(0x8012E380, 0x8012E40C, choose_arc());
        JOIN(0x8012E410, 3);
        CALL(resident_cos(self->heading()), 0x8012E41C, 4);
        // A cosine of 4096 gives a factor of 256; at variant 0's speed of 11520 that adds 2949120,
        // or 45 * 65536, to fine_x each pass.
        self->x_step_factor() = cosine >> 4;
        CALL(resident_sin(self->heading()), 0x8012E42C, 6);
        // The sine is negated before the shift, which matters for rounding: a sine of 8 gives -1
        // here, while shifting first would give 0.
        self->z_step_factor() = -sine >> 4;
        self->delay() = 0;
        self->main_state() = LaunchedState::flying;
        return done(true);
    }
}

void end_flight() {
    self->kind_active_byte() = ActorFlag::flag_0x02;
    self->main_state() = LaunchedState::removed;
}

/// Ends the flight; a variant other than 0 makes the burst. Its last call returns to the block after it, at first +
/// 0x38.
Answer end_flight_with_burst() {
    // Block addresses are offsets from the section's start, because both fly and the behaviour
    // routine run this sequence at different places.
    SECTION(0) {
        BLOCK(0x00, 5);
        // Comes before the variant check, so variant 0 is also marked as removed although it makes
        // no burst.
        end_flight();
        if (self->variant() == variant_0) return done();
        BLOCK(0x14, 5);
        CALL(resident_800313A0(burst_value, self->position(), -30, self->halves_54()), 0x28, 4);
        return leave_to_callee(resident_80074590(136, 25, -50), 0x38);
    }
}

Answer fly() {
    constexpr Int test_answer{v0}, end_answer{v0}, delay{v0}, x_step{a1};

    SECTION(0x8012E444) {
        JOIN(0x8012E444, 5);
        // While the gate byte is nonzero the object hangs still: neither the delay nor the
        // position changes, and the test's answer is ignored.
        if (object_gate_byte) goto call_8007778C;
        BLOCK(0x8012E458, 4);
        if ((delay = self->delay())) {
            BLOCK(0x8012E468, 1);
            self->delay() = delay - 1;
        call_8007778C:
            JOIN(0x8012E46C, 2);
            CALL(resident_8007778C(self), 0x8012E474, 2);
            return done();
        }
        BLOCK(0x8012E47C, 4);
        if (self->variant() != variant_0) {
            BLOCK(0x8012E48C, 14);
            // Gravity is added before y moves, so the first step already uses the new velocity:
            // variant 1 goes from -228 to -212, which moves y by -14 and sets half_58 to -106.
            self->vertical_velocity_4A() += self->gravity();
            self->y() += self->vertical_velocity_4A() >> 4;
            self->half_58() = self->vertical_velocity_4A() >> 1;
        }
        JOIN(0x8012E4C4, 17);
        {
            // The speed is read before each factor.
            const s16 speed = self->speed();
            x_step = mul(speed, self->x_step_factor());  // a1 still holds it for resident_8004766C
        }
        self->fine_x() += x_step;
        {
            const s16 speed = self->speed();
            self->fine_z() += mul(speed, self->z_step_factor());
        }
        CALL(resident_8007778C(self), 0x8012E508, 2);
        // An answer of 0 ends the flight without a burst, even for the variants that have one.
        if (!test_answer) {
            BLOCK(0x8012E510, 4);
            end_flight();
            return done();
        }
        BLOCK(0x8012E520, 2);
        CALL(resident_8004766C(self), 0x8012E528, 4);
        CALL(resident_800495DC(self, 0, 0), 0x8012E538, 2);
        if (end_answer) {
            RUN(0x8012E540, 0x8012E568, end_flight_with_burst());
            BLOCK(0x8012E578, 2);
            return done();
        }
        BLOCK(0x8012E580, 4);
        if (self->variant() == variant_0) {
            BLOCK(0x8012E5B8, 2);
            CALL(resident_800517F8(self), 0x8012E5C0, 2);
            return done();
        }
        IF (AT(0x8012E590, 8, (self->counter_60() += counter_step) >= counter_limit)) {
            BLOCK(0x8012E5B0, 2);
            self->counter_60() = 0;
        }
        return done();
    }
}

Answer launched_object_behaviour() {
    constexpr Frame frame{40, 24, s0, s1, ra};
    constexpr Int main_state{v1};

    ROUTINE(0x8012E274, 9) {
        frame.open();
        self = a0;
        s1 = self->counter_60().address;
        main_state = self->main_state();
        RUN(0x8012E298, 0x8012E2C8, section::pass_long_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up, LaunchedState::flying) {
            // Set-up falls through into flight, so a new object moves in its first run unless the
            // gate byte holds it or its set-up was refused.
            if (main_state == Life::set_up) {
                RUN(0x8012E2D0, 0x8012E42C, set_up());
                if (!passed()) goto finish;
            }
            RUN(0x8012E444, 0x8012E5C0, fly());
        }
        WHEN(LaunchedState::end_now, LaunchedState::removed) {
            if (main_state == LaunchedState::end_now) RUN(0x8012E5C8, 0x8012E5F0, end_flight_with_burst());
            BLOCK(0x8012E600, 2);
            CALL(resident_8007A624(self), 0x8012E608);
        }
    finish:
        BLOCK(0x8012E608, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8012E274, launched_object_behaviour());
BODY(stage_a, func_8012E61C, spawn_launched_object_body());
