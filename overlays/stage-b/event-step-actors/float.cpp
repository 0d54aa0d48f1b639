// The float actor: its behaviour routine with the set-up, the waiting and the handed-over states, and the workers of
// sub-types 0 and 1, which climb from a home point and then swing on an arc about it.
#include "overlays/stage-b/event-step-actors/event_step_actors.h"

namespace stage_b::event_step_actors {
namespace {

constexpr int value_16 = 16, value_32 = 32, call_23 = 23, step_table_length = 7;
// y decreases upwards, so a climb subtracts 12 per call until it reaches -11126. With 4096 units
// to a turn, a sway step of 64 completes one sway in 64 calls.
constexpr int climb_end_y = -11126, y_drop = 12, sway_step = 64, sine_scale = 6;
constexpr int scale_7168 = 7168, growth = 256, swing_limit = 32;

constexpr Table<u32> step_table{0x8010A3A0};
// climb and swing are the addresses of climb_body and swing_body, and must match the BODY lines at
// the end of the file.
constexpr Routine climb{0x80137870}, swing{0x801379F0}, run_sub_type_2{0x80137BDC}, run_sub_type_3{0x80137FC8};

constexpr Frame small_frame{24, 16, s0, ra}, frame{32, 16, s0, s1, ra};
constexpr Ref<FloatActor> self{s0};
constexpr Int test_answer{v0};

// ---- in the air ----

Call call_800778E4() { return resident_800778E4(self, s16(ref_position->y() - self->y())); }

/// The fractions stay.
void return_to_home_x_z() {
    // The integer halves go back to the home point before each new offset is added. Without this
    // the offsets would pile up from call to call and carry the float away.
    self->x() = self->home()->x();
    self->z() = self->home()->z();
}

void start_climb() {
    self->byte_5E() = 1;
    self->angle() = 0;
    // The scale starts at 0 and grow_scale brings it up by 256 per call, reaching 7168 after 28
    // calls.
    set_xyz_halves(self->scale(), 0);
    self->part_record()->half_38() = 2048;
    self->part_record()->half_3A() = 2048;
    self->part_record()->half_3C() = 2048;
}

/// Each product reads the direction, then the sway factor that was just stored, then the position.
void sway_along_direction(s32 s) {
    // The factor is stored in a signed half. With a sine peaking at 4096 it reaches 24576, which
    // fits; a sine_scale of 8 would give 32768 and wrap.
    self->sway_factor() = s * sine_scale;
    s32 direction = self->sway_direction_x();
    s32 sway = self->sway_factor();
    self->fine_x() += mul(direction, sway);
    self->angle() += sway_step;
    direction = self->sway_direction_z();
    sway = self->sway_factor();
    self->fine_z() += mul(direction, sway);
}

/// y is held at the climb's end; the swing takes over once the sway angle ends a whole turn.
void hold_at_climb_end() {
    if (self->y() > climb_end_y) return;
    // The climb goes on subtracting 12 on later calls, so y is clamped again each time while the
    // sway finishes: -11126 becomes -11138 and is put back.
    self->y() = climb_end_y;
    // The angle has already been advanced for the next call. A zero here means the next sine would
    // be 0, so the handover happens as the float comes back to its centre line.
    if (self->angle() & angle_mask) return;
    self->sub_type() = swinging_float;
    // Step 0 is the swing's start, which sets its own scale, sizes and angle. The dispatcher reads
    // the new sub_type on the next call.
    self->worker_step() = 0;
}

void grow_scale() {
    // Only the first half is tested for all three, which works because they start equal and grow
    // together.
    if (self->first_scale() >= scale_7168) return;
    self->scale_x() += growth;
    self->scale_y() += growth;
    self->scale_z() += growth;
}

Answer climb_body() {
    enum { start, climbing };
    constexpr Int theta{a0};

    ROUTINE(0x80137870, 10) {
        small_frame.open();
        self = a0;
        SELECT(self->worker_step())
        WHEN(start) {
            BLOCK(0x801378A0, 16);
            self->worker_step() = climbing;
            start_climb();
            // The start does not use up a call: the first climbing step is taken at once.
            goto climbing_step;
        }
        WHEN(climbing) {
        climbing_step:
            JOIN(0x801378E0, 8);
            theta = self->angle();
            self->y() -= y_drop;
            return_to_home_x_z();
            CALL(resident_sin(theta), 0x80137900, 40);
            sway_along_direction(v0);
            hold_at_climb_end();
            grow_scale();
        }
        BLOCK(0x801379BC, 7);
        CALL(call_800778E4(), 0x801379D8, 2);
        CALL(resident_80051844(self), 0x801379E0, 4);
        return small_frame.ret();
    }
}

// The angle goes from 0 up to 32, down to -32 and back to 0, which takes 32 + 64 + 32 = 128 calls.
// The start falls through to the first step, so the first call already swings with an angle of 1.
void advance_swing() {
    enum { start, swinging_out, swinging_back, swinging_in };

    switch (word(self->worker_step())) {
        case start:
            set_xyz_halves(self->scale(), scale_7168);
            self->size_value_80() = 80;
            self->size_value_82() = 160;
            self->size_value_84() = 160;
            self->worker_step() = swinging_out;
            self->byte_5E() = 0;
            self->angle() = 0;
            self->size_value_86() = 174;
            [[fallthrough]];
        case swinging_out:
            if (++self->angle() >= swing_limit) ++self->worker_step();
            break;
        case swinging_back:
            if (--self->angle() <= -swing_limit) ++self->worker_step();
            break;
        case swinging_in:
            if (++self->angle() >= 0) self->worker_step() = swinging_out;
            break;
    }
}

void offset_along_direction(s32 t) {
    self->fine_x() += mul(self->sway_direction_x(), t);
    self->fine_z() += mul(self->sway_direction_z(), t);
    self->part_record()->half_0C() = -self->angle();
}

/// The swing on an arc about the home point.
Answer swing_body() {
    constexpr Int d{s1};

    ROUTINE(0x801379F0, 24) {
        frame.open();
        self = a0;
        advance_swing();
        BLOCK(0x80137AF8, 8);
        self->y() = self->home()->y();
        // d is the arm of the arc, from the home height to the climb's end. It is kept in s1
        // because it is needed after both the cosine and the sine call.
        d = climb_end_y - self->home()->y();
        CALL(resident_cos(self->angle()), 0x80137B18, 12);
        return_to_home_x_z();
        // The shift turns a product with a 4096-based cosine into 16.16. With home y at -10126, d
        // is -1000; at angle 0, 4096 * -1000 << 4 is -1000 whole units, so y is -11126. The arc
        // thus passes through the point where the climb held the float.
        self->fine_y() += mul(v0, d) << 4;
        CALL(resident_sin(self->angle()), 0x80137B48, 28);
        // Shifted down by 4, the product lets a direction half of 256 carry the full offset, since
        // (4096 * d >> 4) * 256 is d in 16.16.
        offset_along_direction(mul(v0, d) >> 4);
        CALL(call_800778E4(), 0x80137BB8, 2);
        if (test_answer) {
            BLOCK(0x80137BC0, 2);
            CALL(resident_80051844(self), 0x80137BC8);
        }
        BLOCK(0x80137BC8, 5);
        return frame.ret();
    }
}

// ---- its life ----

/// It writes through the record that resident_8007AAE8 answers without a test. RUN(first, first + 0x84, ...).
Answer set_up_part_record() {
    SECTION(0) {
        CALL(resident_8007AAE8(), 0x00, 33);
        // The pointer is stored first because the writes below go through it. start_climb later
        // replaces the three halves of 4096 with 2048.
        self->part_record() = v0;
        self->part_record()->half_06() = -1;
        self->part_record()->half_00() = 0;
        self->part_record()->half_02() = 0;
        self->part_record()->half_04() = 0;
        self->part_record()->half_08() = 0;
        self->part_record()->half_0A() = 1024;
        self->part_record()->half_0C() = 0;
        self->part_record()->half_38() = 4096;
        self->part_record()->half_3A() = 4096;
        self->part_record()->half_3C() = 4096;
        CALL(resident_80051B04(self->part_record(), set_up_argument, value_32), 0x84, 3);
        v0 = 2;
        self->byte_08() = v0;
        self->byte_09() = v0;
        return done();
    }
}

Answer set_up() {
    SECTION(0x80138198) {
        BLOCK(0x80138198, 3);
        CALL(resident_80051B70(self, set_up_argument, value_16), 0x801381A4, 2);
        // A nonzero answer returns with main_state unchanged, so the next call repeats the set-up.
        if (v0) return done();
        BLOCK(0x801381AC, 17);
        set_size_values(self, 60, 120, 110, 124);
        self->byte_5E() = 0;
        self->byte_0B() = 0;
        clear_rotation(self);
        ++self->main_state();
        if (self->sub_type() < sub_type_2_float) {
            BLOCK(0x801381F0, 9);
            self->kind_active_byte() = ActorFlag::bit_0x01;
            // The home point is taken from the position at set-up. Both the climb and the swing
            // place the float from it on each call, so moving the actor later means moving home
            // too.
            self->home()->x() = self->x();
            self->home()->y() = self->y();
            self->home()->z() = self->z();
            RUN(0x80138214, 0x80138298, set_up_part_record());
        }
        JOIN(0x801382A4, 2);
        CALL(resident_8004766C(self), 0x801382AC, 2);
        CALL(resident_80049760(self), 0x801382B4, 4);
        self->heading() = scratch_1F8001A0;
        return done();
    }
}

/// With main_actor's +0x16E at 0 the check does nothing. RUN(first, first + 0x1C, ...).
Answer finishing_check() {
    SECTION(0) {
        if (!(v0 = main_actor->half_16E())) return done();
        BLOCK(0x00, 3);
        CALL(resident_8004D4C4(value_46, 1), 0x0C, 2);
        CALL(resident_8004B0D8(self), 0x14, 2);
        CALL(resident_80040C00(call_23), 0x1C, 2);
        // The new main state takes effect on the float's next call, which goes to the handed-over
        // branch.
        self->main_state() = v0 = float_handed_over;
        return done();
    }
}

Answer float_behaviour() {
    constexpr Int step{v1};

    ROUTINE(0x80138140, 12) {
        frame.open();
        self = a0;
        SELECT(self->main_state())
        WHEN(float_set_up) RUN(0x80138198, 0x801382B4, set_up());
        WHEN(float_running) {
            BLOCK(0x801382C4, 10);
            SELECT(self->sub_type())
            WHEN(climbing_float) CALL(climb(self), 0x80138310, 2);
            WHEN(swinging_float) CALL(swing(self), 0x80138320, 2);
            WHEN(sub_type_2_float) CALL(run_sub_type_2(self), 0x80138330, 2);
            WHEN(sub_type_3_float) CALL(run_sub_type_3(self), 0x80138340, 2);
        }
        WHEN(float_waiting) {
            BLOCK(0x80138348, 2);
            CALL(resident_8007778C(self), 0x80138350, 2);
            if (test_answer) {
                BLOCK(0x80138358, 2);
                CALL(resident_80051844(self), 0x80138360);
            }
            BLOCK(0x80138360, 12);
            // The bound protects the seven-entry table. A larger step runs nothing further and
            // goes to the common exit.
            if ((step = self->worker_step()) < step_table_length) {
                JUMP(step_table[step])
                CASE(0x80138390, 5) RUN(0x801383A4, 0x801383C0, finishing_check());
                // This is the address of the common exit, so table entries that hold it do nothing
                // in this state.
                ALSO(0x801383D4);
                END_JUMP
            }
        }
        WHEN(float_handed_over) {
            BLOCK(0x801383CC, 2);
            CALL(resident_8007A624(self), 0x801383D4);
        }
        BLOCK(0x801383D4, 5);
        return frame.ret();
    }
}

// Runs the same check as the waiting state, but as a routine with its own frame, so a caller needs
// to pass only the actor.
Answer finishing_check_step() {
    ROUTINE(0x801383E8, 7) {
        small_frame.open();
        self = a0;
        RUN(0x80138404, 0x80138420, finishing_check());
        JOIN(0x80138428, 4);
        return small_frame.ret();
    }
}

Answer part_record_step() {
    ROUTINE(0x80138438, 5) {
        small_frame.open();
        self = a0;
        RUN(0x8013844C, 0x801384D0, set_up_part_record());
        JOIN(0x801384DC, 4);
        return small_frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::event_step_actors

BODY(stage_b, func_80137870, event_step_actors::climb_body());
BODY(stage_b, func_801379F0, event_step_actors::swing_body());
BODY(stage_b, func_80138140, event_step_actors::float_behaviour());
BODY(stage_b, func_801383E8, event_step_actors::finishing_check_step());
BODY(stage_b, func_80138438, event_step_actors::part_record_step());
