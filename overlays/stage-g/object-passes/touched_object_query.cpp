// Which object the main actor touches: the first object of the first list whose byte +0x0C is 9, within a reach that
// its kind scales, or else the first object of kind 35 of the second list that passes the distance and vertical
// tests of test_kind_35_object. Both lists are searched through their B arrays.
#include "overlays/stage-g/object-passes/listed_objects.h"

namespace stage_g::object_passes {
namespace {

/// What the first list's object that is found, and the second list's, get in their contact mark +0x2B.
constexpr u8 found_in_first_list = 2, found_in_second_list = 1;
constexpr u8 kind_1 = 1, kind_21 = 21, kind_53 = 53;  // twice the reach
constexpr u8 kind_24 = 24;                            // four times the reach
constexpr u8 kind_35 = 35;
/// Byte +3 at this value selects the fixed stage point; other values, the object's linked point.
constexpr u8 at_fixed_point = 2;
constexpr s32 fixed_point_x = 10049, fixed_point_z = 8350, fixed_point_range = 241;
constexpr s32 fixed_point_y_offset = 2200, vertical_range_addend = 300;
constexpr s32 linked_point_z_offset = 100, linked_point_reach_addend = 180;

constexpr Routine test_kind_35_object{0x80111640};

/// No arguments. Answers the object found, or 0.
Answer find_touched_object() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};
    constexpr Ref<MainActor> main{s3};
    constexpr Entry first_list{s2}, second_list{s0};
    constexpr Ref<PassedObject> object{s0}, kind_35_object{a1};
    constexpr Var<u8> first_mark{s1}, kind{v1};
    constexpr Int reach{a2};

    ROUTINE(0x801117B0, 20) {
        frame.open();
        found_object_ptr = 0;
        main = main_actor;
        if (!begin_list_b(first_list, lists_0)) goto second_list;
        BLOCK(0x80111800, 1);
        first_mark = found_in_first_list;
        do {
            JOIN(0x80111804, 9);
            if (!take_active_counted(first_list, object)) goto next_in_first_list;
            BLOCK(0x80111828, 4);
            if (object->byte_0C() != byte_0C_value_9) goto next_in_first_list;
            BLOCK(0x80111838, 4);
            if ((kind = object->kind()) == kind_21) goto double_reach;
            BLOCK(0x80111848, 3);
            if (kind < kind_21 + 1) goto low_kinds;
            BLOCK(0x80111854, 3);
            if (kind == kind_53) goto double_reach;
            BLOCK(0x80111860, 2);
            if (kind != kind_24) goto next_in_first_list;
            BLOCK(0x80111868, 3);
            reach = 4 * object->reach();
            goto test;
        low_kinds:
            BLOCK(0x80111874, 2);
            if (kind != kind_1) goto next_in_first_list;
        double_reach:
            BLOCK(0x8011187C, 4);
            reach = 2 * object->reach();
        test:
            JOIN(0x8011188C, 7);
            CALL(resident_8002300C(main, object, reach), 0x801118A8, 2);
            if (v0 == 0) goto next_in_first_list;
            BLOCK(0x801118B0, 4);
            object->contact_mark() = first_mark;
            v0 = object;
            goto leave;
        next_in_first_list:
            BLOCK(0x801118C0, 4);
        } while (object_pass_cursor != 0);
    second_list:
        BLOCK(0x801118D0, 10);
        second_list = lists_1->list_b();
        found_object_ptr = 0;
        if ((object_pass_cursor = lists_1->count_b()) == 0) goto answer;
        BLOCK(0x801118F8, 1);
        s2 = kind_35;
        do {
            JOIN(0x801118FC, 9);
            if (!take_active_counted(second_list, kind_35_object)) goto next_in_second_list;
            BLOCK(0x80111920, 4);
            if (kind_35_object->kind() != kind_35) goto next_in_second_list;
            BLOCK(0x80111930, 2);
            CALL(test_kind_35_object(main, kind_35_object), 0x80111938);
        next_in_second_list:
            BLOCK(0x80111938, 4);
        } while (object_pass_cursor != 0);
    answer:
        BLOCK(0x80111948, 1);
        v0 = found_object_ptr;
    leave:
        JOIN(0x8011194C, 10);
        return frame.ret();
    }
}

/// The x difference is read first.
inline Call distance_from_fixed_point(Ptr<MainActor> record) {
    const s32 dx = fixed_point_x - u16(record->x());
    return measure_distance(dx, fixed_point_z - u16(record->z()));
}

/// The record's x, the point's x, then the record's z and the point's z.
inline Call distance_from_linked_point(Ptr<MainActor> record, Ptr<LinkedPoint> point) {
    const s32 record_x = u16(record->x()), point_x = u16(point->x());
    const s32 record_z = u16(record->z()), point_z = u16(point->z());
    return measure_distance(record_x - point_x, record_z + linked_point_z_offset - point_z);
}

/// a0: the record (`main_actor`), a1: an object of kind 35. When the record is within range of the fixed stage point or
/// of the object's linked point and the vertical test passes, the object is found: the pass cursor is cleared.
Answer test_kind_35_object_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<MainActor> record{s0};
    constexpr Ref<PassedObject> object{s1};
    constexpr Ref<LinkedPoint> point{v1};

    ROUTINE(0x80111640, 11) {
        frame.open();
        record = a0;
        object = a1;
        if (object->byte_03() != at_fixed_point) goto at_linked_point;
        BLOCK(0x8011166C, 14);
        CALL(distance_from_fixed_point(record), 0x801116A4, 4);
        if (u32(u16(v0)) >= u32(fixed_point_range)) goto finish;
        BLOCK(0x801116B4, 10);
        {
            const s32 y = u16(record->y()), offset = u16(record->vertical_offset());
            if (!in_contact_window(y, fixed_point_y_offset + offset, record->vertical_range() + vertical_range_addend))
                goto finish;
        }
        BLOCK(0x801116DC, 2);
        goto found;
    at_linked_point:
        BLOCK(0x801116E4, 4);
        if (object->has_linked_point() == 0) goto finish;
        BLOCK(0x801116F4, 16);
        point = object->linked_point();
        CALL(distance_from_linked_point(record, point), 0x80111734, 6);
        if (record->reach() + linked_point_reach_addend < s32(u16(v0))) goto finish;
        BLOCK(0x8011174C, 15);
        point = object->linked_point();
        {
            const s32 record_y = u16(record->y()), point_y = u16(point->y());
            const s32 record_offset = u16(record->vertical_offset()), object_offset = u16(object->vertical_offset());
            const s32 record_range = record->vertical_range(), object_range = object->vertical_range();
            if (!in_contact_window(record_y - point_y, record_offset + object_offset, record_range + object_range))
                goto finish;
        }
    found:
        BLOCK(0x80111788, 5);
        end_walk();
        found_object_ptr = object;
        object->contact_mark() = found_in_second_list;
        v0 = found_in_second_list;
    finish:
        JOIN(0x8011179C, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::object_passes

BODY(stage_g, func_801117B0, stage_g::object_passes::find_touched_object());
BODY(stage_g, func_80111640, stage_g::object_passes::test_kind_35_object_body());
