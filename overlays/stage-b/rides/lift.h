// A lift between this area and the one above. A barrier closes it off until the stage's machines run.
#pragma once

#include "game/stage_objects.h"

namespace stage_b_lift {

struct Lift : Actor {
    FIELD(Ptr<Part>, platform, 0xC0)
    FIELD(Ptr<Part>, barrier, 0xC4)
};

inline constexpr int lift_event = 22;  // its byte is lift_ride_progress

}  // namespace stage_b_lift
