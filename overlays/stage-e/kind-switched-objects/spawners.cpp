// The spawners of the kind-switched object: each allocates a record and makes it one of the object's kinds.
#include "overlays/stage-e/kind-switched-objects/kind_switched.h"

namespace stage_e_kind_switched {
namespace {

/// What the spawner by value writes to byte 0x800BF9FF as it makes kinds 131 and 132 (for the values 124 and 125,
/// the values that the set-up of those kinds writes to +0x68).
constexpr int kind_131_byte_9FF = 3, kind_132_byte_9FF = 4;

constexpr Ref<KindSwitched> made{v0};

void install(Ptr<KindSwitched> object, u8 kind) {
    object->kind_03() = kind;
    object->behaviour() = kind_switched_behaviour;
}

/// (a0 passed on, kind). The host may enter it after its first instruction, in a frame that is already open.
Answer spawn_of_kind() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int kind{s0};

    ROUTINE(0x801128B8, 8) {
        frame.open(0);
        ENTRY(0x801128BC, 7);
        frame.save_from(0);
        kind = a1;
        CALL(resident_actor_alloc(a0, object_alloc_a1, object_alloc_a2, object_alloc_a3), 0x801128D8, 2);
        if (made) {
            BLOCK(0x801128E0, 4);
            install(made, kind);
            goto finish;
        }
        BLOCK(0x801128F0, 1);
        made = 0;
    finish:
        JOIN(0x801128F4, 4);
        return frame.ret();
    }
}

/// (a0 passed on): kind 0.
Answer spawn_kind_0() {
    constexpr Frame frame{24, 16, ra};

    ROUTINE(0x80112904, 6) {
        frame.open();
        CALL(resident_actor_alloc(a0, object_alloc_a1, object_alloc_a2, object_alloc_a3), 0x8011291C, 2);
        if (made) {
            BLOCK(0x80112924, 4);
            install(made, kind_0);
            goto finish;
        }
        BLOCK(0x80112934, 1);
        made = 0;
    finish:
        JOIN(0x80112938, 4);
        return frame.ret();
    }
}

/// (value): an object for a value. Two values make kinds 131 and 132, and write 3 or 4 to byte 0x800BF9FF.
Answer spawn_by_value() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<KindSwitched> object{s0};
    constexpr Int value{s1}, byte_9FF_value{v0};

    ROUTINE(0x80112808, 10) {
        frame.open();
        value = a0;
        CALL(resident_actor_alloc(0, 0, object_alloc_a2, object_alloc_a3), 0x80112830, 3);
        if (!(object = v0)) goto finish;
        BLOCK(0x8011283C, 7);
        progress_800BF80A = 1;
        progress_800BF80B = value;
        CALL(resident_8004D650(value, 1), 0x80112858, 6);
        object->behaviour() = kind_switched_behaviour;
        if (value == value_124) goto make_kind_131;
        BLOCK(0x80112870, 3);
        if (value != value_125) goto finish;
        BLOCK(0x8011287C, 5);
        object->kind_03() = kind_132;
        byte_9FF_value = kind_132_byte_9FF;
        goto store_byte_9FF;
    make_kind_131:
        BLOCK(0x80112890, 3);
        object->kind_03() = kind_131;
        byte_9FF_value = kind_131_byte_9FF;
    store_byte_9FF:
        JOIN(0x8011289C, 2);
        progress_800BF9FF = byte_9FF_value;
    finish:
        JOIN(0x801128A4, 5);
        return frame.ret();
    }
}

/// (parent): kind 2, with an a1 of 0 for the allocator.
Answer spawn_kind_2_object() {
    constexpr Frame frame{24, 16, ra};

    ROUTINE(0x80112948, 6) {
        frame.open();
        CALL(resident_actor_alloc(a0, 0, object_alloc_a2, object_alloc_a3), 0x80112960, 2);
        if (made) {
            BLOCK(0x80112968, 5);
            install(made, kind_2);
            goto finish;
        }
        BLOCK(0x8011297C, 1);
        made = 0;
    finish:
        JOIN(0x80112980, 4);
        return frame.ret();
    }
}

/// (parent): kind 6, or 7 when bit 0 of the parent's byte +0x03 is set, at the parent's position.
Answer spawn_kind_6_or_7() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> parent{s0};  // the caller's actor_record
    constexpr Ref<KindSwitched> object{a0};

    ROUTINE(0x80112DD8, 8) {
        frame.open();
        parent = a0;
        CALL(resident_actor_alloc(a0, 0, object_alloc_a2, object_alloc_a3), 0x80112DF8, 3);
        if ((object = v0)) {
            BLOCK(0x80112E04, 16);
            object->behaviour() = kind_switched_behaviour;
            object->kind_03() = (parent->byte_03() & 1) + kind_6;
            object->x() = parent->x();
            object->y() = parent->y();
            object->z() = parent->z();
            made = object;
            goto finish;
        }
        BLOCK(0x80112E44, 1);
        made = 0;
    finish:
        JOIN(0x80112E48, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_kind_switched

BODY(stage_e, func_801128B8, stage_e_kind_switched::spawn_of_kind());
BODY(stage_e, func_80112904, stage_e_kind_switched::spawn_kind_0());
BODY(stage_e, func_80112808, stage_e_kind_switched::spawn_by_value());
BODY(stage_e, func_80112948, stage_e_kind_switched::spawn_kind_2_object());
BODY(stage_e, func_80112DD8, stage_e_kind_switched::spawn_kind_6_or_7());
