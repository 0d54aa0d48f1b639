// The prop class's spawners, and the request of a record by its id that marks the record as they do.
#include "overlays/stage-z/props/props.h"

namespace stage_z_props {
namespace {

/// (parent, sub-type): a prop of the variant, or 0 when the allocator gave none.
Answer spawn_with_sub_type(u8 variant) {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Actor> parent{s0};
    constexpr Int sub_type{s1};
    constexpr Ref<Prop> prop{v0};

    ROUTINE(0x801309B8, 11) {
        frame.open();
        parent = a0;
        sub_type = a1;
        CALL(resident_actor_alloc(0, 1, 3, 16), 0x801309E4, 3);
        if (prop) {
            BLOCK(0x801309F0, 9);
            make_prop(prop, variant, u8(sub_type), parent);
        }
        JOIN(0x80130A14, 6);
        return frame.ret();
    }
}

/// (parent, offset): a prop of variant 13 plus the offset, or 0. The record is left in a0 too.
Answer spawn_prop_by_offset_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr u8 variant_13 = 13;
    constexpr Int offset{s0};
    constexpr Ref<Actor> parent{s1};
    constexpr Ref<Prop> prop{v0};

    ROUTINE(0x80130D44, 11) {
        frame.open();
        parent = a0;
        offset = a1;
        CALL(resident_actor_alloc(0, 0, 3, 16), 0x80130D70, 3);
        a0 = prop;
        if (prop) {
            BLOCK(0x80130D7C, 8);
            v1 = make_prop(prop, u8(offset + variant_13), parent);
        }
        JOIN(0x80130D9C, 6);
        return frame.ret();
    }
}

/// (parent): a prop of variant 17, or 0. The record is left in a0 too.
Answer spawn_prop_variant_17_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr u8 variant_17 = 17;
    constexpr Ref<Actor> parent{s0};
    constexpr Ref<Prop> prop{v0};

    ROUTINE(0x801310F8, 9) {
        frame.open();
        parent = a0;
        CALL(resident_actor_alloc(0, 1, 3, 16), 0x8013111C, 3);
        a0 = prop;
        if (prop) {
            BLOCK(0x80131128, 8);
            v1 = make_prop(prop, variant_17, parent);
        }
        JOIN(0x80131148, 5);
        return frame.ret();
    }
}

/// (address or 0, id): a record of the id from resident_800310F4, or from resident_8003116C with the address when one
/// is given, marked. v0 is left with the new mark, or 0; v1 with the record.
Answer request_record_by_id_body() {
    constexpr Frame frame{24, 16, ra};
    constexpr s32 value_minus_20 = -20;
    constexpr Int address{a0}, id{a1};
    constexpr Ref<Actor> record{v1};

    ROUTINE(0x80130AA0, 5) {
        frame.open();
        if (address == 0) {
            BLOCK(0x80130AB4, 2);
            CALL(resident_800310F4(id, value_minus_20), 0x80130ABC, 2);
            record = v0;
        } else {
            BLOCK(0x80130AC4, 3);
            CALL(resident_8003116C(id, address, value_minus_20), 0x80130AD0, 1);
            record = v0;
        }
        JOIN(0x80130AD4, 2);
        v0 = 0;
        if (record) {
            BLOCK(0x80130ADC, 4);
            v0 = record->byte_28() |= 0x80;
        }
        JOIN(0x80130AEC, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z_props

BODY(stage_z, func_801309B8, stage_z_props::spawn_with_sub_type(5));
BODY(stage_z, func_80130A2C, stage_z_props::spawn_with_sub_type(6));
BODY(stage_z, func_80130AA0, stage_z_props::request_record_by_id_body());
BODY(stage_z, func_80130D44, stage_z_props::spawn_prop_by_offset_body());
BODY(stage_z, func_801310F8, stage_z_props::spawn_prop_variant_17_body());
