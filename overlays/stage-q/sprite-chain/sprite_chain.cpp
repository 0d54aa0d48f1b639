// An effect drawn on screen: while its state byte is 1, as a chain of three sprites on the line from its projected
// point through the centre of the screen, with a grey level that falls as the point leaves the screen, and, while its
// data word +0x34 is set, by the resident point test and two resident routines on it, and then a sphere of points
// about it whose rings wobble with the time base.
#include "game/stage-q/effect.h"

namespace stage_q::sprite_chain {
namespace {

using namespace effects;

/// (packet, centre x, centre y, half width; on the stack the half height, the level and the CLUT row): a sprite
/// as two textured quads; the packet pointer past them, or the same one when the level leaves nothing to draw.
constexpr Routine draw_quad_pair{0x8010D7D4};

constexpr s32 centre_x = 160, centre_y = 120;
/// How far the point may lie outside the screen, in x and y together, before nothing is drawn.
constexpr s32 farthest_outside = -50;
/// The level of calls 1 and 2 and of call 3, added to the off-screen amount and the random part.
constexpr s32 calls_1_2_level = 48, call_3_level = 40, level_random_mask = 0x1F;
constexpr s32 calls_1_2_clut_row = 6, call_3_clut_row = 7;
constexpr s32 call_1_half_size = 12, call_2_half_size = 32, call_3_half_size = 48;
constexpr s32 unit_scale = 256, sphere_far_b = 1020, ring_step = 256, last_ring_end = 2048;
constexpr u32 record_random_mask = 0x3FF, point_random_mask = 0x7FF;

constexpr LocalRecord<ShortVector> position_copy{32}, sphere_point{48};
constexpr LocalRecord<ScreenPoint> screen{40};
constexpr Local<s32> projection_flags{56};
constexpr Local<u32> half_height_argument{16}, level_argument{20}, clut_row_argument{24};

constexpr Ref<SpriteChainEffect> self{s6}, effect{s2};
constexpr Int sx{s1}, sy{s0}, off_screen{s4}, to_centre_x{s5}, to_centre_y{s7}, packet{s0}, clut_row{s2}, level{s1};
constexpr Int triple_x{s1}, triple_y{s0};
constexpr Int ring_base{s4}, ring_angle{s0}, ring_cosine{s6}, ring_sine{s5}, azimuth_step{s3}, azimuth{s1};
constexpr Int azimuth_angle{s0}, azimuth_cosine{s0}, point_level{s0}, unit{s7}, phase{fp};
constexpr Int v{v0}, point_rejected{v0}, left_of_edge{v0};

s32 halfword(s32 value) { return s16(value); }

/// a0: the effect. Projects it, draws the chain, then runs the record stage and its sphere.
Answer draw_chain_and_sphere() {
    constexpr Frame frame{104, 64, s6, ra, fp, s7, s5, s4, s3, s2, s1, s0};

    ROUTINE(0x8010D910, 22) {
        frame.open(1);
        self = a0;
        frame.save_from(1);
        position_copy->x() = self->x();
        position_copy->y() = self->y();
        off_screen = 0;
        position_copy->z() = self->z();
        CALL(resident_800329E0(6), 0x8010D968, 15);
        gte::load(gte::VXY0, position_copy->xy_word());
        gte::load(gte::VZ0, position_copy->z_word());
        gte::run(gte::RTPS);
        gte::get(gte::FLAG, t4);
        projection_flags = t4;
        v0 = projection_flags;
        if (s32(v0) < 0) goto leave;

        // ---- the off-screen amount ----

        BLOCK(0x8010D9A4, 5);
        gte::store(gte::SXY2, screen->xy());
        sx = screen->x();
        sy = screen->y();
        if (s32(sx) >= 0) goto test_top;
        BLOCK(0x8010D9B8, 1);
        off_screen = sx;
    test_top:
        JOIN(0x8010D9BC, 4);
        if (s32(sy) >= 0) goto test_right;
        BLOCK(0x8010D9CC, 1);
        off_screen = off_screen + sy;
    test_right:
        JOIN(0x8010D9D0, 2);
        // Past a widened right edge the point still counts from 320.
        left_of_edge = left_of_screen_edge(sx);
        if (left_of_edge != 0) goto test_bottom;
        BLOCK(0x8010D9D8, 3);
        off_screen = off_screen + screen_width - sx;
    test_bottom:
        JOIN(0x8010D9E4, 2);
        if (s32(sy) < screen_height) goto test_distance;
        BLOCK(0x8010D9EC, 3);
        off_screen = off_screen + screen_height - sy;
    test_distance:
        JOIN(0x8010D9F8, 2);
        if (s32(off_screen) < farthest_outside) goto leave;

        BLOCK(0x8010DA00, 7);
        to_centre_x = centre_x - sx;
        to_centre_y = centre_y - sy;
        v1 = self->main_state();
        s0 = self;
        if (v1 != chain_shown) goto record_stage;

        // ---- the glow chain: (7 * to_centre) >> 3, (3 * to_centre) >> 3 and (3 * to_centre) >> 1 from the point ----

        BLOCK(0x8010DA1C, 4);
        packet = prim_buffer_ptr;
        clut_row = calls_1_2_clut_row;
        CALL(resident_rand(), 0x8010DA2C, 26);
        off_screen = off_screen + (v0 & level_random_mask);
        {
            const s32 x = screen->x();
            a1 = halfword(x + ((7 * to_centre_x) >> 3));
            const s32 y = screen->y();
            a2 = halfword(y + ((7 * to_centre_y) >> 3));
        }
        level = halfword(off_screen + calls_1_2_level);
        CALL(draw_quad_pair(packet, a1, a2, call_1_half_size, call_1_half_size, level, clut_row), 0x8010DA94, 21);
        level_argument = level;
        triple_x = 3 * to_centre_x;
        triple_y = 3 * to_centre_y;
        half_height_argument = call_2_half_size;
        clut_row_argument = clut_row;
        {
            const s32 x = screen->x();
            a1 = halfword(x + (triple_x >> 3));
            const s32 y = screen->y();
            a2 = halfword(y + (triple_y >> 3));
        }
        CALL(draw_quad_pair(v0, a1, a2, call_2_half_size), 0x8010DAE8, 21);
        {
            const s32 x = screen->x();
            a1 = halfword(x + (triple_x >> 1));
            const s32 y = screen->y();
            a2 = halfword(y + (triple_y >> 1));
        }
        CALL(draw_quad_pair(v0, a1, a2, call_3_half_size, call_3_half_size, halfword(off_screen + call_3_level),
                            call_3_clut_row),
             0x8010DB3C, 2);
        prim_buffer_ptr = v0;
        s0 = self;

        // ---- the record stage, while the data word is set ----

    record_stage:
        JOIN(0x8010DB44, 7);
        if (self->data_word() == 0) goto leave;
        BLOCK(0x8010DB60, 2);
        CALL(resident_800329E0(6), 0x8010DB68, 11);
        t0 = t1 = t2 = 0;
        set_far_colour(t0, t1, t2);
        gte::load(gte::VXY0, self->position()->xy_word());
        gte::load(gte::VZ0, self->position()->z_word());
        CALL(resident_800317CC(self->bias()), 0x8010DB94, 2);
        if (v0 == 0) goto point_test_passed;
        BLOCK(0x8010DB9C, 2);
        CALL(resident_80031780(self), 0x8010DBA4, 2);
        goto leave;

    point_test_passed:
        BLOCK(0x8010DBAC, 14);
        v1 = drawing_word_84;
        drawing_word_88 = u32(mul(v1, self->scale_s2())) >> 8;
        drawing_word_84 = u32(mul(v1, self->scale_s1())) >> 8;
        CALL(resident_rand(), 0x8010DBE4, 10);
        drawing_word_90 = ((unit_scale - self->scale_s1()) << 4) + (v0 & record_random_mask);
        a1 = self->data_word();
        a2 = self->scale_s1();
        CALL(resident_800328BC(self, a1, a2), 0x8010DC0C, 10);
        effect = self;
        self->word_38() = v0;
        t0 = t1 = 0;
        t2 = sphere_far_b;
        set_far_colour(t0, t1, t2);
        CALL(resident_800329E0(6), 0x8010DC34, 7);

        // ---- the sphere: eight rings, each with a wobble of up to 128 steps from the time base ----

        ring_base = 0;
        unit = full_turn;
        phase = u16(time_base) << 5;
        do {
            JOIN(0x8010DC50, 3);
            CALL(resident_cos(u16(time_base) << 6), 0x8010DC5C, 5);
            ring_angle = ring_base + ((s32(v0) << 7) >> 12);
            CALL(resident_cos(ring_angle), 0x8010DC70, 3);
            ring_cosine = v0;
            CALL(resident_sin(ring_angle), 0x8010DC7C, 4);
            ring_sine = v0;
            // v = sin A >> 9: while v > 0 the step is 4096 / v, else 4096, and the ring has no point.
            v = s32(ring_sine) >> 9;
            azimuth_step = full_turn;
            if (s32(v) <= 0) goto step_found;
            BLOCK(0x8010DC8C, 3);
            RUN(0x8010DC98, 0x8010DCB0, checked_divide(unit, v));
            JOIN(0x8010DCB4, 1);
            azimuth_step = quotient();
        step_found:
            JOIN(0x8010DCB8, 4);
            azimuth = 0;
            if (s32(azimuth_step) >= full_turn) goto next_ring;
            BLOCK(0x8010DCC8, 1);
            azimuth_angle = phase + azimuth;
            do {
                JOIN(0x8010DCCC, 2);
                CALL(resident_cos(azimuth_angle), 0x8010DCD4, 3);
                a0 = azimuth_angle;
                azimuth_cosine = v0;
                CALL(resident_sin(a0), 0x8010DCE0, 43);
                {
                    const s32 azimuth_sine = v0;
                    const s32 radius = effect->sphere_radius();
                    const s32 across = mul(ring_sine, radius) >> 12;
                    const s32 y = mul(ring_cosine, radius) >> 12;
                    sphere_point->y() = y;
                    const s32 x = mul(azimuth_cosine, across) >> 12;
                    sphere_point->x() = x;
                    const s32 z = mul(azimuth_sine, across) >> 12;
                    sphere_point->z() = z;
                    sphere_point->x() = x + u16(effect->x());
                    sphere_point->y() = y + u16(effect->y());
                    sphere_point->z() = z + u16(effect->z());
                }
                point_level = unit - (effect->scale_s1() << 4);
                stage_point(sphere_point);
                CALL(resident_800317CC(0), 0x8010DD8C, 2);
                if (point_rejected != 0) goto next_point;

                BLOCK(0x8010DD94, 8);
                {
                    const s32 quarter = s32(drawing_word_84) >> 2;
                    drawing_word_84 = quarter;
                    drawing_word_88 = quarter;
                }
                CALL(resident_rand(), 0x8010DDB4, 9);
                drawing_word_90 = (v0 & point_random_mask) + point_level;
                CALL(resident_80027A4C(point_record, point_record_word), 0x8010DDD8);
            next_point:
                BLOCK(0x8010DDD8, 5);
                azimuth = azimuth + azimuth_step;
                azimuth_angle = phase + azimuth;
            } while (s32(azimuth_step + azimuth) < full_turn);
        next_ring:
            BLOCK(0x8010DDEC, 4);
            ring_base = ring_base + ring_step;
        } while (s32(ring_base) < last_ring_end);

    leave:
        BLOCK(0x8010DDFC, 12);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_q::sprite_chain

BODY(stage_q, func_8010D910, stage_q::sprite_chain::draw_chain_and_sphere());
