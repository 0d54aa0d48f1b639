// Whether stage G's camera can stay in its usual place relative to the main actor: two points in the direction
// heading + 2048 from it, then the camera's present horizontal position, then the two directions a quarter turn to
// either side of the heading, each put to the floor probe. A clear side gives the yaw to turn to.
#include "overlays/stage-g/camera/stage_camera.h"

namespace stage_g_camera {
namespace {

/// The floor probe of stage G's area: a0 a 16.16 position, a1 the offsets added to it; 0 means clear.
constexpr Routine region_kind_probe{0x80125F7C};  // stage G: "the floor probe"

/// How far from the actor the probe points lie along an angle; the second point of heading + 2048 lies half as far.
constexpr s32 probe_distance = 1200;

/// The offset `probe_distance` along an angle whose cosine and sine are given.
s32 angle_offset_x(s32 cos) { return mul(probe_distance, cos) >> 12; }
s32 angle_offset_z(s32 sin) { return (0 - mul(probe_distance, sin)) >> 12; }

/// Half of an offset, rounded toward zero.
s32 halved(s32 offset) {
    const s32 value = s16(offset);
    return (value < 0 ? value + 1 : value) >> 1;
}

/// a0: the camera record. Answers and keeps in the record's obstruction_result whether the camera is clear, blocked, or
/// has a clear side, whose yaw it then leaves in side_yaw.
Answer obstruction_probe() {
    constexpr Frame frame{64, 32, s0, s1, s2, s3, s4, s5, s6, ra};
    constexpr LocalRecord<Position> local_position{16};
    constexpr Ref<StageCamera> record{s5};
    constexpr Ref<MainActor> main{s4};
    constexpr Int beta{s0}, offset_x{s1}, offset_z{s2}, alpha{s3};

    ROUTINE(0x80115AAC, 16) {
        frame.open();
        record = a0, main = main_actor;
        v0 = 0;
        if (progress_800BF816 != 0) goto restore;

        // In the direction heading + 2048: 1200 from the actor, then half as far.
        BLOCK(0x80115AEC, 7);
        beta = (u16(main->heading()) + half_turn) & angle_mask;
        CALL(resident_cos(beta), 0x80115B08, 8);
        offset_x = angle_offset_x(v0);
        CALL(resident_sin(beta), 0x80115B28, 17);
        offset_z = angle_offset_z(v0);
        probe_offset->x() = offset_x;
        probe_offset->y() = main->probe_y_offset();
        probe_offset->z() = offset_z;
        CALL(region_kind_probe(main->position(), probe_offset), 0x80115B6C, 18);
        record->obstruction_result() = v0;
        probe_offset->x() = halved(offset_x);
        probe_offset->y() = main->probe_y_offset();
        probe_offset->z() = halved(offset_z);
        CALL(region_kind_probe(main->position(), probe_offset), 0x80115BB4, 6);
        v0 = (record->obstruction_result() | v0) & 0xFF;
        record->obstruction_result() = v0;
        if (v0 == 0) goto answer;

        // The camera's present horizontal position, at the actor's y.
        BLOCK(0x80115BCC, 15);
        local_position->x() = camera_position->x();
        local_position->y() = main->y();
        local_position->z() = camera_position->z();
        probe_offset->x() = 0;
        probe_offset->y() = main->probe_y_offset();
        probe_offset->z() = 0;
        CALL(region_kind_probe(word(local_position), probe_offset), 0x80115C08, 2);
        if (v0 != 0) goto choose_side;
        BLOCK(0x80115C10, 4);
        a0 = main->heading();  // read before the yaw
        CALL(resident_turn_direction(a0, s16(record->yaw()), 0), 0x80115C20, 2);
        if (v0 == 0) goto answer;

        // α: a quarter turn to the side that resident_turn_direction picks; then α + 2048, the direction opposite it.
    choose_side:
        BLOCK(0x80115C28, 6);
        a0 = s16(u16(main->heading()) + quarter_turn);  // read before the yaw
        CALL(resident_turn_direction(a0, s16(record->yaw()), 0), 0x80115C40, 12);
        alpha = (u16(main->heading()) + (v0 != 0 ? quarter_turn : -quarter_turn)) & angle_mask;
        CALL(resident_cos(alpha), 0x80115C70, 8);
        offset_x = angle_offset_x(v0);
        CALL(resident_sin(alpha), 0x80115C90, 17);
        probe_offset->x() = offset_x;
        probe_offset->y() = main->probe_y_offset();
        probe_offset->z() = angle_offset_z(v0);
        CALL(region_kind_probe(main->position(), probe_offset), 0x80115CD4, 2);
        if (v0 != 0) goto other_side;
        BLOCK(0x80115CDC, 2);
        record->side_yaw() = alpha - half_turn;
        goto side_is_clear;
    other_side:
        BLOCK(0x80115CE4, 2);
        CALL(resident_cos(alpha + half_turn), 0x80115CEC, 8);
        offset_x = angle_offset_x(v0);
        CALL(resident_sin(alpha + half_turn), 0x80115D0C, 14);
        probe_offset->x() = offset_x;
        probe_offset->y() = main->probe_y_offset();
        probe_offset->z() = angle_offset_z(v0);
        CALL(region_kind_probe(main->position(), probe_offset), 0x80115D44, 2);
        if (v0 != 0) goto answer;
        BLOCK(0x80115D4C, 1);
        record->side_yaw() = alpha;
    side_is_clear:
        JOIN(0x80115D50, 2);
        record->obstruction_result() = side_found;
    answer:
        JOIN(0x80115D58, 1);
        v0 = record->obstruction_result();
    restore:
        JOIN(0x80115D5C, 10);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g_camera

BODY(stage_g, func_80115AAC, stage_g_camera::obstruction_probe());
