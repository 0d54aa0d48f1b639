// The spawners of sub-kind actors. Each asks for a record, installs the sub-kind actor's behaviour routine and writes
// the variant; some also link the parent, set bit 0x80 of its flag byte or give the follower its placement.
#include "overlays/stage-f/sub-kind-actor/sub_kind_steps.h"

namespace stage_f_sub_kind {
namespace {

constexpr s32 actor_alloc_a1 = 0, follower_alloc_a1 = 2, actor_alloc_a2 = 3, actor_alloc_a3 = 16;

/// A sub-kind actor whose parent is the caller's record, with bit 0x80 of its flag byte set. The answer is the record,
/// or 0.
Answer spawn_variant_actor(u8 variant) {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> parent{s0};
    constexpr Ref<SubKindActor> child{v0};

    STORES(0x80117190, 0x801171A0, 0x801171B4, 0x801171C4, 0x801171C8, 0x801171D4);
    ROUTINE(0x8011718C, 8) {
        frame.open();
        parent = a0;
        CALL(resident_actor_alloc(a0, actor_alloc_a1, actor_alloc_a2, actor_alloc_a3), 0x801171AC, 2);
        v1 = variant;
        if (child != 0) {
            BLOCK(0x801171B4, 9);
            child->variant() = v1;
            a0 = child->flag_byte_28();
            child->behaviour() = v1 = sub_kind_actor_behaviour;
            child->parent() = parent;
            child->flag_byte_28() = a0 = a0 | byte_28_top_bit;
            goto finish;
        }
        BLOCK(0x801171D8, 1);
        v0 = 0;
    finish:
        JOIN(0x801171DC, 4);
        return frame.ret();
    }
}

/// A follower of the caller's record, placed by the low byte of the second argument.
Answer spawn_variant_follower_body() {
    constexpr Frame frame{32, 16, s1, s0, ra};
    constexpr Ref<Actor> parent{s1};
    constexpr Int placement{s0};
    constexpr Ref<SubKindActor> child{v0};

    STORES(0x80117348, 0x80117350, 0x80117360, 0x80117374, 0x80117380, 0x80117384, 0x8011738C);
    ROUTINE(0x80117344, 10) {
        frame.open();
        parent = a0;
        placement = a1;
        CALL(resident_actor_alloc(a0, follower_alloc_a1, actor_alloc_a2, actor_alloc_a3), 0x8011736C, 2);
        v1 = Variant::follower;
        if (child != 0) {
            BLOCK(0x80117374, 7);
            child->variant() = v1;
            child->behaviour() = v1 = sub_kind_actor_behaviour;
            child->parent() = parent;
            child->placement() = placement;
            goto finish;
        }
        BLOCK(0x80117390, 1);
        v0 = 0;
    finish:
        JOIN(0x80117394, 5);
        return frame.ret();
    }
}

/// A sub-kind actor for which the caller's record goes only to the allocator.
Answer spawn_variant_without_parent(u8 variant) {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<SubKindActor> child{v1};

    STORES(0x801173AC, 0x801173D0, 0x801173D8);
    ROUTINE(0x801173A8, 6) {
        frame.open();
        CALL(resident_actor_alloc(a0, actor_alloc_a1, actor_alloc_a2, actor_alloc_a3), 0x801173C0, 3);
        child = v0;
        v0 = 0x80110000;
        if (child != 0) {
            BLOCK(0x801173CC, 4);
            child->behaviour() = v0 = sub_kind_actor_behaviour;
            child->variant() = v0 = variant;
        }
        JOIN(0x801173DC, 4);
        v0 = child;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_sub_kind

BODY(stage_f, func_8011718C, stage_f_sub_kind::spawn_variant_actor(stage_f_sub_kind::Variant::sub_kind_3));
BODY(stage_f, func_80117444, stage_f_sub_kind::spawn_variant_actor(stage_f_sub_kind::Variant::sub_kind_8));
BODY(stage_f, func_80117344, stage_f_sub_kind::spawn_variant_follower_body());
BODY(stage_f, func_801173A8, stage_f_sub_kind::spawn_variant_without_parent(stage_f_sub_kind::Variant::sub_kind_7));
BODY(stage_f, func_801175B8, stage_f_sub_kind::spawn_variant_without_parent(stage_f_sub_kind::Variant::sub_kind_9));
