// The actor whose variant byte picks the worker that its controller runs on each frame, with a common step after it.
#pragma once

#include "game/compare_tree.h"
#include "game/game.h"
#include "game/stage-d/routines.h"

namespace stage_d::variant_controller {

struct VariantActor : Actor {
    FIELD(u8, direction_byte_47, 0x47)  // one of the two direction bytes, +0x46 and +0x47
};

// The worker of each variant, by its number. Those of 1, 95, 96 and 98 are built in another folder; that of 99 is
// whatever the host has loaded at that address of the card file overlay's region.
inline constexpr Routine run_variant_0_worker{0x801225BC}, kind_1_routine{0x80122D58}, kind_95_routine{0x801220FC},
    kind_96_routine{0x80121B44}, run_variant_97_worker{0x80121CF8}, kind_98_routine{0x80122CA4},
    variant_99_worker{0x8018BF08};
/// (record): the step that follows every worker.
inline constexpr Routine anchor_step{0x80122BF4};  // stage D: "the common per-frame step"
/// A table in overlay data that the controller passes by address.
inline constexpr Address table_8014C02C = 0x8014C02C;

}  // namespace stage_d::variant_controller
