// How far the multi-phase object stands from the reference point, in classes that its phases choose by. The test is
// cut into five routines that jump into each other; all of them return to the phase that called the first.
#include "overlays/stage-z/multi-phase/multi_phase.h"

namespace stage_z::multi_phase {
namespace {

/// The answers.
enum RangeClass : s32 { out_of_range = 0, class_1 = 1, class_2 = 2, class_3 = 3, class_0x80 = 0x80 };

constexpr s32 squared_1500 = 1500 * 1500, squared_1000 = 1000 * 1000;
/// The reference z gates: zones 1 to 3 pass strictly between the first two, zones 6 and 8 above the third.
constexpr s16 zones_1_to_3_z_above = 6400, zones_1_to_3_z_below = 15700, zones_6_and_8_z_above = 6656;
/// Zones 1 to 3 lie below it, and their scratch zone value must too.
constexpr u32 zone_limit_4 = 4;

constexpr Address give_answer = 0x8011BD34, test_zone_then_classes_routine = 0x8011BD3C, distance_classes = 0x8011BD68;
constexpr Address test_boundary_960_routine = 0x8011BDDC, test_height_window_routine = 0x8011BDF4,
                  answer_128_routine = 0x8011BE38, keep_answer = 0x8011BE3C;

constexpr Ref<MultiPhase> self{a0};
constexpr Int k{v1}, d{v1}, bound{v0}, answer{a1};

/// The gates by the zone byte: zones 1 to 3 go on to the classes while the reference z lies between 6400 and 15700,
/// zones 6 and 8 go on to their own gate.
Answer range_test_body() {
    ROUTINE(0x8011BCB0, 6) {
        if (main_actor->half_17E() & MainStatus::bits_8200) {
            v0 = out_of_range;
            goto answer_given;
        }
        JOIN(0x8011BCC8, 4);
        k = self->zone();
        v0 = k < 7;
        if (k == 6) return leave(test_zone_then_classes_routine);
        BLOCK(0x8011BCD8, 2);
        if (v0 == 0) {
            BLOCK(0x8011BCEC, 2);
            v0 = out_of_range;
            if (k != 8) return leave(keep_answer);
            BLOCK(0x8011BCF4, 2);
            return leave(test_zone_then_classes_routine);
        }
        JOIN(0x8011BCE0, 3);
        v0 = out_of_range;
        if (k == 0 || u32(k) >= zone_limit_4) goto answer_given;
        BLOCK(0x8011BCFC, 2);
        JOIN(0x8011BD04, 5);
        if (scratch_zone_value >= zone_limit_4) goto answer_given;
        BLOCK(0x8011BD18, 5);
        if (s16 z = ref_position->z(); z <= zones_1_to_3_z_above || z >= zones_1_to_3_z_below) goto answer_given;
        BLOCK(0x8011BD2C, 2);
        v0 = 0x1F800000;
        return leave(distance_classes);
    answer_given:
        BLOCK(0x8011BD34, 2);
        return ret();
    }
}

/// Zones 6 and 8: the scratch zone value equals the zone byte and the reference z is over 6656. Entered at its third
/// block, the classes alone.
Answer test_zone_then_classes() {
    ROUTINE(0x8011BD3C, 6) {
        v0 = out_of_range;
        if (scratch_zone_value != self->zone()) return leave(give_answer);
        BLOCK(0x8011BD54, 5);
        if (ref_position->z() <= zones_6_and_8_z_above) return leave(give_answer);
        v0 = 0x1F800000;
        JOIN(0x8011BD68, 23);
        {
            const s16 dx = s16(u16(ref_position->x()) - u16(self->x()));
            const s16 dz = s16(u16(ref_position->z()) - u16(self->z()));
            const u32 dx_squared = u32(mul(dx, dx));
            d = s32(dx_squared + u32(mul(dz, dz)));
        }
        v0 = out_of_range;
        if (d > squared_1500) return leave(give_answer);
        BLOCK(0x8011BDC4, 4);
        v0 = class_1;
        if (d > squared_1000) return leave(give_answer);
        BLOCK(0x8011BDD4, 2);
        v0 = 0x000E0000;
        return leave(test_boundary_960_routine);
    }
}

/// The class boundary at distance 960: beyond it (up to 1000) the answer is 0x80, within it the boundary at 576.
Answer test_boundary_960() {
    ROUTINE(0x8011BDDC, 4) {
        if (d <= (bound | 0x1000)) {
            v0 = 0x00050000;
            return leave(test_height_window_routine);
        }
        v0 = 0x00050000;
        JOIN(0x8011BDEC, 2);
        return ret(class_0x80);
    }
}

/// Within 960: class 2 or 3 by the distance, when the height difference lies in the window.
Answer test_height_window() {
    constexpr s32 window_low = 576, window_span = 960;

    ROUTINE(0x8011BDF4, 4) {
        answer = class_3;
        if (d <= (bound | 0x1000)) {
            BLOCK(0x8011BE04, 1);
            answer = class_2;
        }
        JOIN(0x8011BE08, 10);
        {
            const u32 dy = u16(ref_position->y()) - u32(u16(self->y()));
            self->height_difference() = dy;
            if (((dy + window_low) & 0xFFFF) > u32(window_span)) return leave(answer_128_routine);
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
