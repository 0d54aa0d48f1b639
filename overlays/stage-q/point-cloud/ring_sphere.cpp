// A sphere of points about an effect's position, on eight rings of polar angle 0 to 1792, that turns with the time
// base. A ring has as many points as its size allows; each point that resident_800317CC lets through
// gets a random value below 0x400 added to a level taken from the radius.
#include "game/stage-q/effect.h"

namespace stage_q::ring_sphere {
namespace {

using namespace effects;

constexpr s32 ring_step = 256, polar_end = 2048;
/// Below this radius: max(0, 255 - (radius >> 1)) << 4; otherwise min((radius - 500) << 4, 4096).
constexpr s32 radius_bound = 500, level_start = 255, level_limit = 4096;
constexpr u32 random_mask = 0x3FF;

// Sits at offset 16, below the saved registers: ten words from 24 up to the frame's 64 bytes.
// Anything added to it must end before 24.
constexpr LocalRecord<ShortVector> point{16};

constexpr Ref<RingSphere> self{s3};
constexpr Int polar{s4}, polar_cosine{s6}, polar_sine{s5}, azimuth_step{s2}, azimuth{s1}, azimuth_cosine{s0};
// level shares s0 with azimuth_cosine, so the cosine must be used up in point's x before the level
// is worked out.
constexpr Int azimuth_phase{s7}, point_record_address{fp}, level{s0};
constexpr Int ring_size{v0}, dividend{v1}, radius{v1}, radius_word{a3}, answer{v0};

/// a0: the effect.
Answer draw_ring_sphere() {
    constexpr Frame frame{64, 24, s3, ra, fp, s7, s6, s5, s4, s2, s1, s0};

    ROUTINE(0x8010D0B0, 20) {
        frame.open(1);
        self = a0;
        t0 = t1 = t2 = 0;
        frame.save_from(1);
        set_far_colour(t0, t1, t2);
        CALL(resident_800329E0(6), 0x8010D100, 5);
        polar = 0;
        // Read once per call, so every point of every ring is turned by the same amount.
        azimuth_phase = u16(time_base);
        point_record_address = point_record;
        do {
            JOIN(0x8010D114, 2);
            CALL(resident_cos(polar), 0x8010D11C, 3);
            polar_cosine = v0;
            CALL(resident_sin(polar), 0x8010D128, 4);
            polar_sine = v0;
            // The ring's size sets the step between its points: a ring of size 1 or less has none.
            ring_size = s32(polar_sine) >> 8;
            // This default stands for a size of 0 or less and keeps the division away from zero. A
            // polar sine of 4096 gives a size of 16, and one below 256 gives 0.
            azimuth_step = full_turn;
            if (s32(ring_size) <= 0) goto step_found;
            BLOCK(0x8010D138, 2);
            dividend = full_turn;
            JOIN(0x8010D140, 3);
            RUN(0x8010D14C, 0x8010D164, checked_divide(dividend, ring_size));
            JOIN(0x8010D168, 1);
            azimuth_step = quotient();
        step_found:
            JOIN(0x8010D16C, 4);
            azimuth = 0;
            // A step of a full turn means no points at all, so the ring is passed over. A size of
            // 1 ends here too, since its quotient is full_turn.
            if (s32(azimuth_step) >= full_turn) goto next_ring;
            BLOCK(0x8010D17C, 1);
            // The loop starts with a cosine call on a0, so a0 has to be set here and again at the
            // loop's end.
            a0 = azimuth_phase + azimuth;
            do {
                JOIN(0x8010D180, 2);
                CALL(resident_cos(a0), 0x8010D188, 3);
                azimuth_cosine = v0;
                CALL(resident_sin(azimuth_phase + azimuth), 0x8010D194, 38);
                {
                    const s32 azimuth_sine = v0;
                    // The shift pair sign-extends the low 16 bits. The shifted word is kept
                    // because moving it down by 17 gives half the radius in one step.
                    radius_word = u32(self->radius()) << 16;
                    radius = s32(radius_word) >> 16;
                    // Sines and cosines count 4096 as one, hence the shifts by 12. This is the
                    // ring's own radius: a radius of 200 with a polar sine of 2048 gives 100.
                    const s32 rs = mul(polar_sine, radius) >> 12;
                    const s32 y = mul(polar_cosine, radius) >> 12;
                    point->y() = y;
                    const s32 x = mul(azimuth_cosine, rs) >> 12;
                    point->x() = x;
                    const s32 z = mul(azimuth_sine, rs) >> 12;
                    point->z() = z;
                    point->x() = x + u16(self->x());
                    point->y() = y + u16(self->y());
                    point->z() = z + u16(self->z());
                }
                if (s32(radius) >= radius_bound) goto level_from_bound;

                BLOCK(0x8010D22C, 5);
                // A radius of 100 gives 255 - 50 = 205, which becomes 3280 after the shift by 4.
                level = level_start - (s32(radius_word) >> 17);
                if (s32(level) >= 0) goto shift_level;
                BLOCK(0x8010D240, 1);
                level = 0;
            shift_level:
                JOIN(0x8010D244, 2);
                level = level << 4;
                goto emit;

            level_from_bound:
                BLOCK(0x8010D24C, 5);
                // The level starts again from 0 at a radius of 500, rises by 16 per unit and
                // reaches the limit at 756.
                level = (radius - radius_bound) << 4;
                if (s32(level) <= level_limit) goto level_set;
                BLOCK(0x8010D260, 1);
                level = level_limit;
            level_set:
                JOIN(0x8010D264, 1);
            emit:
                JOIN(0x8010D268, 4);
                stage_point(point);
                CALL(resident_800317CC(0), 0x8010D278, 2);
                // A refused point takes no random value, but the azimuth still advances.
                if (answer != 0) goto next_point;

                BLOCK(0x8010D280, 6);
                drawing_word_88 = drawing_word_84;
                CALL(resident_rand(), 0x8010D298, 8);
                // The sum is not limited again: a level of 4096 can give up to 5119.
                drawing_word_90 = (v0 & random_mask) + level;
                CALL(resident_80027A4C(point_record_address, point_record_word), 0x8010D2B8);
            next_point:
                BLOCK(0x8010D2B8, 5);
                // The loop test adds one more step to this advanced azimuth, so a point is made
                // only if a whole step beyond it still ends short of full_turn. A step that goes
                // into the turn exactly 16 times gives 15 points.
                azimuth = azimuth + azimuth_step;
                a0 = azimuth_phase + azimuth;
            } while (s32(azimuth + azimuth_step) < full_turn);
        next_ring:
            BLOCK(0x8010D2CC, 4);
            polar = polar + ring_step;
        } while (s32(polar) < polar_end);

        BLOCK(0x8010D2DC, 12);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_q::ring_sphere

BODY(stage_q, func_8010D0B0, stage_q::ring_sphere::draw_ring_sphere());
