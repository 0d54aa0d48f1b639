// One step of the damped pendulum of the swing actor's free swing: damping toward 0 by 10, a gravity of 30 (down while
// the speed is -149 or more, with the angle at most 2048; up while it is below 150, with the angle above), and
// the end of the swing once it crosses rest with a speed whose magnitude is below 140.
#include "overlays/stage-d/swing-actor/swing_actor.h"

namespace stage_d::swing_actor {
namespace {

constexpr s32 damping = 10, gravity = 30, gravity_limit = 150, rest_speed_limit = 140;

/// Answers 1, writing nothing, when the swing has come to rest.
Answer pendulum_step() {
    constexpr Ref<SwingActor> self{a0};
    constexpr Int speed{a1}, n{a2}, angle{v1};
    constexpr Ref<LinkedRecord> link{v0};

    ROUTINE(0x80131F34, 6) {
        link = self->linked_record();
        speed = self->swing_speed();
        angle = link->swing_angle() & 0xFFF;
        if (s32(speed) <= 0) goto damp_up;
        BLOCK(0x80131F4C, 5);
        speed = s32(speed) - damping;
        if (s16(speed) >= 0) goto side_test;
        BLOCK(0x80131F60, 2);
        speed = 0;
        goto side_test;
    damp_up:
        BLOCK(0x80131F68, 5);
        speed = s32(speed) + damping;
        if (s16(speed) <= 0) goto side_test;
        BLOCK(0x80131F7C, 1);
        speed = 0;
    side_test:
        JOIN(0x80131F80, 4);
        n = s32(angle) + s32(speed);
        if (s32(angle) > half_turn) goto high_side;
        BLOCK(0x80131F90, 6);
        if (s16(n) <= 0) goto crossed;
        BLOCK(0x80131FA8, 4);
        if (s16(speed) < -(gravity_limit - 1)) goto write;
        BLOCK(0x80131FB8, 1);
        speed = s32(speed) - gravity;
        JOIN(0x80131FBC, 3);
        goto write;
    high_side:
        BLOCK(0x80131FC8, 2);
        if (s16(n) >= full_turn) goto crossed;
        BLOCK(0x80131FD0, 4);
        if (s16(speed) >= gravity_limit) goto write;
        BLOCK(0x80131FE0, 2);
        speed = s32(speed) + gravity;
        goto write;
    crossed:
        BLOCK(0x80131FE8, 4);
        v0 = s16(speed);
        if (s32(v0) >= 0) goto magnitude;
        v0 = 0 - v0;
    magnitude:
        BLOCK(0x80131FF8, 4);
        if (s32(v0) >= rest_speed_limit) goto write;
        BLOCK(0x80132008, 1);
        return ret(1);
    write:
        BLOCK(0x8013200C, 5);
        link = self->linked_record();
        self->swing_speed() = speed;
        link->swing_angle() = n;
        return ret(0);
    }
}

}  // namespace
}  // namespace stage_d::swing_actor

BODY(stage_d, func_80131F34, stage_d::swing_actor::pendulum_step());
