// The records of the terrain renderer: the list of chunks to draw, a chunk's triangle and quad records, and the corners
// that a near quad is cut up by.
#pragma once

#include "game/cell_list.h"
#include "game/draw.h"

namespace stage_n::terrain {

/// The chunks in view: their count, the chunk data (where the cell table starts; the chunks lie in it) and the
/// entries, each a chunk's offset from the chunk data in words. Its grid size, at +8 and +10, is the cover routine's
/// business.
using grid_cells::TerrainDrawList;

/// A `terrain_triangle_record`, one of a chunk's triangles: the faces' 36-byte triangle.
using TerrainTriangleRecord = TriangleRecord;

/// Its triangles follow the header, and its quads the triangles.
struct TerrainChunk : Record {
    FIELD(u32, header, 0)  // triangles in bits 0-7, quads in bits 16-23
    NESTED(TerrainTriangleRecord, first_triangle, 4)
};
constexpr u32 triangle_count(u32 header) { return header & 0xFF; }
constexpr u32 quad_count(u32 header) { return header >> 16 & 0xFF; }

/// A `terrain_quad_record`, one of a chunk's quads: the faces' 44-byte quad, with the CLUT and the texture page by
/// name, the only words that the packets cut from a near quad take from it.
struct TerrainQuadRecord : QuadRecord {
    static constexpr int corners = vertices;  // the terrain's word for the quad's vertices
    FIELD(u16, clut, 10)
    FIELD(u16, texture_page, 14)
};

/// A corner of a quad that is cut into smaller ones: where it lies, and what it carries to the packet.
struct TerrainVertex : Record {
    static constexpr u32 size = 16;
    FIELD(s16, x, 0)
    FIELD(s16, y, 2)
    FIELD(s16, z, 4)
    FIELD(u8, u, 6)
    FIELD(u8, v, 7)
    FIELD(u8, r, 8)
    FIELD(u8, g, 9)
    FIELD(u8, b, 10)
};

/// The slot of a depth, a quarter of the farthest corner's or an average: each further 1024 units past 233 get half as
/// many slots. The first band maps to itself, and a depth just past a band's edge lands in a nearer slot than one just
/// before it.
constexpr s32 terrain_slot(s32 depth) {
    constexpr s32 band_start = 233;
    const s32 band = (depth - band_start) >> 10;
    return (depth >> (band & 31)) + (band << 9);
}

/// Counted up by the subdivision, once a leaf, and by the split step; the pass clears both, and nothing else in the
/// overlay reads them.
inline constexpr Cell<u32> terrain_leaf_count{0x8011C0E4}, split_count{0x8011C0E0};

/// Where a near quad is handed on.
inline constexpr Routine subdivide_quad{0x8010F1A0}, split_quad{0x8010F968};

}  // namespace stage_n::terrain
