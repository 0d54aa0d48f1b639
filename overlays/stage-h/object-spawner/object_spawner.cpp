// The spawner that makes an object record of kind 211 beside a parent record, with the behaviour routine that
// spawn_routine_table gives for the variant.
#include "game/actor.h"
#include "game/services.h"

namespace stage_h::object_spawner {
namespace {

struct ChildRecord : Actor {
    FIELD(u8, flag_byte_46, 0x46)  // the caller's flag byte
};

constexpr Table<Routine> spawn_routine_table{0x8011A9F8};

constexpr u8 object_kind = 211;
constexpr s32 alloc_a0 = 3, alloc_a1 = 2;

/// (parent, flag byte, variant): 211 once the new record is filled, 0 when there was none; a0 holds the record.
Answer spawn_stage_object() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<Actor> parent{s0};
    constexpr Ref<ChildRecord> child{a0};
    constexpr Int flag_byte{s1}, variant{s2};

    STORES(0x8010DD34, 0x8010DD3C, 0x8010DD44, 0x8010DD54, 0x8010DD74, 0x8010DD80, 0x8010DD88, 0x8010DD8C, 0x8010DD90,
           0x8010DD94, 0x8010DDA0, 0x8010DDB4, 0x8010DDC0, 0x8010DDC4, 0x8010DDC8);
    ROUTINE(0x8010DD30, 12) {
        frame.open();
        parent = a0;
        flag_byte = a1;
        variant = a2;
        CALL(resident_actor_alloc_alt(alloc_a0, alloc_a1, 0), 0x8010DD60, 3);
        child = v0;
        v1 = 0x80120000;
        if (child == 0) goto leave;  // v0 is 0 already

        BLOCK(0x8010DD6C, 24);
        child->x() = u16(parent->x());
        child->y() = u16(parent->y());
        v0 = u16(parent->z());
        child->flag_byte_46() = u8(flag_byte);
        child->half_54() = 0;
        child->half_58() = 0;
        child->z() = v0;
        v0 = u16(parent->heading());
        v1 = s32(spawn_routine_table.address);
        child->heading() = v0;
        child->behaviour() = spawn_routine_table[variant];
        v1 = parent->byte_2A();
        v0 = object_kind;
        child->kind() = object_kind;
        child->variant() = u8(variant);
        child->byte_2A() = u8(v1);

    leave:
        JOIN(0x8010DDCC, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::object_spawner

BODY(stage_h, func_8010DD30, stage_h::object_spawner::spawn_stage_object());
