// The route actor: it travels a route through fixed points of the stage, step by step, in time with the story step.
// Its first route flies, rides a carrier and bounces; its second leaps and glides toward route point 3.
#pragma once

#include "game/actor.h"
#include "game/mode.h"
#include "game/progress.h"
#include "game/services.h"
#include "game/stage_objects.h"

namespace stage_f::route_actor {

using stage_objects::a0_8;

/// The actor that the route actor rides: its address comes in carrier_announcement, and the record linked at its
/// +0xC4 holds the tilt angle.
struct Carrier : Actor {
    FIELD(u8, carrier_step, 0x05)  // 0 keeps the route actor waiting, 1 lets it ride, 2 and above end the ride
};

struct RouteActor : Actor {
    FIELD(u8, closing_calls_switch, 0x01)
    FIELD(u8, route_step, 0x05)
    FIELD(Ptr<Carrier>, carrier, 0x10)
    FIELD(s16, frame_counter, 0x40)    // the second route: counts the pause up, then the glide down
    FIELD(s16, landing_counter, 0x40)  // the first route: the landings of the bounces
    FIELD(s16, direction_x, 0x48)      // 256 is one unit; `speed` scales it
    FIELD(s16, direction_y, 0x4A)
    FIELD(s16, direction_z, 0x4C)
    FIELD(s16, leap_speed, 0x50)     // the second route: the vertical speed of the leap; y changes by it / 256
    FIELD(s16, sinking_speed, 0x50)  // the first route: the sinking speed of step 2
    FIELD(u8, route_variant, 0x5E)
    FIELD(s16, jump_speed, 0x60)             // the vertical speed of the jump and the bounces
    FIELD(s16, vertical_acceleration, 0x62)  // added to jump_speed every frame
    FIELD(s16, carrier_z_offset, 0x64)
};

/// Values of RouteActor::route_variant.
enum Route : u8 { first_route, second_route };

/// A point of the route, in whole units.
struct RoutePoint : Record {
    FIELD(s16, x, 0x0)
    FIELD(s16, y, 0x2)
    FIELD(s16, z, 0x4)
};

inline constexpr Address route_point_table = 0x80133058;
inline constexpr Ptr<RoutePoint> route_point(int n) { return Ptr<RoutePoint>{route_point_table + 6 * u32(n)}; }

/// Both routes keep the actor in s3 for the whole run.
inline constexpr Ref<RouteActor> self{s3};

/// The whole-unit difference between two halves, as the compiled code cuts it.
inline s32 half_difference(s32 to, s32 from) { return s16(u16(to) - u16(from)); }

/// Aims the direction vector at `point`: a horizontal part of length 256 along the heading, and a vertical part from
/// the pitch. Leaves s2 at the point, s1 and s0 at the z and x differences. Its last call, of resident_sin, returns
/// to the caller's block at first + 0x78, which goes on with store_pitch(). RUN(first, first + 0x70, ...).
inline Answer aim_at(Ptr<RoutePoint> point) {
    constexpr Ref<RoutePoint> aimed_point{s2};
    constexpr Int dz{s1}, dx{s0};

    SECTION(0) {
        aimed_point = point;
        // Each difference reads the point's half before the actor's.
        {
            const s32 z_there = aimed_point->z();
            dz = half_difference(z_there, self->z());
            const s32 x_there = aimed_point->x();
            dx = half_difference(x_there, self->x());
        }
        CALL(resident_atan2(dz, dx), 0x00, 5);
        a0 = s16(-s32(v0));
        self->heading() = a0;
        CALL(resident_cos(a0), 0x14, 4);
        self->direction_x() = s32(v0) >> 4;
        CALL(resident_sin(self->heading()), 0x24, 11);
        {
            const s32 xx = mul(dx, dx);
            const s32 zz = mul(dz, dz);
            self->direction_z() = -s32(v0) >> 4;
            a0 = zz + xx;
        }
        CALL(resident_isqrt(a0), 0x50, 8);
        a1 = s16(v0);
        {
            const s32 y_there = aimed_point->y();
            a0 = half_difference(y_there, self->y());
        }
        CALL(resident_atan2(a0, a1), 0x70, 2);
        return leave_to_callee(resident_sin(-s32(v0)), 0x78);
    }
}

/// The end of the aim, in the block that its last call returns to.
inline void store_pitch() { self->direction_y() = -s32(v0) >> 4; }

/// The three products of the direction step, speed times each component, in the order the compiled code takes them.
struct DirectionStep {
    s32 x, y, z;
};
inline DirectionStep direction_step() {
    const s32 speed = self->speed();
    const s32 x = mul(self->direction_x(), speed);
    const s32 y = mul(self->direction_y(), speed);
    const s32 z = mul(self->direction_z(), speed);
    return {x, y, z};
}

/// The moving cue's resident_80074590 arguments, on the frames on which the low three bits of 0x1F80017C are 0.
inline constexpr int moving_cue_a0 = 45, moving_cue_a1 = 20, moving_cue_a2 = -80;
inline bool cue_due() { return (frame_pacing & 7) == 0; }

}  // namespace stage_f::route_actor
