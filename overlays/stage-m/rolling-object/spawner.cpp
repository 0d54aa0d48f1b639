// The spawner of the rolling object: a free object starts 500 units against the x axis of the frame that the spawning
// record links; a measured one starts where the spawning record stands.
#include "game/stage-h/objects.h"
#include "game/stage-m/machine_actor.h"
#include "game/stage-m/rolling_object.h"

namespace stage_m::rolling_object {
namespace {

/// Where a free object starts, in the spawning record's frame, and how fast it sets off.
constexpr s16 free_start_offset = -500, free_speed = 256;

/// a0: the spawning record; a1: the variant, of which only the low byte counts; a2: nonzero for the negative
/// direction. v0: the new object, or 0.
Answer spawn_rolling_object() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};
    constexpr Ref<CurrentActor> source{s3};
    constexpr Ref<RollingObject> made{s2};
    constexpr Int variant{s0}, reversed{s4};

    ROUTINE(0x801175B8, 14) {
        frame.open();
        source = a0;
        variant = a1;
        reversed = a2;
        CALL(resident_actor_alloc_alt(1, 2, 0), 0x801175F0, 3);
        made = v0;
        if (!made) goto finish;
        BLOCK(0x801175FC, 8);
        made->behaviour() = rolling_object_behaviour;
        made->kind() = rolling_object_kind;
        made->variant() = variant;
        if (u8(variant) != RollingVariant::free) goto measured;

        BLOCK(0x8011761C, 12);
        scratch_offset_vector->x() = free_start_offset;
        scratch_offset_vector->y() = 0;
        scratch_offset_vector->z() = 0;
        CALL(turn_scratch_offset(source->coordinates()), 0x8011764C, 19);
        made->x() = placed_axis(source->coordinates()->translation_x(), scratch_rotated_vector->x());
        made->y() = placed_axis(source->coordinates()->translation_y(), scratch_rotated_vector->y());
        made->z() = placed_axis(source->coordinates()->translation_z(), scratch_rotated_vector->z());
        if (reversed == 0) goto forward;
        BLOCK(0x80117698, 5);
        made->speed() = -free_speed;
        made->direction_flag() = 1;
        goto count;
    forward:
        BLOCK(0x801176AC, 3);
        made->speed() = free_speed;
        made->direction_flag() = 0;
    count:
        JOIN(0x801176B8, 6);
        spawned_object_count = spawned_object_count + 1;
        goto copy_byte_2A;

    measured:
        BLOCK(0x801176D0, 9);
        made->x() = source->x();
        made->y() = source->y();
        made->z() = source->z();

    copy_byte_2A:
        BLOCK(0x801176F4, 3);
        made->byte_2A() = source->byte_2A();
        v0 = made;
    finish:
        BLOCK(0x80117700, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_m::rolling_object

BODY(stage_m, func_801175B8, stage_m::rolling_object::spawn_rolling_object());
