// The spawner of the rolling object: a free object starts 500 units against the x axis of the frame that the calling
// record links; a measured one starts where the calling record stands.
#include "game/stage-h/objects.h"
#include "game/stage-m/machine_actor.h"
#include "game/stage-m/rolling_object.h"

namespace stage_m::rolling_object {
namespace {

/// The record that asks for the object: its link at +0xE4 names a record that holds a coordinate frame from its +0x18,
/// with the low halves of the frame's translation words at +0x2C, +0x30 and +0x34.
struct CallingRecord : Actor {
    FIELD(Ptr<CoordinateRecord>, linked_record, 0xE4)
};

/// Where a free object starts, in the frame that the calling record links, and how fast it sets off.
constexpr s16 free_start_offset = -500, free_speed = 256;

/// a0: the calling record; a1: the variant, of which only the low byte counts; a2: nonzero for the negative
/// direction. v0: the new object, or 0.
Answer spawn_rolling_object() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};
    constexpr Ref<CallingRecord> calling_record{s3};
    constexpr Ref<RollingObject> new_record{s2};
    constexpr Int variant{s0}, negative_direction{s4};

    ROUTINE(0x801175B8, 14) {
        frame.open();
        calling_record = a0;
        variant = a1;
        negative_direction = a2;
        CALL(resident_actor_alloc_alt(1, 2, 0), 0x801175F0, 3);
        new_record = v0;
        if (!new_record) goto finish;
        BLOCK(0x801175FC, 8);
        new_record->behaviour() = rolling_object_behaviour;
        new_record->kind() = rolling_object_kind;
        new_record->variant() = variant;
        if (u8(variant) != RollingVariant::free) goto measured;

        BLOCK(0x8011761C, 12);
        scratch_1F8000C0->x() = free_start_offset;
        scratch_1F8000C0->y() = 0;
        scratch_1F8000C0->z() = 0;
        CALL(resident_800844C0(calling_record->linked_record()->matrix(), scratch_1F8000C0, scratch_1F8000C8),
             0x8011764C, 19);
        new_record->x() = placed_axis(calling_record->linked_record()->translation_x(), scratch_1F8000C8->x());
        new_record->y() = placed_axis(calling_record->linked_record()->translation_y(), scratch_1F8000C8->y());
        new_record->z() = placed_axis(calling_record->linked_record()->translation_z(), scratch_1F8000C8->z());
        if (negative_direction == 0) goto positive_direction;
        BLOCK(0x80117698, 5);
        new_record->speed() = -free_speed;
        new_record->direction_flag() = 1;
        goto count;
    positive_direction:
        BLOCK(0x801176AC, 3);
        new_record->speed() = free_speed;
        new_record->direction_flag() = 0;
    count:
        JOIN(0x801176B8, 6);
        spawned_object_count = spawned_object_count + 1;
        goto copy_byte_2A;

    measured:
        BLOCK(0x801176D0, 9);
        new_record->x() = calling_record->x();
        new_record->y() = calling_record->y();
        new_record->z() = calling_record->z();

    copy_byte_2A:
        BLOCK(0x801176F4, 3);
        new_record->byte_2A() = calling_record->byte_2A();
        v0 = new_record;
    finish:
        BLOCK(0x80117700, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_m::rolling_object

BODY(stage_m, func_801175B8, stage_m::rolling_object::spawn_rolling_object());
