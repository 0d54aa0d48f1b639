// The mounds that stand in the way while the stage is in its depth-cued form. A struck one collapses and leaves what it
// has hidden.
#pragma once

#include "game/stage-b/assets.h"
#include "game/stage_objects.h"

namespace stage_b_mounds {

using namespace stage_b_assets;
using namespace stage_objects;

/// Values of Actor::variant.
enum Kind {
    hides_first_item,
    hides_wanted_item,
    hides_fixture,
    hides_second_item,
    hides_springy,
    hides_cushion,
    long_wall,
    hides_float,
    hides_stack,  // of pieces that are taken from the top
};

inline constexpr u8 wall_is_down = 0x01;  // in progress_800BF9B4

inline constexpr Routine leave_contents{0x8011F700}, float_behaviour{0x80138140};

/// Values of a float's variant.
enum FloatKind { uncovered_float, buried_float, handed_float };

inline Call allocate_float() { return resident_actor_alloc(0, 2, 2, 48); }

inline void start_float(Ptr<Actor> child, Ptr<Actor> mound, FloatKind kind) {
    child->behaviour() = float_behaviour;
    child->variant() = kind;
    child->parent() = mound;
}

}  // namespace stage_b_mounds
