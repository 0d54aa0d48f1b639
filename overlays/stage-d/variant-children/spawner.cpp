// The spawner of the variant children: each gets the variant behaviour routine, its parent and its variant number.
#include "game/actor.h"
#include "game/resident.h"
#include "game/stage-d/routines.h"

namespace stage_d::variant_children {
namespace {

constexpr u8 identifying_byte = 4;  // stored at +0x02

/// Answers the child, or 0 when the allocator answers 0.
Answer spawn_child() {
    constexpr Frame frame{32, 16, s1, s0, ra};
    constexpr Ref<Actor> child{v0};
    constexpr Ref<Actor> parent{s1};
    constexpr Int variant{s0}, scratch{v1};

    STORES(0x8011C614, 0x8011C61C, 0x8011C62C, 0x8011C644, 0x8011C64C, 0x8011C650, 0x8011C658);
    ROUTINE(0x8011C610, 10) {
        frame.open();
        parent = a0;
        variant = a1;
        CALL(resident_actor_alloc_alt(0, 2, 0), 0x8011C638, 2);
        scratch = 0x80120000;
        if (child) {
            BLOCK(0x8011C640, 7);
            scratch = variant_actor_behaviour.address;
            child->behaviour() = variant_actor_behaviour;
            scratch = identifying_byte;
            child->parent() = parent;
            child->byte_02() = identifying_byte;
            child->variant() = variant;
        } else {
            BLOCK(0x8011C65C, 1);
            v0 = 0;
        }
        JOIN(0x8011C660, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::variant_children

BODY(stage_d, func_8011C610, stage_d::variant_children::spawn_child());
