// What stage B's drawers show or leave out, by where the main actor is and how far the game has come.
#pragma once

#include "game/faces.h"
#include "runtime/values.h"

namespace stage_b_zones {

/// From this zone of the main actor on, the backdrop is the gradient; below it, the rectangle pairs and the fog.
inline constexpr int gradient_zone = 44;
/// The values of current_zone in which a face with skipped_in_zones is left out.
inline constexpr int first_skipping_zone = 15, last_skipping_zone = 17;

/// The far colour of the fog, in all three channels.
inline constexpr int fog_brightness = 0x800;

/// Bits of a ground face's flags.
enum FaceFlag { skipped_in_zones = 0x08, hidden_when_marked = 0x20 };

/// From this stage of hidden_faces_progress on, the cell list draw driver sets polygon_hide_word.
inline constexpr int faces_hidden_stage = 2;

}  // namespace stage_b_zones
