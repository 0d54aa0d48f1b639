// A record against the kind-5 objects of list B of the third list: touching one marks the record, and the first
// touch of an object marks the object too, stores 2 into its byte +8 and calls resident_800517F8 with it and
// resident_8004ED94. The first of them that fails the horizontal or the vertical test ends the pass.
#include "game/services.h"
#include "overlays/stage-g/object-passes/listed_objects.h"

namespace stage_g::object_passes {
namespace {

constexpr u8 tested_kind = 5;
/// What the object's byte +8 gets on its first touch.
constexpr u8 first_touch_byte_08 = 2;
/// What resident_8004ED94 is given on an object's first touch.
constexpr s32 first_touch_a0 = 47, first_touch_a1 = 65;

/// a0: the record.
Answer kind_five_contact_pass() {
    constexpr Frame frame{40, 16, s1, s2, ra, s4, s3, s0};
    constexpr Ref<Actor> record{s1};
    constexpr Entry slot{s2};
    constexpr Ref<PassedObject> object{s0};
    constexpr Var<u8> one{s3};

    ROUTINE(0x80111FB4, 15) {
        frame.open();
        record = a0;
        if (!begin_list_b(slot, lists_2)) goto finish;
        BLOCK(0x80111FF0, 3);
        s4 = scratchpad, one = 1;
        do {
            JOIN(0x80111FFC, 9);
            if (!take_active(slot, object)) goto next;
            BLOCK(0x80112020, 4);
            if (object->kind() != tested_kind) goto next;
            BLOCK(0x80112030, 18);
            CALL(measure_distance_between(object, record), 0x80112078, 7);
            if (reach_sum(record, object) < s32(u16(v0))) goto finish;
            BLOCK(0x80112094, 14);
            {
                const s32 dy = u16(record->y()) - u16(object->y());
                const s32 offsets = u16(object->vertical_offset())
                                    + (u16(record->vertical_extent_86()) - u16(record->vertical_offset()));
                if (!in_contact_window(dy, offsets, record->vertical_extent_86() + object->vertical_extent_86()))
                    goto finish;
            }
            BLOCK(0x801120CC, 5);
            record->touch_mark() = one;
            if (object->contact_mark() != 0) goto next;
            BLOCK(0x801120E0, 8);
            object->contact_mark() = one;
            object->byte_08() = first_touch_byte_08;
            CALL(resident_800517F8(object), 0x80112100, 3);
            CALL(resident_8004ED94(first_touch_a0, first_touch_a1), 0x8011210C);
        next:
            BLOCK(0x8011210C, 5);
        } while (object_pass_cursor != 0);
    finish:
        BLOCK(0x80112120, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::object_passes

BODY(stage_g, func_80111FB4, stage_g::object_passes::kind_five_contact_pass());
