// Stage I's stage geometry: the mesh blocks that its cell list names, the loops that draw them, and the fade by
// distance from the reference point, ref_position, that every vertex colour goes through on the way.
#pragma once

#include "game/draw.h"
#include "game/faces.h"
#include "game/scratchpad.h"

namespace stage_i_geometry {

/// The mesh_block_header (the triangle count in bits 0-7, the quad count in bits 16-23), then the triangles, then the
/// quads with no gap.
using MeshBlock = PolyBlock;

/// (records, ordering table, count): each draws a run of records and answers the address past it.
inline constexpr Routine draw_triangles{0x80114F1C}, draw_quads{0x8011562C};

/// How far a vertex lies from ref_position for the fade: in the frame turned by fade_direction, the negative side of
/// its second axis counts four times, its positive side and the first axis twice, plus the height off the level of
/// ref_position's y + 256. 0 keeps a colour, 4096 turns it black.
/// Shifts and adds only; each product is a timed multiply, in the code's order.
inline s32 fade_factor(s32 x, s32 y, s32 z) {
    const s32 dx = x - ref_position->x();
    const s32 dz = z - ref_position->z();
    const s32 c = fade_direction->minus_cos(), s = fade_direction->minus_sin();

    s32 a, b;
    {
        const s32 dx_s = mul(dx, s);
        const s32 dz_c = mul(dz, c);
        a = (dz_c + dx_s) >> 12;
        const s32 minus_dx_c = mul(-dx, c);
        const s32 dz_s = mul(dz, s);
        b = (minus_dx_c + dz_s) >> 12;
    }
    a <<= 1;
    b <<= 1;
    if (b < 0) b <<= 1;

    s32 p, q;
    {
        const s32 a_s = mul(a, s);
        const s32 b_c = mul(b, c);
        p = (a_s - b_c) >> 12;
        const s32 a_c = mul(a, c);
        const s32 b_s = mul(b, s);
        q = (b_s + a_c) >> 12;
    }
    if (p < 0) p = 0 - p;
    if (q < 0) q = 0 - q;

    s32 longer = p, shorter = q;
    if (p < q) longer = q, shorter = p;
    const s32 m = shorter + (shorter >> 1);
    s32 length = longer - (longer >> 5) - (longer >> 7) + (m >> 2);
    length = (m >> 6) + length;
    length = length - (length >> 2);

    s32 height = (y - ref_position->y()) - 256;
    if (height < 0) height = 0 - height;
    const s32 factor = length + height;
    return factor < 0 ? 0 : factor;
}

/// Fades the colour word of a packet under construction in place, by the vertex's fade factor: IR0, then the word
/// into RGBC, DPCS, and RGB2 back over the word. The command byte on top survives.
inline void fade_vertex_colour(Cell<u32> colour, s32 x, s32 y, s32 z) {
    gte::set(gte::IR0, fade_factor(x, y, z));
    const u32 word = colour;
    depth_cue(colour, word);
}

}  // namespace stage_i_geometry
