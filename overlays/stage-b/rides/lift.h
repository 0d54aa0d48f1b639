// The lift actor: it owns two part records and carries the main actor vertically on the first, its platform; the
// activation sequence shrinks the second.
#pragma once

#include "game/stage_objects.h"

namespace stage_b_lift {

struct Lift : Actor {
    FIELD(Ptr<Part>, platform, 0xC0)
    FIELD(Ptr<Part>, shrinking_part, 0xC4)
};

inline constexpr int lift_event = 22;  // its byte is progress_800BF8CA

}  // namespace stage_b_lift
