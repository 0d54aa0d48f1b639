// Whether a record's reference point is on or near an object: within its radius and a window about its height.
#include "overlays/stage-d/contact-geometry/geometry.h"

namespace stage_d::geometry {
namespace {

constexpr int window_offset = 100, window_span = 200;  // of the reference point's y less the link's, with h
constexpr int lowest_difference = -60, highest_difference = 20, radius_addend = 30;

/// The reference point's distance from the link in the horizontal plane: both x are read before both z.
Call measure_reference_distance(Ptr<MainActor> record, Ptr<Link> link) {
    const u16 x = record->reference_point_x();
    const s32 dx = x - u16(link->x());
    const u16 z = record->reference_point_z();
    return measure_distance(dx, z - u16(link->z()));
}

/// a0 the record, a1 the object, a2 the object's link. Answers 1 when the reference point is on or near the object.
Answer test_support_contact() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<MainActor> record{s0};
    constexpr Ref<Actor> object{s1};
    constexpr Ref<Link> link{s2};
    constexpr Int difference{v1};

    ROUTINE(0x80111A00, 26) {
        frame.open();
        record = a0, object = a1, link = a2;
        CALL(measure_reference_distance(record, link), 0x80111A68, 7);
        if (object->horizontal_radius() + radius_margin < u16(v0)) goto no_contact;
        BLOCK(0x80111A84, 12);
        {
            const u16 extent = record->window_extent();  // read once, both as it stands and sign-extended
            const s32 reference_dy = u16(record->reference_point_y()) - u16(link->y());
            if (!in_contact_window(reference_dy, window_offset + extent, s16(extent) + window_span)) goto no_contact;
        }
        BLOCK(0x80111AB4, 7);
        difference = u16(record->y()) - u16(link->y());
        if (in_contact_window(difference, -lowest_difference, highest_difference - lowest_difference)) {
            BLOCK(0x80111AD0, 2);
            record->height_difference() = difference;
        } else {
            BLOCK(0x80111AD8, 3);
            if (h(difference) >= 0) {
                BLOCK(0x80111AE4, 2);
                record->height_difference() = highest_difference;
            } else {
                BLOCK(0x80111AEC, 2);
                record->height_difference() = lowest_difference;
            }
        }
        JOIN(0x80111AF4, 9);
        contact_part_ptr = link;
        object_pass_cursor = 1;
        record->half_152() = u16(object->horizontal_radius()) + radius_addend;
        v0 = 1;
        goto finish;
    no_contact:
        BLOCK(0x80111B18, 1);
        v0 = 0;
    finish:
        JOIN(0x80111B1C, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::geometry

BODY(stage_d, func_80111A00, geometry::test_support_contact());
BODY(stage_o, func_8010A870, stage_d::geometry::test_support_contact());
