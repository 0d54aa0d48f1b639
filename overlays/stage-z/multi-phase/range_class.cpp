// How far the multi-phase object stands from the reference point, in classes that its phases choose by. The test is
// cut into five routines that jump into each other; all of them return to the phase that called the first.
#include "overlays/stage-z/multi-phase/multi_phase.h"

namespace stage_z::multi_phase {
namespace {

/// The answers, from far to near.
enum RangeClass : s32 { out_of_range = 0, far = 1, near = 2, middle = 3, class_0x80 = 0x80 };

constexpr s32 far_limit = 1500 * 1500, near_limit = 1000 * 1000;
constexpr s16 first_z_above = 6400, first_z_below = 15700, second_z_above = 6656;
constexpr u32 first_zones_end = 4;

constexpr Address give_answer = 0x8011BD34, zone_gate = 0x8011BD3C, distance_classes = 0x8011BD68;
constexpr Address boundary_960_entry = 0x8011BDDC, height_window_entry = 0x8011BDF4, answer_128_entry = 0x8011BE38,
                  keep_answer = 0x8011BE3C;

constexpr Ref<MultiPhase> self{a0};
constexpr Int zone{v1}, distance{v1}, bound{v0}, answer{a1};

/// The gates of the zones: the first three zones hold between two depths, zones 6 and 8 beyond another.
Answer range_test_body() {
    ROUTINE(0x8011BCB0, 6) {
        if (main_actor->half_17E() & MainStatus::blocks_range_tests) {
            v0 = out_of_range;
            goto answer_given;
        }
        JOIN(0x8011BCC8, 4);
        zone = self->zone();
        v0 = zone < 7;
        if (zone == 6) return leave(zone_gate);
        BLOCK(0x8011BCD8, 2);
        if (v0 == 0) {
            BLOCK(0x8011BCEC, 2);
            v0 = out_of_range;
            if (zone != 8) return leave(keep_answer);
            BLOCK(0x8011BCF4, 2);
            return leave(zone_gate);
        }
        JOIN(0x8011BCE0, 3);
        v0 = out_of_range;
        if (zone == 0 || u32(zone) >= first_zones_end) goto answer_given;
        BLOCK(0x8011BCFC, 2);
        JOIN(0x8011BD04, 5);
        if (zone_selector >= first_zones_end) goto answer_given;
        BLOCK(0x8011BD18, 5);
        if (s16 z = ref_position->z(); z <= first_z_above || z >= first_z_below) goto answer_given;
        BLOCK(0x8011BD2C, 2);
        v0 = 0x1F800000;
        return leave(distance_classes);
    answer_given:
        BLOCK(0x8011BD34, 2);
        return ret();
    }
}

/// Zones 6 and 8: the reference point is in the object's zone and beyond a depth. Entered at its third block, the
/// classes alone.
Answer test_zone_then_classes() {
    ROUTINE(0x8011BD3C, 6) {
        v0 = out_of_range;
        if (zone_selector != self->zone()) return leave(give_answer);
        BLOCK(0x8011BD54, 5);
        if (ref_position->z() <= second_z_above) return leave(give_answer);
        v0 = 0x1F800000;
        JOIN(0x8011BD68, 23);
        {
            const s16 dx = s16(u16(ref_position->x()) - u16(self->x()));
            const s16 dz = s16(u16(ref_position->z()) - u16(self->z()));
            const u32 across = u32(mul(dx, dx));
            distance = s32(across + u32(mul(dz, dz)));
        }
        v0 = out_of_range;
        if (distance > far_limit) return leave(give_answer);
        BLOCK(0x8011BDC4, 4);
        v0 = far;
        if (distance > near_limit) return leave(give_answer);
        BLOCK(0x8011BDD4, 2);
        v0 = 0x000E0000;
        return leave(boundary_960_entry);
    }
}

/// The class boundary at distance 960: beyond it (up to 1000) the answer is 0x80, within it the boundary at 576.
Answer test_boundary_960() {
    ROUTINE(0x8011BDDC, 4) {
        if (distance <= (bound | 0x1000)) {
            v0 = 0x00050000;
            return leave(height_window_entry);
        }
        v0 = 0x00050000;
        JOIN(0x8011BDEC, 2);
        return ret(class_0x80);
    }
}

/// Within 960: near or middle by the distance, when the reference point's height lies in the window.
Answer test_height_window() {
    constexpr s32 window_low = 576, window_span = 960;

    ROUTINE(0x8011BDF4, 4) {
        answer = middle;
        if (distance <= (bound | 0x1000)) {
            BLOCK(0x8011BE04, 1);
            answer = near;
        }
        JOIN(0x8011BE08, 10);
        {
            const u32 rise = u16(ref_position->y()) - u32(u16(self->y()));
            self->height_difference() = rise;
            if (((rise + window_low) & 0xFFFF) > u32(window_span)) return leave(answer_128_entry);
        }
        JOIN(0x8011BE30, 2);
        return ret(answer);
    }
}

/// Answers 128 (0x80); entered one instruction on, it hands back the answer that it finds.
Answer answer_128() {
    ROUTINE(0x8011BE38, 3) {
        v0 = class_0x80;
        ENTRY(0x8011BE3C, 2);
        return ret();
    }
}

}  // namespace
}  // namespace stage_z::multi_phase

BODY(stage_z, func_8011BCB0, stage_z::multi_phase::range_test_body());
BODY(stage_z, func_8011BD3C, stage_z::multi_phase::test_zone_then_classes());
BODY(stage_z, func_8011BDDC, stage_z::multi_phase::test_boundary_960());
BODY(stage_z, func_8011BDF4, stage_z::multi_phase::test_height_window());
BODY(stage_z, func_8011BE38, stage_z::multi_phase::answer_128());
