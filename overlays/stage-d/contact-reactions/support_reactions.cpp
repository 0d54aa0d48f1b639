// Handlers for objects that the acting record can stand on: the support that carries it, and the slope that gives
// its object a push against the record's z offset.
#include "game/stage-d/routines.h"
#include "overlays/stage-d/contact-reactions/contact_reactions.h"

namespace stage_d::contact_reactions {
namespace {

/// What resolve_platform_contact answers when the acting record rests on the part.
constexpr s32 resting = 2;
/// The contact marks of a support, and what becomes of a recorded support code: part 2 or part 3.
enum SupportMark : u8 { on_part_2 = 1, on_part_3 = 0x81 };
enum SupportCode : u16 { part_2_code = 16, part_3_code = 32 };

/// Carries a riding record on the support it rides; else tests it against parts 2 and 3 and marks a rest.
Answer support_handler() {
    constexpr Frame frame{32, 16, s1, s0, ra};
    constexpr Ref<MainActor> acting{s1};
    constexpr Ref<PartedObject> object{s0};

    ROUTINE(0x80114F94, 11) {
        frame.open();
        acting = a0;
        object = a1;
        object->contact_mark_29() = 0;
        if (acting->riding() != 0) {
            BLOCK(0x80114FC0, 4);
            if (support_object_ptr != object) goto out;
            BLOCK(0x80114FD0, 3);
            CALL(place_on_sloped_object(acting, object, object->part(1)), 0x80114FDC, 2);
            goto out;
        }
        BLOCK(0x80114FE4, 4);
        CALL(resolve_platform_contact(acting, object, object->part(2)), 0x80114FF4, 3);
        if (v0 == resting) {
            BLOCK(0x80115000, 2);
            object->contact_mark_29() = on_part_2;
            JOIN(0x80115008, 6);
            if (at<s16>(support_part_code.address) != 0) {
                BLOCK(0x80115020, 2);
                support_part_code = part_2_code;
            }
            goto out;
        }
        BLOCK(0x80115028, 5);
        if (v0 != 0 || !(object->half_60() & PartedObject::tests_part_3)) goto out;
        BLOCK(0x8011503C, 3);
        CALL(resolve_platform_contact(acting, object, object->part(3)), 0x80115048, 3);
        if (v0 != resting) goto out;
        BLOCK(0x80115054, 6);
        object->contact_mark_29() = on_part_3;
        if (at<s16>(support_part_code.address) != 0) {
            BLOCK(0x8011506C, 1);
            support_part_code = part_3_code;
        }
    out:
        JOIN(0x80115070, 5);
        return frame.ret();
    }
}

/// The slope record: a part record with a slope angle.
struct SlopeRecord : Part {
    FIELD(s16, slope_angle, 0x08)  // 4096 units a turn
};

constexpr s32 slope_reach_margin = 580, slope_top_margin = 80;
constexpr s16 smaller_push = 2048, larger_push = 4608;
constexpr u8 slope_mark = 4;

/// Answers 1 when the acting record is within reach of the slope part and not above its sloped top, and then, unless
/// the object's +0x78 is nonzero, gives the object a push whose sign is opposite to the record's z offset.
Answer slope_handler() {
    constexpr Frame frame{40, 16, s2, s1, ra, s3, s0};
    constexpr Ref<Actor> acting{s2};
    constexpr Ref<PartedObject> object{s3};
    constexpr Ref<SlopeRecord> slope{s1};
    constexpr Int dz{s0}, push{v1};

    ROUTINE(0x801150CC, 27) {
        frame.open();
        acting = a0;
        slope = a2;
        object = a1;
        {
            const s32 dx = s16(u16(acting->x()) - u16(slope->x()));
            dz = s16(u16(acting->z()) - u16(slope->z()));
            CALL(resident_isqrt(sum_of_squares(dx, dz)), 0x80115138);
        }
        BLOCK(0x80115138, 6);
        if (acting->reach() + slope_reach_margin < s32(u16(v0))) {
            v0 = 0;
            goto out;
        }
        BLOCK(0x80115150, 3);
        CALL(resident_sin(slope->slope_angle()), 0x8011515C, 14);
        {
            const s32 w_dz = mul(v0, dz) >> 12;
            const s16 slope_height = s16(u16(slope->y()) - w_dz - (u16(acting->vertical_extent()) + slope_top_margin));
            if (acting->y() < slope_height) {
                v0 = 0;
                goto out;
            }
        }
        BLOCK(0x80115194, 4);
        if (object->half_78() != 0) goto answer_contact;
        BLOCK(0x801151A4, 6);
        object->contact_mark_29() = slope_mark;
        push = smaller_push;
        if (acting->byte_5E() != 0) {
            BLOCK(0x801151BC, 1);
            push = larger_push;
        }
        JOIN(0x801151C0, 2);
        if (dz > 0) {
            BLOCK(0x801151C8, 2);
            push = -push;
        }
        JOIN(0x801151D0, 1);
        object->push() = push;
    answer_contact:
        JOIN(0x801151D4, 1);
        v0 = 1;
    out:
        JOIN(0x801151D8, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::contact_reactions

BODY(stage_d, func_80114F94, contact_reactions::support_handler());
BODY(stage_d, func_801150CC, contact_reactions::slope_handler());
