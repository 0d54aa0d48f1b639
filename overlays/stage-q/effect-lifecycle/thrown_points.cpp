// The lifecycle of the thrown points: each of the 28 distances is decreased on every call and, when it goes
// negative, is refilled from a random number, until a countdown stops the refills; from then on a point that goes
// negative stays at 0. Some other code ends the effect.
#include "game/compare_tree.h"
#include "game/services.h"
#include "game/stage-q/effect.h"

namespace stage_q::thrown_points {
namespace {

/// A refilled distance is 800 plus the low 12 bits of a random value.
constexpr s32 refill_base = 800, random_distance_mask = 0xFFF;
constexpr s32 decrease_per_call = 102;
constexpr u32 negative_bit = 0x8000;
constexpr u16 value_4E_at_set_up = 0x4000;
constexpr u32 countdown_at_set_up = 60;

/// a0: the effect.
Answer run_thrown_points() {
    constexpr Frame frame{40, 16, s2, s3, ra, s4, s1, s0};
    constexpr Ref<ThrownPointCloud> self{s2};
    constexpr Cursor<PointDistance> distance{s0};
    constexpr Int index{s1}, distance_0{s3}, refilling{s4}, lifecycle_state{v1}, one{a0}, random{v0};

    ROUTINE(0x8010CD68, 12) {
        frame.open();
        self = a0;
        lifecycle_state = self->main_state();
        one = 1;
        distance_0 = self->distance().address;
        if (lifecycle_state == Life::running) goto count_down;
        RUN(0x8010CD98, 0x8010CDC8, section::choose_tree<section::long_tree_of_four>(lifecycle_state));
        SELECT(verdict())
        WHEN(Life::set_up) goto set_up;
        WHEN(Life::state_2) goto pass_entries;
        WHEN(Life::ending) goto call_8007A624;
        else goto leave;

    set_up:
        BLOCK(0x8010CDD0, 2);
        self->main_state() = one;
        distance = distance_0;
        index = 0;
        do {
            JOIN(0x8010CDD8, 2);
            index = index + 1;
            CALL(resident_rand(), 0x8010CDE0, 6);
            distance->value() = (random & random_distance_mask) + refill_base;
            ++distance;
        } while (s32(index) < ThrownPointCloud::point_count);
        BLOCK(0x8010CDF8, 4);
        self->value_4E() = value_4E_at_set_up;
        // The countdown's word overlays the first two distances: from here on it is their pair that counts down.
        self->countdown() = countdown_at_set_up;

    count_down:
        JOIN(0x8010CE08, 6);
        v1 = self->countdown();
        v0 = v1 - 1;
        self->countdown() = v0;
        if (v1 != 0) goto pass_entries;
        BLOCK(0x8010CE20, 2);
        self->main_state() = Life::state_2;

    pass_entries:
        JOIN(0x8010CE28, 5);
        self->frame_flag() = 1;
        refilling = Life::running;
        distance = distance_0;
        index = 0;
        do {
            JOIN(0x8010CE3C, 7);
            v0 = distance->value() - decrease_per_call;
            distance->value() = v0;
            if ((v0 & negative_bit) == 0) goto next_point;
            // The state is read again for each point, so the call that ends the refills already leaves its own
            // expired points at 0.
            BLOCK(0x8010CE58, 4);
            v0 = self->main_state();
            if (v0 != refilling) goto expired;
            BLOCK(0x8010CE68, 2);
            CALL(resident_rand(), 0x8010CE70, 4);
            distance->value() = (random & random_distance_mask) + refill_base;
            goto next_point;
        expired:
            BLOCK(0x8010CE80, 1);
            distance->value() = 0;
        next_point:
            JOIN(0x8010CE84, 4);
            index = index + 1;
            ++distance;
        } while (s32(index) < ThrownPointCloud::point_count);
        BLOCK(0x8010CE94, 2);
        goto leave;

    call_8007A624:
        BLOCK(0x8010CE9C, 2);
        CALL(resident_8007A624(self), 0x8010CEA4);
    leave:
        BLOCK(0x8010CEA4, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_q::thrown_points

BODY(stage_q, func_8010CD68, stage_q::thrown_points::run_thrown_points());
