// What stage B's drawers show or leave out, by the zone numbers and a progress byte.
#pragma once

#include "game/faces.h"
#include "runtime/values.h"

namespace stage_b_zones {

/// From this zone number of the main actor on, the backdrop is the gradient (below it, the rectangle pairs, in the
/// depth-cued form only, and the band), and the view wedge takes the grid block of 0x800ECFA4.
inline constexpr int gradient_zone = 44;
/// The same value of main_actor's +0x2A, as the late routines read it, their class byte: from it on, the face
/// block driver hands its faces to the resident drawers, and the tiled backdrop is not drawn.
inline constexpr int resident_drawers_class = 44;
/// The values of current_zone in which a face with skipped_in_zones is left out.
inline constexpr int first_skipping_zone = 15, last_skipping_zone = 17;

/// The far colour of the depth-cued form, in all three channels.
inline constexpr int far_colour_value = 0x800;

/// Bits of `face_flags`, the flag byte of the face records. The plain drawers look at the second only without the
/// first; the depth-cued drawers look at it also when the first has let the face through.
enum FaceFlag { skipped_in_zones = 0x08, hidden_by_hide_word = 0x20 };

/// From this value of hidden_faces_progress on, the cell list draw driver sets polygon_hide_word.
inline constexpr int faces_hidden_from = 2;

}  // namespace stage_b_zones
