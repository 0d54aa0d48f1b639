// What the line endpoint actors and the pulsing parts share: both are child actors that keep to their parent's part 0.
#pragma once

#include "game/maths.h"
#include "game/stage-b/assets.h"

namespace stage_b_child_actors {

/// turned = `offset` as the part is rotated, without its translation.
inline Call turn_with_part(Ptr<Part> part, Ptr<ShortVector> offset, Ptr<ShortVector> turned) {
    return resident_800844C0(part->matrix(), offset, turned);
}

/// The spawner of both, with its behaviour routine: takes the parent and the variant, and returns the new actor or 0.
inline Answer spawn_child_with(Routine behaviour) {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Actor> parent{s1}, child{v0};
    constexpr Int variant{s0};

    ROUTINE(0x8011BDFC, 11) {
        frame.open();
        parent = a0;
        variant = a1;
        CALL(resident_actor_alloc(0, 0, 3, 24), 0x8011BE28, 2);
        if (!child) {
            BLOCK(0x8011BE30, 2);
        } else {
            BLOCK(0x8011BE38, 4);
            child->behaviour() = behaviour;
            child->variant() = variant;
            child->parent() = parent;
        }
        JOIN(0x8011BE48, 5);
        return frame.ret();
    }
}

}  // namespace stage_b_child_actors
