// A cloud of points thrown out from an effect's position, each in a direction of its own and at the distance that the
// effect's behaviour keeps for it. The generator starts afresh from the same seed on every call and takes two steps for
// every point, let through or not, so the directions are the same on every call.
#include "game/stage-q/effect.h"

namespace stage_q::thrown_point_cloud {
namespace {

using namespace effects;

constexpr u32 seed = 0x0FEDCBA9;
constexpr s32 bias = -10, level_limit = 255;

constexpr LocalRecord<ShortVector> point{16};

constexpr Ref<ThrownPointCloud> self{s5};
constexpr Cursor<PointDistance> distance{s6};
constexpr Int generator{s4}, first_angle{s2}, second_angle{s0}, first_cosine{s1}, distance_word{s3}, level{s1};
constexpr Int point_counter{s7}, point_record_address{fp}, answer{v0};

/// a0: the effect.
Answer draw_thrown_point_cloud() {
    constexpr Frame frame{64, 24, s5, s4, s0, ra, fp, s7, s6, s3, s2, s1};

    ROUTINE(0x8010CEC4, 23) {
        frame.open(1);
        self = a0;
        frame.save_from(1, 1);
        generator = seed;
        frame.save_from(2, 1);
        s0 = self->distance().address;
        a3 = t0 = t1 = 0;
        frame.save_from(3);
        set_far_colour(a3, t0, t1);
        CALL(resident_800329E0(6), 0x8010CF20, 4);
        point_counter = 0;
        point_record_address = point_record;
        distance = s0;
        do {
            JOIN(0x8010CF30, 12);
            first_angle = generator;
            generator = 5 * word(first_angle) + 1;
            second_angle = generator;
            generator = 5 * word(second_angle) + 1;
            distance_word = u32(distance->value()) << 16;
            CALL(resident_cos(first_angle), 0x8010CF60, 3);
            first_cosine = v0;
            CALL(resident_cos(second_angle), 0x8010CF6C, 6);
            point->x() = mul(v0, first_cosine) >> 12;
            CALL(resident_sin(second_angle), 0x8010CF84, 6);
            point->z() = mul(v0, first_cosine) >> 12;
            CALL(resident_sin(first_angle), 0x8010CF9C, 33);
            {
                // In store order: the direction, then times the distance, then plus the position.
                const s32 signed_distance = s32(distance_word) >> 16;
                point->y() = v0;
                const s32 y = mul(s16(v0), signed_distance) >> 12;
                point->y() = y;
                const s32 x = mul(point->x(), signed_distance) >> 12;
                point->x() = x;
                const s32 z = mul(point->z(), signed_distance) >> 12;
                point->z() = z;
                point->x() = x + u16(self->x());
                point->y() = y + u16(self->y());
                point->z() = z + u16(self->z());
            }
            // A negative distance gives a negative level, which stays.
            level = s32(distance_word) >> 19;
            if (s32(level) < 256) goto level_set;
            BLOCK(0x8010D020, 1);
            level = level_limit;
        level_set:
            JOIN(0x8010D024, 5);
            stage_point(point);
            CALL(resident_800317CC(bias), 0x8010D038, 2);
            if (answer != 0) goto next_point;

            BLOCK(0x8010D040, 12);
            drawing_word_90 = level << 4;
            drawing_word_88 = drawing_word_84;
            CALL(resident_80027A4C(point_record_address, point_record_word), 0x8010D070);
        next_point:
            BLOCK(0x8010D070, 4);
            point_counter = point_counter + 1;
            ++distance;
        } while (s32(point_counter) < ThrownPointCloud::point_count);

        BLOCK(0x8010D080, 12);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_q::thrown_point_cloud

BODY(stage_q, func_8010CEC4, stage_q::thrown_point_cloud::draw_thrown_point_cloud());
