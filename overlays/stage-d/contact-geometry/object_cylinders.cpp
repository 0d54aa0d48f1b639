// The main actor against an object taken as an upright cylinder about a centre: pushed out to its rim, or set on
// its low-y or high-y side. One form puts the centre at the object's link point, the other on a circle about it.
#include "game/game.h"
#include "overlays/stage-d/contact-geometry/geometry.h"

namespace stage_d::geometry {
namespace {

/// An object that these routines treat as an upright cylinder.
struct CylinderObject : Actor {
    static constexpr u8 armed_type = 4;  // the moving-centre form arms an object of this type on a low-y placement
    static constexpr u8 armed_value = 30;
    FIELD(u8, armed, 0x46)
};

constexpr int circle_radius = 110;  // of the moving centre about the link point
constexpr int push_margin = 20;     // farther than the summed radii less this, the actor is pushed out sideways
constexpr u8 plain_state = 15;      // the actor's state that selects no height allowance and the plain y placement

/// The height allowances: none in state 15, the smaller ones (36 and 55) while the actor's flag bits are negative.
constexpr s32 no_allowance = 0, small_allowance = 36, full_allowance = 72;
constexpr s32 small_low_side_allowance = 55,
              full_low_side_allowance = 110;  // the low-y side: the larger pair of allowances

// The negative of this term is the e used when dy is negative. With offsets 80 and 50 and an
// allowance of 72 it is 80 - 72 + 50 = 58, so e is -58.
s32 term_a(Ptr<MainActor> actor, Ptr<Actor> object, s32 allowance) {
    return u16(actor->vertical_offset()) - allowance + u16(object->vertical_offset());
}
// The allowance comes off twice here, once for each end, against once in term_a. With lengths 160
// and 100 and an allowance of 72 the result is 160 - 144 + 100 = 116.
s32 term_l(Ptr<MainActor> actor, Ptr<Actor> object, s32 allowance) {
    return actor->vertical_length() - 2 * allowance + object->vertical_length();
}
// This equals term_l less term_a: with the same numbers, (100 - 50) + (160 - 80) - 72 = 58 = 116 -
// 58. A change to one of the three helpers has to keep that equality, or the placement no longer
// agrees with the terms given to the window test.
s32 e_for_dy_not_negative(Ptr<MainActor> actor, Ptr<Actor> object, s32 allowance) {
    return (u16(object->vertical_length()) - u16(object->vertical_offset()))
           + (u16(actor->vertical_length()) - u16(actor->vertical_offset())) - allowance;
}

// With radii 60 and 40 the limit is 80: a distance of 81 is pushed out, and 80 goes on to the
// low-y or high-y placement.
bool pushed_sideways(Ptr<MainActor> actor, Ptr<Actor> object, s32 distance) {
    return s16(distance) > object->horizontal_radius() + actor->horizontal_radius() - push_margin;
}

// ---- the centre on a circle about the link point ----

/// a0 the actor, a1 the object, a2 its link. Answers a Contact.
Answer contact_circling_cylinder() {
    constexpr Frame frame{64, 0x18, s0, s1, s2, s3, s4, s5, s6, s7, fp, ra};
    constexpr Ref<MainActor> actor{s2};
    constexpr Ref<CylinderObject> object{s3};
    constexpr Ref<Link> link{s5};
    // Values share registers, so the order of use matters: writing centre_y ends link, dz ends r,
    // direction ends dz, angle ends dx, and px ends e. Any link field must be read before centre_y
    // is set.
    constexpr Int centre_y{s5}, r{s0}, centre_x{s1}, dx{s7}, dz{s0}, distance{fp}, allowance{s4};
    constexpr Int e{s6}, direction{s0}, angle{s7}, px{s6}, dy{v1}, a{a0};
    // This sits in the frame, not in a register, so it lasts across the calls until the push-out
    // reads it.
    constexpr Local<u16> centre_z{0x10};

    ROUTINE(0x8010EC58, 16) {
        frame.open();
        actor = a0, object = a1, link = a2;
        CALL(resident_sin(link->angle_0C()), 0x8010EC98, 8);
        // The circle is upright, in the plane of the object's heading: the sine of the link's
        // angle gives the sideways reach r, and its cosine, further down, the y offset. At angle
        // 0, r is 0 and the centre's y is the link's plus 110; at a quarter turn r is 110 and the
        // centre's y is the link's own.
        r = s16(fixed_mul(circle_radius, v0));
        CALL(resident_cos(object->heading()), 0x8010ECB8, 7);
        centre_x = u16(link->x()) - fixed_mul(r, v0);
        CALL(resident_sin(object->heading()), 0x8010ECD4, 25);
        centre_z = u16(link->z()) + fixed_mul(r, v0);
        dx = u16(actor->x()) - centre_x;
        dz = u16(actor->z()) - centre_z;
        CALL(measure_distance(dx, dz), 0x8010ED38, 8);
        distance = v0;
        if (!within_reach(actor, object, distance)) {
            v0 = Contact::none;
            goto finish;
        }
        BLOCK(0x8010ED58, 4);
        allowance = no_allowance;
        if (actor->state() != plain_state) {
            BLOCK(0x8010ED68, 4);
            allowance = full_allowance;
            if (actor->flag_bits() < 0) {
                BLOCK(0x8010ED78, 1);
                allowance = small_allowance;
            }
        }
        JOIN(0x8010ED7C, 3);
        CALL(resident_cos(link->angle_0C()), 0x8010ED88, 27);
        centre_y = u16(link->y()) + fixed_mul(circle_radius, v0);
        dy = u16(actor->y()) - centre_y;
        a = term_a(actor, object, allowance);
        if (!in_contact_window(dy, a, term_l(actor, object, allowance))) {
            BLOCK(0x8010EDF4, 2);
            v0 = Contact::none;
            goto finish;
        }
        BLOCK(0x8010EDFC, 2);
        // dy is built from unsigned halves, so only its low 16 bits carry the right sign. An actor
        // at y -10 and a centre at 5 give 65526 - 5 = 65521, which h turns into -15.
        if (h(dy) < 0) {
            BLOCK(0x8010EE04, 2);
            e = -a;
        } else {
            BLOCK(0x8010EE0C, 3);
            e = e_for_dy_not_negative(actor, object, allowance);
        }
        JOIN(0x8010EE18, 6);
        CALL(measure_direction(dx, dz), 0x8010EE30, 10);
        direction = v0;
        if (pushed_sideways(actor, object, distance)) {
            BLOCK(0x8010EE58, 4);
            // The actor's direction from the centre only chooses between the two ends of the
            // object's heading line. The push then lands on that line, at the heading or, on a
            // nonzero answer, half a turn from it, and not at the nearest point of the rim.
            CALL(resident_turn_direction(s16(direction), object->heading(), 0), 0x8010EE68, 2);
            if (v0 != 0) {
                BLOCK(0x8010EE70, 3);
                angle = object->heading() + half_turn;
                CALL(resident_cos(angle), 0x8010EE7C, 8);
                px = fixed_mul(reach_sum(actor, object), v0);
            } else {
                BLOCK(0x8010EE9C, 3);
                angle = object->heading();
                CALL(resident_cos(angle), 0x8010EEA8, 6);
                px = fixed_mul(reach_sum(actor, object), v0);
            }
            JOIN(0x8010EEC0, 3);
            CALL(resident_sin(angle), 0x8010EECC, 15);
            actor->x() = centre_x + px;
            // The sine is subtracted because headings turn toward negative z here. At heading 0
            // the actor gets the centre's z, and its x is off by the whole reach.
            actor->z() = centre_z - fixed_mul(reach_sum(actor, object), v0);
            actor->speed() = 0;
            v0 = Contact::sideways;
            goto finish;
        }
        BLOCK(0x8010EF08, 3);
        // The sign of e, not of dy, picks the side, and an e of 0 counts as low-y.
        if (h(e) <= 0) {
            BLOCK(0x8010EF14, 5);
            // Bit 0 refuses the low-y side and leaves the actor unmoved. The sideways push above
            // and the high-y placement below do not test it this way and still happen.
            if (actor->flags_145() & 1) {
                v0 = Contact::none;
                goto finish;
            }
            BLOCK(0x8010EF28, 2);
            CALL(resident_80022C78(actor), 0x8010EF30, 4);
            if (actor->byte_78() != 0) {
                // For a negative dy, e is the allowance less both offsets, so taking the allowance
                // off again restores the full offsets: 80 and 50 with 72 give -58 - 72 = -130 from
                // the centre. This path skips the code at +0x16A, the call to resident_80054E24
                // and the arming.
                v0 = centre_y + e - allowance;
                goto store_y;
            }
            BLOCK(0x8010EF40, 5);
            CALL(resident_turn_direction(s16(direction), object->heading(), 0), 0x8010EF54, 2);
            v1 = 2;
            if (v0 != 0) {
                BLOCK(0x8010EF5C, 1);
                v1 = 3;
            }
            JOIN(0x8010EF60, 5);
            actor->code_16A() = v1;
            CALL(resident_80054E24(actor, 0, 0), 0x8010EF74, 4);
            if (object->type_02() == CylinderObject::armed_type) {
                BLOCK(0x8010EF84, 1);
                object->armed() = CylinderObject::armed_value;
            }
            JOIN(0x8010EF88, 4);
            if (actor->state() != plain_state) {
                BLOCK(0x8010EF98, 4);
                v1 = full_low_side_allowance;
                if (actor->flag_bits() < 0) {
                    BLOCK(0x8010EFA8, 1);
                    v1 = small_low_side_allowance;
                }
                JOIN(0x8010EFAC, 5);
                // The actor's own offset is left out, and a fixed 110 or 55 takes its place. With
                // an object offset of 50, y becomes the centre's less 160 or less 105.
                v0 = centre_y - (u16(object->vertical_offset()) + v1);
                goto store_y;
            }
            BLOCK(0x8010EFC0, 1);
            v0 = centre_y + e;
        store_y:
            JOIN(0x8010EFC4, 3);
            actor->y() = v0;
            v0 = Contact::low_side;
            goto finish;
        }
        BLOCK(0x8010EFD0, 8);
        actor->y() = centre_y + e;
        mark_high_y_placement();
        v0 = Contact::high_side;
        // This compares the whole value with 1, where the low-y side tests bit 0 alone: a value of
        // 3 refuses the low-y side but leaves a negative +0x4A as it is.
        if (actor->flags_145() == 1) {
            BLOCK(0x8010EFF0, 4);
            if (actor->half_4A() < 0) {
                BLOCK(0x8010F000, 1);
                actor->half_4A() = 0;
            }
        }
    finish:
        JOIN(0x8010F004, 12);
        return frame.ret();
    }
}

// ---- the centre at the link point ----

/// a0 the actor, a1 the object, a2 its link. Answers a Contact.
Answer contact_linked_cylinder() {
    constexpr Frame frame{56, 0x10, s0, s1, s2, s3, s4, s5, s6, s7, ra};
    constexpr Ref<MainActor> actor{s0};
    constexpr Ref<CylinderObject> object{s2};
    constexpr Ref<Link> link{s6};
    // Here px shares s7 with e, direction shares s1 with dx, and angle shares s3 with dz, so the
    // two of a pair cannot be live together. The link has s6 to itself and stays readable to the
    // end, unlike in the circling form.
    constexpr Int dx{s1}, dz{s3}, allowance{s4}, distance{s5}, e{s7}, direction{s1}, angle{s3};
    constexpr Int px{s7}, dy{v1}, a{a0};

    ROUTINE(0x8010F034, 32) {
        frame.open();
        actor = a0, object = a1, link = a2;
        dx = u16(actor->x()) - u16(link->x());
        dz = u16(actor->z()) - u16(link->z());
        CALL(measure_distance(dx, dz), 0x8010F0B4, 8);
        distance = v0;
        if (!within_reach(actor, object, distance)) {
            v0 = Contact::none;
            goto finish;
        }
        BLOCK(0x8010F0D4, 4);
        allowance = no_allowance;
        if (actor->state() != plain_state) {
            BLOCK(0x8010F0E4, 4);
            allowance = full_allowance;
            if (actor->flag_bits() < 0) {
                BLOCK(0x8010F0F4, 1);
                allowance = small_allowance;
            }
        }
        JOIN(0x8010F0F8, 19);
        dy = u16(actor->y()) - u16(link->y());
        a = term_a(actor, object, allowance);
        if (!in_contact_window(dy, a, term_l(actor, object, allowance))) {
            BLOCK(0x8010F144, 2);
            v0 = Contact::none;
            goto finish;
        }
        BLOCK(0x8010F14C, 2);
        if (h(dy) < 0) {
            BLOCK(0x8010F154, 2);
            e = -a;
        } else {
            BLOCK(0x8010F15C, 3);
            e = e_for_dy_not_negative(actor, object, allowance);
        }
        JOIN(0x8010F168, 6);
        CALL(measure_direction(dx, dz), 0x8010F180, 10);
        direction = v0;
        if (pushed_sideways(actor, object, distance)) {
            BLOCK(0x8010F1A8, 4);
            CALL(resident_turn_direction(s16(direction), object->heading(), 0), 0x8010F1B8, 2);
            if (v0 != 0) {
                BLOCK(0x8010F1C0, 3);
                angle = object->heading() + half_turn;
                CALL(resident_cos(angle), 0x8010F1CC, 8);
                px = fixed_mul(reach_sum(actor, object), v0);
            } else {
                BLOCK(0x8010F1EC, 3);
                angle = object->heading();
                CALL(resident_cos(angle), 0x8010F1F8, 6);
                px = fixed_mul(reach_sum(actor, object), v0);
            }
            JOIN(0x8010F210, 3);
            CALL(resident_sin(angle), 0x8010F21C, 17);
            // The link's position is read again after the calls, not kept from the distance test.
            actor->x() = u16(link->x()) + px;
            actor->speed() = 0;
            actor->z() = u16(link->z()) - fixed_mul(reach_sum(actor, object), v0);
            v0 = Contact::sideways;
            goto finish;
        }
        BLOCK(0x8010F260, 3);
        if (h(e) <= 0) {
            BLOCK(0x8010F26C, 5);
            if (actor->flags_145() & 1) {
                v0 = Contact::none;
                goto finish;
            }
            BLOCK(0x8010F280, 2);
            CALL(resident_80022C78(actor), 0x8010F288, 4);
            if (actor->byte_78() != 0) {
                BLOCK(0x8010F310, 4);
                v0 = u16(link->y()) + e - allowance;
                goto store_y;
            }
            BLOCK(0x8010F298, 4);
            CALL(resident_turn_direction(s16(direction), object->heading(), 0), 0x8010F2A8, 2);
            v1 = 2;
            if (v0 != 0) {
                BLOCK(0x8010F2B0, 1);
                v1 = 3;
            }
            JOIN(0x8010F2B4, 5);
            actor->code_16A() = v1;
            CALL(resident_80054E24(actor, 0, 0), 0x8010F2C8, 4);
            // State and flag bits are read anew after the two calls, while e still carries the
            // allowance chosen before them. No arming step comes first in this form, so the
            // object's type plays no part.
            if (actor->state() != plain_state) {
                BLOCK(0x8010F2D8, 4);
                v1 = full_low_side_allowance;
                if (actor->flag_bits() < 0) {
                    BLOCK(0x8010F2E8, 1);
                    v1 = small_low_side_allowance;
                }
                JOIN(0x8010F2EC, 6);
                v0 = u16(link->y()) - (u16(object->vertical_offset()) + v1);
                goto store_y;
            }
            BLOCK(0x8010F304, 3);
            v0 = u16(link->y()) + e;
        store_y:
            JOIN(0x8010F320, 1);
            actor->y() = v0;
            JOIN(0x8010F324, 2);
            v0 = Contact::low_side;
            goto finish;
        }
        BLOCK(0x8010F32C, 9);
        mark_high_y_placement();
        // In state 15, with offsets 80 and 50, lengths 160 and 100 and dy not negative, e is 260 -
        // 130 = 130, so y becomes the link's plus 130.
        actor->y() = u16(link->y()) + e;
        v0 = Contact::high_side;
        if (actor->flags_145() == 1) {
            BLOCK(0x8010F350, 4);
            if (actor->half_4A() < 0) {
                BLOCK(0x8010F360, 1);
                actor->half_4A() = 0;
            }
        }
    finish:
        JOIN(0x8010F364, 11);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::geometry

BODY(stage_d, func_8010EC58, geometry::contact_circling_cylinder());
BODY(stage_d, func_8010F034, geometry::contact_linked_cylinder());
