// Predicates over a record's variant and its two marks, answering 3 when every test passes and 2 otherwise. Each ends
// in a return block that is a body of its own, reached by a jump out with the answer already in v0.
#include "game/actor.h"

namespace stage_g::record_predicates {
namespace {

struct MarkedRecord : Actor {
    FIELD(u16, mark, 0x60)
    FIELD(s16, second_mark, 0x62)  // must be clear for the predicates of the second variant
};

constexpr s32 passed_answer = 3, failed_answer = 2;
constexpr u8 marked_variant = 2, single_mark_variant = 3;
constexpr s32 lowest_pair_mark = 129, first_single_mark = 74, second_single_mark = 147, third_variant_mark = 123;

constexpr Ref<MarkedRecord> self{a0};

/// a0: the record. True for the second variant with a clear second mark and a mark of 129 or 130.
Answer in_mark_pair() {
    ROUTINE(0x8011A010, 4) {
        v1 = self->variant();
        v0 = failed_answer;
        if (v1 != marked_variant) goto answer;
        BLOCK(0x8011A020, 4);
        {
            const bool marked = self->second_mark() != 0;
            v0 = failed_answer;
            if (marked) goto answer;
        }
        BLOCK(0x8011A030, 6);
        v1 = u32(self->mark() - lowest_pair_mark) < 2;
        v0 = passed_answer;
        if (v1 != 0) goto answer;
        BLOCK(0x8011A048, 2);
        return ret(failed_answer);
    answer:
        BLOCK(0x8011A050, 2);
        return ret();
    }
}

/// a0: the record. True for the second variant with a clear second mark and the given mark, read signed. The record
/// register ends holding that mark.
Answer has_single_mark(s32 wanted) {
    constexpr Int mark{a0};

    ROUTINE(0x8011A058, 4) {
        v1 = self->variant();
        v0 = failed_answer;
        if (v1 != marked_variant) goto answer;
        BLOCK(0x8011A068, 4);
        {
            const bool marked = self->second_mark() != 0;
            v0 = failed_answer;
            if (marked) goto answer;
        }
        BLOCK(0x8011A078, 4);
        mark = s16(self->mark());
        v1 = wanted;
        v0 = passed_answer;
        if (mark == wanted) goto answer;
        BLOCK(0x8011A088, 2);
        return ret(failed_answer);
    answer:
        BLOCK(0x8011A090, 2);
        return ret();
    }
}

/// a0: the record. True for the third variant with the mark 123, whatever the second mark holds. Its failing tests
/// leave at the return body's head, which sets the answer 2; the passing one enters it after that.
Answer has_third_variant_mark() {
    constexpr Int mark{a0};

    ROUTINE(0x8011A0D8, 4) {
        v1 = self->variant();
        v0 = passed_answer;
        {
            const bool other = v1 != single_mark_variant;
            v1 = third_variant_mark;
            if (other) goto fail;
        }
        BLOCK(0x8011A0E8, 4);
        mark = s16(self->mark());
        if (mark == v1) goto answer;
        BLOCK(0x8011A0F8, 2);
        return ret(failed_answer);
    fail:
        BLOCK(0x8011A100, 3);
        v0 = failed_answer;
    answer:
        ENTRY(0x8011A104, 2);
        return ret();
    }
}

}  // namespace
}  // namespace stage_g::record_predicates

BODY(stage_g, func_8011A010, stage_g::record_predicates::in_mark_pair());
BODY(stage_g, func_8011A058,
     stage_g::record_predicates::has_single_mark(stage_g::record_predicates::first_single_mark));
BODY(stage_g, func_8011A098,
     stage_g::record_predicates::has_single_mark(stage_g::record_predicates::second_single_mark));
BODY(stage_g, func_8011A0D8, stage_g::record_predicates::has_third_variant_mark());
