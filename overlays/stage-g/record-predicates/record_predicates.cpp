// Predicates over a record's variant and its halves +0x60 and +0x62, answering 3 when every test passes and 2
// otherwise. Each ends in a return block that is a body of its own, reached by a jump out with the answer already in
// v0.
#include "game/actor.h"

namespace stage_g::record_predicates {
namespace {

struct PredicateRecord : Actor {
    FIELD(u16, half_60, 0x60)
    FIELD(s16, half_62, 0x62)  // must be 0 for the predicates of variant 2
};

constexpr s32 passed_answer = 3, failed_answer = 2;
constexpr u8 variant_2 = 2, variant_3 = 3;
constexpr s32 value_129 = 129, value_74 = 74, value_147 = 147, value_123 = 123;

constexpr Ref<PredicateRecord> self{a0};

/// a0: the record. 3 for variant 2 with +0x62 at 0 and +0x60 at 129 or 130, else 2.
Answer half_60_in_pair() {
    ROUTINE(0x8011A010, 4) {
        v1 = self->variant();
        v0 = failed_answer;
        if (v1 != variant_2) goto answer;
        BLOCK(0x8011A020, 4);
        {
            const bool half_62_set = self->half_62() != 0;
            v0 = failed_answer;
            if (half_62_set) goto answer;
        }
        BLOCK(0x8011A030, 6);
        v1 = u32(self->half_60() - value_129) < 2;
        v0 = passed_answer;
        if (v1 != 0) goto answer;
        BLOCK(0x8011A048, 2);
        return ret(failed_answer);
    answer:
        BLOCK(0x8011A050, 2);
        return ret();
    }
}

/// a0: the record. 3 for variant 2 with +0x62 at 0 and the given value in +0x60, read signed, else 2. The record
/// register ends holding that value.
Answer half_60_equals(s32 wanted) {
    constexpr Int half_60{a0};

    ROUTINE(0x8011A058, 4) {
        v1 = self->variant();
        v0 = failed_answer;
        if (v1 != variant_2) goto answer;
        BLOCK(0x8011A068, 4);
        {
            const bool half_62_set = self->half_62() != 0;
            v0 = failed_answer;
            if (half_62_set) goto answer;
        }
        BLOCK(0x8011A078, 4);
        half_60 = s16(self->half_60());
        v1 = wanted;
        v0 = passed_answer;
        if (half_60 == wanted) goto answer;
        BLOCK(0x8011A088, 2);
        return ret(failed_answer);
    answer:
        BLOCK(0x8011A090, 2);
        return ret();
    }
}

/// a0: the record. 3 for variant 3 with +0x60 at 123, whatever +0x62 holds, else 2. Another variant leaves at the
/// return body's head, which sets the answer 2, and another value returns from its own block; the pass enters the
/// return body after its head.
Answer variant_3_with_123() {
    constexpr Int half_60{a0};

    ROUTINE(0x8011A0D8, 4) {
        v1 = self->variant();
        v0 = passed_answer;
        {
            const bool not_variant_3 = v1 != variant_3;
            v1 = value_123;
            if (not_variant_3) goto fail;
        }
        BLOCK(0x8011A0E8, 4);
        half_60 = s16(self->half_60());
        if (half_60 == v1) goto answer;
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

BODY(stage_g, func_8011A010, stage_g::record_predicates::half_60_in_pair());
BODY(stage_g, func_8011A058, stage_g::record_predicates::half_60_equals(stage_g::record_predicates::value_74));
BODY(stage_g, func_8011A098, stage_g::record_predicates::half_60_equals(stage_g::record_predicates::value_147));
BODY(stage_g, func_8011A0D8, stage_g::record_predicates::variant_3_with_123());
