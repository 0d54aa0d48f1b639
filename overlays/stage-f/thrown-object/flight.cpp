// The thrown object in the air: it swings by the angle of its parent's linked record until the parent throws it, then
// flies in straight lines with a ballistic vertical part to its target points and bounces twice more on the last, its
// spin halving at each later bounce, before it comes to rest.
#include "game/maths.h"
#include "game/resident.h"
#include "game/stage_objects.h"
#include "overlays/stage-f/thrown-object/thrown_object.h"

namespace stage_f::thrown_object {
namespace {

using stage_objects::a0_8;

/// Three halves of a target point, in the overlay's table of six-byte entries.
struct TargetPoint : Record {
    FIELD(s16, x, 0)
    FIELD(s16, y, 2)
    FIELD(s16, z, 4)
};

constexpr Address thrown_object_targets = 0x801361E4;
constexpr u32 target_size = 6;
constexpr Ptr<TargetPoint> target_0{thrown_object_targets}, target_2{thrown_object_targets + 2 * target_size};

enum : u8 { swinging, to_target_0, to_chosen_target, to_target_2 };
enum : u8 { taking_radius, swinging_on_arm };
enum : u8 { parent_waits, parent_swings, parent_throws };
// The landings on a target: the first landing, then a later landing per step, the flight ending at the last.
constexpr u8 first_bounce_step = 2, target_0_rest = 4, target_2_rest = 3;

/// The vertical speeds that the throw (to entry 0, or to the chosen entry), the throw on to entry 2, the first landing
/// and each later landing set.
constexpr s16 throw_to_0_vertical_speed = -0x3A00, throw_to_chosen_vertical_speed = -0x2800,
              throw_on_vertical_speed = -0x1400, first_landing_vertical_speed = -0x1400,
              later_landing_vertical_speed = -0xE00;
constexpr s16 throw_acceleration = 480, vertical_speed_clamp = 0x2800;
constexpr s16 throw_spin = 0x60, throw_to_0_speed = 0x740, throw_to_chosen_speed = 0x1000, onward_speed = 0x1800;
constexpr s16 landing_speed = 0x200;
constexpr s32 throw_a0 = 15, throw_a1 = 1;
// The values of progress byte 0x800BF9D6: 7 becomes 8 at the end of state 2's flight; at 8 states 2 and 3 skip
// their calls of resident_8006CBA8.
constexpr u8 flight_end_from = 7, flight_end_value = 8;

constexpr Ref<TargetPoint> target{s0};
constexpr Int dx{s1}, dz{s2};
constexpr Ref<ThrownObject> self{s3};
constexpr Ref<Parent> parent{s4};
constexpr Int one{s5};

// The moves of a flight frame.

void spin() {
    const Ptr<LinkedRecord> linked_record = self->linked_record();
    const u16 angle = linked_record->angle();
    linked_record->angle() = angle + u16(self->spin_rate());
}

/// A position word moved by the speed along one direction, read in that order.
s32 moved(s32 word, s16 speed, s16 direction) { return word + mul(speed, direction); }

void ahead() {
    {
        const s32 x = self->fine_x();
        const s16 speed = self->speed();
        self->fine_x() = moved(x, speed, self->direction_x());
    }
    const s32 z = self->fine_z();
    const s16 speed = self->speed();
    self->fine_z() = moved(z, speed, self->direction_z());
}

void climb() {
    const s32 y = self->fine_y();
    const s16 speed = self->speed();
    self->fine_y() = moved(y, speed, self->direction_y());
}

/// Adds the acceleration to the vertical speed; the answer is the new speed.
s16 gravity() {
    const s16 speed = self->vertical_speed_60();
    const s16 faster = s16(speed + self->vertical_acceleration());
    self->vertical_speed_60() = faster;
    return faster;
}

void gravity_with_clamp() {
    if (gravity() > vertical_speed_clamp) self->vertical_speed_60() = vertical_speed_clamp;
}

void fall() {
    const s32 y = self->fine_y();
    self->fine_y() = y + s32(self->vertical_speed_60()) * 256;
}

bool reached_height(Ptr<TargetPoint> point) {
    const s16 y = self->y();
    return y >= point->y();
}

/// Whether the target's x is below the object's x half: the target's x is read first.
bool target_x_below(Ptr<TargetPoint> point) {
    const s16 target_x = point->x();
    return target_x < self->x();
}

/// A later landing on entry 0 or entry 2: the y half on the target's, the vertical speed set and the spin halved.
void rebound(Ptr<TargetPoint> point) {
    self->y() = point->y();
    self->vertical_speed_60() = later_landing_vertical_speed;
    self->flight_sub_state() = self->flight_sub_state() + 1;
    self->spin_rate() = self->spin_rate() >> 1;
}

void come_to_rest() {
    self->kind_active_byte() = one;
    self->flight_state() = 0;
    self->mode() = resting;
}

/// Aims the flight at the target in s0 from where the object stands: the heading and the horizontal direction, and
/// the elevation from the distance.
Answer aim() {
    SECTION(0x8012B638) {
        dz = target->z();
        dz = s16(dz - self->z());
        dx = target->x();
        dx = s16(dx - self->x());
        CALL(resident_atan2(dz, dx), 0x8012B638, 5);
        v0 = -s32(v0);
        self->heading() = v0;
        CALL(resident_cos(s16(v0)), 0x8012B64C, 4);
        self->direction_x() = v0 >> 4;
        CALL(resident_sin(self->heading()), 0x8012B65C, 11);
        self->direction_z() = -s32(v0) >> 4;
        {
            const s32 dx_squared = mul(dx, dx);
            a0 = dx_squared + mul(dz, dz);
        }
        CALL(resident_isqrt(a0), 0x8012B688, 8);
        a0 = target->y();
        CALL(resident_atan2(s16(a0 - self->y()), s16(v0)), 0x8012B6A8, 2);
        CALL(resident_sin(-s32(v0)), 0x8012B6B0, 3);
        self->direction_y() = -s32(v0) >> 4;
        return done();
    }
}

Answer swing_and_fly() {
    constexpr Frame frame{48, 16, s0, s1, s2, s3, s4, s5, ra};
    constexpr Int state{v1}, step{v1};
    // The angle of the parent's linked record and the swing radius, read once and held across the two calls that place
    // the object.
    constexpr Int swing_angle{s0}, radius{s1};

    ROUTINE(0x8012B49C, 13) {
        frame.open();
        self = a0;
        state = self->flight_state();
        parent = self->parent();
        one = 1;
        if (state == one) goto target_0_flight;
        BLOCK(0x8012B4D0, 3);
        if (u32(state) < 2) goto swing;
        BLOCK(0x8012B4DC, 3);
        if (state == to_chosen_target) goto chosen_target_flight;
        BLOCK(0x8012B4E8, 3);
        if (state == to_target_2) goto target_2_flight;
        BLOCK(0x8012B4F4, 2);
        goto finish;

        // The swing: the radius first, then the angle of the parent's linked record places the object on its circle
        // until the throw.
    swing:
        BLOCK(0x8012B4FC, 5);
        CALL(resident_8007778C(self), 0x8012B510, 3);
        step = self->flight_sub_state();
        if (step == taking_radius) goto take_radius;
        BLOCK(0x8012B51C, 2);
        if (step == one) goto on_arm;
        BLOCK(0x8012B524, 2);
        goto finish;
    take_radius:
        BLOCK(0x8012B52C, 8);
        {
            const s16 parent_z = parent->z();
            self->swing_radius() = parent_z - self->z();
        }
        self->flight_sub_state() = self->flight_sub_state() + 1;
        goto finish;
    on_arm:
        BLOCK(0x8012B54C, 3);
        if (parent->state() == parent_waits) goto finish;
        BLOCK(0x8012B558, 7);
        swing_angle = s16(parent->linked_record_C4()->angle());
        radius = self->swing_radius();
        CALL(resident_sin(swing_angle), 0x8012B574, 12);
        {
            const u16 parent_y = parent->y();
            const u16 centre_y = parent_y - u16(self->swing_centre_offset());
            self->y() = centre_y - fixed_mul(radius, v0);
        }
        CALL(resident_cos(swing_angle), 0x8012B5A4, 12);
        self->z() = u16(parent->z()) - fixed_mul(radius, v0);
        if (u32(parent->state()) < parent_throws) goto finish;
        BLOCK(0x8012B5D4, 4);
        CALL(resident_80074590(throw_a0, 0, 0), 0x8012B5E4, 21);
        target = thrown_object_targets + parent->target_index() * target_size;
        RUN(0x8012B638, 0x8012B6B0, aim());
        JOIN(0x8012B6BC, 3);
        if (parent->target_index() != 0) goto throw_to_chosen;
        BLOCK(0x8012B6C8, 10);
        self->vertical_speed_60() = throw_to_0_vertical_speed;
        self->vertical_acceleration() = throw_acceleration;
        self->spin_rate() = throw_spin;
        self->speed() = throw_to_0_speed;
        self->flight_state() = one;
        goto thrown;
    throw_to_chosen:
        BLOCK(0x8012B6F0, 10);
        self->vertical_speed_60() = throw_to_chosen_vertical_speed;
        self->vertical_acceleration() = throw_acceleration;
        self->spin_rate() = throw_spin;
        self->speed() = throw_to_chosen_speed;
        self->flight_state() = to_chosen_target;
    thrown:
        JOIN(0x8012B718, 3);
        CALL(resident_80042354(1, throw_a1), 0x8012B724, 2);
        CALL(resident_8006E1C0(a0_8), 0x8012B72C, 2);
        CALL(resident_8006CBA8(self->position()), 0x8012B734, 2);
        self->flight_sub_state() = 0;
        goto finish;

        // To entry 0: the horizontal flight until x reaches it, the first landing on it, then two more.
    target_0_flight:
        BLOCK(0x8012B73C, 3);
        self->byte_01() = one;
        CALL(resident_80077EFC(self), 0x8012B748, 3);
        step = self->flight_sub_state();
        if (step == one) goto target_0_arc;
        BLOCK(0x8012B754, 2);
        if (u32(step) < 2) goto horizontal_flight;
        BLOCK(0x8012B75C, 2);
        if (u32(step) < 4) goto target_0_bounces;
        BLOCK(0x8012B764, 2);
        goto tail_a;
    horizontal_flight:
        BLOCK(0x8012B76C, 19);
        ahead();
        if (target_x_below(target_0)) goto target_0_arc;
        BLOCK(0x8012B7B8, 6);
        self->x() = target_0->x();
        self->z() = target_0->z();
        self->flight_sub_state() = self->flight_sub_state() + 1;
    target_0_arc:
        JOIN(0x8012B7D0, 20);
        spin();
        climb();
        gravity_with_clamp();
        fall();
        if (self->vertical_speed_60() < 0) goto tail_a;
        BLOCK(0x8012B840, 4);
        if (!reached_height(target_0)) goto tail_a;
        BLOCK(0x8012B850, 9);
        self->vertical_speed_60() = first_landing_vertical_speed;
        self->speed() = landing_speed;
        self->y() = target_0->y();
        self->flight_sub_state() = first_bounce_step;
        goto tail_a;
    target_0_bounces:
        BLOCK(0x8012B874, 36);
        spin();
        gravity();
        fall();
        ahead();
        if (self->vertical_speed_60() < 0) goto tail_a;
        BLOCK(0x8012B904, 4);
        if (!reached_height(target_0)) goto tail_a;
        BLOCK(0x8012B914, 17);
        rebound(target_0);
        if (self->flight_sub_state() != target_0_rest) goto tail_a;
        BLOCK(0x8012B958, 11);
        CALL(resident_8006E1E4(), 0x8012B984, 2);
        CALL(resident_80042310(), 0x8012B98C, 4);
        come_to_rest();
        goto tail_a;

        // To the parent's chosen entry, from where the object is thrown on to entry 2.
    chosen_target_flight:
        BLOCK(0x8012B99C, 4);
        self->byte_01() = one;
        CALL(resident_80077EFC(self), 0x8012B9AC, 44);
        spin();
        ahead();
        gravity();
        climb();
        fall();
        target = thrown_object_targets + parent->target_index() * target_size;
        if (target_x_below(target)) goto tail_b;
        BLOCK(0x8012BA5C, 4);
        if (progress_800BF9D6 != flight_end_from) goto thrown_on;
        BLOCK(0x8012BA6C, 3);
        progress_800BF9D6 = flight_end_value;
    thrown_on:
        JOIN(0x8012BA78, 37);
        self->x() = target->x();
        self->z() = target->z();
        target = target_2;
        RUN(0x8012BB0C, 0x8012BB84, aim());
        JOIN(0x8012BB90, 9);
        self->vertical_speed_60() = throw_on_vertical_speed;
        self->vertical_acceleration() = throw_acceleration;
        self->speed() = onward_speed;
        self->flight_state() = self->flight_state() + 1;
        goto tail_b;

        // To entry 2: the first landing on it, then two more, with the height alone deciding each landing.
    target_2_flight:
        BLOCK(0x8012BBB4, 3);
        self->byte_01() = one;
        CALL(resident_80077EFC(self), 0x8012BBC0, 3);
        step = self->flight_sub_state();
        if (step == 0) goto target_2_arc;
        BLOCK(0x8012BBCC, 2);
        if (u32(step) < 3) goto target_2_bounces;
        BLOCK(0x8012BBD4, 2);
        goto tail_b;
    target_2_arc:
        BLOCK(0x8012BBDC, 31);
        spin();
        ahead();
        climb();
        gravity_with_clamp();
        fall();
        if (!reached_height(target_2)) goto tail_b;
        BLOCK(0x8012BC84, 8);
        self->vertical_speed_60() = first_landing_vertical_speed;
        self->y() = target_2->y();
        self->speed() = landing_speed;
        self->flight_sub_state() = 1;
        goto tail_b;
    target_2_bounces:
        BLOCK(0x8012BCA4, 28);
        spin();
        ahead();
        gravity();
        fall();
        if (!reached_height(target_2)) goto tail_b;
        BLOCK(0x8012BD24, 12);
        rebound(target_2);
        if (self->flight_sub_state() != target_2_rest) goto tail_b;
        BLOCK(0x8012BD54, 4);
        if (progress_800BF9D6 == flight_end_value) goto target_2_rest_reached;
        BLOCK(0x8012BDA8, 2);
        CALL(resident_8006E1E4(), 0x8012BDB0, 2);
        CALL(resident_80042310(), 0x8012BDB8);
    target_2_rest_reached:
        BLOCK(0x8012BDB8, 3);
        come_to_rest();

        // Tails A and B: the object's position goes to resident_8006CBA8, in states 2 and 3 only while progress
        // byte 0x800BF9D6 is not 8.
    tail_b:
        JOIN(0x8012BDC4, 4);
        if (progress_800BF9D6 == flight_end_value) goto finish;
    tail_a:
        BLOCK(0x8012BDD4, 4);
        CALL(resident_8006CBA8(self->position()), 0x8012BDE4);
    finish:
        BLOCK(0x8012BDE4, 9);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f::thrown_object

BODY(stage_f, func_8012B49C, stage_f::thrown_object::swing_and_fly());
