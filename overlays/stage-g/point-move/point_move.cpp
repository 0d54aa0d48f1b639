// The move to a point: one frame a call. The first call measures the way to the target and cuts it into frames by
// the object's pace, the object may then turn toward it, and its x and z slide onto the point while it falls until
// the ground holds it. The answer is 1 once it has arrived, and on every later call.
#include "game/game.h"
#include "game/resident.h"
#include "game/services.h"
#include "game/stage-f/support.h"
#include "game/stage-g/objects.h"

namespace stage_g::point_move {
namespace {

struct PointMover : Actor {
    FIELD(s16, progress, 0x44)  // 4096 when measured, down to 0 on arrival; also the speed of the step ahead
    FIELD(s16, way_x, 0x48)
    FIELD(s16, way_z, 0x4C)
    FIELD(s16, fall_speed, 0x50)  // 8.8
    FIELD(s16, pace, 0x64)        // the distance a frame in its high byte, then the frame count, then the step
    FIELD(s16, way_direction, 0x66)
    FIELD(s16, way_call_value, 0x6A)  // handed, with the address of +0x68, to the call of every frame on the way
    FIELD(Ptr<WaypointRecord>, point, 0x6C)
    FIELD(u16, travel_motion, 0x72)  // low 12 bits
    FIELD(u16, target_x, 0x74)
    FIELD(u16, target_z, 0x76)
};

enum : u8 { measuring, turning, sliding };
enum : s16 { no_turn = 0, turn_first = 1, face_at_once = -1 };

constexpr s32 full_progress = 4096, default_pace = 10, motion_blend = 4, turn_rate = 256;
constexpr s32 gravity = 0x800, fastest_fall = 0x3000, hard_landing = 0x2800;
constexpr s32 landing_sound = 3;
constexpr u8 no_motion = 0xFF;

constexpr Ref<PointMover> self{s0};
constexpr Ref<WaypointRecord> point{s2};
constexpr Int frame_distance{s1}, turn_mode_bits{s3}, one{s4};

s16 turn_mode() { return s16(turn_mode_bits); }

/// The first argument of the heading toward the target: the way's z, negated.
s32 way_angle_z() { return -s32(self->way_z()); }

/// Stores the way to the target and answers its square: dz squared as it was worked out, dx as read back.
s32 store_way() {
    const s32 target_z = self->target_z();
    const s32 dz = target_z - s32(u16(self->z()));
    const s32 dz_squared = mul(s16(dz), s16(dz));
    const s32 target_x = self->target_x();
    self->way_x() = target_x - s32(u16(self->x()));
    const s32 dx = self->way_x();
    const s32 dx_squared = mul(dx, dx);
    self->way_z() = dz;
    return dx_squared + dz_squared;
}

/// The progress after this frame's step; 0 or less is arrival.
s32 advance() {
    const u16 progress = u16(self->progress());
    const u16 step = u16(self->pace());
    self->progress() = progress - step;
    return s16(progress - step);
}

/// The point's coordinate less the part of the way that is left, rounded toward zero.
s32 short_of(u16 end, s32 part_left) { return s32(end) - (part_left >> 12); }

/// The part of one axis of the way that is left: progress times the axis, its low word.
s32 part_left_of(s32 left, s16 way) { return mul(left, way); }

void apply_fall() {
    const s32 y = self->fine_y();
    const s32 fall = self->fall_speed();
    self->fine_y() = y + (fall << 8);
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
        phase = self->script_step();
        turn_mode_bits = u16(point->turn_mode());
        if (phase == turning) goto turn;
        BLOCK(0x80126278, 2);
        if (s32(phase) < 2) goto measure;
        BLOCK(0x80126280, 2);
        if (phase == sliding) goto on_to_slide;
        BLOCK(0x80126288, 2);
        goto idle;
    on_to_slide:
        BLOCK(0x80126290, 2);
        goto slide;
    idle:
        BLOCK(0x80126298, 2);
        v0 = 0;
        goto finish;

    measure:
        BLOCK(0x801262A0, 6);
        frame_distance = s32(u32(u16(self->pace())) << 16) >> 24;
        if (frame_distance != 0) goto paced;
        BLOCK(0x801262B8, 1);
        frame_distance = default_pace;
    paced:
        JOIN(0x801262BC, 20);
        CALL(resident_isqrt(store_way()), 0x8012630C, 7);
        distance = s16(v0);
        RUN(0x80126328, 0x80126340, checked_divide(distance, frame_distance));
        JOIN(0x80126344, 6);
        v0 = quotient();
        self->pace() = v0;
        if (u16(v0) != 0) goto counted;
        BLOCK(0x8012635C, 1);
        self->pace() = one;
    counted:
        JOIN(0x80126360, 5);
        dividend = full_progress;
        divisor = self->pace();
        RUN(0x80126374, 0x8012638C, checked_divide(dividend, divisor));
        JOIN(0x80126390, 8);
        self->progress() = full_progress;
        self->pace() = quotient();
        if (turn_mode() == face_at_once) goto face;
        BLOCK(0x801263B0, 2);
        if (turn_mode() != no_turn) goto aim;
        BLOCK(0x801263B8, 2);
        self->script_step() = sliding;
        goto not_there;

    face:
        BLOCK(0x801263C0, 4);
        a0 = way_angle_z();
        a1 = self->way_x();
        CALL(resident_atan2(a0, a1), 0x801263D0, 2);
        self->heading() = v0 & 0xFFF;
    aim:
        JOIN(0x801263D8, 4);
        a0 = way_angle_z();
        a1 = self->way_x();
        CALL(resident_atan2(a0, a1), 0x801263E8, 5);
        {
            const u8 measured = self->script_step();
            self->way_direction() = v0 & 0xFFF;
            self->script_step() = u8(measured + 1);
        }
    turn:
        JOIN(0x801263FC, 4);
        CALL(turn_actor_toward(self, self->way_direction(), turn_rate), 0x8012640C, 2);
        if (v0 == 0) goto turned;
        BLOCK(0x80126414, 5);
        self->script_step() = u8(self->script_step() + 1);
    turned:
        JOIN(0x80126428, 4);
        v0 = 0;
        if (turn_mode() == turn_first) goto finish;

    slide:
        BLOCK(0x80126438, 5);
        CALL(change_actor_motion(self, self->travel_motion() & 0xFFF, motion_blend), 0x8012644C, 8);
        if (advance() > 0) goto advanced;
        BLOCK(0x8012646C, 1);
        self->progress() = 0;
    advanced:
        JOIN(0x80126470, 7);
        left = self->progress();
        part_left = part_left_of(left, self->way_x());
        if (part_left >= 0) goto x_rounded;
        BLOCK(0x8012648C, 1);
        part_left = part_left + 4095;
    x_rounded:
        JOIN(0x80126490, 9);
        self->x() = short_of(point->end_x(), part_left);
        part_left = part_left_of(left, self->way_z());
        if (part_left >= 0) goto z_rounded;
        BLOCK(0x801264B4, 1);
        part_left = part_left + 4095;
    z_rounded:
        JOIN(0x801264B8, 7);
        self->z() = short_of(point->end_z(), part_left);
        CALL(step_ahead(self, 1), 0x801264D4, 2);
        CALL(probe_contact(self), 0x801264DC, 2);
        if (v0 == 0) goto in_air;
        BLOCK(0x801264E4, 5);
        if (self->fall_speed() < hard_landing + 1) goto landed;
        BLOCK(0x801264F8, 3);
        CALL(play_sound(landing_sound, 0, 0), 0x80126504);
    landed:
        BLOCK(0x80126504, 2);
        self->fall_speed() = 0;
        goto vertical;
    in_air:
        BLOCK(0x8012650C, 9);
        {
            const s16 falling = s16(u16(self->fall_speed()) + gravity);
            self->fall_speed() = falling;
            if (falling < fastest_fall + 1) goto vertical;
        }
        BLOCK(0x80126530, 1);
        self->fall_speed() = fastest_fall;
    vertical:
        JOIN(0x80126534, 8);
        self->contact() = 0;
        apply_fall();
        if (self->progress() != 0) goto on_the_way;
        BLOCK(0x80126554, 4);
        v0 = 1;
        if (self->rest_value() == no_motion) goto finish;
        BLOCK(0x80126564, 3);
        CALL(change_actor_motion(self, self->rest_value(), motion_blend), 0x80126570, 2);
        v0 = 1;
        goto finish;

    on_the_way:
        BLOCK(0x80126578, 4);
        CALL(resident_80042EA4(self, self + 0x68, self->way_call_value()), 0x80126588);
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
