// The lift actor: it owns two part records and carries the main actor vertically on the first, its platform; the
// activation sequence shrinks the second.
#pragma once

#include "game/stage_objects.h"

namespace stage_b_lift {

struct Lift : Actor {
    FIELD(s16, run_counter, 0x40)
    FIELD(Ptr<Part>, platform, 0xC0)
    FIELD(Ptr<Part>, shrinking_part, 0xC4)
};

inline constexpr int argument_22 = 22;  // what resident_80040B48 and resident_80040C00 are handed

}  // namespace stage_b_lift
