// The hopper's phase routines, which its life calls with the record in a0.
#pragma once

#include "runtime/values.h"

namespace stage_z::hopper {

inline constexpr psx::Routine arrive{0x8011CD30}, live_at_home{0x8011D70C}, follow_route{0x8011DA2C};

}  // namespace stage_z::hopper
