// What stage M's chain passes share: the kinds of the two scratchpad lists that they act on.
#pragma once

#include "game/compare_tree.h"
#include "game/object_walk.h"
#include "game/scratchpad.h"
#include "game/stage_m_routines.h"

namespace stage_m::chain_passes {

/// Kinds of list 0 that the chain meets.
struct ListZeroKind {
    enum : u8 {
        left_alone = 85,  // left to the main actor's walk; the compare tree tests it first
        kind_79 = 79,
        struck = 102,
    };
};
/// Kinds of list 1 that the chain meets.
struct ListOneKind {
    enum : u8 { plank = 8, handed_on_plank = 18 };
};

}  // namespace stage_m::chain_passes
