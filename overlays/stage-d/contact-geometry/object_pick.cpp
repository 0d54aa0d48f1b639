// Pairs a record with the first object of the primary object list that a resident test accepts.
#include "overlays/stage-d/contact-geometry/geometry.h"

namespace stage_d::geometry {
namespace {

/// What the record's +0x2B tells its caller: left alone, or 2 or 4 by the resident turn test's answer.
struct Pick {
    enum : u8 { turn_answer_0 = 2, turn_answer_nonzero = 4 };
};

/// a0 is the record; its caller has cleared its +0x2B and reads it afterwards.
Answer pick_primary_list_object() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Actor> object{s0}, record{s1};
    constexpr Var<u8> code{v1};

    ROUTINE(0x801141C8, 8) {
        frame.open();
        record = a0;
        object = primary_object_ptr;
        if (object != 0) {
            do {
                BLOCK(0x801141E8, 5);
                if (object->kind_active_byte() & ActorFlag::active) {
                    BLOCK(0x801141FC, 4);
                    if (object->byte_2B() == 0) {
                        BLOCK(0x8011420C, 2);
                        CALL(resident_80022F04(object, record), 0x80114214, 2);
                        if (v0 != 0) {
                            BLOCK(0x8011421C, 4);
                            CALL(resident_turn_direction(0, at<s16>(contact_angle.address), 0), 0x8011422C, 2);
                            if (v0 == 0) {
                                BLOCK(0x80114234, 2);
                                code = Pick::turn_answer_0;
                            } else {
                                BLOCK(0x8011423C, 1);
                                code = Pick::turn_answer_nonzero;
                            }
                            JOIN(0x80114240, 6);
                            record->byte_2B() = code;
                            CALL(resident_8001E860(object, record, 0, 0), 0x80114258, 2);
                            goto finish;
                        }
                        BLOCK(0x80114260, 1);
                    }
                }
                JOIN(0x80114264, 2);
                JOIN(0x8011426C, 4);
                object = object->next();
            } while (object != 0);
        }
    finish:
        BLOCK(0x8011427C, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::geometry

BODY(stage_d, func_801141C8, geometry::pick_primary_list_object());
