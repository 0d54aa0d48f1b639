// Stage A's single-call step routines: an answer of 3 or 2 from a progress byte, three copies of the source value
// +0x72 and the spawn of a linked object.
#include "overlays/stage-a/first-group/first_group.h"

using namespace first_group;

namespace {

// Needs no record: the answer depends on one progress byte alone, and a value other than zero
// counts as set.
Answer answer_by_flag() {
    constexpr int flag_clear = 2, flag_set = 3;
    constexpr Int answer{v0};

    ROUTINE(0x80132468, 5) {
        answer = flag_set;
        if (!progress_800BFB53) {
            BLOCK(0x8013247C, 1);
            answer = flag_clear;
        }
        JOIN(0x80132480, 2);
        // The answer is already in v0, so ret() is given no value.
        return ret();
    }
}

// Stores whether the source value is nonzero, not the value itself: 0 stays 0, and 7 becomes 1.
Answer set_flag_BF() {
    constexpr Ref<StepRecord> record{a0};

    ROUTINE(0x8013271C, 4) {
        if (record->source_value()) {
            BLOCK(0x8013272C, 2);
            record->byte_BF() = true;
        } else {
            BLOCK(0x80132734, 1);
            record->byte_BF() = false;
        }
        JOIN(0x80132738, 2);
        return ret(true);
    }
}

// Takes the source as a byte and stores it unchanged, so values above 1 survive here, unlike in
// set_flag_BF.
Answer copy_to_7B() {
    constexpr Ref<StepRecord> record{a0};

    ROUTINE(0x80132740, 5) {
        record->byte_7B() = record->source_byte();
        return ret(true);
    }
}

// The step is over after one call whether or not the spawn worked; there is no second try.
Answer spawn_linked_object() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr int linked_object = 2329;
    constexpr Ref<StepRecord> record{s0};
    constexpr Ref<Actor> linked{v0};

    ROUTINE(0x80132754, 8) {
        frame.open();
        // The call may overwrite a0, so the record is kept in s0 until it becomes the parent.
        record = a0;
        CALL(resident_80031220(linked_object, 0, -30), 0x80132774, 2);
        if (linked) {
            BLOCK(0x8013277C, 1);
            linked->parent() = record;
        }
        JOIN(0x80132780, 5);
        return frame.ret(true);
    }
}

// The same unchanged byte copy as copy_to_7B, but into +0x5F.
Answer copy_to_5F() {
    constexpr Ref<StepRecord> record{a0};

    ROUTINE(0x80132794, 5) {
        record->byte_5F() = record->source_byte();
        return ret(true);
    }
}

}  // namespace

BODY(stage_a, func_80132468, answer_by_flag());
BODY(stage_a, func_8013271C, set_flag_BF());
BODY(stage_a, func_80132740, copy_to_7B());
BODY(stage_a, func_80132754, spawn_linked_object());
BODY(stage_a, func_80132794, copy_to_5F());
