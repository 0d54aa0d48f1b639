// The path markers: five points fixed in the frames of path elements, which the proximity test touches.
#pragma once

#include "game/stage-n/path_actor.h"

namespace stage_n::path_actor {

/// Places every marker whose bit in progress byte 0x800BF9F8 is clear.
inline constexpr Routine place_markers{0x8010B738};
/// Touches the markers of the path actor's current element that the main actor comes near.
inline constexpr Routine touch_markers{0x8010B910};

struct PathMarker : Record {
    static constexpr u32 size = 32;
    FIELD(Ptr<EffectActor>, effect, 0x00)  // 0: not placed
    FIELD(s32, element_index, 0x04)
    FIELD(s32, offset_x, 0x10)  // in the element's frame
    FIELD(s32, offset_y, 0x14)
    FIELD(s32, offset_z, 0x18)
    FIELD(u32, touched, 0x1C)  // 0 again once the reference point is out of range or on another element
};

inline constexpr Array<PathMarker> path_marker_table{0x8011BA48};
inline constexpr s32 path_marker_count = 5;

}  // namespace stage_n::path_actor
