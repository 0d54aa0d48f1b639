// What the stage's model renderers share: their state words, and the steps that every triangle or quad goes through.
#pragma once

#include "game/draw.h"
#include "game/progress.h"
#include "game/resident.h"
#include "game/scratchpad.h"

namespace stage_e_renderer {

// The overlay data words (the scroll steps, their countdown and the wave phase) are game/draw.h's and the scratchpad's
// flicker seed is game/work_space.h's; scrolled faces add only the low bytes of the steps to their U and V.

// ---- scratchpad words of the renderers ----

/// The screen depths of the corners, copied out of the coprocessor.
inline constexpr Table<s32> screen_depths{0x1F800084};

// ---- the render flags of a face ----

enum RenderFlags : u32 {
    flicker = 0x04,
    wave = 0x08,
    depth_bias_flag = 0x08,  // the reference-cued pair
    scrolled = 0x10,
    hidden_bit = 0x40,  // with per_corner, the shade of corner 3
    per_corner = 0x80,
};
inline constexpr u32 corner_flicker_bits[] = {0x08, 0x10, 0x20, 0x40};

inline constexpr u32 flicker_multiplier = 0x41C64E6D, flicker_increment = 12345;

inline bool hidden_now(u32 flags) { return (flags & hidden_bit) && polygon_hide_word != 0; }

/// One step of the flicker; the answer is the new seed's top ten bits.
inline u32 flicker_step(u32 multiplier) {
    flicker_seed = u32(mul(flicker_seed, multiplier)) + flicker_increment;
    return u32(flicker_seed) >> 22;
}

/// Depth plus `bias`, never past the last slot.
inline void add_depth_bias(s32 bias) {
    if ((poly_depth_word = poly_depth_word + bias) >= last_slot + 1) poly_depth_word = last_slot;
}

// ---- projection and tests ----

/// Projects a triangle and copies what its packet takes unchanged, colour 1 with `mask`; false for a triangle whose
/// FLAG is negative, that faces away or misses the screen. The packed colours and flags are left in `packed`.
template <class Mask>
bool project_triangle(Ref<TriSourceRecord> face, Ref<TriPacket> packet, Int packed, Int z_pair, Mask mask) {
    gte::load(gte::VXY0, face->xy0());
    gte::load(gte::VXY1, face->xy1());
    z_pair = face->z0_z1();
    gte::set(gte::VZ0, z_pair);
    gte::load(gte::VXY2, face->xy2());
    z_pair = u32(z_pair) >> 16;
    gte::set(gte::VZ1, z_pair);
    gte::load(gte::VZ2, face->z2_uv2());
    packet->vertex(0)->colour() = face->colour0();
    gte::run(gte::RTPT);
    packet->vertex(0)->texture() = face->texture0();
    packet->vertex(1)->texture() = face->texture1();
    packed = face->packed();
    if (projection_failed(poly_test_word)) return false;
    gte::run(gte::NCLIP);
    packet->vertex(1)->colour() = u32(packed) & u32(mask);
    if (faces_away(poly_test_word)) return false;
    store_points(packet);
    return touches_screen(packet);
}

/// The same for a quad, whose fourth corner goes through the coprocessor once the first three are stored.
template <class Mask>
bool project_quad(Ref<QuadSourceRecord> face, Ref<QuadPacket> packet, Int packed, Int z_pair, Mask mask) {
    gte::load(gte::VXY0, face->xy0());
    z_pair = face->z0_z1();
    gte::set(gte::VZ0, z_pair);
    z_pair = u32(z_pair) >> 16;
    gte::set(gte::VZ1, z_pair);
    gte::load(gte::VXY1, face->xy1());
    gte::load(gte::VXY2, face->xy2());
    z_pair = face->z2_z3();
    gte::set(gte::VZ2, z_pair);
    packed = face->packed_front();
    packet->vertex(0)->colour() = high_nibble_colour(packed, colour_and_top);
    gte::run(gte::RTPT);
    packet->vertex(1)->colour() = u32(packed) << 4 & u32(mask);
    packed = face->packed();
    if (projection_failed(poly_test_word)) return false;
    gte::run(gte::NCLIP);
    packet->vertex(0)->texture() = face->texture0();
    if (faces_away(poly_test_word)) return false;
    store_points(packet);
    gte::load(gte::VXY0, face->xy3());
    z_pair = u32(face->z2_z3()) >> 16;
    gte::set(gte::VZ0, z_pair);
    packet->vertex(2)->colour() = u32(packed) & u32(mask);
    gte::run(gte::RTPS);
    packet->vertex(3)->colour() = u32(packed) << 4 & u32(mask);
    packet->vertex(1)->texture() = face->texture1();
    if (projection_failed(poly_test_word)) return false;
    store_point(packet->vertex(3)->point());
    return touches_screen(packet);
}

/// Depth modes 1 and 3 both take the maximum in the reference-cued pair.
constexpr DepthMode depth_mode_3_as_maximum(u32 flags) {
    const DepthMode mode = depth_mode(flags);
    return mode == 3 ? by_maximum : mode;
}

// ---- shading ----

/// Moves corner `i`'s colour toward the far colour by `factor`, reading the colour back from the packet.
template <class P>
void shade_corner(Ref<P> packet, int i, s32 factor) {
    gte::set(gte::IR0, factor);
    depth_cue(packet->vertex(i)->colour(), packet->vertex(i)->colour());
}

/// By the corner's own screen depth.
template <class P>
void shade_by_depth(Ref<P> packet, int i, Table<s32> depths) {
    shade_corner(packet, i, depths[i] >> 2);
}

/// By its depth over 4 plus one flicker step's new seed shifted right 22.
template <class P>
void shade_with_flicker(Ref<P> packet, int i, u32 multiplier) {
    const u32 flicker = flicker_step(multiplier);
    shade_corner(packet, i, screen_depths[i] / 4 + s32(flicker));
}

// ---- steps that hold their blocks ----

/// The wave displacement of a triangle's three points by the cosine and sine of its model coordinates: x by the cosine,
/// added where the corner's z is odd and taken away where it is even, then y by the sine. The parity of corner 0 is
/// tested in the caller's block, and the last block leaves room for the caller's depth bias. RUN(first, first + 0x134,
/// ...); the first cosine returns to first + 0x0C.
inline Answer wave_displacement(Ref<TriSourceRecord> face, Ref<TriPacket> packet) {
    constexpr int term_shift = 9;

    SECTION(0) {
        if (face->z(0) & 1) {
            BLOCK(0x00, 3);
            CALL(resident_cos(face->x(0) + wave_phase), 0x0C, 5);
            packet->vertex(0)->point()->x() += v0 >> term_shift;
        } else {
            BLOCK(0x20, 3);
            CALL(resident_cos(face->x(0) + wave_phase), 0x2C, 4);
            packet->vertex(0)->point()->x() -= v0 >> term_shift;
        }
        JOIN(0x3C, 6);
        if (face->z(1) & 1) {
            BLOCK(0x54, 3);
            CALL(resident_cos(face->x(1) + wave_phase), 0x60, 5);
            packet->vertex(1)->point()->x() += v0 >> term_shift;
        } else {
            BLOCK(0x74, 3);
            CALL(resident_cos(face->x(1) + wave_phase), 0x80, 4);
            packet->vertex(1)->point()->x() -= v0 >> term_shift;
        }
        JOIN(0x90, 6);
        if (face->z(2) & 1) {
            BLOCK(0xA8, 3);
            CALL(resident_cos(face->x(2) + wave_phase), 0xB4, 5);
            packet->vertex(2)->point()->x() += v0 >> term_shift;
        } else {
            BLOCK(0xC8, 3);
            CALL(resident_cos(face->x(2) + wave_phase), 0xD4, 4);
            packet->vertex(2)->point()->x() -= v0 >> term_shift;
        }
        JOIN(0xE4, 4);
        CALL(resident_sin(face->z(0) + wave_phase), 0xF4, 8);
        packet->vertex(0)->point()->y() += v0 >> term_shift;
        CALL(resident_sin(face->z(1) + wave_phase), 0x114, 8);
        packet->vertex(1)->point()->y() += v0 >> term_shift;
        CALL(resident_sin(face->z(2) + wave_phase), 0x134, 12);
        packet->vertex(2)->point()->y() += v0 >> term_shift;
        return done();
    }
}

/// resident_80078240 on a corner's offset from the reference position, its x difference read first, then y, then z.
template <class Face>
Call call_80078240(Ref<Face> face, int i) {
    const s32 dx = face->x(i) - ref_position->x();
    const s32 dy = face->y(i) - ref_position->y();
    return resident_80078240(dx, dy, face->z(i) - ref_position->z());
}

/// Shading factors from the reference position, twice what the resident routine answers, into `factors`. The first
/// call is made in the caller's block, and each return lies 0x38 after the one before: RUN(first, first + 0x70, ...),
/// where first is the first return.
inline Answer reference_factors(Ref<TriSourceRecord> face, const Int (&factors)[3]) {
    SECTION(0) {
        CALL(call_80078240(face, 0), 0x00, 14);
        factors[0] = v0 << 1;
        CALL(call_80078240(face, 1), 0x38, 14);
        factors[1] = v0 << 1;
        CALL(call_80078240(face, 2), 0x70, 14);
        factors[2] = v0 << 1;
        return done();
    }
}

/// The same for a quad's four corners: RUN(first, first + 0xA8, ...).
inline Answer reference_factors(Ref<QuadSourceRecord> face, const Int (&factors)[4]) {
    SECTION(0) {
        CALL(call_80078240(face, 0), 0x00, 14);
        factors[0] = v0 << 1;
        CALL(call_80078240(face, 1), 0x38, 14);
        factors[1] = v0 << 1;
        CALL(call_80078240(face, 2), 0x70, 14);
        factors[2] = v0 << 1;
        CALL(call_80078240(face, 3), 0xA8, 14);
        factors[3] = v0 << 1;
        return done();
    }
}

/// A doubled factor above 0x4000 is capped at 0x4000; a negative one goes on unchanged.
inline constexpr s32 factor_cap = 0x4000;
inline void cap_factor(Int factor) {
    if (factor >= factor_cap + 1) factor = factor_cap;
}

// ---- scrolling and linking ----

/// Adds the low bytes of the scroll steps to every corner's U and V where the flags ask. The test ends the caller's
/// block; one block of 24 for a triangle, 32 for a quad: RUN(first, first, ...).
template <class P>
Answer scroll_where_flagged(Int flags, Ref<P> packet) {
    constexpr int count = P::vertices == 3 ? 24 : 32;

    SECTION(0) {
        if (flags & scrolled) {
            BLOCK(0x00, count);
            scroll_texture(packet, at<u8>(scroll_step_u.address), at<u8>(scroll_step_v.address));
        }
        return done();
    }
}

/// Links the packet at the slot in poly_depth_word, reading the table (a frame word or a register) before the depth,
/// and moves the cursor past it.
template <class P, class TableView>
void link_at_depth(Cursor<P> packet, const TableView& ordering_table) {
    const u32 table = ordering_table;
    link_packet(packet.get(), ordering_slot(table, poly_depth_word));
    ++packet;
}

}  // namespace stage_e_renderer
