// Two records as upright cylinders: apart, touching from the side or along the vertical axis; and the scan of the
// list for kind-1 entries.
#include "overlays/stage-d/contact-geometry/geometry.h"

namespace stage_d::geometry {
namespace {

/// What the test answers. There is no answer 1.
struct Touch {
    enum : s32 { apart = -1, side = 0, a_y_below = 2, a_y_not_below = 3 };
};

constexpr int scanned_kind = 1, entered_state = 2;
constexpr int entry_state = 1;            // the entry's state on a contact coded 2
constexpr u8 kind_active_on_contact = 2;  // the kind/active byte of both records on a contact coded 2

constexpr Routine run_test_record_contact{0x80110CA0};

/// Answers a Touch for the records in a0 and a1.
Answer test_record_contact() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Actor> first{s0}, second{s1};
    constexpr Int distance{v0}, dy{v1}, k1{a0}, k{a1}, v{a2}, side{a3}, horizontal{t0};

    ROUTINE(0x80110CA0, 24) {
        frame.open();
        first = a0, second = a1;
        CALL(measure_distance_between(second, first), 0x80110D00, 10);  // x before z
        if (!within_reach(first, second, distance)) goto apart;
        BLOCK(0x80110D28, 19);
        dy = u16(first->y()) - u16(second->y());
        // k1 + dy is the distance from the second's low end to the first's high end
        k1 = u16(first->vertical_length()) + u16(second->vertical_offset()) - u16(first->vertical_offset());
        k = u16(second->vertical_length()) - u16(second->vertical_offset()) + u16(first->vertical_offset());
        if (in_contact_window(dy, k1, first->vertical_length() + second->vertical_length())) {
            BLOCK(0x80110D7C, 5);
            horizontal = u16(first->horizontal_radius()) + u16(second->horizontal_radius()) - distance;
            if (h(dy) >= 0) {
                BLOCK(0x80110D90, 4);
                v = k - dy;
                side = k;
            } else {
                BLOCK(0x80110DA0, 3);
                v = k1 + dy;
                side = -k1;
            }
            JOIN(0x80110DAC, 6);
            if (h(horizontal) < h(v)) {
                BLOCK(0x80110DD0, 1);
                v0 = Touch::side;
            } else {
                BLOCK(0x80110DC4, 3);
                v0 = h(side) <= 0 ? Touch::a_y_below : Touch::a_y_not_below;
            }
            goto finish;
        }
    apart:
        BLOCK(0x80110D74, 2);
        v0 = Touch::apart;
    finish:
        JOIN(0x80110DD4, 5);
        return frame.ret();
    }
}

/// Takes the first active kind-1 entry with +3 at 0 of the third descriptor's list B and, when the test answers 2 for
/// the record in a0 and it, puts both into state 2. Answers progress_800BF80D while it is set, else whether such an
/// entry was found, whatever the test answered.
Answer scan_for_record_contact() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<Actor> record{s2}, entry{s0};
    constexpr Entry cursor{s1};

    ROUTINE(0x80110DE8, 9) {
        frame.open();
        record = a0;
        v0 = progress_800BF80D;
        if (v0 != 0) goto finish;
        BLOCK(0x80110E0C, 9);
        if (!begin_list_b(cursor, lists_2)) {
            BLOCK(0x80110E30, 1);
            v0 = 0;
            goto finish;
        }
        do {
            JOIN(0x80110E34, 9);
            IF (take_active(cursor, entry), AND(0x80110E58, 4, entry->kind() == scanned_kind),
                AND(0x80110E68, 4, entry->byte_03() == 0)) {
                BLOCK(0x80110E78, 3);
                CALL(run_test_record_contact(record, entry), 0x80110E84, 4);
                if (v0 == Touch::a_y_below) {
                    BLOCK(0x80110E94, 9);
                    record->kind_active_byte() = kind_active_on_contact;
                    record->main_state() = entered_state;
                    record->state() = 0;
                    record->sub_state() = 0;
                    entry->kind_active_byte() = kind_active_on_contact;
                    entry->main_state() = entered_state;
                    entry->state() = entry_state;
                    entry->sub_state() = 0;
                }
                JOIN(0x80110EB8, 1);
                v0 = 1;
                goto finish;
            }
            BLOCK(0x80110EBC, 4);
            v0 = 0;
        } while (object_pass_cursor != 0);
    finish:
        BLOCK(0x80110ECC, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::geometry

BODY(stage_d, func_80110CA0, geometry::test_record_contact());
BODY(stage_d, func_80110DE8, geometry::scan_for_record_contact());
