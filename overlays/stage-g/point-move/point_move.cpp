// The move to a point in three phases, one frame a call. Phase 0 measures the distance to the target and cuts it into
// frames by the distance per frame, phase 1 may turn the object toward it, and in phase 2 its x and z move onto the
// point while a vertical velocity grows until the contact probe reports contact. The answer is 1 once it has arrived,
// and on later calls while the remaining fraction stays 0.
#include "game/game.h"
#include "game/resident.h"
#include "game/services.h"
#include "game/stage-f/support.h"
#include "game/stage-g/objects.h"

namespace stage_g::point_move {
namespace {

struct PointMoveObject : Actor {
    FIELD(s16, remaining_fraction, 0x44)  // 4096 when measured, down to 0 on arrival; also the speed of the step ahead
    FIELD(s16, difference_x, 0x48)
    FIELD(s16, difference_z, 0x4C)
    FIELD(s16, vertical_velocity, 0x50)  // 8.8
    FIELD(s16, frame_step, 0x64)         // the distance per frame in its high byte, then the frame count, then the step
    FIELD(s16, turn_target, 0x66)
    FIELD(s16, half_6A, 0x6A)  // handed, with the address of +0x68, to the call of every frame before arrival
    FIELD(Ptr<PointRecord>, point, 0x6C)
    FIELD(u16, half_72, 0x72)  // low 12 bits
    FIELD(u16, target_x, 0x74)
    FIELD(u16, target_z, 0x76)
};

enum : u8 { measuring, turning, moving };
enum : s16 { no_turn = 0, turn_first = 1, face_at_once = -1 };

constexpr s32 full_fraction = 4096, default_distance = 10, call_80041768_a2 = 4, call_80041438_a2 = 256;
constexpr s32 velocity_step = 0x800, velocity_limit = 0x3000, contact_call_above = 0x2800;
constexpr s32 call_80074590_a0 = 3;
constexpr u8 no_arrival_call = 0xFF;

constexpr Ref<PointMoveObject> self{s0};
constexpr Ref<PointRecord> point{s2};
constexpr Int frame_distance{s1}, point_mode_bits{s3}, one{s4};

s16 point_mode() { return s16(point_mode_bits); }

/// The first argument of the direction to the target: dz, negated.
s32 minus_difference_z() { return -s32(self->difference_z()); }

/// Stores the differences to the target and answers the sum of their squares: dz squared as it was worked out, dx as
/// read back.
s32 store_differences() {
    const s32 target_z = self->target_z();
    const s32 dz = target_z - s32(u16(self->z()));
    const s32 dz_squared = mul(s16(dz), s16(dz));
    const s32 target_x = self->target_x();
    self->difference_x() = target_x - s32(u16(self->x()));
    const s32 dx = self->difference_x();
    const s32 dx_squared = mul(dx, dx);
    self->difference_z() = dz;
    return dx_squared + dz_squared;
}

/// The remaining fraction after this frame's step; 0 or less is arrival.
s32 advance() {
    const u16 fraction = u16(self->remaining_fraction());
    const u16 step = u16(self->frame_step());
    self->remaining_fraction() = fraction - step;
    return s16(fraction - step);
}

/// The point's coordinate less the remaining fraction of the difference, rounded toward zero.
s32 short_of(u16 end, s32 part_left) { return s32(end) - (part_left >> 12); }

/// The remaining fraction times one axis's difference, its low word.
s32 part_left_of(s32 left, s16 difference) { return mul(left, difference); }

void apply_vertical_velocity() {
    const s32 y = self->fine_y();
    const s32 velocity = self->vertical_velocity();
    self->fine_y() = y + (velocity << 8);
}

/// One frame of the move.
Answer move_to_point() {
    constexpr Frame frame{40, 16, s0, s4, ra, s3, s2, s1};
    constexpr Int phase{v1}, distance{v0}, dividend{a0}, divisor{v1}, left{v1}, part_left{v0};

    ROUTINE(0x80126240, 14) {
        frame.open();
        self = a0;
        one = 1;
        point = self->point();
        phase = self->phase_byte();
        point_mode_bits = u16(point->mode());
        if (phase == turning) goto turn;
        BLOCK(0x80126278, 2);
        if (s32(phase) < 2) goto measure;
        BLOCK(0x80126280, 2);
        if (phase == moving) goto on_to_move;
        BLOCK(0x80126288, 2);
        goto other_phase;
    on_to_move:
        BLOCK(0x80126290, 2);
        goto move_on;
    other_phase:
        BLOCK(0x80126298, 2);
        v0 = 0;
        goto finish;

    measure:
        BLOCK(0x801262A0, 6);
        frame_distance = s32(u32(u16(self->frame_step())) << 16) >> 24;
        if (frame_distance != 0) goto distance_set;
        BLOCK(0x801262B8, 1);
        frame_distance = default_distance;
    distance_set:
        JOIN(0x801262BC, 20);
        CALL(resident_isqrt(store_differences()), 0x8012630C, 7);
        distance = s16(v0);
        RUN(0x80126328, 0x80126340, checked_divide(distance, frame_distance));
        JOIN(0x80126344, 6);
        v0 = quotient();
        self->frame_step() = v0;
        if (u16(v0) != 0) goto counted;
        BLOCK(0x8012635C, 1);
        self->frame_step() = one;
    counted:
        JOIN(0x80126360, 5);
        dividend = full_fraction;
        divisor = self->frame_step();
        RUN(0x80126374, 0x8012638C, checked_divide(dividend, divisor));
        JOIN(0x80126390, 8);
        self->remaining_fraction() = full_fraction;
        self->frame_step() = quotient();
        if (point_mode() == face_at_once) goto face;
        BLOCK(0x801263B0, 2);
        if (point_mode() != no_turn) goto aim;
        BLOCK(0x801263B8, 2);
        self->phase_byte() = moving;
        goto not_there;

    face:
        BLOCK(0x801263C0, 4);
        a0 = minus_difference_z();
        a1 = self->difference_x();
        CALL(resident_atan2(a0, a1), 0x801263D0, 2);
        self->heading() = v0 & 0xFFF;
    aim:
        JOIN(0x801263D8, 4);
        a0 = minus_difference_z();
        a1 = self->difference_x();
        CALL(resident_atan2(a0, a1), 0x801263E8, 5);
        {
            const u8 measured = self->phase_byte();
            self->turn_target() = v0 & 0xFFF;
            self->phase_byte() = u8(measured + 1);
        }
    turn:
        JOIN(0x801263FC, 4);
        CALL(resident_80041438(self, self->turn_target(), call_80041438_a2), 0x8012640C, 2);
        if (v0 == 0) goto turned;
        BLOCK(0x80126414, 5);
        self->phase_byte() = u8(self->phase_byte() + 1);
    turned:
        JOIN(0x80126428, 4);
        v0 = 0;
        if (point_mode() == turn_first) goto finish;

    move_on:
        BLOCK(0x80126438, 5);
        CALL(resident_80041768(self, self->half_72() & 0xFFF, call_80041768_a2), 0x8012644C, 8);
        if (advance() > 0) goto advanced;
        BLOCK(0x8012646C, 1);
        self->remaining_fraction() = 0;
    advanced:
        JOIN(0x80126470, 7);
        left = self->remaining_fraction();
        part_left = part_left_of(left, self->difference_x());
        if (part_left >= 0) goto x_rounded;
        BLOCK(0x8012648C, 1);
        part_left = part_left + 4095;
    x_rounded:
        JOIN(0x80126490, 9);
        self->x() = short_of(point->x(), part_left);
        part_left = part_left_of(left, self->difference_z());
        if (part_left >= 0) goto z_rounded;
        BLOCK(0x801264B4, 1);
        part_left = part_left + 4095;
    z_rounded:
        JOIN(0x801264B8, 7);
        self->z() = short_of(point->z(), part_left);
        CALL(step_ahead(self, 1), 0x801264D4, 2);
        CALL(grid_ground_probe(self), 0x801264DC, 2);  // stage G: "the contact probe"
        if (v0 == 0) goto no_contact;
        BLOCK(0x801264E4, 5);
        if (self->vertical_velocity() < contact_call_above + 1) goto contact_done;
        BLOCK(0x801264F8, 3);
        CALL(resident_80074590(call_80074590_a0, 0, 0), 0x80126504);
    contact_done:
        BLOCK(0x80126504, 2);
        self->vertical_velocity() = 0;
        goto vertical;
    no_contact:
        BLOCK(0x8012650C, 9);
        {
            const s16 raised = s16(u16(self->vertical_velocity()) + velocity_step);
            self->vertical_velocity() = raised;
            if (raised < velocity_limit + 1) goto vertical;
        }
        BLOCK(0x80126530, 1);
        self->vertical_velocity() = velocity_limit;
    vertical:
        JOIN(0x80126534, 8);
        self->contact_latch() = 0;
        apply_vertical_velocity();
        if (self->remaining_fraction() != 0) goto on_the_way;
        BLOCK(0x80126554, 4);
        v0 = 1;
        if (self->byte_7B() == no_arrival_call) goto finish;
        BLOCK(0x80126564, 3);
        CALL(resident_80041768(self, self->byte_7B(), call_80041768_a2), 0x80126570, 2);
        v0 = 1;
        goto finish;

    on_the_way:
        BLOCK(0x80126578, 4);
        CALL(resident_80042EA4(self, self + 0x68, self->half_6A()), 0x80126588);
    not_there:
        BLOCK(0x80126588, 1);
        v0 = 0;
    finish:
        JOIN(0x8012658C, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::point_move

BODY(stage_g, func_80126240, stage_g::point_move::move_to_point());
