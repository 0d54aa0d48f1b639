// A solid upright cylinder of the second object list. A subject whose own cylinder, shortened at both ends by a
// margin, overlaps it is pushed out sideways along the cylinder's heading or against it, set onto its top, or
// bumped from below against its underside; the routine answers which.
#include "game/contact.h"
#include "game/contact_steps.h"
#include "game/main_actor.h"
#include "game/resident.h"
#include "game/stage-o/link_record.h"
#include "game/stage-o/subject_record.h"

namespace stage_o::cylinder_contact {
namespace {

constexpr u8 no_margin_state = 15;             // SubjectRecord::state: no margin, and a landing at the touching height
constexpr s32 margin_36 = 36, margin_72 = 72;  // while the subject's half +0x17E is negative, and otherwise
/// A landing outside state 15 sets the subject's y to the reference y less the cylinder's top offset and one of these,
/// chosen the same way.
constexpr s32 landing_margin_55 = 55, landing_margin_110 = 110;
constexpr s32 outer_ring = 20;                        // the width of the outer ring, where the push is always sideways
constexpr u8 landing_side_2 = 2, landing_side_3 = 3;  // by whether resident_turn_direction answers 0 or not

struct Outcome {
    enum : s32 { none = 0, pushed_sideways = 1, on_top = 2, bumped_from_below = 3 };
};

/// The distance at which the two touch, the subject's radius read first.
s32 radius_sum(Ptr<Actor> subject, Ptr<Actor> cylinder) {
    const s32 subject_radius = subject->contact_radius();
    return subject_radius + cylinder->contact_radius();
}

/// a0: the subject, a1: the cylinder's record, a2: its link record, whose position is the reference point.
Answer upright_cylinder_contact() {
    constexpr Frame frame{56, 16, s0, s6, ra, s7, s5, s4, s3, s2, s1};
    constexpr Ref<SubjectRecord> subject{s0};
    constexpr Ref<Actor> cylinder{s2};
    constexpr Ref<LinkRecord> link{s6};
    constexpr Int distance{s7}, margin{s1}, placement_offset{s3}, dz{s4}, angle{s4}, direction{s4}, dx{s5};
    constexpr Int x_push{s5};
    constexpr Int dy{t0}, ha_m_hb{t1}, subject_depth{t2}, top_offset{t3};  // ha_m_hb: hA - m + hB

    ROUTINE(0x80109AA0, 32) {
        frame.open();
        subject = a0, link = a2, cylinder = a1;
        {
            const u16 x = u16(subject->x()), link_x = u16(link->x());
            dx = x - link_x;
            const u16 z = u16(subject->z()), link_z = u16(link->z());
            dz = z - link_z;
        }
        CALL(measure_distance(dx, dz), 0x80109B20, 8);
        distance = v0;
        if (radius_sum(subject, cylinder) < s32(u16(distance))) goto no_contact;

        BLOCK(0x80109B40, 4);
        margin = 0;
        if (subject->state() == no_margin_state) goto margin_set;
        BLOCK(0x80109B50, 4);
        margin = margin_36;
        if (subject->half_17E() < 0) goto margin_set;
        BLOCK(0x80109B60, 1);
        margin = margin_72;
    margin_set:
        JOIN(0x80109B64, 19);
        {
            subject_depth = u16(subject->depth());
            top_offset = u16(cylinder->top_offset());
            const s32 subject_y = u16(subject->y());
            dy = subject_y - u16(link->y());
            ha_m_hb = subject_depth - margin + top_offset;
            const s32 subject_height = subject->height();
            const s32 window_bound = subject_height - 2 * margin + cylinder->height();
            if (window_bound >= s32(u16(ha_m_hb + dy))) goto in_contact;
        }
    no_contact:
        BLOCK(0x80109BB0, 2);
        v0 = Outcome::none;
        goto finish;

        // The placement offset: the subject's y minus the reference y at which the two spans just touch.
    in_contact:
        BLOCK(0x80109BB8, 2);
        if (s16(dy) >= 0) goto dy_not_negative;
        BLOCK(0x80109BC0, 2);
        placement_offset = -ha_m_hb;
        goto offset_found;

    dy_not_negative:
        BLOCK(0x80109BC8, 3);
        {
            const s32 cylinder_height = u16(cylinder->height());
            const s32 subject_height = u16(subject->height());
            placement_offset = (cylinder_height - top_offset) + (subject_height - subject_depth) - margin;
        }
    offset_found:
        JOIN(0x80109BD4, 6);
        CALL(measure_direction(dx, dz), 0x80109BEC, 5);
        angle = v0;
        if (subject->byte_78() != 0) goto sideways;
        BLOCK(0x80109C00, 4);
        if (subject->half_16E() == 0) goto sideways;
        BLOCK(0x80109C10, 8);
        if (radius_sum(subject, cylinder) - outer_ring >= s16(distance)) goto vertical;

        // Out sideways along the cylinder's heading, or the opposite way when resident_turn_direction answers nonzero.
    sideways:
        BLOCK(0x80109C30, 5);
        CALL(resident_turn_direction(s16(angle), cylinder->heading(), 0), 0x80109C44, 2);
        if (v0 != 0) goto against_heading;
        BLOCK(0x80109C4C, 3);
        direction = cylinder->heading();
        CALL(resident_cos(direction), 0x80109C58, 8);
        x_push = fixed_mul(radius_sum(subject, cylinder), v0);
        goto sine;
    against_heading:
        BLOCK(0x80109C78, 3);
        direction = cylinder->heading() + half_turn;
        CALL(resident_cos(direction), 0x80109C84, 6);
        x_push = fixed_mul(radius_sum(subject, cylinder), v0);
    sine:
        JOIN(0x80109C9C, 3);
        CALL(resident_sin(direction), 0x80109CA8, 17);
        {
            const s32 z_push = fixed_mul(radius_sum(subject, cylinder), v0);
            subject->x() = u16(link->x()) + x_push;
            subject->speed() = 0;
            subject->z() = u16(link->z()) - z_push;
        }
        v0 = Outcome::pushed_sideways;
        goto finish;

    vertical:
        BLOCK(0x80109CEC, 2);
        if (s16(placement_offset) > 0) goto bumped_from_below;
        BLOCK(0x80109CF4, 5);
        if (byte_145_bit_0(subject)) goto no_contact;
        BLOCK(0x80109D08, 2);
        CALL(resident_80022C78(subject, angle), 0x80109D10, 4);  // the angle stays in a1 from before
        if (subject->byte_78() != 0) goto byte_78_set;
        BLOCK(0x80109D20, 4);
        CALL(resident_turn_direction(s16(angle), cylinder->heading(), 0), 0x80109D30, 2);
        v1 = landing_side_3;
        if (v0 != 0) goto landing_side_chosen;
        BLOCK(0x80109D38, 1);
        v1 = landing_side_2;
    landing_side_chosen:
        JOIN(0x80109D3C, 5);
        subject->landing_side() = v1;
        CALL(resident_80054E24(subject, 0, 0), 0x80109D50, 4);
        if (subject->state() == no_margin_state) goto at_touching_height;
        BLOCK(0x80109D60, 4);
        v1 = landing_margin_55;
        if (subject->half_17E() < 0) goto landing_margin_chosen;
        BLOCK(0x80109D70, 1);
        v1 = landing_margin_110;
    landing_margin_chosen:
        JOIN(0x80109D74, 6);
        {
            const s32 link_y = u16(link->y());
            subject->y() = link_y - (u16(cylinder->top_offset()) + v1);
        }
        goto on_top;
    at_touching_height:
        BLOCK(0x80109D8C, 3);
        v0 = u16(link->y()) + placement_offset;
        goto set_height;
    byte_78_set:
        // The subject's byte +0x78 is nonzero after resident_80022C78: only y, less the margin.
        BLOCK(0x80109D98, 4);
        v0 = u16(link->y()) + placement_offset - margin;
    set_height:
        JOIN(0x80109DA8, 1);
        subject->y() = v0;
    on_top:
        JOIN(0x80109DAC, 2);
        v0 = Outcome::on_top;
        goto finish;

    bumped_from_below:
        BLOCK(0x80109DB4, 7);
        mark_bump_from_below();
        v1 = subject->vertical_speed();
        subject->y() = u16(link->y()) + placement_offset;
        if (s16(v1) >= 0) goto speed_kept;
        BLOCK(0x80109DD0, 1);
        subject->vertical_speed() = 0;
    speed_kept:
        JOIN(0x80109DD4, 1);
        v0 = Outcome::bumped_from_below;
    finish:
        JOIN(0x80109DD8, 11);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_o::cylinder_contact

BODY(stage_o, func_80109AA0, stage_o::cylinder_contact::upright_cylinder_contact());
