// The arcing pieces of the nine-kind class: a launch frame, then flight frames by the rise speed and acceleration
// until the timer runs out: one that shifts and turns three of its parts, and one that also moves along x and z.
#include "overlays/stage-z/kind-dispatcher/kind_object.h"

namespace stage_z::kind_object {
namespace {

/// Values of the state byte +5 of the arc with parts and of the sub-state +6 of the arc with a z speed.
enum ArcState : u8 { launch, flight };

/// A speed shifted left by 8, which the 16.16 position grows by.
s32 step_of(s16 speed) { return s32(speed) << 8; }

/// At the launch part 0's z offset loses and part 2's gains 170 plus a random 0 to 31, and the variant k moves y by
/// 40 - 140 k and raises the acceleration by 128 k; in flight the three parts turn.
Answer arc_with_parts() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<KindObject> self{s0};
    constexpr Int state{v1}, random{v0};
    constexpr int launch_timer = 20, launch_speed = -1536, y_shift = 40, y_shift_per_variant = 140;
    constexpr int acceleration = 640, acceleration_per_variant = 128, z_offset_step = 170, z_offset_random_mask = 0x1F;

    ROUTINE(0x80131C90, 8) {
        frame.open();
        self = a0;
        state = self->state();
        if (state == launch) {
            BLOCK(0x80131CC0, 19);
            {
                const u16 y = self->y();
                const u8 k = self->variant_byte();
                self->state() = flight;
                self->timer() = launch_timer;
                self->rise_speed() = launch_speed;
                self->y() = y + y_shift - y_shift_per_variant * k;
                self->rise_acceleration() = acceleration + acceleration_per_variant * k;
            }
            CALL(resident_rand(), 0x80131D0C, 8);
            self->part(0)->offset_z() -= z_offset_step + (random & z_offset_random_mask);
            CALL(resident_rand(), 0x80131D2C, 8);
            self->part(2)->offset_z() += z_offset_step + (random & z_offset_random_mask);
        } else {
            BLOCK(0x80131CB0, 2);
            if (state == flight) {
                BLOCK(0x80131D4C, 40);
                self->fine_y() += step_of(self->rise_speed());
                self->rise_speed() += self->rise_acceleration();
                self->part(0)->angle_z() += 56;
                self->part(1)->angle_z() -= 40;
                self->part(2)->angle_z() -= 64;
                self->part(1)->angle_y() -= 16;
                if (s16(--self->timer()) == -1) {
                    BLOCK(0x80131DEC, 1);
                    self->lifecycle_byte() = Life::release;
                }
            } else {
                BLOCK(0x80131CB8, 2);
            }
        }
        BLOCK(0x80131DF0, 2);
        CALL(resident_800518FC(self), 0x80131DF8, 6);
        self->byte_01() = 1;
        return frame.ret();
    }
}

/// Launched with a rise speed and a z speed that its variant picks; x grows by 8 on every flight frame.
Answer arc_with_z_speed() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<KindObject> self{a2};
    constexpr Int sub_state{v1}, variant{v1}, z_speed{v0};
    constexpr int flight_frames = 20, launch_speed = -4096, variant_3_launch_speed = -8192, acceleration = 512;
    constexpr int z_speed_value = 2048, x_step = 8;

    ROUTINE(0x801322E0, 7) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        if (sub_state == launch) {
            BLOCK(0x8013230C, 4);
            variant = self->variant_byte();
            z_speed = -z_speed_value;
            if (variant == 1) goto with_z_speed;
            BLOCK(0x8013231C, 2);
            if (variant >= 2) {
                BLOCK(0x80132348, 2);
                z_speed = z_speed_value;
                if (variant == 2) goto with_z_speed;
            } else {
                BLOCK(0x80132324, 2);
                if (variant == 0) {
                    BLOCK(0x8013232C, 7);
                    self->rise_speed() = launch_speed;
                    self->rise_acceleration() = acceleration;
                    self->z_speed() = 0;
                    goto timed;
                }
            }
            BLOCK(0x80132350, 7);
            self->rise_speed() = variant_3_launch_speed;
            self->rise_acceleration() = acceleration;
            self->z_speed() = 0;
            goto timed;
        with_z_speed:
            BLOCK(0x8013236C, 4);
            self->rise_speed() = launch_speed;
            self->rise_acceleration() = acceleration;
            self->z_speed() = z_speed;
        timed:
            JOIN(0x8013237C, 6);
            self->timer() = flight_frames;
            ++self->sub_state();
        } else {
            BLOCK(0x801322FC, 2);
            if (sub_state == flight) {
                BLOCK(0x80132394, 7);
                if (u16(--self->timer()) == 0) {
                    BLOCK(0x801323B0, 1);
                    self->lifecycle_byte() = Life::release;
                }
                JOIN(0x801323B4, 17);
                self->x() += x_step;
                self->fine_z() += step_of(self->z_speed());
                self->fine_y() += step_of(self->rise_speed());
                self->rise_speed() += self->rise_acceleration();
            } else {
                BLOCK(0x80132304, 2);
            }
        }
        BLOCK(0x801323F8, 2);
        self->byte_01() = 1;
        JOIN(0x80132400, 2);
        CALL(resident_80077B5C(self), 0x80132408, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::kind_object

BODY(stage_z, func_80131C90, kind_object::arc_with_parts());
BODY(stage_z, func_801322E0, kind_object::arc_with_z_speed());
