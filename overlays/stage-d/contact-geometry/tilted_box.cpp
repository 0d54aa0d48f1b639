// An object taken as a box whose top and bottom tilt along x: the actor is pushed out to its near x face, or set
// onto its low-y face (which follows the tilt) or its high-y face (which does not).
#include "overlays/stage-d/contact-geometry/geometry.h"

namespace stage_d::geometry {
namespace {

/// reach_x = tx where dx is not negative: (O82 - O80) + (A82 - A80); and reach_y = ty likewise in y.
s32 face_terms_x(Ptr<MainActor> actor, Ptr<Actor> object) {
    return (u16(object->horizontal_length()) - u16(object->horizontal_offset()))
           + (u16(actor->horizontal_length()) - u16(actor->horizontal_offset()));
}
s32 face_terms_y(Ptr<MainActor> actor, Ptr<Actor> object) {
    return (u16(object->vertical_length()) - u16(object->vertical_offset()))
           + (u16(actor->vertical_length()) - u16(actor->vertical_offset()));
}

/// a0 the actor, a1 the object, a2 its link, a3 nonzero where a push in x is allowed. Answers a Contact.
Answer contact_tilted_box() {
    constexpr Frame frame{48, 16, s0, s1, s2, s3, s4, s5, s6, ra};
    constexpr Ref<MainActor> actor{s0};
    constexpr Ref<Actor> object{s1};
    constexpr Ref<Link> link{s2};
    constexpr Int push_allowed{s3}, dx{s4}, sx{s5}, rise{s6};
    constexpr Int dy{t0}, sy{t1}, reach_x{t2}, adx{t3}, tx{t4}, reach_y{t5}, ady{t6}, ty{t7};

    ROUTINE(0x8010F390, 31) {
        frame.open();
        actor = a0, object = a1, link = a2, push_allowed = a3;
        dx = u16(actor->x()) - u16(link->x());
        sx = u16(actor->horizontal_offset()) + u16(object->horizontal_offset());
        if (!in_contact_window(dx, sx, actor->horizontal_length() + object->horizontal_length())) goto apart;
        CALL(resident_sin(link->angle_0C()), 0x8010F40C, 16);
        rise = fixed_mul(h(dx), v0);
        dy = u16(actor->y()) - (u16(link->y()) + rise);
        sy = u16(actor->vertical_offset()) + u16(object->vertical_offset());
        if (!in_contact_window(dy, sy, actor->vertical_length() + object->vertical_length())) goto apart;
        BLOCK(0x8010F44C, 4);
        if (h(dx) < 0) {
            BLOCK(0x8010F45C, 3);
            reach_x = sx;
            adx = -dx;
            tx = -sx;
        } else {
            BLOCK(0x8010F468, 6);
            reach_x = tx = face_terms_x(actor, object);
            adx = dx;
        }
        JOIN(0x8010F480, 4);
        if (h(dy) < 0) {
            BLOCK(0x8010F490, 3);
            reach_y = sy;
            ady = -dy;
            ty = -sy;
        } else {
            BLOCK(0x8010F49C, 7);
            reach_y = ty = face_terms_y(actor, object);
            ady = dy;
        }
        JOIN(0x8010F4B8, 2);
        if (push_allowed != 0) {
            BLOCK(0x8010F4C0, 7);
            if (h(reach_x) - h(adx) < h(reach_y) - h(ady)) {
                BLOCK(0x8010F4DC, 5);
                actor->x() = u16(link->x()) + tx;
                v0 = Contact::sideways;
                goto finish;
            }
        }
        BLOCK(0x8010F4F0, 3);
        if (h(ty) > 0) {
            // the high-y face does not follow the tilt
            BLOCK(0x8010F4FC, 9);
            mark_high_y_placement();
            place_at_height(actor, link->y_word() + h(ty));
            v0 = Contact::high_side;
            if (actor->flags_145() == 1) {
                BLOCK(0x8010F520, 3);
                if (actor->half_4A() < 0) {
                    BLOCK(0x8010F52C, 1);
                    actor->half_4A() = 0;
                }
            }
            JOIN(0x8010F530, 2);
            goto finish;
        }
        BLOCK(0x8010F538, 4);
        if (actor->flags_145() & 1) goto apart;
        BLOCK(0x8010F548, 21);
        place_at_height(actor, link->y_word() + h(rise) + h(ty));
        CALL(resident_80022C78(actor, h(ty)), 0x8010F59C, 16);
        v0 = Contact::low_side;
        goto finish;
    apart:
        BLOCK(0x8010F5DC, 1);
        v0 = Contact::none;
    finish:
        JOIN(0x8010F5E0, 10);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::geometry

BODY(stage_d, func_8010F390, geometry::contact_tilted_box());
