// Two short sequence routines of the lookup object, reached through tables, and the test of the lookup record's
// id. A sequence routine makes one step a call and answers 1 on the call that finishes.
#include "overlays/stage-e/lookup-object/lookup_object.h"

namespace stage_e::lookup_object {
namespace {

constexpr u16 count_start = 8, count_end = 16;
constexpr s32 resident_80074590_a0 = 146;
constexpr u8 status_1 = 1, status_2 = 2;  // of the status byte
constexpr u8 variant_5E_value = 2;
constexpr s16 half_60_value = 48;
constexpr s16 id_98 = 98;

/// Waits until +0x79 reads 1; an odd variant then calls resident_80074590 over eight calls, and an even one finishes
/// at once.
Answer two_step_sequence() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<LookupObject> self{s0};
    constexpr Int step{v1}, count{v0};
    constexpr Ref<LookupRecord> record{v0};

    ROUTINE(0x801205E4, 7) {
        frame.open();
        self = a0;
        step = self->step_byte();
        if (step == 0) goto step_0;
        BLOCK(0x80120600, 3);
        if (step == 1) goto counting;
        BLOCK(0x8012060C, 2);
        goto leave_with_zero;

    step_0:
        BLOCK(0x80120614, 6);
        self->counter_40() = count_start;
        self->step_byte() = step + 1;
        goto leave_with_zero;

    counting:
        BLOCK(0x8012062C, 4);
        if (self->status_byte() != status_1) goto leave_with_zero;
        BLOCK(0x8012063C, 4);
        if ((self->variant_byte() & 1) == 0) goto at_0x801206BC;
        BLOCK(0x8012064C, 6);
        CALL(resident_80074590(resident_80074590_a0, s8(self->counter_40()), 0), 0x80120664, 7);
        count = u16(self->counter_40() + 1);
        self->counter_40() = count;
        if (s16(count) < s16(count_end)) goto leave_with_zero;
        BLOCK(0x80120680, 4);
        if (self->variant_byte() & 1) goto at_0x801206BC;
        BLOCK(0x80120690, 4);
        record = lookup_record_ptr;
        if (v0 == 0) goto at_0x801206BC;
        BLOCK(0x801206A0, 7);
        CALL(resident_80051B04(record->linked_record_C0(0), 1, 0), 0x801206BC, 3);
        v0 = 1;
        goto leave;
    leave_with_zero:
        v0 = 0;
    leave:
        JOIN(0x801206C8, 4);
        return frame.ret();
    }
}

/// Hands the object the codes 13, 14 and 17, the last two only while +0x79 is not 2, and resets four fields of the
/// lookup record at step 0.
Answer four_step_sequence() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<LookupObject> self{s0};
    constexpr Ref<LookupRecord> record{v1};
    constexpr Int step{v1}, code{a1}, parameter{a2};

    ROUTINE(0x801206D8, 8) {
        frame.open();
        self = a0;
        step = self->step_byte();
        if (step == 1) goto step_1;
        BLOCK(0x801206F8, 2);
        if (u32(step) < 2) goto step_0;
        BLOCK(0x80120700, 3);
        if (step == 2) goto step_2;
        BLOCK(0x8012070C, 3);
        if (step == 3) goto step_3;
        BLOCK(0x80120718, 2);
        goto leave_with_zero;

    step_0:
        BLOCK(0x80120720, 7);
        CALL(resident_80041768(self, 13, 8), 0x8012073C, 4);
        record = lookup_record_ptr;
        if (v1 == 0) goto advance;
        BLOCK(0x8012074C, 5);
        record->variant_byte() = variant_5E_value;
        record->angle() = 0;
        record->sub_state_05() = 0;
        record->half_60() = half_60_value;
    advance:
        JOIN(0x80120760, 5);
        self->step_byte() = self->step_byte() + 1;
        goto leave_with_zero;

    step_1:
        BLOCK(0x80120774, 4);
        code = 14;
        if (self->status_byte() == status_2) goto leave_with_zero;
        BLOCK(0x80120784, 2);
        parameter = 4;
        goto call_80041768;
    step_2:
        BLOCK(0x8012078C, 4);
        code = 17;
        if (self->status_byte() == status_2) goto leave_with_zero;
        parameter = 2;
    call_80041768:
        BLOCK(0x8012079C, 2);
        CALL(resident_80041768(self, code, parameter), 0x801207A4, 5);
        self->step_byte() = self->step_byte() + 1;
        goto leave_with_zero;

    step_3:
        BLOCK(0x801207B8, 4);
        v0 = self->status_byte() != status_2;
        goto leave;
    leave_with_zero:
        v0 = 0;
    leave:
        JOIN(0x801207C8, 4);
        return frame.ret();
    }
}

/// 3 when the lookup record carries the id 98, else 2. The word is not tested: without a record, the id is read from
/// guest address 0x68.
Answer lookup_id_test() {
    constexpr Ref<LookupRecord> record{v1};

    ROUTINE(0x801207DC, 9) {
        record = lookup_record_ptr;
        return ret(record->id() == id_98 ? 3 : 2);
    }
}

}  // namespace
}  // namespace stage_e::lookup_object

BODY(stage_e, func_801205E4, stage_e::lookup_object::two_step_sequence());
BODY(stage_e, func_801206D8, stage_e::lookup_object::four_step_sequence());
BODY(stage_e, func_801207DC, stage_e::lookup_object::lookup_id_test());
