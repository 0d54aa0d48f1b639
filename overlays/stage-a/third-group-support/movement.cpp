// How an actor of the third group moves: its movement step.
#include "game/stage-a/routines.h"
#include "overlays/stage-a/third-group/third_group.h"

using namespace third_group;

namespace {

constexpr Frame frame{32, 16, s0, s1, ra};

/// Leaves the y and z products in a1 and a2.
void advance(Ptr<ThirdGroupObject> self, s32 speed) {
    constexpr int y_step = 8;
    constexpr Int step_y{a1}, step_z{a2};

    const s32 step_x = mul(self->motion_x(), speed);
    step_y = mul(self->motion_y(), speed);
    step_z = mul(self->motion_z(), speed);
    self->fine_y() += step_y;
    self->fine_x() += step_x;
    self->y() += y_step;
    self->fine_z() += step_z;
}

bool beyond_anchor_limit(Ptr<ThirdGroupObject> self, s32 speed) {
    constexpr int anchor_limit = 512;
    const s16 dx = self->anchor_x() - self->x(), dz = self->anchor_z() - self->z();
    return sum_of_squares(dx, dz) > anchor_limit * anchor_limit && mul(speed, dx) < 0;
}

/// The move along the direction vector. Answers what resident_8004954C answers, or for variant 3 whether the anchor
/// point lies more than 512 units away with the speed times dx negative.
Answer movement_step_body() {
    constexpr int anchor_variant = 3, value_300 = 300;
    constexpr Ref<ThirdGroupObject> self{s0};
    constexpr Var<s16> speed{s1};
    constexpr Int result{s1};

    ROUTINE(0x801375D4, 42) {
        frame.open();
        self = a0;
        speed = self->speed();
        if (self->direction_byte_BE()) speed = -speed;
        advance(self, speed);
        CALL(resident_8004766C(self), 0x8013767C, 4);
        if (self->variant() != anchor_variant) {
            BLOCK(0x8013768C, 9);
            CALL(resident_8004954C(self, self->speed() > 0 ? value_300 : -value_300, value_300), 0x801376B4, 2);
            result = v0;
        } else {
            BLOCK(0x801376BC, 22);
            result = beyond_anchor_limit(self, speed);
        }
        BLOCK(0x80137720, 4);
        CALL(resident_80049250(self, 0, value_530), 0x80137730, 2);
        CALL(resident_80049674(self), 0x80137738, 16);
        {
            const s16 heading = scratch_heading;
            self->path_direction() = heading;
            self->heading() = self->direction_byte_BE() ? opposite(heading) : heading;
        }
        return frame.ret(s16(result));
    }
}

}  // namespace

BODY(stage_a, func_801375D4, movement_step_body());
