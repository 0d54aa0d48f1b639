// Two routines of the object that the second object driver drives: one takes variant 82 and puts the record back to
// main state 1, the other takes variant 81; each hands its linked record, the one whose address is the word at +0xC0,
// to resident_80051B04 with the variant's number.
#include "game/springy.h"

namespace {

using VariantObject = springy::Springy;

enum Variant : s16 { variant_81, variant_82 };

constexpr int resident_80051B04_a1 = 12, variant_81_id = 81, variant_82_id = 82;
constexpr int resident_8003116C_a0 = 36, resident_8003116C_a2 = -10;
constexpr u16 bit_0x20 = 0x20;  // of progress_800BFE56

/// Takes variant 82 if it is in variant 81, then puts the record back to main state 1 with sub-state 0. Answers 1.
Answer take_variant_82() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<VariantObject> self{s0};
    constexpr Int answer{v0};

    ROUTINE(0x80127FD0, 8) {
        frame.open();
        self = a0;
        answer = 1;
        if (self->variant_62() == variant_81) {
            BLOCK(0x80127FF0, 6);
            // The linked record's address is read for the call before the variant is stored in its delay slot.
            a0 = self->linked_record(), a1 = resident_80051B04_a1, a2 = variant_82_id;
            self->variant_62() = variant_82;
            CALL(resident_80051B04(), 0x80128008, 4);
            CALL(resident_8003116C(resident_8003116C_a0, self->position().address, resident_8003116C_a2), 0x80128018,
                 1);
            answer = 1;
        }
        JOIN(0x8012801C, 9);
        self->contact_flag() = 0;
        self->kind_active_byte() = answer;
        self->main_state() = Life::state_1;
        self->sub_state_05() = 0;
        self->second_sub_state_06() = 0;
        return frame.ret(answer);
    }
}

/// Takes variant 81 while bit 0x20 of progress_800BFE56 is clear and the object's +0x2A differs from the
/// scratchpad byte 0x1F800207. Answers 1 if it did.
Answer take_variant_81() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<VariantObject> self{a0};

    ROUTINE(0x80128040, 6) {
        frame.open();
        if (progress_800BFE56 & bit_0x20) goto answer_0;
        BLOCK(0x80128058, 6);
        if (self->byte_2A() == scratch_1F800207) {
            BLOCK(0x80128070, 2);
            goto answer_0;
        }
        BLOCK(0x80128078, 4);
        self->variant_62() = variant_81;
        CALL(resident_80051B04(self->linked_record(), resident_80051B04_a1, variant_81_id), 0x80128088, 1);
        v0 = 1;
        goto done;
    answer_0:
        v0 = 0;
    done:
        BLOCK(0x8012808C, 4);
        return frame.ret(v0);
    }
}

}  // namespace

BODY(stage_z, func_80127FD0, take_variant_82());
BODY(stage_z, func_80128040, take_variant_81());
