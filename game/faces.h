// The faces of a model: textured, shaded triangles and quads, lying back to back in lists.
#pragma once

#include "game/work_space.h"
#include "runtime/values.h"

using namespace psx;

/// The 36-byte source record of a triangle. Each stage names it: `tri_entry` (stage A's 3D effect), `triangle_record`
/// (stages A, F, J, Q, R and Z), `tri_face_record` (the cell faces of stages B and Z), `tri_source_record` (stages B, E
/// and L), `triangle_source_record` (stages I, K, M, S, T and U), `tri_record` (stage H), `tri_source` (stage G's
/// models), `terrain_triangle_record` (stage N's terrain).
struct TriangleRecord : Record {
    static constexpr int vertices = 3;  // stage N's terrain: the corners
    static constexpr u32 size = 36;
    FIELD(u32, colour0, 0x00)  // under the command byte
    FIELD(u32, packed, 0x04)   // colours 1 and 2 as nibbles under the flags byte
    /// The flag byte: `face_flags` (stage B), `render_flags` (stage E), `polygon_flags` (stages J and Z), the depth
    /// mode byte (stages F and L), `depth_mode` (stage S, and the depth mode of stages T and U, whose copies of stage
    /// H's drawers read it), the flags of stage N's terrain (bit 0: drawn from either side). Stage E's model
    /// renderers and stage N's terrain drawers read it a byte wide, the other drawers that use it take it from +4;
    /// stage I's renderer loops leave it unused, and its depth-cued loops take it from +4 as the `depth_mode`.
    FIELD(u8, flags, 0x07)
    FIELD(u32, texture0, 0x08)
    FIELD(u32, texture1, 0x0C)
    FIELD(u32, xy0, 0x10)
    FIELD(u32, z0_z1, 0x14)
    FIELD(u32, xy1, 0x18)
    FIELD(u32, xy2, 0x1C)
    FIELD(u32, z2_uv2, 0x20)
    FIELD(u16, uv2, 0x22)
    Cell<s16> x(int i) const { return cell_at<s16>(i == 0 ? 0x10 : 0x14 + 4 * i); }
    Cell<s16> y(int i) const { return Cell<s16>{x(i).address + 2, base_mask}; }
    Cell<s16> z(int i) const { return cell_at<s16>(i == 2 ? 0x20 : 0x14 + 2 * i); }
};

/// The 44-byte source record of a quad: `quad_entry` (stage A's 3D effect), `quad_record` (stages A, F, H, J, Q, R and
/// Z), `quad_face_record` (the cell faces of stages B and Z), `quad_source_record` (stages B, E, I, K, L, M, S, T and
/// U), `quad_source` (stage G's models), `terrain_quad_record` (stage N's terrain).
struct QuadRecord : Record {
    static constexpr int vertices = 4;
    static constexpr u32 size = 44;
    FIELD(u32, packed_front, 0x00)  // colours 0 and 1 as nibbles under the command byte
    FIELD(u32, packed, 0x04)        // colours 2 and 3 as nibbles under the flags byte
    FIELD(u8, flags, 0x07)          // the flag byte, named as the triangle's
    FIELD(u32, texture0, 0x08)
    FIELD(u32, texture1, 0x0C)
    FIELD(u32, uv2_uv3, 0x10)
    FIELD(u32, xy0, 0x14)
    FIELD(u32, z0_z1, 0x18)
    FIELD(u32, xy1, 0x1C)
    FIELD(u32, xy2, 0x20)
    FIELD(u32, z2_z3, 0x24)
    FIELD(u32, xy3, 0x28)
    Cell<s16> x(int i) const { return cell_at<s16>(i == 0 ? 0x14 : i == 3 ? 0x28 : 0x18 + 4 * i); }
    Cell<s16> y(int i) const { return Cell<s16>{x(i).address + 2, base_mask}; }
    Cell<s16> z(int i) const { return cell_at<s16>((i < 2 ? 0x18 : 0x20) + 2 * i); }
};

