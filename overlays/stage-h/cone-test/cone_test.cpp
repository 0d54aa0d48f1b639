// The cone test: whether an actor stands inside a cone whose apex is the scratchpad point P and whose axis is the
// direction D, neither too near the apex nor too far from it. The actor's byte +1 takes the answer, and for an
// actor inside resident_80077EBC is called.
#include "game/actor.h"
#include "game/resident.h"
#include "game/stage_objects.h"
#include "game/transform.h"

namespace stage_h::cone_test {
namespace {

/// The view point's record as the test reads it: the apex P, its position placed like the integer halves of 16.16
/// words, and the axis D, its direction vector.
struct Cone : Record {
    FIELD(u16, apex_x, 0x02)
    FIELD(u16, apex_y, 0x06)
    FIELD(u16, apex_z, 0x0A)
    FIELD(s16, axis_x, 0x18)
    FIELD(s16, axis_y, 0x1A)
    FIELD(s16, axis_z, 0x1C)
};
constexpr Ptr<Cone> cone_p_and_d{view_point.address};

/// The actor as the test writes it: byte +1 takes the result, 1 inside the cone, 0 otherwise.
struct TestedActor : Actor {
    FIELD(u8, inside_cone, 0x01)
};

constexpr s32 nearest = 512, farthest = 8960;
/// The least quotient of the dot product by four times the distance: a cosine of 856/1024 for an axis of 4096.
constexpr s32 least_cosine = 856;

/// Answers 1 when the actor in a0 is inside the cone, else 0.
Answer test_cone() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};
    constexpr Ref<TestedActor> self{s0};
    constexpr Ref<Cone> cone{s4};
    constexpr Var<s16> dx{s3}, dy{s2}, dz{s1};
    constexpr Int distance{v1}, dot{a0};

    ROUTINE(0x80119B64, 37) {
        frame.open();
        self = a0;
        cone = cone_p_and_d;
        {
            const u16 x = self->x();
            const u16 apex = cone->apex_x();
            dx = x - apex;
        }
        {
            const u16 y = self->y();
            const u16 apex = cone->apex_y();
            dy = y - apex;
        }
        {
            const u16 z = self->z();
            const u16 apex = cone->apex_z();
            dz = z - apex;
        }
        a1 = mul(dx, dx);
        v0 = mul(dy, dy);
        a0 = a1 + v0;
        v0 = mul(dz, dz);
        a0 = a0 + v0;
        CALL(resident_80077FB0(a0), 0x80119BF8, 4);
        distance = u16(v0);
        self->inside_cone() = 0;
        if (distance < nearest) goto outside;
        BLOCK(0x80119C08, 3);
        if (distance >= farthest + 1) goto outside;
        BLOCK(0x80119C14, 28);
        {
            const s16 axis_x = cone->axis_x();
            dot = mul(axis_x, dx);
            const s16 axis_y = cone->axis_y();
            v0 = mul(axis_y, dy);
            dot = dot + v0;
            const s16 axis_z = cone->axis_z();
            v0 = mul(axis_z, dz);
            dot = dot + v0;
        }
        v0 = divide(dot, distance << 2);
        if (s32(v0) < least_cosine) goto outside;
        BLOCK(0x80119C84, 4);
        v0 = 1;
        self->inside_cone() = v0;
        CALL(resident_80077EBC(self), 0x80119C94, 2);
        v0 = 1;
        goto back;
    outside:
        BLOCK(0x80119C9C, 1);
        v0 = 0;
    back:
        BLOCK(0x80119CA0, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::cone_test

BODY(stage_h, func_80119B64, stage_h::cone_test::test_cone());
BODY(stage_j, func_80117864, stage_h::cone_test::test_cone());
BODY(stage_l, func_80116BEC, stage_h::cone_test::test_cone());
BODY(stage_m, func_801163C4, stage_h::cone_test::test_cone());
BODY(stage_v, func_801168DC, stage_h::cone_test::test_cone());
