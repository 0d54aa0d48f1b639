// The spawners of stage G's object classes: each takes a fresh record from the resident program, writes its identity
// bytes, and installs the class's driver as its behaviour, which the game then runs once a frame. None of them
// touches the lifecycle byte: the new object starts in whatever lifecycle value the allocator hands over.
#include "game/actor.h"
#include "game/services.h"

namespace stage_g::class_spawners {
namespace {

// The drivers that the spawners install.
constexpr Routine five_part_mover_driver{0x8011B5C4}, hopping_object_driver{0x8011BE48}, two_variant_driver{0x8011C52C},
    swinging_object_driver{0x8011A8D4};

// What resident_actor_alloc_alt is asked for, and the kinds that the new records are given.
constexpr s32 mover_alloc_a0 = 3, hopping_alloc_a0 = 1, two_variant_alloc_a0 = 3, alloc_a1 = 4,
              two_variant_alloc_a1 = 9;
constexpr u8 mover_kind = 37, hopping_kind = 40, two_variant_kind = 1;
constexpr u8 bit_0x80 = 0x80;  // set in Actor::flag_byte_28, the flag byte

// The swinging object's own spawner asks resident_actor_alloc for a record, with a0 = 0, and stands it at a fixed
// point.
constexpr s32 swinging_alloc_a1 = 0x81, swinging_alloc_a2 = 4, swinging_alloc_a3 = 36;
constexpr s16 swinging_x = 3540, swinging_y = -2090, swinging_z = 6050;

constexpr Ref<Actor> made{v0};

/// A five-part mover for the parent in a0, of the variant in a1. Answers the record, or 0 when none was free.
Answer spawn_five_part_mover() {
    constexpr Frame frame{32, 16, s1, s0, ra};
    constexpr Ref<Actor> parent{s1};
    constexpr Int variant{s0};

    STORES(0x8011B8B0, 0x8011B8B8, 0x8011B8C8, 0x8011B8D8, 0x8011B8E4, 0x8011B8E8, 0x8011B8EC);
    ROUTINE(0x8011B8AC, 10) {
        frame.open();
        parent = a0;
        variant = a1;
        CALL(resident_actor_alloc_alt(mover_alloc_a0, alloc_a1, 0), 0x8011B8D4, 12);
        // With no record free nothing is written, and the answer is the allocator's 0.
        if (made) {
            v1 = mover_kind;
            made->kind() = mover_kind;
            v1 = s32(five_part_mover_driver.address);
            made->variant() = u8(variant);
            made->behaviour() = five_part_mover_driver;
            made->parent() = parent;
        }
        return frame.ret();
    }
}

/// A hopping object for the parent in a0, of the variant in a1. Answers the record, or 0 when none was free.
Answer spawn_hopping_object() {
    constexpr Frame frame{32, 16, s1, s0, ra};
    constexpr Ref<Actor> parent{s1};
    constexpr Int variant{s0}, flags{a0};

    STORES(0x8011BF88, 0x8011BF90, 0x8011BFA0, 0x8011BFC4, 0x8011BFCC, 0x8011BFD0, 0x8011BFD4, 0x8011BFDC);
    ROUTINE(0x8011BF84, 10) {
        frame.open();
        parent = a0;
        variant = a1;
        CALL(resident_actor_alloc_alt(hopping_alloc_a0, alloc_a1, 0), 0x8011BFAC, 2);
        v1 = s32(0x80120000u);
        if (made) goto fill;
        BLOCK(0x8011BFB4, 2);
        v0 = 0;
        goto leave;

    fill:
        BLOCK(0x8011BFBC, 9);
        flags = made->flag_byte_28();
        made->behaviour() = hopping_object_driver;
        v1 = hopping_kind;
        made->kind() = hopping_kind;
        made->variant() = u8(variant);
        made->parent() = parent;
        flags = flags | bit_0x80;
        made->flag_byte_28() = u8(flags);
    leave:
        JOIN(0x8011BFE0, 5);
        return frame.ret();
    }
}

/// An object of the two-variant class, of the variant in a1 (a0 is not read). Answers the record, or 0 when none was
/// free.
Answer spawn_two_variant_object() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int variant{s0}, flags{a0};

    STORES(0x8011C950, 0x8011C960, 0x8011C970, 0x8011C980, 0x8011C984, 0x8011C98C);
    ROUTINE(0x8011C94C, 8) {
        frame.open();
        variant = a1;
        CALL(resident_actor_alloc_alt(two_variant_alloc_a0, two_variant_alloc_a1, 0), 0x8011C96C, 13);
        // As above: with no record free nothing is read or written.
        if (made) {
            v1 = two_variant_kind;
            made->kind() = two_variant_kind;
            flags = made->flag_byte_28();
            v1 = s32(two_variant_driver.address);
            made->variant() = u8(variant);
            made->behaviour() = two_variant_driver;
            flags = flags | bit_0x80;
            made->flag_byte_28() = u8(flags);
        }
        return frame.ret();
    }
}

/// A swinging object at its fixed point, of the variant that byte +0x5E of the record in a0 names. Answers 1, or 0
/// when no record was free.
Answer spawn_swinging_object() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> variant_source{s0};
    constexpr Ref<Actor> placed{a1};

    STORES(0x8011AAC4, 0x8011AAD8, 0x8011AAF4, 0x8011AAFC, 0x8011AB04, 0x8011AB14, 0x8011AB1C);
    ROUTINE(0x8011AAC0, 9) {
        frame.open();
        variant_source = a0;
        CALL(resident_actor_alloc(0, swinging_alloc_a1, swinging_alloc_a2, swinging_alloc_a3), 0x8011AAE4, 3);
        placed = v0;
        v0 = 1;
        if (placed == 0) goto none;
        BLOCK(0x8011AAF0, 12);
        placed->x() = swinging_x;
        placed->y() = swinging_y;
        placed->z() = swinging_z;
        {
            const u8 chosen = variant_source->selector();
            placed->behaviour() = swinging_object_driver;
            placed->variant() = chosen;
        }
        goto leave;

    none:
        BLOCK(0x8011AB20, 1);
        v0 = 0;
    leave:
        JOIN(0x8011AB24, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::class_spawners

BODY(stage_g, func_8011AAC0, stage_g::class_spawners::spawn_swinging_object());
BODY(stage_g, func_8011B8AC, stage_g::class_spawners::spawn_five_part_mover());
BODY(stage_g, func_8011BF84, stage_g::class_spawners::spawn_hopping_object());
BODY(stage_g, func_8011C94C, stage_g::class_spawners::spawn_two_variant_object());
