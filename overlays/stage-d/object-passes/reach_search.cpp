// Looks for one object that the resident test accepts against the main actor, with a reach that is a multiple of the
// object's horizontal radius +0x80: first among the records of list B0 whose +0x0C is 9, then, when none is found,
// among two types of list B1. What it finds stays in contact_object_ptr.
#include "game/stage-d/passes.h"

namespace stage_d_passes {
namespace {

constexpr int b0_type_6 = 6, b1_type_16 = 16, b1_type_50 = 50;
constexpr int b0_byte_0C = 9;  // the value of +0x0C that a list-B0 candidate needs
constexpr int found_mark = 2;

constexpr Ref<ListObject> object{s0};
constexpr Int answer{v0}, count{v0}, type{v1};

Answer search_reach() {
    constexpr Frame frame{40, 16, s1, s4, ra, s3, s2, s0};
    constexpr Entry b0_entry{s1}, b1_entry{s2};

    ROUTINE(0x80111128, 19) {
        frame.open(1);
        b0_entry = lists_0->list_b(), count = lists_0->count_b();
        contact_object_ptr = 0;
        frame.save_from(1);
        s4 = main_actor;
        if ((object_pass_cursor = count) == 0) goto list_b1;
        BLOCK(0x80111174, 1);
        s2 = scratchpad;
        do {
            JOIN(0x80111178, 9);
            if (!take_taking_part(b0_entry, object)) goto next;
            BLOCK(0x8011119C, 4);
            if (object->byte_0C() != b0_byte_0C) goto next;
            BLOCK(0x801111AC, 4);
            if (object->type_02() != b0_type_6) goto next;
            BLOCK(0x801111BC, 4);
            CALL(resident_8002300C(main_actor, object, object->horizontal_radius() << 2), 0x801111CC, 2);
            if (!answer) goto next;
            BLOCK(0x801111D4, 5);
            contact_object_ptr = object;
            end_walk();
            object->byte_2B() = found_mark;
        next:
            JOIN(0x801111E8, 1);
            JOIN(0x801111EC, 4);
        } while (object_pass_cursor != 0);
    list_b1:
        BLOCK(0x801111FC, 5);
        if ((answer = contact_object_ptr)) goto finish;
        BLOCK(0x80111210, 9);
        s1 = scratchpad;
        if (!begin_list_b(b1_entry, lists_1)) goto return_contact_object;
        BLOCK(0x80111234, 1);
        s3 = scratchpad;
        do {
            JOIN(0x80111238, 9);
            if (!take_taking_part(b1_entry, object)) goto next_in_b1;
            BLOCK(0x8011125C, 4);
            if ((type = object->type_02()) != b1_type_16) goto other_type;
            BLOCK(0x8011126C, 6);
            CALL(resident_8002300C(main_actor, object, 3 * object->horizontal_radius()), 0x80111284, 2);
            if (!answer) goto next_in_b1;
            BLOCK(0x8011128C, 3);
            end_walk();
            contact_object_ptr = object;
            goto next_in_b1;
        other_type:
            BLOCK(0x80111298, 2);
            if (type != b1_type_50) goto next_in_b1;
            BLOCK(0x801112A0, 4);
            CALL(resident_8002300C(main_actor, object, object->horizontal_radius()), 0x801112B0, 2);
            if (!answer) goto next_in_b1;
            BLOCK(0x801112B8, 4);
            end_walk();
            contact_object_ptr = object;
            object->byte_2B() = found_mark;
        next_in_b1:
            JOIN(0x801112C8, 1);
            JOIN(0x801112CC, 4);
        } while (object_pass_cursor != 0);
    return_contact_object:
        BLOCK(0x801112DC, 2);
        answer = contact_object_ptr;
    finish:
        JOIN(0x801112E4, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d_passes

BODY(stage_d, func_80111128, stage_d_passes::search_reach());
