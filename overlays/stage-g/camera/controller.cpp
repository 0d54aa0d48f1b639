// Stage G's camera controller: each frame it sets the camera record up, follows the main actor at the follow distance
// and elevation, applies the fixed set-ups that byte 0x800BF817 selects, holds the camera for a timed spell, or follows
// closely while object_gate_byte is set.
#include "game/stage_objects.h"
#include "overlays/stage-g/camera/stage_camera.h"

namespace stage_g_camera {
namespace {

constexpr Table<u32> state_bodies{0x80109528};
constexpr Table<u32> set_up_bodies{0x80109540};  // indexed by byte 0x800BF817 less tabled_from
constexpr Array<SetUpPoint> high_points{0x80129BD0};

constexpr int state_count = 6;
constexpr u8 tabled_from = 3, tabled_values = 5, high_entry_base = 5;

/// Elevations and distance adjustments of the follow and the close follow.
constexpr s16 low_elevation = 64, elevation_640 = 640, elevation_16 = 16, close_elevation = 352;
constexpr s32 adjustment_864 = 864, close_adjustment = 800;
constexpr s16 set_up_distance = -2570;
/// The value of byte 0x800BF871 that selects the low elevation, and the bits of main_actor +0x6A that select 640.
constexpr u8 low_elevation_value = 8;
constexpr u16 bits_0xC800 = 0xC800;

/// scratch_1F800236 values with which state 0 goes straight into the close follow.
constexpr u8 close_follow_from = 5, close_follow_values = 2;

/// Where the depth split, the bands of x and the height split of the fixed set-ups fall.
constexpr s32 depth_split_z = 7900, band_1_x = 4801, band_2_x = 6301, band_3_x = 7601, high_split_y = -4100;
constexpr s16 beyond_split_point_x = 9863, beyond_split_point_y = -3120, beyond_split_point_z = 6829;

constexpr u16 hold_frames = 90;

/// The band of the set-up points that an x lies in.
s32 x_band(s32 x) { return x < band_1_x ? 0 : x < band_2_x ? 1 : x < band_3_x ? 2 : 3; }

/// Puts camera_position's x and z at once at the follow distance and elevation from the actor, along yaw plus half a
/// turn; the caller's block goes on for `tail` more.
Answer place_from_actor(Ref<StageCamera> record, Ref<MainActor> main, int tail) {
    constexpr Int theta{s0}, h{s1};

    SECTION(0) {
        CALL(resident_cos(record->elevation()), 0x00, 10);
        h = horizontal_reach(0 - (camera_distance + record->distance_adjustment()), v0);
        theta = (record->yaw() + half_turn) & angle_mask;
        CALL(resident_cos(theta), 0x28, 9);
        camera_position->x() = u16(main->x()) + (mul(v0, h) >> 12);
        CALL(resident_sin(theta), 0x4C, tail);
        camera_position->z() = u16(main->z()) - (mul(v0, h) >> 12);
        record->arrived() |= ArrivalBits::horizontally;
        return done();
    }
}

Answer run_camera_controller() {
    constexpr Frame frame{64, 32, s0, s1, s2, s3, s4, s5, ra};
    constexpr LocalRecord<Position> point{16};
    constexpr Ref<StageCamera> record{s4};
    constexpr Ref<MainActor> main{s5};
    constexpr Int theta{s0}, h{s1};
    constexpr Ref<SetUpPoint> chosen{v1};

    ROUTINE(0x80115F58, 15) {
        frame.open();
        record = a0, main = main_actor;
        if (record->state() >= state_count) goto finish;
        BLOCK(0x80115F94, 7);
        JUMP(state_bodies[record->state()])
        CASE(0x80115FB0, 28) {
            // Set-up: the defaults, camera_position placed from the actor, then the follow or the close follow.
            camera_record->alternate_distance() = default_alternate_distance;
            camera_record->alternate_elevation() = default_alternate_elevation;
            record->obstruction_result() = 0;
            record->distance_adjustment() = 0;
            camera_distance = set_up_distance;
            record->timer() = 0;
            record->sub_state() = 0;
            record->state() += 1;
            record->elevation() = progress_800BF871 == low_elevation_value ? low_elevation : set_up_elevation;
            record->yaw() = u16(main->heading()) + half_turn;
            CALL(resident_sin(record->elevation()), 0x80116020, 17);
            record->target_height() = u16(main->y()) + (mul(v0, camera_distance) >> 12);
            RUN(0x80116064, 0x801160B0, place_from_actor(record, main, 18));
            if (u32(scratch_1F800236 - close_follow_from) >= close_follow_values) goto at_0x801161B4;
            BLOCK(0x801160F8, 10);
            record->elevation() = close_elevation;
            record->distance_adjustment() = close_adjustment;
            record->state() = close_follow;
            RUN(0x80116120, 0x8011616C, place_from_actor(record, main, 13));
            CALL(height_follow(record, record->reference_height()), 0x801161A0, 3);
            CALL(resident_8006E3B0(record, main->position()), 0x801161AC, 2);
            goto finish;
        }
        CASE(0x801161B4, 3) {
            // Follow, and turn the yaw after the actor.
            CALL(resident_8006E3F4(record, main->position()), 0x801161C0, 7);
            CALL(horizontal_follow(record, main, s16(record->yaw() + half_turn)), 0x801161DC, 3);
            CALL(height_follow(record, main->y()), 0x801161E8, 3);
            CALL(follow_yaw(record, main), 0x801161F4, 4);
            // The elevation and distance for the next frame.
            if (progress_800BF816 == 0) goto by_actor;
            BLOCK(0x80116204, 4);
            if (progress_800BF817 == value_7) goto by_actor;
            BLOCK(0x80116214, 4);
            record->elevation() = elevation_16;
            goto store_adjustment_864;
        by_actor:
            BLOCK(0x80116224, 15);
            record->elevation() = progress_800BF871 == low_elevation_value ? low_elevation
                                  : (main->half_6A() & bits_0xC800)        ? elevation_640
                                                                           : set_up_elevation;
            if (main->byte_17A() == 0) goto clear_adjustment;
        store_adjustment_864:
            BLOCK(0x80116260, 3);
            record->distance_adjustment() = adjustment_864;
            goto finish;
        clear_adjustment:
            BLOCK(0x8011626C, 3);
            record->distance_adjustment() = 0;
            goto finish;
        }
        CASE(0x80116278, 6) {
            // Fixed set-ups: byte 0x800BF817 picks one of four, or its own entry of the set-up points.
            if (u32(progress_800BF817 - tabled_from) >= tabled_values) goto from_set_up_point;
            BLOCK(0x80116290, 9);
            JUMP(set_up_bodies[progress_800BF817 - tabled_from])
            CASE(0x801162B4, 7) {
                // Orbit: placed from the actor at once.
                CALL(resident_cos(record->elevation()), 0x801162D0, 12);
                h = horizontal_reach(0 - (camera_distance + record->distance_adjustment()), v0);
                theta = (record->yaw() + half_turn) & angle_mask;
                CALL(resident_cos(theta), 0x80116300, 9);
                camera_position->x() = u16(main->x()) + (mul(v0, h) >> 12);
                CALL(resident_sin(theta), 0x80116324, 14);
                camera_position->z() = u16(main->z()) - (mul(v0, h) >> 12);
                record->arrived() |= ArrivalBits::horizontally;
                CALL(height_follow(record, main->y()), 0x8011635C, 3);
                CALL(resident_8006E3B0(record, main->position()), 0x80116368, 2);
                goto fixed;
            }
            CASE(0x80116370, 3) {
                // Split by depth: byte 0x800BF817's set-up point, or one fixed point from z 7900 on.
                CALL(resident_8006E3F4(record, main->position()), 0x8011637C, 4);
                if (main->z() >= depth_split_z) goto beyond_depth_split;
                BLOCK(0x8011638C, 30);
                chosen = set_up_points[progress_800BF817];
                point->x() = chosen->x();
                point->y() = chosen->y();
                point->z() = chosen->z();
                goto call_8006CEC4;
            beyond_depth_split:
                BLOCK(0x80116404, 7);
                point->x() = beyond_split_point_x;
                point->y() = beyond_split_point_y;
                point->z() = beyond_split_point_z;
                goto call_8006CEC4;
            }
            CASE(0x80116420, 3) {
                // Bands of x.
                CALL(resident_8006E3F4(record, main->position()), 0x8011642C, 26);
                chosen = band_points[x_band(main->x())];
                point->x() = chosen->x();
                point->y() = chosen->y();
                point->z() = chosen->z();
                goto call_8006CEC4;
            }
            CASE(0x80116494, 3) {
                // Split by height: the high set-up is written straight into camera_position, and byte 0x800BF817's
                // set-up point likewise once after it.
                CALL(resident_8006E3F4(record, main->position()), 0x801164A0, 4);
                if (main->y() >= high_split_y) goto not_high;
                BLOCK(0x801164B0, 34);
                chosen = high_points[progress_800BF817 - high_entry_base];
                camera_position->x() = chosen->x();
                camera_position->y() = chosen->y();
                camera_position->z() = chosen->z();
                record->sub_state() = 1;
                goto fixed;
            not_high:
                BLOCK(0x80116538, 3);
                if (record->sub_state() == 0) goto sub_state_clear;
                BLOCK(0x80116544, 25);
                chosen = set_up_points[progress_800BF817];
                camera_position->x() = chosen->x();
                camera_position->y() = chosen->y();
                camera_position->z() = chosen->z();
                record->sub_state() = 0;
                goto fixed;
            sub_state_clear:
                BLOCK(0x801165A8, 25);
                chosen = set_up_points[progress_800BF817];
                point->x() = chosen->x();
                point->y() = chosen->y();
                point->z() = chosen->z();
                goto call_8006CEC4;
            }
            END_JUMP
        from_set_up_point:
            BLOCK(0x8011660C, 3);
            CALL(resident_8006E3F4(record, main->position()), 0x80116618, 23);
            chosen = set_up_points[progress_800BF817];
            point->x() = chosen->x();
            point->y() = chosen->y();
            point->z() = chosen->z();
        call_8006CEC4:
            JOIN(0x80116674, 5);
            CALL(resident_8006CEC4(camera_position, word(point), 0), 0x80116688);
        fixed:
            BLOCK(0x80116688, 3);
            record->arrived() = ArrivalBits::fully;
            goto finish;
        }
        CASE(0x80116694, 3) {
            // Timed hold: only the height follows.
            if (record->sub_state() != 0) goto counting;
            BLOCK(0x801166A0, 5);
            record->timer() = hold_frames;
            record->sub_state() = 1;
            goto hold;
        counting:
            BLOCK(0x801166B4, 6);
            if (--record->timer() == 0) goto end_hold;
            BLOCK(0x801166CC, 4);
            if (progress_800BF80F != 0) goto hold;
        end_hold:
            BLOCK(0x801166DC, 5);
            record->state() = follow;
            record->sub_state() = 0;
        hold:
            JOIN(0x801166F0, 3);
            CALL(resident_8006E3F4(record, main->position()), 0x801166FC, 3);
            CALL(height_follow(record, main->y()), 0x80116708, 2);
            goto finish;
        }
        CASE(0x80116710, 5) {
            record->state() += 1;
            CALL(resident_8006CBA8(main->position()), 0x80116724, 4);
            record->distance_adjustment() = close_adjustment;
            record->elevation() = close_elevation;
        }
        ALSO(0x80116734);
        END_JUMP
        JOIN(0x80116734, 3);
        // Close follow, toward the reference height, while the object gate is set.
        CALL(resident_8006E3F4(record, main->position()), 0x80116740, 7);
        CALL(horizontal_follow(record, main, s16(record->yaw() + half_turn)), 0x8011675C, 3);
        CALL(height_follow(record, record->reference_height()), 0x80116768, 4);
        if (object_gate_byte != 0) goto finish;
        BLOCK(0x80116778, 3);
        record->state() = follow;
        record->sub_state() = 0;
    finish:
        JOIN(0x80116784, 9);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g_camera

BODY(stage_g, func_80115F58, stage_g_camera::run_camera_controller());
