// The sloped surface of stage D: ten parts laid along z, on whose segments other records come to rest.
#pragma once

#include "game/actor.h"

/// A part of the surface, seen as the segment of it that starts at the part's place.
struct SurfaceSegment : Part {
    FIELD(s16, slope, 0x22)        // change of y per unit of z, 4096 = 1
    FIELD(s32, start_y, 0x30)      // the surface's y where the segment starts
    FIELD(s32, base_height, 0x30)  // the height clamp: the base height
    FIELD(s32, start_z, 0x34)      // the z where the segment starts
};

/// While in use its part count holds the nine segments that the searches go through.
struct SegmentedSurface : Actor {
    FIELD(u8, segment_count, 0x08)
    TABLE(Ptr<SurfaceSegment>, segment, 0xC0)
};

inline constexpr u8 surface_parts = 10, surface_segments = 9;
/// One table of u16 part angles, element i for part i, under the words of its two readers. The surface's behaviour: the
/// angles of its parts in the final placement.
inline constexpr Table<u16> surface_final_angles{0x8014A76C};
inline constexpr Table<u16> start_angles{0x8014A76C};  // the timed move sequence: its linked records' start angles
