// Which side of the steered record's heading an object lies on, and moving the steered record out to the object's
// edge in the horizontal plane.
#include "overlays/stage-d/contact-geometry/geometry.h"

namespace stage_d::geometry {
namespace {

/// An object record, as the push-out reads it.
struct ObjectRecord : Actor {
    FIELD(u8, contact_byte, 0x2B)
};

/// What the object's contact byte says after the test.
struct Handling {
    enum : u8 { in_range = 1, within_reach = 2 };
};

constexpr int handling_reach = 4;  // times the object's radius, for the resident test
constexpr int reach_margin = 60;
constexpr int side_window = 4096;  // a sixteenth-unit difference under this lies within 255 units of the side

struct Side {
    s32 turn;
    u16 code;
    u8 mark;
};
constexpr Side side_4100{-quarter_turn, 0x4100, 0x42}, side_4200{quarter_turn, 0x4200, 0x43};

bool lies_on(s32 direction, s32 heading, const Side& side) {
    return abs(fine_angle_difference(direction, heading + side.turn)) < side_window;
}

/// The object's direction from the steered record: both z are read before both x.
Call measure_direction_z_first(Ptr<MainActor> steered, Ptr<Actor> object) {
    const s32 object_z = u16(object->z());
    const s32 dz = object_z - u16(steered->z());
    const s32 object_x = u16(object->x());
    return measure_direction(object_x - u16(steered->x()), dz);
}

/// a0 the steered record, a1 the object.
Answer push_out_beside() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<MainActor> steered{s0};
    constexpr Ref<ObjectRecord> object{s1};
    constexpr Int push_x{s2}, heading{v1}, radius_sum{v0}, distance{v1};

    ROUTINE(0x80111304, 10) {
        frame.open();
        steered = a0, object = a1;
        CALL(resident_8002300C(steered, object, object->horizontal_radius() * handling_reach), 0x8011132C, 2);
        if (v0 == 0) {
            v0 = 1;
            goto finish;
        }
        BLOCK(0x80111334, 20);
        object->contact_byte() = Handling::in_range;
        if (object_gate_byte == 0) {
            CALL(measure_direction_z_first(steered, object), 0x80111384, 7);
            heading = u16(steered->heading_140());
            JOIN(0x801113A0, 4);
            if (lies_on(v0, heading, side_4100)) {
                BLOCK(0x801113B0, 9);
                side_code = side_4100.code;
                side_mark = side_4100.mark;
                side_heading = heading + side_4100.turn;
                goto reach;
            }
            BLOCK(0x801113D4, 10);
            JOIN(0x801113FC, 3);
            if (lies_on(v0, heading, side_4200)) {
                BLOCK(0x80111408, 12);
                side_heading = heading + side_4200.turn;
                side_code = side_4200.code;
                side_mark = side_4200.mark;
            }
        }
    reach:
        JOIN(0x80111438, 8);
        // the sum and the distance are read once, for both tests
        radius_sum = reach_sum(steered, object);
        distance = s32(contact_distance);
        if (radius_sum + reach_margin < distance) {
            v0 = 2;
            goto finish;
        }
        BLOCK(0x80111458, 5);
        object->contact_byte() = Handling::within_reach;
        if (radius_sum < distance) {
            v0 = 1;
            goto finish;
        }
        // at distance S from the object, along the stored direction turned by half a circle
        BLOCK(0x8011146C, 3);
        CALL(resident_cos(contact_angle + half_turn), 0x80111478, 11);
        push_x = along_reach(steered, object, v0);
        CALL(resident_sin(contact_angle + half_turn), 0x801114A4, 14);
        v0 = along_reach(steered, object, v0);
        steered->x() = u16(object->x()) + push_x;
        v0 = u16(object->z()) - v0;
        steered->z() = v0;
    finish:
        JOIN(0x801114DC, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::geometry

BODY(stage_d, func_80111304, geometry::push_out_beside());
