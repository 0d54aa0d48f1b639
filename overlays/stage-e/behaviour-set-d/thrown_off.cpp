// The set D object thrown off: launched along its heading, backward or forward by the direction in its flag byte, it
// moves under a pull until the resident contact test reports contact, and then takes lifecycle 3.
#include "overlays/stage-e/behaviour-set-d/set_d.h"

namespace stage_e::set_d {
namespace {

// Sub-state values of the routine below. The launch adds 1 to the sub-state, so the flight begins
// on the next call; a value above 1 goes straight to the return and changes nothing.
enum Flight : u8 { launch, flight };

constexpr s32 contact_test_argument = 70, contact_cue = 27;
// The vertical velocity starts at -512 and gains 48 on each flight call without contact: after 10
// such calls it is -32, after 11 it is 16. The 96th brings it to exactly 4096, which passes the
// limit test, and the 97th gives 4144, which is cut back to 4096.
constexpr s16 launch_vertical = -512, pull = 48, largest_vertical = 4096, velocity_scale = 4096;
constexpr u16 angle_step = 384;

Answer thrown_off_flight_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SetDObject> self{s0};
    // These names share registers: velocity_z and vertical sit in v0, where calls leave their
    // answers, and scale takes v1 from the sub-state. Each value must be used before the next call
    // or assignment replaces it.
    constexpr Int velocity_z{v0}, z_step{a1}, y_step{a2}, scale{v1}, vertical{v0};
    constexpr Var<u8> step{v1};

    ROUTINE(0x8011D104, 8) {
        frame.open();
        self = a0;
        step = self->sub_state();
        if (step == launch) goto launch;
        BLOCK(0x8011D124, 2);
        if (step == flight) goto in_flight;
        BLOCK(0x8011D12C, 2);
        goto done;

    launch:
        BLOCK(0x8011D134, 6);
        self->mode() = 0;
        CALL(start(self, Entry::entry_9, 0), 0x8011D14C, 5);
        // Widens the direction byte to the units of the heading: 128 becomes 2048.
        a0 = u32(self->direction()) << 4;
        CALL(resident_turn_direction(a0, self->heading(), 0), 0x8011D160, 2);
        if (v0 == 0) goto zero_turn;
        BLOCK(0x8011D168, 3);
        CALL(resident_cos(self->heading()), 0x8011D174, 5);
        a0 = self->heading();  // the sine's heading is read before the cosine's part is stored
        // The negation comes before the shift, which matters for rounding: 17 gives -17 >> 4 = -2,
        // while -(17 >> 4) would be -1. The zero_turn branch does the same with the sine, so the
        // two branches are opposite in sign but may differ by 1 in size.
        self->velocity_x() = s16(-s32(v0) >> 4);
        CALL(resident_sin(a0), 0x8011D188, 3);
        velocity_z = s32(v0) >> 4;
        goto launched;
    zero_turn:
        BLOCK(0x8011D194, 2);
        CALL(resident_cos(self->heading()), 0x8011D19C, 4);
        a0 = self->heading();
        self->velocity_x() = s16(s32(v0) >> 4);
        CALL(resident_sin(a0), 0x8011D1AC, 2);
        velocity_z = -s32(v0) >> 4;
    launched:
        JOIN(0x8011D1B4, 8);
        self->velocity_z() = s16(velocity_z);
        self->velocity_y() = launch_vertical;
        {
            const u8 now = self->sub_state();
            self->velocity_scale() = velocity_scale;
            self->sub_state() = u8(now + 1);
        }
        goto done;

    in_flight:
        BLOCK(0x8011D1D4, 25);
        {
            // The scale is 4096, so a velocity of 4096 adds 16777216 to the fine position. With
            // that scale the product of a 16-bit velocity stays within 32 bits.
            const s32 velocity_x = self->velocity_x();
            scale = self->velocity_scale();
            const s32 x_step = mul(velocity_x, scale);
            y_step = mul(self->velocity_y(), scale);
            z_step = mul(self->velocity_z(), scale);
            self->fine_x() = self->fine_x() + x_step;
        }
        {
            const s32 y = self->fine_y(), z = self->fine_z();
            self->fine_y() = y + s32(y_step);
            self->fine_z() = z + s32(z_step);
        }
        CALL(resident_8004766C(self), 0x8011D238, 7);
        // Adds in unsigned 16 bits, so the angle wraps round instead of overflowing.
        self->angle_58() = s16(u16(self->angle_58()) + angle_step);
        CALL(resident_800495DC(self, contact_test_argument, 0), 0x8011D254, 2);
        if (v0 == 0) goto no_contact;
        BLOCK(0x8011D25C, 4);
        // A zero gate skips the cue and the call at the object's position; lifecycle 3 is written
        // either way.
        if (self->part_pass_gate() == 0) goto contact;
        BLOCK(0x8011D26C, 3);
        CALL(resident_80074590(contact_cue, 0, 0), 0x8011D278, 2);
        CALL(resident_800315D4(self->position()), 0x8011D280);
    contact:
        BLOCK(0x8011D280, 3);
        self->lifecycle_byte() = Lifecycle::hand_off;
        goto done;

    no_contact:
        BLOCK(0x8011D28C, 9);
        // The pull is added after the move, so the first flight call still moves by the full -512.
        vertical = u16(self->velocity_y()) + pull;
        self->velocity_y() = s16(vertical);
        if (s16(vertical) <= largest_vertical) goto done;
        BLOCK(0x8011D2B0, 1);
        self->velocity_y() = largest_vertical;
    done:
        JOIN(0x8011D2B4, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::set_d

BODY(stage_e, func_8011D104, stage_e::set_d::thrown_off_flight_body());