/// The name of stages I, K, M, S, T and U for the triangle, and of stages B, E, I, K, L, M, S, T and U for the quad.
using TriangleSourceRecord = TriangleRecord;
using QuadSourceRecord = QuadRecord;
using TriSourceRecord = TriangleRecord;  // the `tri_source_record` of stages B, E and L

enum NibbleMask : u32 { colour_only = 0x00F0F0F0, colour_and_top = 0xFFF0F0F0 };
/// A packed pair of colours: the one in the high nibbles of the colour bytes, and the one in the low nibbles, moved up.
constexpr u32 high_nibble_colour(u32 packed, NibbleMask mask) { return packed & mask; }
constexpr u32 low_nibble_colour(u32 packed, NibbleMask mask) { return packed << 4 & mask; }
/// The flag byte, whole, under each drawer's own word: the flags byte (stage A's polygon lists, and stage H's drawers,
/// which read it as bits); `face_flags` (stage B, and stage Z's model drawing: the face flags); `render_flags` (stage
/// E's model renderers); `polygon_flags` (stage J's grid mesh); `poly_flags` (stage G's models); the depth mode byte
/// below.
constexpr u32 flags_byte_of(u32 packed) { return packed >> 24; }
constexpr u32 face_flags(u32 packed) { return packed >> 24; }
constexpr u32 render_flags_of(u32 packed) { return packed >> 24; }
constexpr u32 polygon_flags_of(u32 packed) { return packed >> 24; }
constexpr u32 poly_flags_of(u32 packed) { return packed >> 24; }
/// Stage F's mesh renderers and builders, stage K's drawers, stage L's map, stage S's polygon block renderers: the
/// depth mode byte; stage A's depth-cued faces: the depth mode. The sorting helpers of game/draw.h read it so for the
/// drawers of stages H, I, M, R and S.
constexpr u32 depth_mode_byte_of(u32 packed) { return packed >> 24; }

/// Which depth sorts a face: the depth mode of stages A, B, E, F, H, J, K, S and T, the depth rule of stages G and
/// Z. 0 is the average, 1 the farthest vertex (stage G: the largest vertex depth), 2 the nearest (stage G: the
/// smallest vertex depth). Most drawers read 2 as the nearest vertex, some as the farthest too; what 3 means is each
/// drawer's own.
enum DepthMode { by_average, by_farthest, by_nearest };
inline constexpr DepthMode by_maximum = by_farthest;               // stage E's model renderers: the largest screen Z
inline constexpr DepthMode by_minimum = by_nearest;                // stage E's model renderers: the smallest screen Z
inline constexpr DepthMode by_largest_vertex_depth = by_farthest;  // stage G's textured models
constexpr DepthMode depth_mode(u32 flags) { return DepthMode(flags & 3); }
constexpr DepthMode depth_rule(u32 flags) { return depth_mode(flags); }  // stages G and Z

/// A quad of a small fixed model, the `quad_face_record` of stage E's small textured model and stage K's quad model:
/// texture words, colours with the vertices' z in their top bytes, and the other coordinates; each coordinate is a
/// signed byte of eight model units.
struct QuadFaceRecord : Record {
    static constexpr u32 size = 36;
    FIELD(u32, texture0, 0x00)   // with the palette
    FIELD(s32, texture1, 0x04)   // with the page; the list ends after the first face where it is not positive
    FIELD(u32, texture23, 0x08)  // the last two vertices' u and v
    TABLE(u32, colour, 0x0C)     // four, one a vertex
    FIELD(s8, z0, 0x0F)          // the top byte of each vertex's colour word
    FIELD(s8, z1, 0x13)
    FIELD(s8, z2, 0x17)
    FIELD(s8, z3, 0x1B)
    FIELD(s8, x0, 0x1C)
    FIELD(s8, x1, 0x1D)
    FIELD(s8, y0, 0x1E)
    FIELD(s8, y1, 0x1F)
    FIELD(s8, x2, 0x20)
    FIELD(s8, x3, 0x21)
    FIELD(s8, y2, 0x22)
    FIELD(s8, y3, 0x23)
};
