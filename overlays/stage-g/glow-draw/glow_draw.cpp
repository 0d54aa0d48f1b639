// The glow draw of stage G: a glowing object that, unless its projected point lies more than 50 pixels outside the
// screen, may have three flare sprites drawn on the line from it through the centre of the screen, and may hand its
// position to the resident 3D routines and draw a halo of particles on a sphere about it, whose radius wobbles with a
// phase.
#include "game/effects.h"

namespace stage_g::glow_draw {
namespace {

using namespace effects;

struct GlowObject : EffectActor {
    FIELD(u8, byte_04, 0x04)     // 1: the flare sprites are drawn; any other value: none
    FIELD(u32, word_34, 0x34)    // 0: no resident 3D calls and no halo; else a1 of resident_800328BC
    FIELD(u32, answer_38, 0x38)  // what resident_800328BC answered
    FIELD(s16, halo_radius, 0x4E)
    FIELD(s32, factor_a, 0x50)  // factor a: multiplies 0x1F800084, and sets the base of the particle value
    FIELD(s32, factor_b, 0x54)
};

/// GlowObject::byte_04: the flares are drawn only then.
constexpr u8 draws_flares = 1;

constexpr s32 centre_x = 160, centre_y = 120;  // the screen's centre, which the flares' line passes through
/// How far the point may lie outside the screen, in x and y together, before nothing is drawn.
constexpr s32 farthest_outside = -50;
constexpr s32 shade_base = 48, last_shade_base = 40, shade_random_mask = 31;
constexpr s32 flare_palette = 6, last_flare_palette = 7;
constexpr s32 halo_far_blue = 1020, ring_angle_step = 256, wobble_rate = 7;
constexpr u32 halo_random_mask = 0x7FF;

/// (packet, centre x, base y, half-width, height, shade, palette row): a flare as two mirrored quads; the packet
/// pointer past them, or the same one when the shade leaves nothing to draw.
constexpr Routine draw_quad_pair{0x80127034};
/// Overlay data that each particle's resident_80027A4C call is given: the word at 0x801389C0 in a1, the address after
/// it in a0.
constexpr Cell<u32> word_801389C0{0x801389C0};
constexpr Address data_801389C4 = 0x801389C4;

s32 halfword(s32 value) { return s16(value); }

/// a0: the glowing object. Projects it, draws its flares, then its resident 3D calls and its halo.
Answer glow_draw() {
    constexpr Frame frame{104, 64, s7, ra, fp, s6, s5, s4, s3, s2, s1, s0};
    constexpr LocalRecord<ShortVector> position_copy{32}, halo_point{48};
    constexpr LocalRecord<ScreenPoint> screen{40};
    constexpr Local<s32> projection_flags{56}, ring_cosine{60};
    constexpr Ref<GlowObject> self{s7}, halo_record{s3};
    constexpr Int sx{s1}, sy{s0}, outside{s4}, dx{s5}, dy{s6}, packet{s0}, palette{s2};
    constexpr Int ring_angle{s5}, ring_sine{s6}, ring_step{s4}, j{s2}, phase{s7}, unit{fp};
    constexpr Int ct{s1}, st{s0}, n{v1};

    ROUTINE(0x80127170, 22) {
        frame.open();
        self = a0;
        position_copy->x() = self->x();
        position_copy->y() = self->y();
        position_copy->z() = self->z();
        outside = 0;
        CALL(resident_800329E0(6), 0x801271C8, 15);
        fp = scratchpad;
        gte::load(gte::VXY0, position_copy->xy_word());
        gte::load(gte::VZ0, position_copy->z_word());
        gte::run(gte::RTPS);
        gte::get(gte::FLAG, t4);
        projection_flags = t4;
        if (projection_flags < 0) goto leave;

        BLOCK(0x80127204, 5);
        gte::store(gte::SXY2, screen->xy());
        sx = screen->x();
        sy = screen->y();
        if (s32(sx) >= 0) goto test_top;
        BLOCK(0x80127218, 1);
        outside = sx;
    test_top:
        JOIN(0x8012721C, 4);
        if (s32(sy) >= 0) goto test_right;
        BLOCK(0x8012722C, 1);
        outside = outside + sy;
    test_right:
        JOIN(0x80127230, 2);
        // Past a widened right edge the point still counts from 320.
        if (left_of_screen_edge(sx)) goto test_bottom;
        BLOCK(0x80127238, 3);
        outside = outside + screen_width - sx;
    test_bottom:
        JOIN(0x80127244, 2);
        if (s32(sy) < screen_height) goto test_distance;
        BLOCK(0x8012724C, 3);
        outside = outside + screen_height - sy;
    test_distance:
        JOIN(0x80127258, 2);
        if (s32(outside) < farthest_outside) goto leave;

        BLOCK(0x80127260, 7);
        dx = centre_x - sx;
        dy = centre_y - sy;
        s0 = self;
        if (self->byte_04() != draws_flares) goto resident_calls_and_halo;

        BLOCK(0x8012727C, 4);
        // sy's register now holds the packet pointer: the flares take sy from the frame again.
        packet = prim_buffer_ptr;
        palette = flare_palette;
        CALL(resident_rand(), 0x8012728C, 26);
        outside = outside + (v0 & shade_random_mask);
        CALL(draw_quad_pair(packet, halfword(sx + ((7 * dx) >> 3)), halfword(screen->y() + ((7 * dy) >> 3)), 12, 12,
                            halfword(outside + shade_base), palette),
             0x801272F4, 21);
        CALL(draw_quad_pair(v0, halfword(sx + ((3 * dx) >> 3)), halfword(screen->y() + ((3 * dy) >> 3)), 32, 32,
                            halfword(outside + shade_base), palette),
             0x80127348, 21);
        CALL(draw_quad_pair(v0, halfword(sx + ((3 * dx) >> 1)), halfword(screen->y() + ((3 * dy) >> 1)), 48, 48,
                            halfword(outside + last_shade_base), last_flare_palette),
             0x8012739C, 2);
        prim_buffer_ptr = v0;
        s0 = self;

    resident_calls_and_halo:
        JOIN(0x801273A4, 7);
        s1 = s2 = scratchpad;
        s5 = drawing_word_84.address;
        s4 = drawing_word_88.address;
        if (self->word_34() == 0) goto leave;
        BLOCK(0x801273C0, 2);
        CALL(resident_800329E0(6), 0x801273C8, 11);
        clear_far_colour();
        gte::load(gte::VXY0, self->position()->xy_word());
        gte::load(gte::VZ0, self->position()->z_word());
        CALL(resident_800317CC(self->half_32()), 0x801273F4, 2);
        a0 = self;
        if (v0 == 0) goto resident_3d_calls;
        BLOCK(0x801273FC, 2);
        CALL(resident_80031780(self), 0x80127404, 2);
        goto leave;

    resident_3d_calls:
        BLOCK(0x8012740C, 16);
        {
            const s32 word_84 = drawing_word_84;
            const s32 product_b = mul(self->factor_b(), word_84);
            const s32 product_a = mul(self->factor_a(), word_84);
            parameter_word = 0;
            drawing_word_88 = u32(product_b) >> 8;
            drawing_word_84 = u32(product_a) >> 8;
        }
        CALL(resident_800328BC(self, self->word_34()), 0x8012744C, 10);
        self->answer_38() = v0;
        halo_record = self;
        set_far_colour(0, 0, halo_far_blue);
        CALL(resident_800329E0(6), 0x80127474, 6);

        // The halo: ring angles 256 apart up to half a turn, on each ring positions a step apart that 4096 over its
        // sine >> 9 gives, each point's distance wobbling with the phase.
        unit = full_turn;
        phase = u16(phase_source) << 7;
        ring_angle = 0;
        do {
            JOIN(0x8012748C, 2);
            CALL(resident_cos(ring_angle), 0x80127494, 3);
            ring_cosine = v0;
            CALL(resident_sin(ring_angle), 0x801274A0, 4);
            ring_sine = v0;
            n = s32(v0) >> 9;
            ring_step = unit;
            if (s32(n) <= 0) goto step_found;
            BLOCK(0x801274B0, 3);
            RUN(0x801274BC, 0x801274D4, checked_divide(unit, n));
            JOIN(0x801274D8, 1);
            ring_step = quotient();
        step_found:
            JOIN(0x801274DC, 4);
            if (s32(ring_step) >= full_turn) goto next_ring;
            BLOCK(0x801274EC, 1);
            j = 0;
            do {
                JOIN(0x801274F0, 2);
                CALL(resident_cos(phase + j), 0x801274F8, 3);
                ct = v0;
                CALL(resident_sin(phase + j), 0x80127504, 6);
                st = v0;
                CALL(resident_cos(wobble_rate * (ring_angle + j) + phase), 0x8012751C, 47);
                {
                    const s32 a = mul(v0, halo_record->halo_radius()) >> 12;
                    const s32 b = mul(a, ring_sine) >> 12;
                    // The double stores are the game's: each coordinate is stored first without the position, then with
                    // it.
                    const s32 x = mul(b, ct) >> 12;
                    halo_point->x() = x;
                    halo_point->x() = u16(x) + u16(halo_record->x());
                    const s32 cosine = ring_cosine;
                    const s32 y = mul(a, cosine) >> 12;
                    halo_point->y() = y;
                    halo_point->y() = u16(y) + u16(halo_record->y());
                    const s32 z = mul(b, st) >> 12;
                    halo_point->z() = z;
                    halo_point->z() = u16(z) + u16(halo_record->z());
                }
                gte::load(gte::VXY0, halo_point->xy_word());
                gte::load(gte::VZ0, halo_point->z_word());
                CALL(resident_800317CC(0), 0x801275D8, 2);
                if (v0 != 0) goto next_halo_particle;
                BLOCK(0x801275E0, 8);
                {
                    const s32 quarter = s32(drawing_word_84) >> 2;
                    drawing_word_84 = quarter;
                    drawing_word_88 = quarter;
                }
                CALL(resident_rand(), 0x80127600, 9);
                parameter_word = (v0 & halo_random_mask) + (full_turn - (halo_record->factor_a() << 4));
                CALL(resident_80027A4C(data_801389C4, word_801389C0), 0x80127624);
            next_halo_particle:
                BLOCK(0x80127624, 5);
                j = j + ring_step;
            } while (s32(j + ring_step) < full_turn);
        next_ring:
            BLOCK(0x80127638, 4);
            ring_angle = ring_angle + ring_angle_step;
        } while (s32(ring_angle) < half_turn);

    leave:
        BLOCK(0x80127648, 12);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::glow_draw

BODY(stage_g, func_80127170, stage_g::glow_draw::glow_draw());
