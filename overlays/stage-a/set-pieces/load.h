// The load that the travel winch lets down.
#pragma once

#include "overlays/stage-a/set-pieces/steps.h"

namespace winch_load {

enum State { hanging, descending, raising_child, child_half_up, lowered = 10 };

inline constexpr int lowered_y = -3264, lowered_model = 89;

}  // namespace winch_load
