// How stage G's camera_position moves toward where its camera record wants it: a sixteenth of the way in x and z,
// kept out of three obstacle rectangles, and an eighth of the way in height; and the defaults of the alternate
// distance and elevation.
#include "overlays/stage-g/camera/stage_camera.h"

namespace stage_g_camera {
namespace {

/// A rectangle of the stage's data that the wanted point is pushed out of: its centre x, half-width in x, centre z and
/// half-depth in z.
struct ObstacleRectangle : Record {
    static constexpr u32 size = 8;
    FIELD(u16, centre_x, 0)
    FIELD(u16, half_width, 2)
    FIELD(u16, centre_z, 4)
    FIELD(u16, half_depth, 6)
};

constexpr Array<ObstacleRectangle> obstacle_rectangles{0x80129BDC};
constexpr int obstacle_count = 3;

/// Values of what keep_out_of_obstacles answers.
enum ObstaclePush : u8 { no_obstacle, pushed_in_x, pushed_in_z };

/// The radius that the wanted point is pushed out by, how near counts as arrived in x and z, and how near the height
/// snaps.
constexpr s32 obstacle_radius = 600, near_enough = 400, height_snap = 10;

constexpr Routine keep_out_of_obstacles{0x8011518C};

/// Whether a difference d lies within a half size widened by the radius, X, of a centre: the sum taken modulo 65536 as
/// the game's test does.
bool within(s32 d, s32 X) { return s32(2 * s16(X)) >= s32((X + d) & 0xFFFF); }

/// Pushes the integer halves of a point out of the first rectangle, widened by a1, that holds it. Answers how.
Answer keep_out_of_obstacles_body() {
    constexpr Frame frame{8, 0, s0, s1};
    constexpr Ref<Position> point{a0};
    constexpr Int R{a1};
    constexpr Cursor<ObstacleRectangle> rectangle{a2};
    constexpr Int left{a3}, dx{t0}, X{t1}, dz{t2}, Z{t3}, x_push{s0}, z_push{s1};

    ROUTINE(0x8011518C, 7) {
        frame.open();
        rectangle = obstacle_rectangles;
        left = obstacle_count;
    next_rectangle:
        JOIN(0x801151A8, 11);
        dx = point->x() - rectangle->centre_x();
        X = R + rectangle->half_width();
        if (!within(dx, X)) goto passed;
        BLOCK(0x801151D4, 11);
        dz = point->z() - rectangle->centre_z();
        Z = R + rectangle->half_depth();
        if (!within(dz, Z)) goto passed;
        BLOCK(0x80115200, 25);
        // Out through the nearer side on each axis; then along the axis that the point is less deep in.
        x_push = s16(dx) < 0 ? rectangle->centre_x() - X : rectangle->centre_x() + X;
        z_push = s16(dz) < 0 ? rectangle->centre_z() - Z : rectangle->centre_z() + Z;
        dx = s16(dx) < 0 ? 0 - dx : dx;
        dz = s16(dz) < 0 ? 0 - dz : dz;
        if (s16(X) - s16(dx) >= s16(Z) - s16(dz)) goto push_in_z;
        BLOCK(0x80115264, 4);
        point->x() = x_push;
        v0 = pushed_in_x;
        goto finish;
    push_in_z:
        BLOCK(0x80115274, 4);
        point->z() = z_push;
        v0 = pushed_in_z;
        goto finish;
    passed:
        BLOCK(0x80115284, 4);
        ++rectangle;
        if (--left != 0) goto next_rectangle;
        BLOCK(0x80115294, 1);
        v0 = no_obstacle;
    finish:
        JOIN(0x80115298, 4);
        return frame.ret();
    }
}

/// Moves camera_position a sixteenth of the way toward the wanted point at the follow distance from `actor` along a2,
/// and sets arrival bit 0 when it is near. With progress_800BF816 clear the wanted point keeps out of the obstacle
/// rectangles.
Answer horizontal_follow_body() {
    constexpr Frame frame{56, 32, s0, s1, s2, s3, s4, ra};
    constexpr LocalRecord<Position> wanted{16};
    constexpr Ref<StageCamera> record{s4};
    constexpr Ref<Actor> actor{s2};
    constexpr Int theta{s0}, length{s1}, h{s3}, dx{s1}, dz{s3}, alpha{s0}, r{s1};

    ROUTINE(0x80115794, 14) {
        frame.open();
        record = a0, actor = a1, theta = a2 & angle_mask;
        length = camera_distance + record->distance_adjustment();
        if (record->mode() != alternate_mode) goto own_distance;
        BLOCK(0x801157CC, 4);
        length = record->alternate_distance();
        if (progress_800BF816 == 0) goto own_elevation;
        BLOCK(0x801157DC, 4);
        if (progress_800BF817 == value_7) goto own_elevation;
        BLOCK(0x801157EC, 4);
        CALL(resident_cos(record->alternate_elevation()), 0x801157FC, 2);
        goto reach_at_elevation;
    own_elevation:
        BLOCK(0x80115804, 4);
        CALL(resident_cos(record->elevation()), 0x80115814, 2);
        goto reach_at_elevation;
    own_distance:
        BLOCK(0x8011581C, 4);
        length = 0 - length;
        CALL(resident_cos(record->elevation()), 0x8011582C);
    reach_at_elevation:
        BLOCK(0x8011582C, 11);
        h = horizontal_reach(length, v0);
        CALL(resident_cos(theta), 0x80115858, 9);
        wanted->x() = u16(actor->x()) + (mul(h, v0) >> 12);
        CALL(resident_sin(theta), 0x8011587C, 10);
        wanted->z() = u16(actor->z()) - (mul(h, v0) >> 12);
        if (progress_800BF816 != 0) goto kept_out;
        BLOCK(0x801158A4, 3);
        CALL(keep_out_of_obstacles(word(wanted), obstacle_radius), 0x801158B0);
    kept_out:
        BLOCK(0x801158B0, 15);
        dz = s16(u16(wanted->z()) - u16(camera_position->z()));
        dx = s16(u16(wanted->x()) - u16(camera_position->x()));
        CALL(resident_atan2(0 - dz, dx), 0x801158EC, 9);
        alpha = s16(v0);
        CALL(resident_isqrt(sum_of_squares(dx, dz)), 0x80115910, 5);
        r = s16(v0);
        CALL(resident_cos(alpha), 0x80115924, 9);
        camera_position->fine_x() += mul(v0, r);
        CALL(resident_sin(alpha), 0x80115948, 8);
        camera_position->fine_z() -= mul(v0, r);
        if (r > near_enough) goto finish;
        BLOCK(0x80115968, 3);
        record->arrived() |= ArrivalBits::horizontally;
    finish:
        JOIN(0x80115974, 8);
        return frame.ret();
    }
}

/// Sets the target height to a1 plus the offset that the follow length gives, and moves camera_position's height an
/// eighth of the way there, or onto it when it is within ten.
Answer height_follow_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<StageCamera> record{s0};
    constexpr Int base{s1}, elevation{a0}, offset{v0}, target{a1}, diff{v1};

