// How the follow point closes on its place: a sixteenth of the way in the ground plane, an eighth in height, or at
// once; and the fixed distance and elevation of mode 1.
#include "overlays/stage-f/follow-point/follow_point.h"

namespace stage_f_follow {
namespace {

/// Pulls the point a sixteenth of the way toward its place at the horizontal radius from `trailed`, along `angle`.
Answer horizontal_approach() {
    constexpr Frame frame{48, 16, s0, s1, s2, s3, s4, s5, ra};
    constexpr Ref<StageFFollowRecord> record{s0};
    constexpr Ref<Actor> trailed{s1};
    constexpr Int angle{s2}, angle_to_place{s2}, length{s3}, radius{s3}, distance{s3}, place_x{s4}, dx{s4}, place_z{s5},
        dz{s5};

    ROUTINE(0x80112B1C, 15) {
        frame.open();
        record = a0, trailed = a1, angle = a2 & angle_mask;
        if (record->mode() != distance_mode_1) goto own_distance;
        BLOCK(0x80112B58, 4);
        length = -record->mode_1_distance();
        if (progress_800BF816 == 0) goto own_elevation;
        BLOCK(0x80112B68, 3);
        CALL(resident_cos(record->mode_1_elevation()), 0x80112B74, 2);
        goto place;
    own_elevation:
        BLOCK(0x80112B7C, 4);
        CALL(resident_cos(record->elevation()), 0x80112B8C, 2);
        goto place;
    own_distance:
        BLOCK(0x80112B94, 4);
        length = distance_base + record->distance_term();
        CALL(resident_cos(record->elevation()), 0x80112BA4);
    place:
        BLOCK(0x80112BA4, 11);
        radius = horizontal_radius(length, v0);
        CALL(resident_cos(angle), 0x80112BD0, 9);
        place_x = u16(trailed->x()) + (mul(radius, v0) >> 12);
        CALL(resident_sin(angle), 0x80112BF4, 18);
        place_z = u16(trailed->z()) - (mul(radius, v0) >> 12);
        dx = s16(place_x - u16(follow_point->x()));
        dz = s16(place_z - u16(follow_point->z()));
        CALL(resident_atan2(-dz, dx), 0x80112C3C, 9);
        angle_to_place = s16(v0);
        CALL(resident_isqrt(sum_of_squares(dx, dz)), 0x80112C60, 5);
        distance = s16(v0);
        CALL(resident_cos(angle_to_place), 0x80112C74, 9);
        follow_point->fine_x() += mul(distance, v0);
        CALL(resident_sin(angle_to_place), 0x80112C98, 8);
        follow_point->fine_z() -= mul(distance, v0);
        if (distance > near_enough) goto finish;
        BLOCK(0x80112CB8, 3);
        record->arrived() |= ArrivalBits::horizontally;
    finish:
        JOIN(0x80112CC4, 9);
        return frame.ret();
    }
}

/// Pulls the point's height an eighth of the way toward `base` plus the vertical offset that the distance L gives,
/// or snaps it there when it is near.
Answer vertical_approach() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<StageFFollowRecord> record{s0};
    constexpr Int base{s1}, elevation{a0}, gap{v1};

    ROUTINE(0x80112CE8, 9) {
        frame.open();
        record = a0, base = a1;
        if (record->mode() != distance_mode_1) goto own_distance;
        BLOCK(0x80112D0C, 5);
        elevation = record->elevation();
        if (progress_800BF816 == 0) goto elevation_chosen;
        BLOCK(0x80112D20, 2);
        elevation = record->mode_1_elevation();
    elevation_chosen:
        JOIN(0x80112D28, 4);
        CALL(resident_sin(elevation), 0x80112D38, 5);
        v0 = mul(-record->mode_1_distance(), v0);
        goto set_target;
    own_distance:
        BLOCK(0x80112D4C, 5);
        CALL(resident_sin(record->elevation()), 0x80112D60, 5);
        v0 = mul(distance_base + record->distance_term(), v0);
    set_target:
        JOIN(0x80112D74, 15);
        {
            const s16 target = s16(base + (s32(v0) >> 12));
            record->target()->y() = target;
            gap = s16(u16(follow_point->y()) - target);
            a1 = target;
        }
        if (!is_between(gap, -height_snap, height_snap)) goto move;
        BLOCK(0x80112DB0, 6);
        follow_point->y() = a1;
        record->arrived() |= ArrivalBits::vertically;
        goto finish;
    move:
        BLOCK(0x80112DC8, 4);
        follow_point->fine_y() -= gap << 13;
    finish:
        JOIN(0x80112DD8, 5);
        return frame.ret();
    }
}

/// Puts the point at once where horizontal_approach takes it, always at the record's own elevation.
Answer snap_placement() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<StageFFollowRecord> record{s0};
    constexpr Ref<Actor> trailed{s1};
    constexpr Int angle{s2}, length{s3}, radius{s3};

