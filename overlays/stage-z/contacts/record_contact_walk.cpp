// The contact walk of one record over the scratchpad lists, with its two workers, which push the record out of
// another's cylinder or attach that other to it.
#include "overlays/stage-z/contacts/contacts.h"

namespace {

using namespace stage_z_contacts;

/// The marks in A's byte +0x2B, which nothing here clears.
enum Mark { contact_mark = 0x01, attached_mark = 0x80 };
constexpr int link_record_index = 2;  // the word +0xC8
constexpr int byte_0C_9 = 9;          // the byte +0xC of the records that resident_80023A04 is asked about

constexpr Routine push_out_of_cylinder{0x8010BB54}, push_out_or_attach{0x8010BCB8};

constexpr Ref<Actor> record_a{s1};

Answer push_out_of_cylinder_body() {
    constexpr Frame frame{40, 16, s1, s2, ra, s3, s0};
    constexpr Ref<Actor> record_b{s2};
    constexpr Int dx{s3}, dz{s0};

    ROUTINE(0x8010BB54, 26) {
        frame.open();
        record_a = a0, record_b = a1;
        CALL(measure_offset(record_a, record_b, dx, dz), 0x8010BBBC, 28);
        if (cylinders_touch(record_a, record_b, record_b, answer)) {
            record_a->mark_or_direction() = contact_mark;
            CALL(measure_direction(dx, dz), 0x8010BC2C, 4);
            contact_angle = answer;
            RUN(0x8010BC3C, 0x8010BC60, measure_push(record_a, record_b, 15));
            end_walk();
            place_beside(record_a, record_b, push_x, push_z);
        }
        JOIN(0x8010BC9C, 7);
        return frame.ret();
    }
}

/// B with its attach switch +0x5E set is attached to A, taking it for its parent; otherwise A
/// is pushed out of the cylinder measured from the link record.
Answer push_out_or_attach_body() {
    constexpr Frame frame{40, 16, s1, s4, ra, s3, s2, s0};
    constexpr Ref<Actor> record_b{s4};
    constexpr Ref<LinkRecord> link{s3};
    constexpr Int dx{s2}, dz{s0};

    ROUTINE(0x8010BCB8, 28) {
        frame.open();
        record_a = a0, record_b = a1, link = a2;
        CALL(measure_offset(record_a, link, dx, dz), 0x8010BD28, 26);
        if (cylinders_touch(record_a, record_b, link, answer)) {
            CALL(measure_direction(dx, dz), 0x8010BD90, 9);
            contact_angle = answer;
            if (record_b->attach_switch()) {
                record_a->mark_or_direction() = attached_mark;
                record_b->mark_or_direction() = true;
                record_b->parent() = record_a;
            } else {
                RUN(0x8010BDB4, 0x8010BDD8, measure_push(record_a, record_b, 18));
                record_a->x() = link->x() + push_x;
                record_a->mark_or_direction() = contact_mark;
                record_a->z() = link->z() - push_z;
            }
            end_walk();
        }
        JOIN(0x8010BE34, 8);
        return frame.ret();
    }
}

/// Walks list B of the second descriptor first when asked, then asks resident_80023A04 about the records of list B of
/// the first. Answers A's marks.
Answer walk_contact_lists() {
    constexpr Frame frame{32, 16, s1, ra, s2, s0};
    constexpr Entry entry{s0};
    constexpr Int first_walk_switch{a1};
    constexpr Ref<Actor> record_b{a1};

    ROUTINE(0x8010BE54, 7) {
        frame.open();
        record_a = a0, s2 = scratchpad;
        IF (first_walk_switch, AND(0x8010BE70, 9, begin_list_b(entry, lists_1))) {
            do {
                BLOCK(0x8010BE94, 16);
                if (take_active(entry, record_b)) {
                    SELECT(record_b->kind())
                    WHEN(ListKind::kind_63) {
                        CALL(push_out_or_attach(record_a, record_b, record_b->link_record_C0(link_record_index)),
                             0x8010BED4, 2);
                    }
                    WHEN(ListKind::kind_24) CALL(push_out_of_cylinder(record_a, record_b), 0x8010BEEC, 1);
                }
                JOIN(0x8010BEF0, 4);
            } while (walk_goes_on());
        }
        BLOCK(0x8010BF00, 9);
        if (begin_list_b(entry, lists_0)) {
            do {
                BLOCK(0x8010BF24, 16);
                if (take_active(entry, record_b) && record_b->byte_0C() == byte_0C_9) {
                    CALL(resident_80023A04(record_a, record_b, 0), 0x8010BF64, 7);
                    if (answer >= 0) record_a->mark_or_direction() |= contact_mark;
                }
                JOIN(0x8010BF80, 4);
            } while (walk_goes_on());
        }
        BLOCK(0x8010BF90, 7);
        return frame.ret(record_a->mark_or_direction());
    }
}

}  // namespace

BODY(stage_z, func_8010BB54, push_out_of_cylinder_body());
BODY(stage_z, func_8010BCB8, push_out_or_attach_body());
BODY(stage_z, func_8010BE54, walk_contact_lists());
