// Single contact steps on a record and a listed record of kind 23. The list-1 pass's: one of sub-kind 2 goes to the
// contact measured from its reference record, any other goes to resident_8001F650. One built like the chain pair
// pass's: resident_80020F7C, unless the listed record is of sub-kind 2 or, where the record's byte +0x02 is 0, the one
// at the main actor's +0x158.
#include "game/main_actor.h"
#include "game/stage-h/lists.h"
#include "game/stage-h/routines.h"
#include "game/stage-j/routines.h"

namespace stage_h::list_contacts {
namespace {

/// The fourth argument that resident_80020F7C is given.
constexpr int resident_80020F7C_a3 = 0x1200;

/// a0: the record, a1: the listed record. Answers what the routine that it calls answered. `contact_from_reference` is
/// the stage's own contact measured from the reference record.
Answer kind_23_step(Routine contact_from_reference) {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<ListedRecord> object{a1};

    STORES(0x8010AE28);
    ROUTINE(0x8010AE24, 6) {
        frame.open();
        v1 = object->sub_kind();
        v0 = ListedObject::reference_contact;
        if (v1 != v0) goto other_sub_kind;
        BLOCK(0x8010AE3C, 3);
        a2 = object->reference_record();
        CALL(contact_from_reference(), 0x8010AE48, 2);
        goto finish;
    other_sub_kind:
        BLOCK(0x8010AE50, 3);
        a2 = object->reference_record();
        CALL(resident_8001F650(), 0x8010AE5C);
    finish:
        BLOCK(0x8010AE5C, 4);
        return frame.ret();
    }
}

/// a0: the record, a1: the listed record. resident_80020F7C is called only for a listed record whose sub-kind is not
/// 2, and never for the record at the main actor's +0x158 when the record's byte +0x02 is 0.
Answer kind_23_step_unless_sub_kind_2() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Actor> record{a0};
    constexpr Ref<ListedRecord> object{a1};

    STORES(0x8010AE70);
    ROUTINE(0x8010AE6C, 6) {
        frame.open();
        v1 = object->sub_kind();
        v0 = ListedObject::excluding_sub_kind;
        if (v1 == v0) goto finish;
        BLOCK(0x8010AE84, 4);
        v0 = record->byte_02();
        {
            const bool byte_02_nonzero = v0 != 0;
            v0 = main_actor_page;
            if (byte_02_nonzero) goto call_80020F7C;
        }
        BLOCK(0x8010AE94, 4);
        v0 = main_actor->record_158();
        if (a1 == v0) goto finish;
    call_80020F7C:
        BLOCK(0x8010AEA4, 3);
        a2 = object->reference_record();
        a3 = resident_80020F7C_a3;
        CALL(resident_80020F7C(), 0x8010AEB0);
    finish:
        BLOCK(0x8010AEB0, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::list_contacts

BODY(stage_h, func_8010AE24, stage_h::list_contacts::kind_23_step(range_and_angle_contact_at_placement));
BODY(stage_j, func_8010A788, stage_h::list_contacts::kind_23_step(stage_j::range_and_angle_contact_at_placement));
BODY(stage_h, func_8010AE6C, stage_h::list_contacts::kind_23_step_unless_sub_kind_2());
BODY(stage_j, func_8010A7D0, stage_h::list_contacts::kind_23_step_unless_sub_kind_2());