    ROUTINE(0x80115994, 9) {
        frame.open();
        record = a0, base = a1;
        if (record->mode() != alternate_mode) goto own_distance;
        BLOCK(0x801159B8, 5);
        elevation = record->elevation();
        if (progress_800BF816 == 0) goto call_sin;
        BLOCK(0x801159CC, 5);
        if (progress_800BF817 == value_7) goto call_sin;
        BLOCK(0x801159E0, 1);
        elevation = record->alternate_elevation();
    call_sin:
        JOIN(0x801159E4, 5);
        CALL(resident_sin(elevation), 0x801159F8, 3);
        offset = u32(0 - mul(v0, record->alternate_distance())) >> 12;
        goto store_target;
    own_distance:
        BLOCK(0x80115A04, 7);
        CALL(resident_sin(record->elevation()), 0x80115A20, 5);
        offset = u32(mul(v0, camera_distance + record->distance_adjustment())) >> 12;
    store_target:
        JOIN(0x80115A34, 9);
        target = offset + base;
        record->target_height() = target;
        diff = u16(camera_position->y()) - target;
        if (u32((diff + height_snap) & 0xFFFF) >= 2 * height_snap + 1) goto move;
        BLOCK(0x80115A58, 6);
        camera_position->y() = target;
        record->arrived() |= ArrivalBits::vertically;
        goto finish;
    move:
        BLOCK(0x80115A70, 10);
        camera_position->fine_y() -= s32(u32(diff) << 16) >> 3;
    finish:
        JOIN(0x80115A98, 5);
        return frame.ret();
    }
}

/// The alternate distance and elevation's defaults, through the record's fixed address.
Answer set_alternate_defaults_body() {
    ROUTINE(0x801167A8, 7) {
        v0 = camera_record;
        v1 = default_alternate_distance;
        camera_record->alternate_distance() = v1;
        v1 = default_alternate_elevation;  // left in v1, as the game's code leaves it
        camera_record->alternate_elevation() = v1;
        return ret();
    }
}

}  // namespace
}  // namespace stage_g_camera

BODY(stage_g, func_8011518C, stage_g_camera::keep_out_of_obstacles_body());
BODY(stage_g, func_80115794, stage_g_camera::horizontal_follow_body());
BODY(stage_g, func_80115994, stage_g_camera::height_follow_body());
BODY(stage_g, func_801167A8, stage_g_camera::set_alternate_defaults_body());
BODY(stage_i, func_8010B744, stage_g_camera::set_alternate_defaults_body());
