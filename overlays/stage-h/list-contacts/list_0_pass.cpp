// List 0's objects for a record on their own: those of kind 106 go to their reaction, and one of kind 211
// gets the kind-211 contact reaction: when resident_80022F04 answers nonzero, it sets the record's heading byte and
// calls resident_80022D08.
#include "overlays/stage-h/list-contacts/list_objects.h"

namespace stage_h::list_contacts {
namespace {

/// a0: the record. v0 is left with the last count read, 0.
Answer pass_over_list_0() {
    constexpr Frame frame{40, 16, s1, s2, ra, s3, s0};
    constexpr Ref<MainActor> record{s1};
    constexpr Entry entry{s2};
    constexpr Ref<ListedRecord> object{s0};

    STORES(0x8010AF64, 0x8010AF6C, 0x8010AF80, 0x8010AF84, 0x8010AF88, 0x8010AF8C, 0x8010AFAC, 0x8010B01C);
    ROUTINE(0x8010AF60, 15) {
        frame.open(2);  // the count is read between the saves of the first two registers and the rest
        entry = lists_0->list_a();
        v0 = lists_0->count_a();
        frame.save_from(2);
        object_pass_cursor = v0;
        record = a0;
        if (u8(v0) == 0) goto finish;
        BLOCK(0x8010AF9C, 1);
        s3 = scratchpad;
        do {
            JOIN(0x8010AFA0, 9);
            if (!take_active(entry, object)) goto skipped;
            BLOCK(0x8010AFC4, 4);
            v1 = object->kind();
            if (v1 == ListZeroKind::kind_106) goto kind_106;
            BLOCK(0x8010AFD4, 2);
            if (v1 != ListZeroKind::kind_211) goto skipped;
            BLOCK(0x8010AFDC, 3);
            CALL(resident_80022F04(record, object), 0x8010AFE8, 2);
            if (v0 == 0) goto skipped;
            BLOCK(0x8010AFF0, 5);
            v0 = u16(record->angle_140());
            if ((object->flag_bits() & ListedRecord::half_turn_bit) == 0) goto no_half_turn;
            BLOCK(0x8010B004, 3);
            v0 = u32(v0 + half_turn) >> 4;
            goto store_heading_byte;
        no_half_turn:
            BLOCK(0x8010B010, 1);
            v0 = u32(v0) >> 4;
        store_heading_byte:
            JOIN(0x8010B014, 8);
            record->heading_byte() = v0;
            CALL(resident_80022D08(record, object, 1, 0), 0x8010B034, 2);
            v1 = scratchpad;
            goto next;
        kind_106:
            BLOCK(0x8010B03C, 3);
            CALL(react_to_object_record(record, object), 0x8010B048);
        skipped:
            BLOCK(0x8010B048, 1);
            v1 = scratchpad;
        next:
            JOIN(0x8010B04C, 4);
        } while ((v0 = object_pass_cursor) != 0);
    finish:
        BLOCK(0x8010B05C, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::list_contacts

BODY(stage_h, func_8010AF60, stage_h::list_contacts::pass_over_list_0());