    ROUTINE(0x80113550, 12) {
        frame.open();
        record = a0, trailed = a1, angle = a2 & angle_mask;
        if (record->mode() != distance_mode_1) goto own_distance;
        BLOCK(0x80113580, 3);
        length = -record->mode_1_distance();
        CALL(resident_cos(record->elevation()), 0x8011358C, 2);
        goto place;
    own_distance:
        BLOCK(0x80113594, 4);
        length = distance_base + record->distance_term();
        CALL(resident_cos(record->elevation()), 0x801135A4);
    place:
        BLOCK(0x801135A4, 11);
        radius = horizontal_radius(length, v0);
        CALL(resident_cos(angle), 0x801135D0, 9);
        follow_point->x() = u16(trailed->x()) + (mul(radius, v0) >> 12);
        CALL(resident_sin(angle), 0x801135F4, 20);
        follow_point->z() = u16(trailed->z()) - (mul(radius, v0) >> 12);
        v0 = record->arrived() | ArrivalBits::horizontally;
        record->arrived() = v0;
        return frame.ret();
    }
}

/// The same at once from the main actor, and always at the record's own distance.
Answer place_around_main_actor() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};
    constexpr Ref<StageFFollowRecord> record{s0};
    constexpr Int angle{s1}, radius{s2}, x{s3};

    ROUTINE(0x80113394, 13) {
        frame.open();
        record = a0, angle = s16(a1);
        CALL(resident_cos(record->elevation()), 0x801133C8, 14);
        radius = horizontal_radius(distance_base + record->distance_term(), v0);
        CALL(resident_cos(angle), 0x80113400, 9);
        x = u16(main_actor->x()) + (mul(radius, v0) >> 12);
        CALL(resident_sin(angle), 0x80113424, 19);
        follow_point->x() = x;
        follow_point->z() = u16(main_actor->z()) - (mul(radius, v0) >> 12);
        v0 = record->arrived() | ArrivalBits::horizontally;
        record->arrived() = v0;
        return frame.ret();
    }
}

/// The mode-1 distance and elevation, set to fixed values and addressed where the record always lies.
Answer set_mode_1_distance_and_elevation() {
    ROUTINE(0x80113644, 6) {
        follow_record->mode_1_distance() = start_mode_1_distance;
        follow_record->mode_1_elevation() = start_mode_1_elevation;
        return ret();
    }
}

/// The record that set_angle_by_z gives its angle, at the offset where the follow_record keeps its yaw.
struct AngleReceiver : Record {
    FIELD(u16, angle, 0x52)
};

/// Sets a record's angle from an actor's z by the follow controller's yaw rule, as a routine of its own.
Answer set_angle_by_z() {
    constexpr Ref<AngleReceiver> record{a0};
    constexpr Ref<Actor> actor{a1};
    constexpr Int offset{v1}, swing{a1};

    ROUTINE(0x801134E8, 7) {
        offset = s32(u16(actor->z())) - yaw_reference_z;
        swing = offset;
        if (s16(offset) >= 0) goto magnitude;
        BLOCK(0x80113504, 1);
        swing = 0 - swing;
    magnitude:
        JOIN(0x80113508, 5);
        swing = s16(swing);
        if (swing >= 0) goto rounded;
        BLOCK(0x8011351C, 1);
        swing = swing + 3;
    rounded:
        JOIN(0x80113520, 4);
        swing = swing >> 2;
        if (swing <= widest_yaw_swing) goto capped;
        BLOCK(0x80113530, 1);
        swing = widest_yaw_swing;
    capped:
        JOIN(0x80113534, 7);
        v0 = half_turn;
        record->angle() = s16(offset) < 0 ? half_turn + swing : half_turn - swing;
        return ret();
    }
}

}  // namespace
}  // namespace stage_f_follow

BODY(stage_f, func_80112B1C, stage_f_follow::horizontal_approach());
BODY(stage_f, func_80112CE8, stage_f_follow::vertical_approach());
BODY(stage_f, func_80113550, stage_f_follow::snap_placement());
BODY(stage_f, func_80113394, stage_f_follow::place_around_main_actor());
BODY(stage_g, func_801167C4, stage_f_follow::place_around_main_actor());
BODY(stage_i, func_8010B470, stage_f_follow::place_around_main_actor());
BODY(stage_f, func_80113644, stage_f_follow::set_mode_1_distance_and_elevation());
BODY(stage_f, func_801134E8, stage_f_follow::set_angle_by_z());
