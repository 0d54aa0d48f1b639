// Stage objects against records at a planar distance: pushed out of circular obstacles, or catching a record of kind
// 83; and an actor kept out of the circular obstacles of list B of the first descriptor.
#include "game/contact.h"
#include "game/contact_steps.h"
#include "game/contact_window.h"
#include "game/object_walk.h"
#include "game/progress.h"

namespace stage_f_object_contacts {
namespace {

/// A stage object that can catch a record.
struct Catcher : Actor {
    static constexpr u8 flag_byte_5 = 5;  // its whole flag byte must be 5
    enum CatchState : u8 { ready = 1, holding = 2 };

    FIELD(u8, catch_state, 0xBF)
};

/// What a catcher can catch.
struct Catchable : Actor {
    static constexpr u8 uncatchable = 0x01;

    FIELD(u8, caught, 0x5F)
    FIELD(u8, catch_flags, 0xBF)
};

constexpr int catch_reach = 80, catch_offset = 50, catch_window_extra = 100;
constexpr int circular_obstacle_class = 9;  // the only contact class that the placement handles
constexpr int resident_80042354_a0 = 1, resident_80042354_a1 = 3;

/// Places the object on the touching circle of the obstacle, in the direction from the obstacle to it.
Answer circular_obstacle_contact() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<Actor> object{s2}, obstacle{s1};
    constexpr Int dx{s3}, dz{s0};

    STORES(0x8010CB3C, 0x8010CB84, 0x8010CB98);
    ROUTINE(0x8010CA60, 26) {
        frame.open();
        object = a0, obstacle = a1;
        dx = s16(object->x() - obstacle->x());
        dz = s16(object->z() - obstacle->z());
        CALL(measure_distance(dx, dz), 0x8010CAC8, 7);
        if (!within_reach(object, obstacle, v0)) goto finish;
        BLOCK(0x8010CAE4, 14);
        if (!in_window(
                {object->y() - obstacle->y(),
                 u16(obstacle->vertical_offset()) + u16(object->vertical_size()) - u16(object->vertical_offset()),
                 object->vertical_size() + obstacle->vertical_size()}))
            goto finish;
        BLOCK(0x8010CB1C, 5);
        CALL(measure_direction(dx, dz), 0x8010CB30, 4);
        // Kept whole: nothing masks this angle.
        contact_angle = v0;
        CALL(resident_cos(v0), 0x8010CB40, 9);
        push_x = along_reach(object, obstacle, v0);
        CALL(resident_sin(contact_angle), 0x8010CB64, 14);
        place_beside(object, obstacle, push_x, along_reach(object, obstacle, v0));
    finish:
        JOIN(0x8010CB9C, 7);
        return frame.ret();
    }
}

/// A ready catcher catches a record within its reach and in the height window, and sets the record's y to its own y
/// less the record's vertical size less offset, less 50.
Answer catch_record() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<Catcher> catcher{s1};
    constexpr Ref<Catchable> record{s0};
    constexpr Int size_less_offset{v1};

    STORES(0x8010ABAC, 0x8010ABB8, 0x8010ABC0, 0x8010ABC8);
    ROUTINE(0x8010AAA8, 10) {
        frame.open();
        catcher = a0, record = a1;
        if (!catcher->byte_03()) goto finish;  // must be nonzero
        BLOCK(0x8010AAD0, 4);
        if (catcher->flags() != Catcher::flag_byte_5) goto finish;
        BLOCK(0x8010AAE0, 4);
        if (catcher->catch_state() != Catcher::ready) goto finish;
        BLOCK(0x8010AAF0, 4);
        if (record->catch_flags() & Catchable::uncatchable) goto finish;
        BLOCK(0x8010AB00, 19);
        {
            const s32 dx = s16(catcher->x() - record->x());
            CALL(measure_distance(dx, catcher->z() - record->z()), 0x8010AB4C);
        }
        BLOCK(0x8010AB4C, 6);
        if (catcher->contact_radius() + catch_reach < s32(u16(v0))) goto finish;
        BLOCK(0x8010AB64, 13);
        size_less_offset = u16(record->vertical_size()) - u16(record->vertical_offset());
        if (!in_window({catcher->y() - record->y() + size_less_offset, catch_offset,
                        record->vertical_size() + catch_window_extra}))
            goto finish;
        BLOCK(0x8010AB98, 11);
        record->y() = catcher->y() - size_less_offset - catch_offset;
        record->caught() = 1;
        catcher->catch_state() = Catcher::holding;
        CALL(resident_80042354(resident_80042354_a0, resident_80042354_a1), 0x8010ABC4, 2);
        progress_800BF81E = 0;
    finish:
        JOIN(0x8010ABCC, 6);
        return frame.ret();
    }
}

/// Keeps an actor out of the obstacles of list B of the first descriptor: at the first that it touches, it is
/// placed on that one's touching circle. Answers whether it was.
Answer keep_out_of_obstacles() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};
    constexpr Entry entry{s0};
    constexpr Ref<Actor> obstacle{s1}, actor{s2};

    STORES(0x8010B6A0, 0x8010B6B8);
    ROUTINE(0x8010B5BC, 15) {
        frame.open();
        actor = a0, s3 = scratchpad, s4 = scratchpad;
        if (!begin_list_b(entry, lists_0)) goto missed;
        do {
            BLOCK(0x8010B5F8, 10);
            take_counted(entry, obstacle);
            if (obstacle->contact_class() != circular_obstacle_class) goto next;
            BLOCK(0x8010B620, 5);
            if (!(obstacle->flags() & ActorFlag::takes_part)) goto next;
            BLOCK(0x8010B634, 5);
            CALL(resident_80022F04(actor, obstacle), 0x8010B648, 2);
            if (v0 == 0) goto next;
            BLOCK(0x8010B650, 3);
            RUN(0x8010B65C, 0x8010B680, push_out(actor, obstacle, 17));
            v0 = 1;
            goto finish;
        next:
            BLOCK(0x8010B6C4, 4);
        } while (object_pass_cursor != 0);
    missed:
        BLOCK(0x8010B6D4, 1);
        v0 = 0;
    finish:
        JOIN(0x8010B6D8, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_object_contacts

BODY(stage_f, func_8010CA60, stage_f_object_contacts::circular_obstacle_contact());
BODY(stage_f, func_8010AAA8, stage_f_object_contacts::catch_record());
BODY(stage_f, func_8010B5BC, stage_f_object_contacts::keep_out_of_obstacles());
