// The handled object that the worker sets move about: made for the key byte, replaced by one of three makers,
// and the id that a key maps to.
#include "overlays/stage-g/five-variant-object/five_variant_object.h"

namespace stage_g::five_variant_object {
namespace {

constexpr Ref<Actor> new_object{v0};
constexpr Int base{s1};  // progress_flags: the key byte is its +3, handled_object_ptr its +0x3C

/// Makes the handled object for the key byte, and sets the class record up through resident_object_set_state_table.
Answer make_handled_object() {
    constexpr Frame frame{32, 16, s1, s0, ra};
    constexpr Ref<FiveVariantObject> class_record{s0};

    STORES(0x80119DF0, 0x80119DF4, 0x80119E00, 0x80119E14, 0x80119E38, 0x80119E4C);
    ROUTINE(0x80119DEC, 9) {
        frame.open();
        class_record = a0;
        base = progress_flags;
        CALL(resident_8006FB0C(class_record, stage_g_key_byte), 0x80119E10, 2);
        handled_object_ptr = new_object;
        if (new_object != 0) goto set_up;
        BLOCK(0x80119E18, 2);
        v0 = 0;
        goto epilogue;

    set_up:
        BLOCK(0x80119E20, 7);
        new_object->byte_5E() = 0;
        CALL(resident_object_set_state_table(class_record, class_state_table, table_80129E18), 0x80119E3C, 5);
        class_record->byte_70() = 1;
        CALL(resident_80042354(1, 1), 0x80119E50, 1);
        v0 = 1;
    epilogue:
        JOIN(0x80119E54, 5);
        return frame.ret();
    }
}

/// Bits of the new object's byte +0x5F.
constexpr u8 bit_5F_0x01 = 0x01;

constexpr Ref<Actor> old_object{s1}, current{v1};
constexpr Int mode{s2};

/// Puts a new handled object in the old one's place, made by the spawner (mode 0), resident_8006FC34 (mode 1) or
/// resident_8006FB0C (mode 2), each but the spawner handed the id at +0x60.
Answer replace_handled_object_body() {
    constexpr Frame frame{32, 16, s0, s2, s1, ra};
    constexpr Ref<FiveVariantObject> class_record{s0};

    STORES(0x80119E6C, 0x80119E74, 0x80119E80, 0x80119E90, 0x80119F04, 0x80119F10, 0x80119F14, 0x80119F20, 0x80119F2C,
           0x80119F38, 0x80119F44, 0x80119F48, 0x80119F50);
    ROUTINE(0x80119E68, 11) {
        frame.open();
        class_record = a0;
        mode = a1;
        old_object = handled_object_ptr;
        if (mode == Maker::made_by_8006FC34) goto by_8006FC34;
        BLOCK(0x80119E94, 3);
        if (s32(mode) >= 2) goto two_or_more;
        BLOCK(0x80119EA0, 2);
        if (mode == Maker::spawner) goto by_spawner;
        BLOCK(0x80119EA8, 2);
        goto nothing_made;
    two_or_more:
        BLOCK(0x80119EB0, 3);
        if (mode == Maker::made_by_8006FB0C) goto by_8006FB0C;
        // No caller passes another mode; it makes nothing rather than take a stale v0 for an object.
        BLOCK(0x80119EBC, 2);
        goto nothing_made;

    by_spawner:
        BLOCK(0x80119EC4, 2);
        CALL(spawn_two_variant_object(a0, 0), 0x80119ECC, 2);
        goto test_made;
    by_8006FC34:
        BLOCK(0x80119ED4, 3);
        CALL(resident_8006FC34(class_record, class_record->object_id()), 0x80119EE0, 2);
        goto test_made;
    by_8006FB0C:
        BLOCK(0x80119EE8, 3);
        CALL(resident_8006FB0C(class_record, class_record->object_id()), 0x80119EF4, 1);
    test_made:
        JOIN(0x80119EF8, 2);
        if (new_object == 0) goto nothing_made;
        BLOCK(0x80119F00, 15);
        class_record->move_mode() = 0;
        current = handled_object_ptr;
        current->lifecycle_byte() = Life::state_2;
        handled_object_ptr = new_object;
        new_object->x() = s16(u16(old_object->x()));
        new_object->y() = s16(u16(old_object->y()));
        new_object->z() = s16(u16(old_object->z()));
        if (mode == Maker::spawner) goto made;
        BLOCK(0x80119F3C, 6);
        v1 = new_object->byte_5F();
        new_object->state() = 1;
        at<u16>(new_object + 0x60) = 0;
        new_object->byte_5F() = u8(v1 | bit_5F_0x01);
    made:
        JOIN(0x80119F54, 2);
        v0 = 1;
        goto epilogue;
    nothing_made:
        BLOCK(0x80119F5C, 1);
        v0 = 0;
    epilogue:
        JOIN(0x80119F60, 6);
        return frame.ret();
    }
}

constexpr Table<u32> key_cases{0x8010968C};  // entry i serves the key 0x79 + i
constexpr u8 key_base = 0x79, mapped_keys = 13;
constexpr Int difference{v1}, id{v0};

/// Maps the key byte to the object identifier at +0x60; answers 0 for a key it refuses.
Answer map_key_to_id_body() {
    constexpr Ref<FiveVariantObject> class_record{a0};

    STORES(0x8011A2C0, 0x8011A2E0, 0x8011A2E8, 0x8011A308, 0x8011A328, 0x8011A334);
    ROUTINE(0x8011A280, 7) {
        difference = u8(stage_g_key_byte) - key_base;
        if (u32(difference) >= mapped_keys) goto refused;
        BLOCK(0x8011A29C, 7);
        JUMP(key_cases[difference])
        CASE(0x8011A2B8, 3) {
            class_record->object_id() = 0x49;
            goto accepted;
        }
        CASE(0x8011A2C4, 5) {
            id = 0x7A;
            if (progress_800BF901 != progress_255) goto store_id;
            BLOCK(0x8011A2D8, 3);
            class_record->object_id() = 0x7B;
            goto accepted;
        store_id:
            BLOCK(0x8011A2E4, 2);
            class_record->object_id() = s16(id);
            goto accepted;
        }
        CASE(0x8011A2EC, 5) {
            if (progress_800BF901 != progress_255) goto key_itself;
            BLOCK(0x8011A300, 3);
            class_record->object_id() = 0x83;
            goto accepted;
        }
        CASE(0x8011A30C, 5) {
            if (progress_800BF901 != progress_255) goto key_itself;
            BLOCK(0x8011A320, 3);
            class_record->object_id() = 0x84;
            goto accepted;
        key_itself:
            BLOCK(0x8011A32C, 3);
            class_record->object_id() = s16(u8(stage_g_key_byte));
            goto accepted;
        }
        ALSO(0x8011A338);
        END_JUMP
    refused:
        BLOCK(0x8011A338, 2);
        return ret(0);
    accepted:
        BLOCK(0x8011A340, 2);
        return ret(1);
    }
}

}  // namespace
}  // namespace stage_g::five_variant_object

BODY(stage_g, func_80119DEC, stage_g::five_variant_object::make_handled_object());
BODY(stage_g, func_80119E68, stage_g::five_variant_object::replace_handled_object_body());
BODY(stage_g, func_8011A280, stage_g::five_variant_object::map_key_to_id_body());
