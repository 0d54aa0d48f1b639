// The states and the final arrangement of the eight-variant stage object's flag-paced travel.
#pragma once

#include "overlays/stage-a/stage-objects/steps.h"

namespace flag_paced_travel {

enum State { waiting, travelling, child_161_or_more, child_below_161, ended = 10 };

inline constexpr int final_y = -3264, final_id = 89;

}  // namespace flag_paced_travel
