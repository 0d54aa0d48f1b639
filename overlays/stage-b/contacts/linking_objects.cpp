// Objects whose contact is measured at a record that they link to. With the one at word +0xCC, a contact can put the
// moving record into a held state or link the object to a primary record; at the one at word +0xFC, the object's
// routine measures the contact itself.
#include "overlays/stage-b/contacts/steps.h"

namespace stage_b::contacts {
namespace {

struct LinkingObject : OffsetObject {
    static constexpr int sub_kind_bit_0x80 = 0x80;  // in the sub-kind: the test goes to a resident routine instead
    static constexpr int byte_5E_2 = 2;             // in byte_5E: the object is linked to a primary record of class 2
    enum ContactMark : u8 { linked_to_primary = 2, held_state = 3 };
    FIELD(s16, hold_allowed, 0x7E)  // non-zero allows the held state
    FIELD(Ptr<LinkedRecord>, linked_record, 0xCC)
};

struct PointLinkingObject : Actor {
    static constexpr int measures_itself = 8;  // in flag_halfword: the contact is measured at the linked record
    FIELD(u16, flag_halfword, 0x62)
    FIELD(Ptr<LinkedRecord>, linked_record, 0xFC)
};

constexpr int point_margin = 90, held_sub_state = 4, flags_limit = 4;
constexpr PointMargins linked_margins{.reach = 100, .vertical_offset = 50, .span = 100};
constexpr Table<u32> class_adjustments{0x80108FA0};

constexpr Routine test_linked_point_routine{0x8010BE1C};

/// With the resolve flag set, it classifies only: the mover stays where it is.
Call test_linked_point_without_resolving(Ptr<Actor> mover, Ptr<LinkingObject> object) {
    return test_linked_point_routine(mover, object, object->linked_record(), true);
}

/// Answers the ContactClass against a point that lies at the object's offset from the linked record.
Answer test_linked_point() {
    constexpr Frame frame{56, 16, s1, s0, s7, ra, fp, s6, s5, s4, s3, s2};
    constexpr Ref<MainActor> mover{s1};
    constexpr Ref<OffsetObject> object{s0};
    constexpr Ref<LinkedRecord> linked{s7};
    constexpr Int resolve_flag{fp}, dx{s3}, dz{s2}, dy{s0}, d{s6}, vertical_reach{s4}, m{s5};
    constexpr Var<s16> p{a1}, q{a2};  // the horizontal and the vertical penetration

    ROUTINE(0x8010BE1C, 35) {
        frame.open();
        mover = a0, object = a1, linked = a2, resolve_flag = a3;  // 0: resolve the y case here; else classify only
        dx = s16(mover->x() - (object->offset_x() + linked->x()));
        dz = s16(mover->z() - (object->offset_z() + linked->z()));
        CALL(measure_distance(dx, dz), 0x8010BEA8, 7);
        d = v0;
        if (u16(d) > mover->reach() + point_margin) goto apart;
        BLOCK(0x8010BEC4, 15);
        dy = mover->y() - (linked->y() + object->offset_y());
        vertical_reach = u16(mover->vertical_offset()) + point_margin;
        if (!in_contact_window(dy, vertical_reach, mover->height() + 2 * point_margin)) {
        apart:
            BLOCK(0x8010BF00, 2);
            v0 = ContactResult::none;
            goto finish;
        }
        BLOCK(0x8010BF08, 3);
        CALL(measure_direction(dx, dz), 0x8010BF14, 9);
        contact_angle = v0;
        p = mover->reach() + point_margin - d;
        if (s16(dy) < 0) {
            BLOCK(0x8010BF38, 2);
            m = -dy;
        } else {
            BLOCK(0x8010BF40, 5);
            vertical_reach = mover->height() - mover->vertical_offset() + point_margin;
            m = dy;
        }
        JOIN(0x8010BF54, 12);
        q = vertical_reach - m;
        if (s16(dy) < -(mover->vertical_offset() / 2)) {
            BLOCK(0x8010BF84, 5);
            v0 = p < q ? ContactClass::class_0 : ContactClass::class_1;
        } else IF (AT(0x8010BF98, 5, p < q)) {
            v0 = ContactClass::side_contact;
        } else {
            IF (AT(0x8010BFAC, 5, !ceiling_bump_gate), AND(0x8010BFC0, 2, !resolve_flag)) {
                BLOCK(0x8010BFC8, 12);
                ceiling_bump_byte = 4;
                mover->y() = linked->y() + mover->height() - mover->vertical_offset()
                             + point_margin;  // without the object's offset
                RUN(0x8010BFF8, 0x8010C008, stop_rising(mover));
            }
            v0 = ContactClass::y_contact;
        }
    finish:
        JOIN(0x8010C00C, 12);
        return frame.ret();
    }
}

void enter_held_state(Ptr<MainActor> moving_record, Ptr<LinkingObject> object) {
    progress_800BF81E = 0;
    moving_record->flags() = ActorFlag::flag_0x02 | ActorFlag::flag_0x04;
    moving_record->state() = MainActorState::state_24;
    moving_record->sub_state() = held_sub_state;
    object->contact_mark() = LinkingObject::held_state;
    object->parent() = moving_record;
    end_walk();
}

/// A contact at the linked record, with hold_allowed set, puts the moving record in the held state. Any other contact
/// pushes it out and hands the pair to resident_80022D08, unless bit 0x02 of its +0 is set.
Answer react_to_linking_object() {
    constexpr Frame object_frame{32, 16, s1, s2, ra, s0};
    constexpr Ref<MainActor> moving_record{s1};  // A: the main actor or another record, in its layout
    constexpr Ref<LinkingObject> object{s2};
    constexpr Int fallback_mark{s0}, a3_80022D08{a3};

    ROUTINE(0x8010C320, 12) {
        object_frame.open();
        moving_record = a0, object = a1;
        fallback_mark = false;
        IF (contacts_stopped(moving_record), OR(0x8010C350, 5, moving_record->flags() >= flags_limit)) goto finish;
        IF (AT(0x8010C364, 5, object->sub_kind_03() & LinkingObject::sub_kind_bit_0x80)) {
            BLOCK(0x8010C378, 2);
            CALL(resident_8001F830(moving_record, object), 0x8010C380, 2);
            if (v0 == 0) goto finish;
            BLOCK(0x8010C388, 8);
            note_contact_direction(moving_record);
            a3_80022D08 = 1;
            goto call_80022D08;
        }
        BLOCK(0x8010C3A8, 5);
        CALL(test_linked_point_without_resolving(moving_record, object), 0x8010C3BC, 2);
        if (v0 < 0) {
            BLOCK(0x8010C3C4, 2);
            CALL(resident_80022F04(moving_record, object), 0x8010C3CC, 2);
            if (v0 == 0) goto finish;
            fallback_mark = true;
        }
        IF (AT(0x8010C3D4, 5, moving_record->flags() & ActorFlag::flag_0x02)) {
            BLOCK(0x8010C3E8, 2);
            CALL(resident_80022F04(moving_record, object), 0x8010C3F0, 2);
            IF (v0 == 0, OR(0x8010C3F8, 5, has_flag_0x04(moving_record))) goto finish;
            BLOCK(0x8010C40C, 3);
            RUN(0x8010C418, 0x8010C43C, push_out(moving_record, object, 15));
            goto finish;
        }
        IF (AT(0x8010C478, 2, !fallback_mark), AND(0x8010C480, 4, object->hold_allowed())) {
            IF (AT(0x8010C490, 4, object_gate_byte)) goto finish;
            BLOCK(0x8010C4A0, 13);
            enter_held_state(moving_record, object);
            goto finish;
        }
        BLOCK(0x8010C4D4, 7);
        note_contact_direction(moving_record);
        if (!has_flag_0x04(moving_record)) {
            BLOCK(0x8010C4F0, 3);
            RUN(0x8010C4FC, 0x8010C520, push_out(moving_record, object, 14));
        }
        JOIN(0x8010C558, 4);
        a3_80022D08 = 0;
    call_80022D08:
        JOIN(0x8010C568, 2);
        CALL(resident_80022D08(moving_record, object, 1, a3_80022D08), 0x8010C570);
    finish:
        BLOCK(0x8010C570, 6);
        return object_frame.ret();
    }
}

void link_pair(Ptr<PrimaryRecord> primary, Ptr<LinkingObject> list_record) {
    primary->flags() = ActorFlag::marked_off;
    primary->contact_mark() = PrimaryRecord::marked;
    primary->main_state() = Life::state_2;
    primary->state() = 2;
    list_record->contact_mark() = LinkingObject::linked_to_primary;
    list_record->parent() = primary;
}

/// A list record whose byte_5E is 2 is linked to a primary record of class 2 in contact, and takes it as its parent; a
/// list record with bit 0x80 of its +3 goes to resident_8001DC9C; any other contact to resident_8001E860.
Answer primary_linking_object_contact() {
    constexpr Frame object_frame{32, 16, s1, s2, s0, ra};
    constexpr Ref<PrimaryRecord> primary{s1};
    constexpr Ref<LinkingObject> list_record{s2};  // Q
    constexpr Int r_was_negative{s0}, turned_off{v0};

    STORES(0x8010C594, 0x8010C59C, 0x8010C5A4, 0x8010C5B0, 0x8010C6C0, 0x8010C6C4, 0x8010C6C8, 0x8010C6CC, 0x8010C6D0,
           0x8010C6DC, 0x8010C6F4);
    ROUTINE(0x8010C588, 11) {
        object_frame.open(0);
        turned_off = progress_800BF80D;  // read before the frame's saves
        object_frame.save_from(0);
        primary = a0, list_record = a1;
        r_was_negative = false;
        if (turned_off) goto finish;
        IF (AT(0x8010C5B4, 5, list_record->sub_kind_03() & LinkingObject::sub_kind_bit_0x80)) {
            BLOCK(0x8010C5C8, 2);
            CALL(resident_80022F04(primary, list_record), 0x8010C5D0, 2);
            if (v0 == 0) goto finish;
            BLOCK(0x8010C5D8, 4);
            CALL(resident_8001DC9C(primary, list_record, 0, reaction_a3_5), 0x8010C5E8, 2);
            goto stop;
        }
        BLOCK(0x8010C5F0, 5);
        CALL(test_linked_point_without_resolving(primary, list_record), 0x8010C604, 2);
        if (v0 < 0) {
            BLOCK(0x8010C60C, 2);
            CALL(resident_80022F04(primary, list_record), 0x8010C614, 2);
            if (v0 == 0) goto finish;
            r_was_negative = true;
        }
        IF (AT(0x8010C61C, 2, r_was_negative)) {
            BLOCK(0x8010C6E0, 1);
        } else {
            RUN(0x8010C624, 0x8010C6A4, test_linking_primary(primary, class_adjustments));
            IF (passed(), AND(0x8010C6B0, 4, list_record->byte_5E() == LinkingObject::byte_5E_2)) {
                BLOCK(0x8010C6C0, 8);
                link_pair(primary, list_record);
                goto stop;
            }
        }
        JOIN(0x8010C6E4, 3);
        CALL(resident_8001E860(primary, list_record, 0, 0), 0x8010C6F0, 1);
    stop:
        JOIN(0x8010C6F4, 1);
        end_walk();
    finish:
        JOIN(0x8010C6F8, 6);
        return object_frame.ret();
    }
}

/// A contact class goes to resident_8001FF7C; with bit 0x08 of its flag halfword, a contact at the linked record goes
/// to resident_80022D08.
Answer react_to_point_linking_object() {
    constexpr Frame frame{40, 16, s3, s4, ra, s2, s1, s0};
    constexpr Ref<MainActor> moving_record{s3};
    constexpr Ref<PointLinkingObject> object{s4};
    constexpr Ref<LinkedRecord> linked{s1};
    constexpr Int contact_class{v0}, dx{s2}, dz{s0};

    ROUTINE(0x8010B8A0, 11) {
        frame.open();
        moving_record = a0, object = a1;
        CALL(resident_8001F40C(moving_record, object, 1), 0x8010B8CC, 2);
        if (contact_class >= 0) {
            BLOCK(0x8010B9E8, 4);
            CALL(resident_8001FF7C(moving_record, object, contact_class, 1), 0x8010B9F8);
        } else IF (AT(0x8010B8D4, 5, !contacts_stopped(moving_record)),
                   AND(0x8010B8E8, 5, object->flag_halfword() & PointLinkingObject::measures_itself)) {
            BLOCK(0x8010B8FC, 19);
            linked = object->linked_record();
            RUN(0x8010B948, 0x8010B9A8, touch_point(moving_record, linked, linked_margins, dx, dz));
            IF (passed(), AND(0x8010B9B0, 4, !progress_800BFAD5)) {
                BLOCK(0x8010B9C0, 8);
                CALL(angle_then_resident_80022D08(moving_record, object, 0), 0x8010B9E0, 2);
            }
        }
        BLOCK(0x8010B9F8, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::contacts

BODY(stage_b, func_8010B8A0, contacts::react_to_point_linking_object());
BODY(stage_b, func_8010C320, contacts::react_to_linking_object());
BODY(stage_b, func_8010C588, contacts::primary_linking_object_contact());

BODY(stage_b, func_8010BE1C, contacts::test_linked_point());
BODY(stage_e, func_8010CF68, stage_b::contacts::test_linked_point());
