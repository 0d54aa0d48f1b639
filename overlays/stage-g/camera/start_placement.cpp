// Start placement in stage G: a record put at a start point of the list that byte 0x800BF817 selects, and the two
// set-ups that put the main actor at start point 0 or 1 and ready the camera for the first frames, at a
// fixed point chosen by byte 0x800BF817 or around the actor.
#include "game/actor_set.h"
#include "game/game.h"
#include "overlays/stage-g/camera/stage_camera.h"

namespace stage_g_camera {
namespace {

/// A start point: the integer halves of a position, and a heading.
struct StartPoint : Record {
    FIELD(u16, x, 0)
    FIELD(u16, y, 2)
    FIELD(u16, z, 4)
    FIELD(u16, heading, 6)
};

/// The start point lists, indexed by byte 0x800BF817.
constexpr Table<u32> start_point_table{0x80129B6C};

/// The value of byte 0x800BF817 whose camera takes its point from the band points, by bits 5 to 7 of the actor's +0x6A.
constexpr u8 value_4 = 4;

/// What a record whose +0x17E is negative adds to its start point's y.
constexpr s32 negative_17E_y_offset = 70;

/// What the set-ups give the main actor's state bytes and the camera.
constexpr u8 other_values_state = 36, value_7_state = 6, value_7_sub_state = 4;
constexpr s16 value_7_elevation = 280;
constexpr u16 value_7_yaw = 7168;
constexpr s32 value_7_adjustment = 352;

/// The record that a start point is given: any record for place_at_start_point, the main actor in the set-ups.
struct PlacedRecord : Actor {
    FIELD(u16, start_index_bits, 0x6A)
    FIELD(s16, flag_bits, 0x17E)  // negative: 70 more y
};

/// The start point that number n and bits 4 to 7 of the record's start index bits name.
template <class R>
Ptr<StartPoint> start_point(Ref<R> record, s32 n) {
    const u32 list = start_point_table[progress_800BF817];
    return Ptr<StartPoint>{list + 8 * n + ((record->start_index_bits() & 0xF0) >> 1)};
}

/// a0: the record, a1: the start point number.
Answer place_at_start_point() {
    constexpr Ref<PlacedRecord> record{a0};
    constexpr Ref<StartPoint> start{v1};
    constexpr Int y{v0};

    ROUTINE(0x801168A0, 17) {
        start = start_point(record, a1);
        record->x() = start->x();
        y = start->y();
        if (record->flag_bits() >= 0) goto store_y;
        BLOCK(0x801168E4, 1);
        y = y + negative_17E_y_offset;
    store_y:
        JOIN(0x801168E8, 8);
        record->y() = y;
        record->z() = start->z();
        record->heading() = start->heading();
        return ret();
    }
}

/// camera_position put at a fixed point.
void set_camera_position(Ref<SetUpPoint> point) {
    camera_position->x() = point->x();
    camera_position->y() = point->y();
    camera_position->z() = point->z();
}

/// The main actor at start point 0, and the camera in its fixed set-ups.
Answer start_at_point_0() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<MainActor> main{s0};
    constexpr Ref<StageCamera> record{s1};
    constexpr Ref<StartPoint> start{v1};
    constexpr Ref<SetUpPoint> point{v1};
    constexpr Int y{v0};

