// A record of kind 76: a barrier that holds a stage object at a fixed z distance on its z side, or a platform that
// carries it. Neither has a frame: both return straight to the contact walk.
#include "game/contact.h"
#include "game/contact_window.h"

namespace stage_f_object_contacts {
namespace {

// What the height windows add, to the difference and to the object's vertical size; what the barrier adds beyond the
// object's contact radius; how far inside the platform's x edges the object is held.
constexpr int barrier_window_offset = 200, barrier_window_extra = 400, barrier_margin = 50;
constexpr int platform_window_extra = 128, edge_inset = 20;

constexpr Address carry_object_routine = 0x8010B4B0, shared_return = 0x8010B5B4;

/// The kind-76 record, a box: a barrier or a platform by its mode.
struct Kind76Record : ContactBox {
    FIELD(u8, mode, 0x5E)  // 0: a barrier; nonzero: a platform
};

constexpr Ref<Actor> object{a2};
constexpr Ref<Kind76Record> record{t0};

/// h: the object's vertical size +0x86 less its vertical offset +0x84.
s32 size_less_offset() { return u16(object->vertical_size()) - u16(object->vertical_offset()); }

Answer barrier_contact() {
    constexpr Int limit{v0};

    STORES(0x8010B4AC);
    ROUTINE(0x8010B3F8, 5) {
        record = a1, object = a0;
        if (record->mode()) return leave(carry_object_routine);
        BLOCK(0x8010B40C, 13);
        if (!in_window({object->y() - record->y() + size_less_offset(), barrier_window_offset,
                        object->vertical_size() + barrier_window_extra}))
            return leave(shared_return);
        BLOCK(0x8010B440, 16);
        if (!in_window({object->x() - record->x(), u16(record->x_half()) + u16(object->contact_radius()),
                        record->x_size() + object->horizontal_size()}))
            return leave(shared_return);
        BLOCK(0x8010B480, 10);
        if ((limit = record->z() + barrier_margin + object->contact_radius()) < object->z())
            return leave(shared_return);
        BLOCK(0x8010B4A8, 2);
        object->z() = limit;
        return ret();
    }
}

Answer carry_object() {
    constexpr Int limit{v0};

    STORES(0x8010B598, 0x8010B5B0);
    ROUTINE(0x8010B4B0, 14) {
        if (!in_window({object->x() - record->x(), u16(object->contact_radius()) + u16(record->x_half()),
                        object->horizontal_size() + record->x_size()}))
            goto finish;
        BLOCK(0x8010B4E8, 14);
        if (!in_window({object->z() - record->z(), u16(object->contact_radius()) + u16(record->z_half()),
                        object->horizontal_size() + record->z_size()}))
            goto finish;
        BLOCK(0x8010B520, 12);
        if (!in_window(
                {object->y() - record->y(), size_less_offset(), object->vertical_size() + platform_window_extra}))
            goto finish;
        BLOCK(0x8010B550, 7);
        // Where the record's x half-size is below 20, the limits cross: an object above the high one is set to it, any
        // other to the low one.
        if ((limit = s16(record->x() + record->x_half() - edge_inset)) < object->x()) {
            BLOCK(0x8010B56C, 2);
            goto hold_x;
        }
        BLOCK(0x8010B574, 9);
        limit = s16(record->x() + edge_inset - record->x_half());  // the low edge before the object's x
        if (object->x() >= s32(limit)) goto set_height;
    hold_x:
        BLOCK(0x8010B598, 1);
        object->x() = limit;
    set_height:
        JOIN(0x8010B59C, 6);
        object->y() = record->y() - size_less_offset();
    finish:
        JOIN(0x8010B5B4, 2);
        return ret();
    }
}

}  // namespace
}  // namespace stage_f_object_contacts

BODY(stage_f, func_8010B3F8, stage_f_object_contacts::barrier_contact());
BODY(stage_f, func_8010B4B0, stage_f_object_contacts::carry_object());
