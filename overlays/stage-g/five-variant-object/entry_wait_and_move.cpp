// Two steps that every worker set shares: the wait for a table entry to start and end, and the straight-line move
// of the handled object to a point.
#include "game/maths.h"
#include "overlays/stage-g/five-variant-object/five_variant_object.h"

namespace stage_g::five_variant_object {
namespace {

constexpr Int answer{v0}, sub_state{v1};

/// Starts the entry of +0x5E once the end marker +0x71 reads 0xFF, and answers 1 when it reads 0xFF again after that.
Answer entry_wait_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<FiveVariantObject> record{s0};

    STORES(0x80119F7C, 0x80119F80, 0x80119FE4, 0x80119FF0);
    ROUTINE(0x80119F78, 5) {
        frame.open();
        record = a0;
        CALL(resident_80041098(record), 0x80119F8C, 4);
        if (record->end_marker() != 0xFF) goto not_yet;
        BLOCK(0x80119F9C, 4);
        sub_state = record->sub_state();
        if (sub_state == 1) goto ended;
        BLOCK(0x80119FAC, 2);
        if (sub_state == 0) goto start_entry;
        BLOCK(0x80119FB4, 2);
        goto not_yet;

    start_entry:
        BLOCK(0x80119FBC, 8);
        CALL(resident_80040D68(record, entry_table[record->entry_index()]), 0x80119FDC, 6);
        record->byte_70() = 1;
        record->sub_state() = record->sub_state() + 1;
        goto not_yet;

    ended:
        BLOCK(0x80119FF4, 2);
        answer = 1;
        goto epilogue;
    not_yet:
        BLOCK(0x80119FFC, 1);
        answer = 0;
    epilogue:
        JOIN(0x8011A000, 4);
        return frame.ret();
    }
}

// Sub-states of the move.
struct MoveStep {
    enum : u8 { aim, accelerate, cruise };
};

constexpr s16 acceleration = 128, top_speed = 0x800;
constexpr u32 low_3_bits = 7;  // of scratch_1F80017C: resident_80074590 is called when they are 0
constexpr s32 call_80074590_a0 = 132;

constexpr Ref<Actor> handled{s0};
constexpr Int target_x{s1}, target_z{s3}, dx{s1}, dz{s3}, t{s0};

/// Moves the handled object toward (x, z): aims on the first frame, then speeds up to a cruise and snaps onto the
/// point when the distance is used up. Answers 1 on the frame of arrival.
Answer move_handled_object_body() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<FiveVariantObject> record{s2};

    STORES(0x80119698, 0x801196A0, 0x801196A8, 0x801196B4, 0x801196B8, 0x801196F8, 0x80119748, 0x80119768, 0x80119778,
           0x80119784, 0x80119794, 0x801197B4, 0x801197BC, 0x80119800, 0x80119820, 0x80119838, 0x8011984C, 0x80119850,
           0x80119854, 0x8011985C);
    ROUTINE(0x80119694, 14) {
        frame.open();
        record = a0;
        target_x = a1;
        target_z = a2;
        handled = handled_object_ptr;
        sub_state = record->sub_state();
        if (sub_state == MoveStep::accelerate) goto accelerate;
        BLOCK(0x801196CC, 3);
        if (s32(sub_state) >= 2) goto cruise_or_other;
        BLOCK(0x801196D8, 2);
        if (sub_state == MoveStep::aim) goto aim;
        BLOCK(0x801196E0, 2);
        goto not_there;
    cruise_or_other:
        BLOCK(0x801196E8, 2);
        if (sub_state == MoveStep::cruise) goto cruise;
        BLOCK(0x801196F0, 2);
        goto not_there;

    aim:
        BLOCK(0x801196F8, 17);
        record->speed() = 0;
        // The targets are not needed again on this frame: their registers take dx and dz.
        dx = s16(target_x - u16(handled->x()));
        dz = s16(target_z - u16(handled->z()));
        CALL(resident_isqrt(sum_of_squares(dx, dz)), 0x8011973C, 4);
        record->distance_left() = s16(v0);
        CALL(resident_atan2(dz, dx), 0x8011974C, 4);
        t = (0 - v0) & 0xFFF;
        CALL(resident_cos(t), 0x8011975C, 4);
        record->x_factor() = s16(s32(v0) >> 4);
        CALL(resident_sin(t), 0x8011976C, 7);
        record->z_factor() = s16(s32(0 - v0) >> 4);
        record->sub_state() = record->sub_state() + 1;
        goto not_there;

    accelerate:
        BLOCK(0x80119788, 9);
        v0 = record->speed() + acceleration;
        record->speed() = v0;
        if (s16(v0) < top_speed) goto step;  // the new value, not read again
        BLOCK(0x801197AC, 5);
        record->speed() = top_speed;
        record->sub_state() = record->sub_state() + 1;
    cruise:
        JOIN(0x801197C0, 1);
    step:
        JOIN(0x801197C4, 5);
        if (scratch_1F80017C & low_3_bits) goto advance;
        BLOCK(0x801197D8, 3);
        CALL(resident_80074590(call_80074590_a0, 0, 0), 0x801197E4);
    advance:
        BLOCK(0x801197E4, 25);
        {
            // Each step reads the coordinate, then the speed, then the factor.
            const s32 fine_x = handled->fine_x(), speed_x = record->speed();
            handled->fine_x() = fine_x + mul(record->x_factor(), speed_x);
            const s32 fine_z = handled->fine_z(), speed_z = record->speed();
            handled->fine_z() = fine_z + mul(record->z_factor(), speed_z);
            // The distance is read before the speed that shortens it.
            const u32 left = u16(record->distance_left());
            record->distance_left() = s16(left - (record->speed() >> 8));
        }
        if (record->distance_left() > 0) goto not_there;
        BLOCK(0x80119848, 6);
        v0 = 1;
        handled->x() = s16(target_x);
        handled->z() = s16(target_z);
        record->speed() = 0;
        record->sub_state() = MoveStep::aim;
        goto epilogue;
    not_there:
        BLOCK(0x80119860, 1);
        v0 = 0;
    epilogue:
        JOIN(0x80119864, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::five_variant_object

BODY(stage_g, func_80119F78, stage_g::five_variant_object::entry_wait_body());
BODY(stage_g, func_80119694, stage_g::five_variant_object::move_handled_object_body());