    ROUTINE(0x801152A8, 24) {
        frame.open();
        main = main_actor, record = camera_record;
        start = start_point(main, 0);
        main->x() = start->x();
        y = start->y();
        if (main->flag_bits() >= 0) goto store_y;
        BLOCK(0x80115308, 1);
        y = y + negative_17E_y_offset;
    store_y:
        JOIN(0x8011530C, 19);
        main->y() = y;
        claimed_object_ptr = nullptr;
        scratch_1F8001C6 = 0;
        main->z() = start->z();
        progress_800BF816 = 1;
        record->state() = fixed_set_up;
        record->sub_state() = 0;
        main->heading() = start->heading();
        if (progress_800BF817 == value_7) goto around_actor;
        BLOCK(0x80115358, 4);
        if (progress_800BF817 != value_4) goto from_set_up_points;
        BLOCK(0x80115368, 20);
        point = band_points[main->start_index_bits_low() >> 5];  // bits 5 to 7 of the byte at +0x6A
        set_camera_position(point);
        goto fixed_point;
    from_set_up_points:
        BLOCK(0x801153B8, 27);
        point = set_up_points[progress_800BF817];
        set_camera_position(point);
    fixed_point:
        JOIN(0x80115424, 3);
        CALL(resident_80054198(main), 0x80115430, 3);
        main->state() = other_values_state;
        main->sub_state() = 0;
        goto call_8006E3B0;

    around_actor:
        BLOCK(0x8011543C, 16);
        record->elevation() = value_7_elevation;
        progress_800BF80F = 1;
        main->state() = value_7_state;
        main->sub_state() = value_7_sub_state;
        main->byte_07() = 0;
        main->start_index_bits() = 0;
        record->yaw() = value_7_yaw;
        record->distance_adjustment() = value_7_adjustment;
        CALL(resident_sin(record->elevation()), 0x8011547C, 16);
        record->target_height() = u16(main->y()) + (mul(v0, camera_distance + record->distance_adjustment()) >> 12);
        CALL(place_around_main_actor(record, (record->yaw() + half_turn) & angle_mask), 0x801154BC);
    call_8006E3B0:
        BLOCK(0x801154BC, 3);
        CALL(resident_8006E3B0(record, main->position()), 0x801154C8, 5);
        return frame.ret();
    }
}

/// The main actor at start point 1, and the camera in its timed hold, its yaw the heading or the heading
/// plus half a turn.
Answer start_at_point_1() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<MainActor> main{s0};
    constexpr Ref<StageCamera> record{s1};
    constexpr Ref<StartPoint> start{v1};
    constexpr Int y{v0}, yaw{v0};

    ROUTINE(0x801154DC, 28) {
        frame.open();
        main = main_actor, record = camera_record;
        main->byte_16B() = 0;
        progress_800BF816 = 0;
        claimed_object_ptr = nullptr;
        start = start_point(main, 1);
        main->x() = start->x();
        y = start->y();
        if (main->flag_bits() >= 0) goto store_y;
        BLOCK(0x8011554C, 1);
        y = y + negative_17E_y_offset;
    store_y:
        JOIN(0x80115550, 18);
        main->y() = y;
        scratch_1F8001C6 = 0;
        main->z() = start->z();
        record->state() = timed_hold;
        record->sub_state() = 0;
        main->heading() = start->heading();
        if (progress_800BF817 != value_7) goto other_values;
        BLOCK(0x80115598, 9);
        main->state() = value_7_state;
        main->sub_state() = value_7_sub_state;
        main->byte_07() = 1;
        main->start_index_bits() = 0;
        yaw = u16(main->heading());
        goto set_yaw;
    other_values:
        BLOCK(0x801155BC, 3);
        CALL(resident_80054198(main), 0x801155C8, 6);
        main->state() = other_values_state;
        main->sub_state() = 0;
        yaw = u16(main->heading()) + half_turn;
    set_yaw:
        JOIN(0x801155E0, 8);
        record->yaw() = yaw;
        record->distance_adjustment() = 0;
        record->elevation() = set_up_elevation;
        CALL(place_around_main_actor(record, (record->yaw() + half_turn) & angle_mask), 0x80115600, 3);
        CALL(resident_8006E3B0(record, main->position()), 0x8011560C, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g_camera

BODY(stage_g, func_801168A0, stage_g_camera::place_at_start_point());
BODY(stage_g, func_801152A8, stage_g_camera::start_at_point_0());
BODY(stage_g, func_801154DC, stage_g_camera::start_at_point_1());
