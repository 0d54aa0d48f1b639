// A moving record against an obstacle, both upright cylinders, resolved along the axis with the smaller
// penetration: pushed out to the obstacle's edge (optionally turning the record), or its height set against the
// obstacle's end. In step mode the test is made one step of the record's own motion ahead.
#include "overlays/stage-d/contact-geometry/geometry.h"

namespace stage_d::geometry {
namespace {

/// A record that moves by steps, as the obstacle test reads it.
struct StepMover : Actor {
    FIELD(u8, byte_0C, 0x0C)
    static constexpr u8 turning = 2;  // in byte_0C: enables the turn step
    FIELD(s16, turn_heading, 0x60)
    FIELD(s16, step_speed, 0x7C)
    FIELD(u16, vertical_step, 0x7E)
};

constexpr u8 offset_byte_03 = 5;  // an obstacle's +3 of this value shifts its x by -70
constexpr s16 obstacle_x_offset = -70;

/// a0 the moving record, a1 the obstacle, a2 the obstacle's link, a3 bit 0 for step mode. Answers a Contact.
Answer resolve_obstacle_contact() {
    constexpr Frame frame{88, 48, s0, s1, s2, s3, s4, s5, s6, s7, fp, ra};
    constexpr Ref<StepMover> mover{s1};
    constexpr Ref<Actor> obstacle{s6};
    constexpr Ref<Link> link{fp};
    constexpr Int mode{a3}, dy{s2}, dz{s3}, distance{s5}, w{s7}, up{s4}, new_height_term{s0}, cx{s4};
    constexpr Local<u16> step_x{0x10}, step_z{0x18}, offset_x{0x20}, dx{0x28};

    ROUTINE(0x80111620, 18) {
        frame.open();
        mover = a0, obstacle = a1, link = a2;
        offset_x = 0;
        if (obstacle->byte_03() == offset_byte_03) {
            BLOCK(0x80111668, 2);
            offset_x = obstacle_x_offset;
        }
        JOIN(0x80111670, 6);
        if (mode & 1) {
            CALL(resident_cos(mover->heading()), 0x80111688, 7);
            step_x = fixed_mul(v0, mover->step_speed());
            CALL(resident_sin(mover->heading()), 0x801116A4, 29);
            step_z = fixed_mul(v0, mover->step_speed());
            dx = u16(mover->x()) + step_x - (u16(link->x()) + offset_x);
            dz = u16(mover->z()) - step_z - u16(link->z());
            w = mover->vertical_step();
            CALL(measure_distance(dx, dz), 0x80111718, 2);
            distance = v0;
        } else {
            BLOCK(0x80111720, 38);
            step_x = 0;
            step_z = 0;
            dx = u16(mover->x()) - (u16(link->x()) + offset_x);
            dz = u16(mover->z()) - u16(link->z());
            w = 0;
            CALL(measure_distance(dx, dz), 0x801117B8, 2);
            distance = v0;
        }
        JOIN(0x801117C0, 12);
        if (mover->reach_term() - mover->horizontal_radius() + obstacle->horizontal_radius() < s32(u16(distance))) {
            v0 = Contact::none;
            goto finish;
        }
        BLOCK(0x801117F0, 14);
        dy = u16(mover->y()) + w - u16(link->y());
        {
            // c1 + h0 - c0 first, then the two lengths
            const s32 c1 = u16(obstacle->vertical_offset());
            const s32 h0 = u16(mover->vertical_length());
            const s32 c1_h0_less_c0 = c1 + h0 - u16(mover->vertical_offset());
            const s32 length_h0 = mover->vertical_length();
            const s32 span = length_h0 + obstacle->vertical_length();
            if (!in_contact_window(dy, c1_h0_less_c0, span)) {
                v0 = Contact::none;
                goto finish;
            }
        }
        BLOCK(0x80111828, 3);
        if (h(dy) < 0) {
            BLOCK(0x80111834, 6);
            dy = -dy;
            up = u16(obstacle->vertical_offset()) + u16(mover->vertical_length()) - u16(mover->vertical_offset());
            new_height_term = -up;
            CALL(measure_direction(dx, dz), 0x80111884);
        } else {
            BLOCK(0x8011184C, 14);
            v1 = u16(mover->vertical_offset());
            v0 = u16(obstacle->vertical_length()) - u16(obstacle->vertical_offset());
            // the flow controller's entry at 0x8011185C starts here, with the registers and the frame as it finds them
            ENTRY(0x8011185C, 10);
            up = new_height_term = v1 + v0;
            CALL(measure_direction(dx, dz), 0x80111884);
        }
        BLOCK(0x80111884, 18);
        contact_angle = v0;
        s3 = scratchpad;  // the base of that store, which the rest of the routine keeps
        if (h(mover->reach_term()) - h(mover->horizontal_radius()) + h(obstacle->horizontal_radius()) - h(distance)
            < h(up) - h(dy)) {
            BLOCK(0x801118CC, 4);
            if (mover->byte_0C() == StepMover::turning) {
                BLOCK(0x801118DC, 4);
                CALL(measure_turn(mover->turn_heading()), 0x801118EC, 2);
                store_turn_direction(mover->turn_code(), v0);
            }
            JOIN(0x801118F4, 3);
            CALL(resident_cos(contact_angle), 0x80111900, 9);
            cx = along_reach(mover, obstacle, v0);
            CALL(resident_sin(contact_angle), 0x80111924, 21);
            v0 = along_reach(mover, obstacle, v0);  // the radii afresh, before the edge point
            mover->x() = cx + (u16(link->x()) + offset_x) - step_x;
            mover->z() = u16(link->z()) - v0 - step_z;
            v0 = Contact::sideways;
            goto finish;
        }
        BLOCK(0x80111978, 4);
        a1 = h(new_height_term);
        if (s32(a1) > 0) {
            BLOCK(0x801119A8, 10);
            place_at_height(mover, link->y_word() + s32(a1) - h(w));
            v0 = Contact::high_side;
        } else {
            BLOCK(0x80111988, 8);
            mover->byte_29() = 1;
            place_at_height(mover, link->y_word() + s32(a1) - h(w));
            v0 = Contact::low_side;
            goto finish;
        }
    finish:
        JOIN(0x801119D0, 12);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::geometry

BODY(stage_d, func_80111620, geometry::resolve_obstacle_contact());
