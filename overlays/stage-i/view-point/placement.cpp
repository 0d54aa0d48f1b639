// How stage I's view point is put on its orbit around an actor: x and z a sixteenth of the remaining way, or at once
// and kept inside the square, followed by the height mode that the controller asks for.
#include "game/compare_tree.h"
#include "overlays/stage-i/view-point/view_point.h"

namespace stage_i_view_point {
namespace {

/// The distance within which the spot counts as reached, and the margin that the clamped place hands to the square
/// clamp.
constexpr s32 arrival_within = 400, square_margin = 400;
/// The pinned height is the parent's y less this.
constexpr s32 pin_less = 500;
/// The shake: its phase step and the phase after which it stops. Each call of it also calls resident_800521F4.
constexpr s32 shake_step = 256, shake_end = full_turn;

/// Moves view_point's x and z a sixteenth of the way toward the spot at the orbit radius from `target` along a2, and
/// sets bit 0 of the arrival flags once the spot is within 400.
Answer approach_orbit_spot_body() {
    constexpr Frame frame{48, 16, s0, s1, s2, s3, s4, s5, ra};
    constexpr Ref<ViewPointController> record{s0};
    constexpr Ref<Actor> target{s1};
    constexpr Int angle{s2}, radius{s3}, k{s3}, spot_x{s4}, spot_z{s5}, dx{s4}, dz{s5}, direction{s2}, remaining{s3};
    constexpr Int elevation{a0};

    ROUTINE(0x8010A99C, 14) {
        frame.open();
        record = a0, target = a1, angle = a2 & angle_mask;
        elevation = record->elevation();
        if (record->radius_selector() != radius_from_record) goto view_radius;
        BLOCK(0x8010A9D4, 3);
        CALL(resident_cos(elevation), 0x8010A9E0, 2);
        radius = 0 - record->alternative_radius();
        goto scale;
    view_radius:
        BLOCK(0x8010A9E8, 4);
        CALL(resident_cos(elevation), 0x8010A9F8, 3);
        {
            const s32 distance = base_orbit_distance;
            radius = distance + record->distance_term();
        }
    scale:
        JOIN(0x8010AA04, 8);
        k = scaled_radius(radius, v0);
        CALL(resident_cos(angle), 0x8010AA24, 9);
        spot_x = u16(target->x()) + (mul(v0, k) >> 12);
        CALL(resident_sin(angle), 0x8010AA48, 18);
        spot_z = u16(target->z()) - (mul(v0, k) >> 12);
        dz = s16(spot_z - u16(view_point->z()));
        dx = s16(spot_x - u16(view_point->x()));
        CALL(resident_atan2(0 - dz, dx), 0x8010AA90, 9);
        direction = v0;
        CALL(resident_isqrt(sum_of_squares(dx, dz)), 0x8010AAB4, 5);
        direction = s16(direction);
        remaining = s16(v0);
        // cos times the remaining distance is some 4096 times the gap in x: a sixteenth of a unit per unit of gap.
        CALL(resident_cos(direction), 0x8010AAC8, 9);
        view_point->fine_x() += mul(v0, remaining);
        CALL(resident_sin(direction), 0x8010AAEC, 8);
        view_point->fine_z() -= mul(v0, remaining);
        if (remaining > arrival_within) goto finish;
        BLOCK(0x8010AB0C, 3);
        record->arrived() |= ArrivalBits::horizontally;
    finish:
        JOIN(0x8010AB18, 9);
        return frame.ret();
    }
}

/// Puts view_point's x and z at once on the spot at the base orbit distance from `target` along a2, kept inside the
/// square, then pins the height under the target's parent, starts a shake or shakes, as the mode says.
Answer place_clamped_on_orbit_body() {
    constexpr Frame frame{56, 32, s0, s1, s2, s3, s4, ra};
    constexpr LocalRecord<Position> spot{16};
    constexpr Ref<ViewPointController> record{s1};
    constexpr Ref<Actor> target{s2};
    constexpr Int angle{s0}, k{s3}, mode{v1}, phase{v0};

    ROUTINE(0x8010AB3C, 16) {
        frame.open();
        record = a0, target = a1, angle = a2 & angle_mask;
        k = s16(0 - u16(base_orbit_distance));
        CALL(resident_cos(angle), 0x8010AB7C, 9);
        spot->x() = u16(target->x()) + (mul(v0, k) >> 12);
        CALL(resident_sin(angle), 0x8010ABA0, 10);
        spot->z() = u16(target->z()) - (mul(v0, k) >> 12);
        CALL(position_clamp(word(spot), square_margin), 0x8010ABC8, 9);  // stage I: "the square clamp"
        view_point->x() = u16(spot->x());
        view_point->z() = u16(spot->z());
        mode = record->clamped_height_mode();
        RUN(0x8010ABEC, 0x8010AC10, section::pass_tree_of_three(mode));
        SELECT(mode)
        WHEN(start_shake) goto save_shake_bases;
        WHEN(pin_under_parent) goto pin;
        WHEN(shake) goto shake_once;
        else goto finish;

    save_shake_bases:
        BLOCK(0x8010AC18, 13);
        {
            const u16 value_12 = view_second_point->y();
            record->shake_base_12() = value_12 + view_y_offset;
        }
        record->shake_phase() = 0;
        record->clamped_height_mode() = shake;
        {
            const u16 y = view_point->y();
            record->shake_base_y() = y + view_y_offset;
        }
        goto finish;

    pin:
        BLOCK(0x8010AC4C, 8);
        view_point->y() = u16(target->parent()->y()) - pin_less;
        record->arrived() = ArrivalBits::fully;
        goto finish;

    shake_once:
        BLOCK(0x8010AC6C, 3);
        CALL(resident_sin(s16(record->shake_phase())), 0x8010AC78, 9);
        {
            const u16 base = record->shake_base_12();
            view_second_point->y() = base + (s32(v0) >> 7) - view_y_offset;
        }
        CALL(resident_sin(s16(record->shake_phase())), 0x8010AC9C, 12);
        {
            const u16 base = record->shake_base_y();
            view_point->y() = base + (s32(v0) >> 7) - view_y_offset;
        }
        phase = u16(record->shake_phase()) + shake_step;
        record->shake_phase() = phase;
        if (s16(phase) <= shake_end) goto call_800521F4;
        BLOCK(0x8010ACCC, 1);
        record->clamped_height_mode() = pin_under_parent;
    call_800521F4:
        JOIN(0x8010ACD0, 7);
        CALL(resident_800521F4(0, 0, 129, 6), 0x8010ACEC);
    finish:
        BLOCK(0x8010ACEC, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_i_view_point

BODY(stage_i, func_8010A99C, stage_i_view_point::approach_orbit_spot_body());
BODY(stage_i, func_8010AB3C, stage_i_view_point::place_clamped_on_orbit_body());
