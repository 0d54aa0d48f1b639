// What stage H's pair passes share: the list records' flag values that they read and write.
#pragma once

#include "game/compare_tree.h"
#include "game/contact_steps.h"
#include "game/object_walk.h"
#include "game/scratchpad.h"
#include "game/stage_h_lists.h"
#include "game/stage_h_objects.h"
#include "game/stage_h_routines.h"

namespace stage_h::pair_passes {

/// Values of a list-0 record's flag byte that the pair passes read and write.
struct PairedFlags {
    enum : u8 {
        passed_over = 2,  // left out as an outer record
        met = 0x08,       // any value with this bit is left out too
        ready = 4,        // only these meet kind-24 records, and only these run the relation test
        finished = 10,    // what a meeting leaves: it has the bit `met`
    };
};

}  // namespace stage_h::pair_passes
