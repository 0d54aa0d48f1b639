// Stage H's point shell: the points and colours that the stage set-up fills once and the dot cloud drawer reads.
#pragma once

#include "game/game.h"
#include "game/vector.h"

/// x, y, z on spheres about the origin; the generator leaves the fourth half as it was.
inline constexpr Array<ShortVector> shell_points{0x80129854};
/// One word for each point: the same value, 192 to 255, in its two low bytes.
inline constexpr Table<u32> shell_colours{0x80129954};
inline constexpr s32 shell_point_count = 32;
