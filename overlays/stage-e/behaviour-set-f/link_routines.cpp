// The steps on set F's linked record that the dispatcher and the extend worker carry inline, as routines of their
// own: make, follow and release the link, call resident_80051B04 on the second record, and raise the linked value to
// 512 or move it toward 160.
#include "overlays/stage-e/behaviour-set-f/set_f.h"

namespace stage_e::set_f {
namespace {

/// Makes the link unless the no-link flag or the link mark is set; v0 is 1 when it did, 0 when resident_8003116C gave
/// none, else the byte that stopped it.
Answer make_link() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SetFObject> object{s0};
    constexpr Ref<LinkedRecord> link{v1};

    ROUTINE(0x80122A2C, 8) {
        frame.open();
        object = a0;
        v0 = object->no_link();
        a0 = link_id;
        if (v0 != 0) goto finish;
        BLOCK(0x80122A4C, 4);
        v0 = object->link_mark();
        if (v0 != 0) goto finish;
        BLOCK(0x80122A5C, 3);
        CALL(resident_8003116C(a0, 0, 0), 0x80122A68, 2);
        link = v0;
        if (v0 != 0) goto made;
        BLOCK(0x80122A70, 3);
        object->link() = 0;
        object->link_mark() = 0;
        goto finish;
    made:
        BLOCK(0x80122A7C, 20);
        link->object() = object;
        object->link() = link;
        place_link(link, object);
        link->fixed_value() = (s32(object->link_value()) << 16) + 256;
        v0 = 1;
        object->link_mark() = v0;
    finish:
        JOIN(0x80122ACC, 4);
        return frame.ret();
    }
}

/// Puts the linked record on the object; v0 keeps the last half copied.
Answer follow_link() {
    constexpr Ref<SetFObject> object{a0};
    constexpr Ref<LinkedRecord> link{v1};

    ROUTINE(0x80122ADC, 4) {
        link = object->link();
        if (link == 0) goto finish;
        BLOCK(0x80122AEC, 11);
        v0 = u16(object->x());
        link->x() = v0;
        v0 = u16(object->y());
        v0 = v0 + u16(object->link_vertical_offset());
        link->y() = v0;
        v0 = u16(object->z());
        link->z() = v0;
    finish:
        JOIN(0x80122B18, 2);
        return ret();
    }
}

/// Releases the linked record; v0 is 3 either way.
Answer release_link() {
    constexpr Ref<SetFObject> object{a0};
    constexpr Ref<LinkedRecord> link{v1};

    ROUTINE(0x80122B20, 4) {
        link = object->link();
        v0 = Life::release;
        if (link == 0) goto finish;
        BLOCK(0x80122B30, 3);
        link->lifecycle_byte() = v0;
        object->link() = 0;
        object->link_mark() = 0;
    finish:
        JOIN(0x80122B3C, 2);
        return ret();
    }
}

/// (object, a1): resident_80051B04 on the second record at +0xC0 with 12 and a1, then the glow counter is 0.
Answer second_record_call() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SetFObject> object{s0};

    ROUTINE(0x80122B44, 8) {
        frame.open();
        object = a0;
        a2 = a1;
        CALL(resident_80051B04(object->second_record(), value_12, a2), 0x80122B64, 5);
        object->glow_counter() = 0;
        return frame.ret();
    }
}

/// One value step of the linked record up toward 512; v0 is 1 once it is there, or without a link.
Answer raise_link_value() {
    constexpr Ref<SetFObject> object{a0};
    constexpr Ref<LinkedRecord> link{v1};
    constexpr Int done{v0}, value{a1};

    ROUTINE(0x80122B78, 5) {
        link = object->link();
        done = 0;
        if (link != 0) goto raise;
        BLOCK(0x80122B8C, 6);
        object->link_vertical_offset() = -176;
        object->link_value() = link_value_top;
        done = 1;
        return ret();
    raise:
        BLOCK(0x80122BA4, 6);
        value = link->value() + link_step;
        if (s16(value) <= link_value_top) goto store;
        BLOCK(0x80122BBC, 2);
        value = link_value_top;
        done = 1;
    store:
        JOIN(0x80122BC4, 17);
        set_link_value(object, link, value, link_value_base);
        return ret();
    }
}

/// One value step of the linked record toward 160; v0 is 1 once it is there, or without a link.
Answer move_link_value_toward_160() {
    constexpr Ref<SetFObject> object{a0};
    constexpr Ref<LinkedRecord> link{v1};
    constexpr Int done{v0}, value{a1};

    ROUTINE(0x80122C08, 4) {
        link = object->link();
        done = 0;
        if (link != 0) goto move;
        BLOCK(0x80122C18, 5);
        object->link_vertical_offset() = 0;
        object->link_value() = link_value_base;
        done = 1;
        return ret();
    move:
        BLOCK(0x80122C2C, 8);
        value = link->value();
        {
            const s32 gap = s16(value - link_value_base);
            if ((gap < 0 ? -gap : gap) > link_step) goto step;
        }
        BLOCK(0x80122C4C, 3);
        value = link_value_base;
        done = 1;
        goto store;
    step:
        BLOCK(0x80122C58, 2);
        if (s16(value - link_value_base) < 0) goto add_step;
        BLOCK(0x80122C60, 2);
        value = value - link_step;
        goto store;
    add_step:
        BLOCK(0x80122C68, 1);
        value = value + link_step;
    store:
        JOIN(0x80122C6C, 14);
        set_link_value(object, link, value, link_value_base);
        JOIN(0x80122CA4, 2);
        return ret();
    }
}

}  // namespace
}  // namespace stage_e::set_f

BODY(stage_e, func_80122A2C, stage_e::set_f::make_link());
BODY(stage_e, func_80122ADC, stage_e::set_f::follow_link());
BODY(stage_e, func_80122B20, stage_e::set_f::release_link());
BODY(stage_e, func_80122B44, stage_e::set_f::second_record_call());
BODY(stage_e, func_80122B78, stage_e::set_f::raise_link_value());
BODY(stage_e, func_80122C08, stage_e::set_f::move_link_value_toward_160());
