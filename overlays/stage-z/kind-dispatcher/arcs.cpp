// Kinds of the nine-kind class that rise and fall in an arc and end when their timer runs out: one of three turning
// parts, and one that also drifts along x and z.
#include "overlays/stage-z/kind-dispatcher/kind_object.h"

namespace stage_z::kind_object {
namespace {

enum Stage : u8 { arc_set_up, arc };

/// The fine position grows by a speed in 8.8.
s32 step_of(s16 speed) { return s32(speed) << 8; }

/// The three parts move apart along z, spinning; the variant lowers their start and raises the acceleration.
Answer arc_with_parts() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<KindObject> self{s0};
    constexpr Int state{v1}, random{v0};
    constexpr int flight_frames = 20, launch_speed = -1536, lift = 40, lift_per_variant = 140;
    constexpr int acceleration = 640, acceleration_per_variant = 128, spread = 170, spread_random_mask = 0x1F;

    ROUTINE(0x80131C90, 8) {
        frame.open();
        self = a0;
        state = self->state();
        if (state == arc_set_up) {
            BLOCK(0x80131CC0, 19);
            {
                const u16 y = self->y();
                const u8 k = self->kind_variant();
                self->state() = arc;
                self->timer() = flight_frames;
                self->rise_speed() = launch_speed;
                self->y() = y + lift - lift_per_variant * k;
                self->rise_acceleration() = acceleration + acceleration_per_variant * k;
            }
            CALL(resident_rand(), 0x80131D0C, 8);
            self->part(0)->offset_z() -= spread + (random & spread_random_mask);
            CALL(resident_rand(), 0x80131D2C, 8);
            self->part(2)->offset_z() += spread + (random & spread_random_mask);
        } else {
            BLOCK(0x80131CB0, 2);
            if (state == arc) {
                BLOCK(0x80131D4C, 40);
                self->fine_y() += step_of(self->rise_speed());
                self->rise_speed() += self->rise_acceleration();
                self->part(0)->angle_0C() += 56;
                self->part(1)->angle_0C() -= 40;
                self->part(2)->angle_0C() -= 64;
                self->part(1)->angle_0A() -= 16;
                if (s16(--self->timer()) == -1) {
                    BLOCK(0x80131DEC, 1);
                    self->main_state() = Life::ending;
                }
            } else {
                BLOCK(0x80131CB8, 2);
            }
        }
        BLOCK(0x80131DF0, 2);
        CALL(resident_800518FC(self), 0x80131DF8, 6);
        self->run_gate() = 1;
        return frame.ret();
    }
}

/// Thrown up, straight or to one side along z, drifting along x as it goes.
Answer arc_forward() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<KindObject> self{a2};
    constexpr Int stage{v1}, variant{v1}, side_speed{v0};
    constexpr int flight_frames = 20, launch_speed = -4096, high_launch_speed = -8192, acceleration = 512;
    constexpr int side_step = 2048, drift = 8;

    ROUTINE(0x801322E0, 7) {
        frame.open();
        self = a0;
        stage = self->sub_state();
        if (stage == arc_set_up) {
            BLOCK(0x8013230C, 4);
            variant = self->kind_variant();
            side_speed = -side_step;
            if (variant == 1) goto to_one_side;
            BLOCK(0x8013231C, 2);
            if (variant >= 2) {
                BLOCK(0x80132348, 2);
                side_speed = side_step;
                if (variant == 2) goto to_one_side;
            } else {
                BLOCK(0x80132324, 2);
                if (variant == 0) {
                    BLOCK(0x8013232C, 7);
                    self->rise_speed() = launch_speed;
                    self->rise_acceleration() = acceleration;
                    self->spread_step() = 0;
                    goto timed;
                }
            }
            BLOCK(0x80132350, 7);
            self->rise_speed() = high_launch_speed;
            self->rise_acceleration() = acceleration;
            self->spread_step() = 0;
            goto timed;
        to_one_side:
            BLOCK(0x8013236C, 4);
            self->rise_speed() = launch_speed;
            self->rise_acceleration() = acceleration;
            self->spread_step() = side_speed;
        timed:
            JOIN(0x8013237C, 6);
            self->timer() = flight_frames;
            ++self->sub_state();
        } else {
            BLOCK(0x801322FC, 2);
            if (stage == arc) {
                BLOCK(0x80132394, 7);
                if (u16(--self->timer()) == 0) {
                    BLOCK(0x801323B0, 1);
                    self->main_state() = Life::ending;
                }
                JOIN(0x801323B4, 17);
                self->x() += drift;
                self->fine_z() += step_of(self->spread_step());
                self->fine_y() += step_of(self->rise_speed());
                self->rise_speed() += self->rise_acceleration();
            } else {
                BLOCK(0x80132304, 2);
            }
        }
        BLOCK(0x801323F8, 2);
        self->run_gate() = 1;
        JOIN(0x80132400, 2);
        CALL(resident_80077B5C(self), 0x80132408, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::kind_object

BODY(stage_z, func_80131C90, kind_object::arc_with_parts());
BODY(stage_z, func_801322E0, kind_object::arc_forward());
