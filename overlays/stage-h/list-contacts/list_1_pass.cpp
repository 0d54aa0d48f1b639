// List 1's objects for a record on their own, each by its kind: kind 18 to resident_8002311C, kind 7 to
// its swing point, kind 23 to the contact measured from its reference record when its sub-kind is 2, else to
// resident_8001F650.
#include "overlays/stage-h/list-contacts/list_objects.h"

namespace stage_h::list_contacts {
namespace {

/// a0: the record. v0 is left with the last count read, 0.
Answer pass_over_list_1() {
    constexpr Frame frame{32, 16, s1, s0, ra, s2};
    constexpr Ref<MainActor> record{s1};
    constexpr Entry entry{s0};
    constexpr Ref<ListOneRecord> object{a1};
    constexpr Int kind{v1};

    STORES(0x8010B07C, 0x8010B084, 0x8010B098, 0x8010B09C, 0x8010B0A0, 0x8010B0C0);
    ROUTINE(0x8010B078, 14) {
        frame.open(2);  // the list is read between the saves of the first two registers and the rest
        entry = lists_1->list_a();
        v0 = lists_1->count_a();
        frame.save_from(2);
        object_pass_cursor = v0;
        record = a0;
        if (u8(v0) == 0) goto finish;
        BLOCK(0x8010B0B0, 1);
        s2 = scratchpad;
        do {
            JOIN(0x8010B0B4, 9);
            if (!take_active(entry, object)) goto skipped;
            BLOCK(0x8010B0D8, 4);
            kind = object->kind();
            v0 = kind < ListOneKind::kind_18 + 1;
            if (kind == ListOneKind::kind_18) goto kind_18;
            BLOCK(0x8010B0E8, 2);
            if (v0 == 0) goto above_18;
            BLOCK(0x8010B0F0, 2);
            v0 = ListOneKind::kind_7;
            if (kind == ListOneKind::kind_7) goto kind_7;
            BLOCK(0x8010B0F8, 2);
            goto skipped;
        above_18:
            BLOCK(0x8010B100, 3);
            v0 = ListOneKind::kind_23;
            if (kind == ListOneKind::kind_23) goto kind_23;
            BLOCK(0x8010B10C, 2);
            goto skipped;

        kind_18:
            BLOCK(0x8010B114, 2);
            CALL(resident_8002311C(record, object), 0x8010B11C, 2);
            v1 = scratchpad;
            goto next;
        kind_7:
            BLOCK(0x8010B124, 3);
            CALL(swing_point_contact(record, object, object->reference_record()), 0x8010B130, 2);
            v1 = scratchpad;
            goto next;
        kind_23:
            BLOCK(0x8010B138, 4);
            kind = object->sub_kind();
            a2 = object->reference_record();
            if (kind != ListedObject::reference_contact) goto other_sub_kind;
            BLOCK(0x8010B148, 3);
            CALL(range_and_angle_contact_at_placement(record, object, a2), 0x8010B154, 2);
            v1 = scratchpad;
            goto next;
        other_sub_kind:
            BLOCK(0x8010B15C, 3);
            CALL(resident_8001F650(record, object, a2), 0x8010B168);
        skipped:
            BLOCK(0x8010B168, 1);
            v1 = scratchpad;
        next:
            JOIN(0x8010B16C, 4);
        } while ((v0 = object_pass_cursor) != 0);
    finish:
        BLOCK(0x8010B17C, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::list_contacts

BODY(stage_h, func_8010B078, stage_h::list_contacts::pass_over_list_1());
