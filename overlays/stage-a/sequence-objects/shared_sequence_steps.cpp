// Two steps that the sequenced object and the two-variant object take alike: the first in both of the two-variant
// object's variants, the second as variant 1's stage re-check. Stage B's progress-variant actors and two of stage G's
// objects share the first.
#include "overlays/stage-a/sequence-objects/sequence_object.h"

namespace {

using namespace stage_a_sequence_objects;

constexpr int value_2 = 2;  // the value it stores into +0x05: a sub-state, phase or state 2, by the kind

/// Once +0x71 reads 255, starts the sequence table that byte +0x5E picks from the table given.
Answer start_sequence_table_by_5E(Table<u32> tables) {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> self{s0};

    ROUTINE(0x8012D000, 8) {
        frame.open();
        self = a0;
        if (sequence_ended(self)) {
            BLOCK(0x8012D020, 7);
            CALL(resident_80040D68(self, tables[self->byte_5E()]), 0x8012D03C, 5);
            self->byte_05() = value_2;
            self->byte_06() = 0;
            self->byte_70() = 1;
        }
        JOIN(0x8012D050, 4);
        return frame.ret();
    }
}

/// A sequence event callback of the sequenced object, and the variant-1 object's stage re-check: when the progress byte
/// is nonzero, stores the value given into byte +0x5E and answers 3; else answers 2.
Answer branch_on_progress(Cell<u8> progress_byte, int value_5E) {
    constexpr Ref<Actor> self{a0};
    constexpr Int value{v0};

    ROUTINE(0x8012D270, 5) {
        if (!progress_byte) {
            BLOCK(0x8012D284, 2);
            return ret(answer_2);
        }
        value = value_5E;
        BLOCK(0x8012D28C, 3);
        self->byte_5E() = value;
        return ret(answer_3);
    }
}

}  // namespace

BODY(stage_a, func_8012D000, start_sequence_table_by_5E({0x801461F0}));  // the sequenced object
BODY(stage_a, func_80130424, start_sequence_table_by_5E({0x801463B0}));  // the two-variant object, variant 0
BODY(stage_a, func_80130644, start_sequence_table_by_5E({0x801465F4}));  // the two-variant object, variant 1
BODY(stage_b, func_8013A0D8, start_sequence_table_by_5E({0x80142454}));  // the progress-variant actor
BODY(stage_b, func_8013A7F8, start_sequence_table_by_5E({0x801426C0}));  // the second progress-variant actor
BODY(stage_g, func_8011EFC8, start_sequence_table_by_5E({0x8012B370}));  // the progress-staged object's state 1 handler
BODY(stage_g, func_80123CD8, start_sequence_table_by_5E({0x8012C914}));  // the object class of 0x80123BB8, state 1

BODY(stage_a, func_8012D270, branch_on_progress(progress_800BFB06, 4));
BODY(stage_a, func_80130714, branch_on_progress(progress_800BFAD7, 2));
