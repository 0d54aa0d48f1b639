// What stage B's drawers show or leave out, by where the main actor is and how far the game has come.
#pragma once

#include "game/faces.h"
#include "runtime/values.h"

namespace stage_b_zones {

/// From this zone on the main actor is in the open, which has a ground model and a backdrop of its own.
inline constexpr int first_open_zone = 44;
inline constexpr int first_inside_zone = 15, last_inside_zone = 17;

/// The far colour of the fog, in all three channels.
inline constexpr int fog_brightness = 0x800;

/// Bits of a ground face's flags.
enum FaceFlag { hidden_from_inside = 0x08, hidden_when_marked = 0x20 };

/// From this stage of hidden_faces_progress on, the ground's drawer sets marked_faces_hidden.
inline constexpr int faces_hidden_stage = 2;

}  // namespace stage_b_zones
